#pragma once

#include <cstdint>
#include <optional>

#include "U_Feature.h"
#include "U_LearningPackage.h"
#include "U_PracticeSet.h"
#include "U_WindowDialogs.h"

class TPracticeView;

// Practice in the window: a set of questions on trees of their own in the picture's place, until
// the student leaves it; the demonstration (tree, picture, history) waits as it was. The number
// 0 draws a new set. The dialog that starts a set also saves it as a learning package or prints
// it as a worksheet.
class TPracticeMode final : public TFeature {
 public:
  using TFeature::TFeature;
  ~TPracticeMode() override;

  TActionTable Rows() override;

  void PracticeClick();
  // Reads a class's results and shows, and on request saves, their table.
  void EvaluateClick();
  void Start(std::uint32_t number, const TPracticeChoice& choice);
  void End();
  // The practice shown, or null.
  TPracticeView* View() { return FView; }

 private:
  // Puts the picture back in the window and lets the demonstration's commands work again.
  void RestoreDemonstration();
  void SavePackage(std::uint32_t number, const TPracticeChoice& choice);

  TPracticeAnswer FAnswer;
  int FMastery = kDefaultMastery;  // the last package's, offered for the next
  TPracticeView* FView = nullptr;  // the window's central widget while practising
};
