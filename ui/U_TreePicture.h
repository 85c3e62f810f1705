#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>

#include "U_Baumausgabe.h"

class TQtPaintBox;

// The drawn tree as more than pixels: the keys the picture shows, for assistive technology, for
// the keyboard (the arrow keys walk from a key to its parent and children) and for the clipboard
// (the picture, and the tree as an indented outline).
//
// It mirrors the picture, not the tree: its owner tells it each time the picture is drawn anew
// or blanked. Where the keys stand is worked out only when somebody asks (a screen reader, the
// keyboard, a copy), so a redraw costs nothing more while nobody does.
class TTreePicture final : public QObject {
  Q_OBJECT

 public:
  enum class TMove { Parent, LeftChild, RightChild, Root };
  // Runs a handler so that no exception leaves it.
  using TGuard = std::function<void(const std::function<void()>& handler)>;

  // `drawnRoot` gives the root of the tree the owner draws; it is asked only while the picture
  // shows that tree.
  TTreePicture(TQtPaintBox& box, std::function<const TBinTree*()> drawnRoot, TGuard guard);
  ~TTreePicture() override;

  // The picture has been drawn anew (shown) or blanked (not shown).
  void PictureChanged(bool shown);
  // The owner goes away: forget the tree and never call back again.
  void Forget();

  // The keys the picture shows, in drawing order (the root first).
  const std::vector<TDrawnKey>& Keys();
  int Levels();
  QString Description();
  QString KeyName(int index);
  QString KeyDescription(int index);
  // The key's text box in the paint box's coordinates.
  QRect KeyRect(int index);
  // The key at a point of the paint box, or -1.
  int KeyAt(QPoint point);

  // The key that has the keyboard focus inside the picture, or -1.
  int FocusedKey() const;
  // Moves the focus; false, with the platform's warning signal, where there is no such key.
  bool Move(TMove move);

  // The tree as text, one key per line, indented by level and marked with its side.
  QString Outline();
  // Puts the picture, its outline or both on the clipboard. With nothing drawn nothing is copied,
  // and the picture's accessible status says so.
  void Copy(bool image, bool text);

  // The accessible interface of a key, made when first asked for and valid until the picture
  // changes.
  QAccessibleInterface* KeyInterface(int index);
  unsigned Generation() const { return FGeneration; }
  TQtPaintBox& PaintBox() const { return FBox; }

 signals:
  void MoveRefused();
  // Sent with every event for assistive technology (also when none listens), naming the key it
  // is about, or -1 for the picture as a whole.
  void Notified(QAccessible::Event type, int key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Arrow keys, clicks on keys, focus and the context menu; true where the event is used up.
  bool HandleEvent(QEvent& event);
  void EnsureLayout();
  bool IsLeftChild(int index);
  void SetFocusedKey(int index);
  void ShowContextMenu(QPoint globalPosition);
  void UpdateFocusFrame();
  void NotifyPicture(QAccessible::Event type);
  void NotifyFocus();
  void ReleaseKeyInterfaces();

  TQtPaintBox& FBox;
  std::function<const TBinTree*()> FDrawnRoot;
  TGuard FGuard;
  bool FShown = false;
  std::optional<std::vector<TDrawnKey>> FLayout;
  std::vector<bool> FIsText;  // beside FLayout: whether each key is a text key
  int FLevels = 0;
  // The focused key, kept by what identifies it across redraws: its text and its kind.
  struct TKeyIdentity {
    std::string text;
    bool isText;
  };
  std::optional<TKeyIdentity> FFocus;
  int FFocusIndex = -1;
  // The focus frame shows only once the keyboard or the mouse has been used in the picture.
  bool FNavigating = false;
  QString FStatus;
  std::vector<unsigned> FKeyInterfaces;  // QAccessible ids; 0 where none has been made
  unsigned FGeneration = 0;
};
