#pragma once

#include <QDockWidget>
#include <QPointer>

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
  ~TAlgorithmPanel() override;

  // The line marked as current, or -1.
  int CurrentLine() const;
  // The lines shown, and which are marked as gone through.
  QStringList Lines() const;
  QList<int> LinesGoneThrough() const;

 private:
  // Shows the algorithm of the picture's path as it stands.
  void Follow();
  // "Zeile 5: wenn p.Schlüssel > k: p := p.links" while shown; empty otherwise.
  QString CurrentLineNote() const;

  TTreePicture& FPicture;
  // Null once the picture has gone, which may be before this panel when the window closes.
  QPointer<TTreePicture> FPictureAlive;
  QListWidget* FLines;
};
