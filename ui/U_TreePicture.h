#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QImage>
#include <QRect>
#include <QString>

#include "U_Announcer.h"
#include "U_Course.h"
#include "U_Dialogs.h"
#include "U_DrawnTree.h"
#include "U_PathMarks.h"
#include "U_QtPaintBox.h"
#include "U_Settings.h"

class QMenu;
class QPainter;

// Takes the picture's keys and clicks before the picture does (practice answers with them).
class TPictureInput {
 public:
  TPictureInput() = default;
  TPictureInput(const TPictureInput&) = delete;
  TPictureInput& operator=(const TPictureInput&) = delete;
  virtual ~TPictureInput() = default;
  // A key pressed without modifiers; true where it has been taken.
  virtual bool KeyPressed(int key) = 0;
  // A click on an item of the picture (a key, or a free place where they are shown), or -1
  // beside them.
  virtual void ItemClicked(int item) = 0;
};

// The paint box the tree is drawn on, and the drawn tree as more than pixels: the keyboard walks
// from a key to its parent and children, a click focuses a key, the context menu and Ctrl+C copy
// the picture and the tree as an indented outline, and the keys are there for assistive
// technology (U_TreeAccessible turns this widget's signals into accessibility events).
//
// After a command it can show the command's course: the keys compared with, numbered, over the
// picture (never in it), all at once or one step at a time, with the outcome at the foot.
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
  // size, so the owner keeps it unchanged until it tells the box again. After a command, its
  // course: the focus goes to the key the command ends at and the outcome is announced. Without
  // a course, the focus goes to `focus` where given.
  void SetShownTree(std::optional<const TBinTree*> root, const TCourse* course = nullptr,
                    const std::optional<TCourseKey>& focus = std::nullopt);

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

  // The key that has the keyboard focus inside the picture, or -1 (also while a free place has
  // it).
  int FocusedKey();

  // The empty places below the keys as items of their own, numbered after the keys: they take
  // the focus, have names for assistive technology and are drawn as rings. Off by default.
  void SetFreePlacesShown(bool shown);
  // The keys, then the free places where they are shown.
  int ItemCount();
  // The free place an item stands for; none for a key.
  std::optional<TFreePlace> FreePlaceOf(int item);
  // The item of a free place, or -1 while free places are not shown.
  int ItemOf(const TFreePlace& place);
  QString ItemName(int item);
  QString ItemDescription(int item);
  QRect ItemRect(int item);
  int ItemAt(QPoint point);
  // The item with the keyboard focus, or -1.
  int FocusedItem();
  // Puts the focus on an item, with its frame, and tells assistive technology.
  void FocusItem(int item);
  // Keys and clicks go to `input` first; null for none. The owner outlives the picture's use.
  void SetInput(TPictureInput* input) { FInput = input; }
  // Marks its owner lays over the picture at all times, with their line at the foot.
  void SetOverlay(std::function<TPathMarks()> overlay) {
    FOverlay = std::move(overlay);
    update();
  }
  // Moves the focus; false, with the platform's warning signal and a word why, where there is no
  // such key.
  bool Move(TMove move);
  // The rectangle the focus frame surrounds while the widget has the focus; none without one.
  std::optional<QRect> FocusFrame() const { return FFocusFrame; }
  // Announces the way from the root to the focused key: "Weg: 50, 30, 40".
  void TellPath();

  QString Outline();
  // Puts the picture (with the path, where it is shown), its outline or both on the clipboard.
  // With nothing drawn nothing is copied, and the picture's description says so.
  void Copy(bool image, bool text);
  // The picture as it is shown, with the path where it is shown and never the focus frame.
  QImage ShownPicture();
  // The same drawn by the same code onto another device's painter, at the widget's size and at
  // `zoom` (1 for the usual size): an SVG, a PDF, a printer page.
  void Render(QPainter& painter, double zoom);

  // The course of the last command over the picture, and one step at a time; both remembered
  // between runs.
  bool IsPathShown();
  void SetPathShown(bool shown);
  bool IsStepwise();
  void SetStepwise(bool stepwise);
  // Step by step: shows and announces the next comparison (Space), goes one back (Backspace,
  // Shift+Space), shows the rest at once (Esc).
  void ShowNextStep();
  void ShowPreviousStep();
  void ShowAllSteps();
  // The comparisons of the last course shown so far.
  int StepsShown() const { return FPath.StepsShown(); }
  // The last command's course or traversal, and its steps shown.
  const TShownPath& ShownPath() const { return FPath; }
  // The order of the traversal shown, where the path is one.
  std::optional<TTraversal> ShownTraversal() const { return FTraversal; }

  // Shows the keys in the order of a traversal in a message box, numbered over the picture
  // where the path is shown.
  void ShowTraversal(TTraversal order);
  // The size of the keys' texts, in percent of their usual size (50 to 400), for the
  // projector; the layout follows the texts. Remembered between runs.
  int Zoom();
  void SetZoom(int percent);
  // The options at their defaults, neither read nor remembered: for a picture without a window.
  void UseDefaultOptions() { FSettings.Detach(); }
  // To the next larger or smaller of the usual steps (Ctrl+Plus, Ctrl+Minus, Ctrl+wheel).
  void ZoomIn();
  void ZoomOut();

  // The picture's menu (Menu key, Shift+F10, right button): its owner says how it is made, and
  // it is made when first needed.
  void SetContextMenu(std::function<QMenu*()> make) { FMakeContextMenu = std::move(make); }
  QMenu* ContextMenu();
  // Opens it from the keyboard, below the focused key.
  void OpenContextMenu();
  // Says a short German sentence to assistive technology, as the picture's own are said.
  void Tell(const QString& text) { Announce(text); }
  // What a step forward or back says after its own sentence, in the same breath (a screen reader
  // cuts a sentence off with the next one): the algorithm's line, where it is shown.
  void SetStepNote(std::function<QString()> note) { FStepNote = std::move(note); }

  // The dialogs the picture opens (a traversal's message box); the platform's by default.
  void SetDialogs(TDialogs& dialogs) { FDialogs = &dialogs; }

 signals:
  // The picture has been drawn anew or blanked: every key index from before is void.
  void KeysChanged();
  // The description has changed without a new drawing.
  void DescriptionChanged();
  // A key has taken the keyboard focus, or the widget has with a key in mind; FocusedKey tells
  // which (asking lays the keys out, so only a listener that needs the key asks).
  void KeyFocused();
  void MoveRefused();
  // A new course or traversal, or a step on or back (`stepped`) or all of it at once.
  void PathChanged(bool stepped);
  // A short German sentence for assistive technology: the outcome of a command, a refused move,
  // a copy, a step. Sent once the window is active and the focus has settled after Qt's own
  // focus event, so that a screen reader speaks it after the focused key.
  void Announced(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void Draw(const TDrawing& drawing) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Says a step's sentence, and the step's note after it.
  void AnnounceStep(const std::string& step);
  void SetFocusedKey(int index);
  // The index of the key the focus is on or below.
  int FocusKeyIndex();
  const std::vector<TFreePlace>& FreePlaces();
  void UpdateFocusFrame();
  void NotifyFocus();
  void Announce(const QString& text);
  // Sends the focused key and then any announcement, after the events now waiting.
  void ScheduleSettled();
  void ShowContextMenu(QPoint globalPosition, bool fromKeyboard);
  // Draws the shown tree anew (new size, new zoom), keeping the path shown over it.
  void DrawAgain();
  // The keys have been drawn anew: every index and rectangle from before is void.
  void KeysRedrawn();
  // Whether there is a path (a course or a traversal) to show, and it is to be shown.
  bool IsPathToShow();
  // The marks of the path shown, over the picture, at `zoom`.
  void PaintPath(QPainter& painter, double zoom);

  std::optional<const TBinTree*> FShownRoot;
  std::optional<TDrawnTree> FDrawn;
  unsigned FGeneration = 0;
  std::optional<TKeyIdentity> FFocus;
  // Its index in the drawing, worked out when first asked for after a redraw, so that a redraw
  // with nobody asking lays nothing out.
  std::optional<int> FFocusIndex;
  // The focus is on the free place on this side (true for left) of that key.
  std::optional<bool> FFocusSide;
  bool FFreePlacesShown = false;
  std::optional<std::vector<TFreePlace>> FFreePlaces;
  TPictureInput* FInput = nullptr;
  std::function<TPathMarks()> FOverlay;
  // The focus frame shows only once the keyboard or the mouse has been used in the picture.
  bool FNavigating = false;
  std::optional<QRect> FFocusFrame;
  QString FStatus;

  // The last command's course or a traversal, and its steps shown.
  TShownPath FPath;
  std::function<QString()> FStepNote;
  std::optional<TTraversal> FTraversal;
  // The remembered options; the zoom is applied before the first drawing.
  TSettings FSettings;
  bool FZoomApplied = false;

  TAnnouncer* FAnnouncer;  // a child
  TDialogs* FDialogs = nullptr;
  std::function<QMenu*()> FMakeContextMenu;
  QMenu* FContextMenu = nullptr;
};
