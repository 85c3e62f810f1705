#pragma once

#include <array>

// The options the program remembers between runs, in one typed place: read from QSettings once,
// when first asked for (so that the start does not wait for them), and written when they change.
class TSettings {
 public:
  // The zoom's steps in percent; 100 is the picture at its usual size.
  static constexpr std::array<int, 14> kZoomSteps = {50,  67,  75,  80,  90,  100, 110,
                                                     125, 150, 175, 200, 250, 300, 400};

  int Zoom() { return Read().zoom; }
  // Kept within the steps' range.
  void SetZoom(int percent);
  // The last command's course over the picture.
  bool PathShown() { return Read().pathShown; }
  void SetPathShown(bool shown);
  // That course one comparison at a time.
  bool Stepwise() { return Read().stepwise; }
  void SetStepwise(bool stepwise);
  // A key with two children gives way to the smallest key on its right, not the greatest on its
  // left.
  bool SuccessorDelete() { return Read().successorDelete; }
  void SetSuccessorDelete(bool successor);
  // The panel with the algorithm of the last command beside the picture.
  bool AlgorithmShown() { return Read().algorithmShown; }
  void SetAlgorithmShown(bool shown);
  // From now on the options start from their defaults and nothing is read or written: for a
  // picture made without a window, which must not depend on what a user chose.
  void Detach();

 private:
  struct TValues {
    int zoom = 100;
    bool pathShown = false;
    bool stepwise = false;
    bool successorDelete = false;
    bool algorithmShown = false;
  };
  const TValues& Read();

  TValues FValues;
  bool FRead = false;
  bool FDetached = false;
};
