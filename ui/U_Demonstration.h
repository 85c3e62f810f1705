#pragma once

#include <QPointer>

#include "U_DrawnTree.h"
#include "U_Feature.h"

class QAction;

// The demonstration's commands beyond the main menu: undo and redo, many keys at once, the path
// over the picture and its steps, the traversals, copies of the picture, its size, its menu, and
// the keys the picture handles itself.
class TDemonstration final : public TFeature {
 public:
  explicit TDemonstration(TFeatureContext& context) : TFeature(context) {}

  TActionTable Rows() override;
  // Finds the undo and redo items among the window's actions, once they are made.
  void ActionsMade();

  // Many keys of the current kind at once, all checked first, inserted in order, one redraw.
  void InsertMany();
  // The keys in the order of a traversal in a message box, numbered over the picture where the
  // path is shown.
  void ShowTraversal(TTraversal order);
  // Puts the picture (with the path, where it is shown), its outline or both on the clipboard.
  // With nothing drawn nothing is copied, and the picture's description says so.
  void Copy(bool image, bool text);

  // The undo and redo items named after the commands they take back and make again.
  void UpdateUndoTexts();

 private:
  QPointer<QAction> FUndo;
  QPointer<QAction> FRedo;
};
