#pragma once

#include <QDockWidget>

class QListWidget;
class TTreePicture;

// Beside the picture: the last command's algorithm as short pseudocode, the line of the step
// shown marked as the list's current item (which a screen reader follows), the lines gone
// through in bold. It follows the picture's path step by step and back; a step forward or back
// also says its line, after the step's own sentence.
class TAlgorithmPanel final : public QDockWidget {
  Q_OBJECT

 public:
  TAlgorithmPanel(TTreePicture& picture, QWidget* parent);

  // The line marked as current, or -1.
  int CurrentLine() const;
  // The lines shown, and which are marked as gone through.
  QStringList Lines() const;
  QList<int> LinesGoneThrough() const;

 private:
  // Shows the algorithm of the picture's path as it stands; says the current line where a step
  // was taken.
  void Follow(bool stepped);

  TTreePicture& FPicture;
  QListWidget* FLines;
};
