#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QImage>
#include <QRect>
#include <QString>

#include "U_Announcer.h"
#include "U_CommandTable.h"
#include "U_Course.h"
#include "U_DrawnTree.h"
#include "U_FocusWalk.h"
#include "U_PathMarks.h"
#include "U_PictureSession.h"
#include "U_QtPaintBox.h"
#include "U_Settings.h"
#include "U_Tr.h"
#include "U_Win1252.h"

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

// The paint box the tree is drawn on: it draws the tree it is given, with the last command's
// course over it, and routes the keyboard and the mouse. The arrow keys walk from a key to its
// parent and children (the walk itself is Qt-free, U_FocusWalk), a click focuses a key, the
// context menu opens on the menu key, and the keys are there for assistive technology
// (U_TreeAccessible turns this widget's signals into accessibility events).
//
// The course shows the keys compared with, numbered, over the picture (never in it), all at once
// or one step at a time, with the outcome at the foot. Where the keys stand is worked out only
// when somebody asks (a screen reader, the keyboard, a copy), so a redraw costs nothing more
// while nobody does.
class TTreePicture final : public TQtPaintBox {
  Q_OBJECT

 public:
  using TMove = TFocusWalk::TMove;

  // With options of its own, read from the remembered ones; a window's pictures share the
  // window's (SetSettings).
  explicit TTreePicture(QWidget* parent = nullptr);
  ~TTreePicture() override;

  // Draws the tree under `root` (null for the empty tree) and shows it, or, without a value,
  // blanks the box. A shown tree is drawn anew for a new size, so the owner keeps it unchanged
  // until it shows another. After a command, its course: the focus goes to the key the command
  // ends at and the outcome is announced. Without a course, the focus goes to `focus` where
  // given.
  void ShowTree(std::optional<const TBinTree*> root, const TCourse* course = nullptr,
                const std::optional<TCourseKey>& focus = std::nullopt);
  void Blank() { ShowTree(std::nullopt); }

  // The drawn keys (none while nothing is shown).
  const TDrawnTree& Drawn() { return FSession.Drawn(); }
  // Changes with every drawing: a key's index means another key after it.
  unsigned Generation() const { return FSession.Generation(); }
  // What the picture shows and how it answers, for an owner that shows more on it (practice).
  TPictureSession& Session() { return FSession; }
  // Shows what the session's input changed: the keys drawn anew, the marks painted, the focus
  // shown and told. What is said stays the caller's.
  void Follow(const TPictureReply& reply);
  // Frames the item the session's walk has the focus on and tells assistive technology.
  void ShowFocus();

  // What assistive technology hears of the picture, of a key and of an item.
  QString Description();
  QString KeyName(int index) {
    return Drawn().Contains(index) ? FromWin1252(Drawn().Key(index).text) : QString();
  }
  QString KeyDescription(int index) { return FromUtf8(Drawn().KeyDescription(index)); }
  // The key's text box in the widget's coordinates.
  QRect KeyRect(int index);
  // The key with the keyboard focus inside the picture, or -1 (also while a free place has it).
  int FocusedKey() { return FSession.Walk().FocusedKey(); }

  // The empty places below the keys as items of their own, numbered after the keys: they take
  // the focus, have names for assistive technology and are drawn as rings. Off by default.
  void SetFreePlacesShown(bool shown);
  // The keys, then the free places where they are shown.
  int ItemCount() { return Walk().ItemCount(); }
  std::optional<TFreePlace> FreePlaceOf(int item) { return Walk().FreePlaceOf(item); }
  int ItemOf(const TFreePlace& place) { return Walk().ItemOf(place); }
  QString ItemName(int item) { return FromUtf8(Walk().ItemName(item)); }
  QString ItemDescription(int item) { return FromUtf8(Walk().ItemDescription(item)); }
  QRect ItemRect(int item);
  int ItemAt(QPoint point) { return FSession.ItemAt(point.x(), point.y()); }
  int FocusedItem() { return Walk().FocusedItem(); }
  // Puts the focus on an item, with its frame, and tells assistive technology.
  void FocusItem(int item) { Follow(FSession.Focus(item)); }
  // Moves the focus; false, with the platform's warning signal and a word why, where there is no
  // such key.
  bool Move(TMove move);
  // The rectangle the focus frame surrounds while the widget has the focus; none without one.
  std::optional<QRect> FocusFrame() const { return FFocusFrame; }

