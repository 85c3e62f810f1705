#pragma once

#include "U_Feature.h"
#include "U_WindowDialogs.h"

class TAlgorithmPanel;

// Tools for the lesson: a tree made in one step, the tree's measures, the other textbooks' delete
// rule, and the algorithm beside the picture.
class TLessonTools final : public TFeature {
 public:
  using TFeature::TFeature;

  TActionTable Rows() override;

  void GenerateClick();
  void MeasuresClick();
  bool IsAlgorithmShown();
  void SetAlgorithmShown(bool shown);
  // The panel beside the picture; null until it is first shown.
  TAlgorithmPanel* AlgorithmPanel() { return FAlgorithm; }
  // Puts the panel away while the demonstration waits, and back as it was.
  void PauseAlgorithm(bool paused);

 private:
  // The last answers of the dialog for a tree made in one step.
  TGenerateAnswer FGenerateAnswer;
  TAlgorithmPanel* FAlgorithm = nullptr;  // a child of the window
};
