#pragma once

#include <optional>
#include <string>

#include <QRect>
#include <QString>

#include "U_DrawnTree.h"
#include "U_QtPaintBox.h"

// The paint box the tree is drawn on, and the drawn tree as more than pixels: the keyboard walks
// from a key to its parent and children, a click focuses a key, the context menu and Ctrl+C copy
// the picture and the tree as an indented outline, and the keys are there for assistive
// technology (U_TreeAccessible turns this widget's signals into accessibility events).
//
// It mirrors the picture, not the tree: its owner tells it what it has just drawn. Where the keys
// stand is worked out only when somebody asks (a screen reader, the keyboard, a copy), so a
// redraw costs nothing more while nobody does.
class TTreePicture final : public TQtPaintBox {
  Q_OBJECT

 public:
  enum class TMove { Parent, LeftChild, RightChild, Root };

  explicit TTreePicture(QWidget* parent = nullptr);

  // What the box shows, as its owner has just drawn it: the tree under `root` (null for the empty
  // tree), or, without a value, nothing, the box blanked. A shown tree is drawn anew for a new
  // size, so the owner keeps it unchanged until it tells the box again.
  void SetShownTree(std::optional<const TBinTree*> root);
  bool IsTreeShown() const { return FShownRoot.has_value(); }

  // The drawn keys (none while nothing is shown).
  const TDrawnTree& Drawn();
  // Changes with every SetShownTree: a key's index means another key after it.
  unsigned Generation() const { return FGeneration; }

  QString Description();
  QString KeyName(int index);
  QString KeyDescription(int index);
  // The key's text box in the widget's coordinates.
  QRect KeyRect(int index);
  // The key at a point of the widget, or -1.
  int KeyAt(QPoint point);

  // The key that has the keyboard focus inside the picture, or -1.
  int FocusedKey() const { return FFocusIndex; }
  // Moves the focus; false, with the platform's warning signal, where there is no such key.
  bool Move(TMove move);
  // The rectangle the focus frame surrounds while the widget has the focus; none without one.
  std::optional<QRect> FocusFrame() const { return FFocusFrame; }

  QString Outline();
  // Puts the picture, its outline or both on the clipboard. With nothing drawn nothing is copied,
  // and the picture's description says so.
  void Copy(bool image, bool text);

 signals:
  // The picture has been drawn anew or blanked: every key index from before is void.
  void KeysChanged();
  // The description has changed without a new drawing.
  void DescriptionChanged();
  // A key has taken the keyboard focus, or the widget has with a key focused.
  void KeyFocused(int index);
  void MoveRefused();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void SetFocusedKey(int index);
  void UpdateFocusFrame();
  void NotifyFocus();
  void ShowContextMenu(QPoint globalPosition);

  std::optional<const TBinTree*> FShownRoot;
  std::optional<TDrawnTree> FDrawn;
  unsigned FGeneration = 0;
  // The focused key, kept by what identifies it across redraws: its text and its kind.
  struct TKeyIdentity {
    std::string text;
    bool isText;
  };
  std::optional<TKeyIdentity> FFocus;
  int FFocusIndex = -1;
  // The focus frame shows only once the keyboard or the mouse has been used in the picture.
  bool FNavigating = false;
  std::optional<QRect> FFocusFrame;
  QString FStatus;
};