  // Keys and clicks go to `input` first; null for none. The owner outlives the picture's use.
  void SetInput(TPictureInput* input) { FInput = input; }

  // The tree as an indented outline, for the clipboard.
  QString Outline();
  // A word on the picture's description after a command that drew nothing ("nichts kopiert"),
  // until the next drawing.
  void SetStatus(const QString& status);
  // The picture as it is shown, with the path where it is shown and never the focus frame.
  QImage ShownPicture();
  // The same drawn by the same code onto another device's painter, at the widget's size and at
  // `zoom` (1 for the usual size): an SVG, a PDF, a printer page.
  void Render(QPainter& painter, double zoom);

  // The options the picture follows (its zoom, the path shown, one step at a time).
  TSettings& Settings() { return *FSettings; }
  void SetSettings(TSettings& settings);
  // The options at their defaults, neither read nor remembered: for a picture without a window.
  void UseDefaultOptions() { FSettings->Detach(); }
  bool IsPathShown() { return FSettings->PathShown(); }
  void SetPathShown(bool shown) { FSettings->SetPathShown(shown); }
  bool IsStepwise() { return FSettings->Stepwise(); }
  void SetStepwise(bool stepwise) { FSettings->SetStepwise(stepwise); }
  // The size of the keys' texts, in percent of their usual size (50 to 400), for the
  // projector; the layout follows the texts. Remembered between runs.
  int Zoom() { return FSettings->Zoom(); }
  void SetZoom(int percent);

  // The comparisons of the last course shown so far.
  int StepsShown() const { return ShownPath().StepsShown(); }
  // The last command's course or traversal, and its steps shown.
  const TShownPath& ShownPath() const { return FSession.ShownPath(); }
  // The order of the traversal shown, where the path is one.
  std::optional<TTraversal> ShownTraversal() const { return ShownPath().Traversal(); }
  // Numbers the keys in the order of a traversal over the picture, where the path is shown.
  void ShowTraversal(TTraversal order);

  // The picture's menu (Menu key, Shift+F10, right button): its owner says how it is made, and
  // it is made when first needed.
  void SetContextMenu(std::function<QMenu*()> make) { FMakeContextMenu = std::move(make); }
  QMenu* ContextMenu();
  // Opens it from the keyboard, below the focused key.
  void OpenContextMenu();
  // Says a short sentence to assistive technology, as the picture's own are said.
  void Tell(const QString& text);
  // What a step forward or back says after its own sentence, in the same breath (a screen reader
  // cuts a sentence off with the next one): the algorithm's line, where it is shown.
  void SetStepNote(std::function<QString()> note) { FStepNote = std::move(note); }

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
  // A short sentence for assistive technology: the outcome of a command, a refused move, a copy,
  // a step. Sent once the window is active and the focus has settled after Qt's own focus event,
  // so that a screen reader speaks it after the focused key.
  void Announced(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // What a key of the picture does (its row in the command table): a move, a step, the path,
  // shown and said.
  void PictureKey(TCommandId id);
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The focus walk over the keys drawn now.
  TFocusWalk& Walk() { return FSession.Walk(); }
  // The session follows the remembered options.
  void TakeOptions();
  void UpdateFocusFrame();
  void NotifyFocus();
  void ShowContextMenu(QPoint globalPosition, bool fromKeyboard);
  // The options have changed: a new zoom draws anew, a path shown or hidden paints anew.
  void FollowSettings();
  // Draws the shown tree anew (new size, new zoom), keeping the path shown over it.
  void DrawAgain();
  // The keys have been drawn anew: every index and rectangle from before is void.
  void KeysRedrawn();
  // The marks over the picture (the path shown, practice's), at `zoom`.
  void PaintMarks(QPainter& painter, double zoom);

  TPictureSession FSession{*this};
  // The drawing whose keys the widget has told of.
  unsigned FShownGeneration = 0;
  TPictureInput* FInput = nullptr;
  // The focus frame shows only once the keyboard or the mouse has been used in the picture.
  bool FNavigating = false;
  std::optional<QRect> FFocusFrame;
  QString FStatus;

  std::function<QString()> FStepNote;

  // The options: the picture's own until a window gives it its own.
  std::unique_ptr<TSettings> FOwnSettings;
  TSettings* FSettings = nullptr;

  TAnnouncer* FAnnouncer;  // a child
  std::function<QMenu*()> FMakeContextMenu;
  QMenu* FContextMenu = nullptr;
};
