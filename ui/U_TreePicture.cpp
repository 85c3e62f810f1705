/*
 * Keeps the widget in step with its session, which holds the shown tree, the marks and the focus
 * walk. Qt events become calls to the session, and Follow turns its replies into a new drawing, a
 * moved focus or a repaint. After a drawing, KeysRedrawn records the generation that Follow
 * compares with and tells listeners that their indexes are void. Options come from TSettings
 * through FollowSettings into the session. Sentences go through the announcer, which lets the
 * focused key be told first.
 */
#include "U_TreePicture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "U_CommandTable.h"
#include "U_Dialogs.h"
#include "U_Menus.h"
#include "U_PathPainter.h"
#include "U_Tr.h"
#include "U_Win1252.h"
#include "U_Zoom.h"

namespace {

// The focus frame stands this far outside the key's text box, so it never covers the text.
constexpr int kFocusFrameGap = 2;
constexpr int kFocusFrameWidth = 2;

// The walk the arrow keys and Home make in the picture.

}  // namespace

TTreePicture::TTreePicture(QWidget* parent)
    : TQtPaintBox(parent),
      FOwnSettings(std::make_unique<TSettings>()),
      FSettings(FOwnSettings.get()),
      FAnnouncer(new TAnnouncer(*this)) {
  setFocusPolicy(Qt::StrongFocus);
  connect(FSettings, &TSettings::Changed, this, &TTreePicture::FollowSettings);
  // The focused key is told before any sentence, so a screen reader speaks it first.
  connect(FAnnouncer, &TAnnouncer::Settled, this, [this] { NotifyFocus(); });
  connect(FAnnouncer, &TAnnouncer::Announced, this, &TTreePicture::Announced);
}

TTreePicture::~TTreePicture() = default;

// The old connection is cut before reset may destroy the object it came from. Only a pointer is
// kept, so the new settings must outlive their use here. Nothing is drawn yet: they take effect at
// the next ShowTree or Changed.
void TTreePicture::SetSettings(TSettings& settings) {
  disconnect(FSettings, nullptr, this, nullptr);
  FSettings = &settings;
  FOwnSettings.reset();
  connect(FSettings, &TSettings::Changed, this, &TTreePicture::FollowSettings);
}

void TTreePicture::TakeOptions() {
  FSession.SetOptions({Zoom(), IsPathShown(), IsStepwise()});
}

void TTreePicture::FollowSettings() {
  Guarded([this] {
    // Compared before TakeOptions overwrites the session's copy. With 100 there and 150 in the
    // settings the tree is drawn anew; a path switched on or off needs only the repaint.
    const bool zoomed = Zoom() != FSession.Options().zoom;
    TakeOptions();
    if (zoomed) DrawAgain();
    update();
  });
}

void TTreePicture::SetZoom(int percent) {
  percent = zoom::Clamped(percent);
  // Clamping comes first, so at the upper limit of 400 a wish for 500 ends here without a
  // sentence. Otherwise the redraw comes through the settings' Changed signal, not from this
  // method.
  if (percent == Zoom()) return;
  FSettings->SetZoom(percent);  // every picture of the window follows
  Tell(Tr(words::kZoomPercent).arg(percent));
}

void TTreePicture::ShowTree(std::optional<const TBinTree*> root, const TCourse* course,
                            const std::optional<TCourseKey>& focus) {
  // The options go in before the drawing, which depends on the zoom.
  TakeOptions();
  FSession.Show(root, course, focus);
  FSession.Draw();
  KeysRedrawn();
  if (course) Tell(FromUtf8(Outcome(*course)));
  emit PathChanged(false);
}

void TTreePicture::Follow(const TPictureReply& reply) {
  // A differing generation means that the keys have changed since listeners were last told. A mere
  // focus move skips this and leaves their indexes valid. The drawing precedes ShowFocus, as the
  // frame needs the new rectangles.
  if (FSession.Generation() != FShownGeneration) {
    FSession.Draw();
    KeysRedrawn();
  }
  if (reply.focusMoved) ShowFocus();
  if (reply.marksChanged) update();
}

void TTreePicture::ShowFocus() {
  // Set first, because UpdateFocusFrame gives no frame while this is false.
  FNavigating = true;
  UpdateFocusFrame();
  NotifyFocus();
}

void TTreePicture::KeysRedrawn() {
  // Recorded before KeysChanged goes out, so a listener that calls Follow in turn does not start
  // the same drawing again.
  FShownGeneration = FSession.Generation();
  FStatus.clear();
  emit KeysChanged();
  UpdateFocusFrame();
  update();
  FAnnouncer->Schedule();
}

QString TTreePicture::Description() {
  QString description = FromUtf8(FSession.Description());
  if (!FStatus.isEmpty()) description += QStringLiteral("; ") + FStatus;
  return description;
}

void TTreePicture::SetStatus(const QString& status) {
  FStatus = status;
  emit DescriptionChanged();
}

QRect TTreePicture::KeyRect(int index) {
  return Drawn().Contains(index) ? ::KeyRect(Drawn().Key(index)) : QRect();
}

bool TTreePicture::Move(TMove move) {
  FNavigating = true;
  const TPictureReply reply = FSession.Move(move);
  // Runs for a refused move too: the first arrow key may have just turned the frame on, around the
  // key that keeps the focus.
  UpdateFocusFrame();
  if (reply.focusMoved) {
    NotifyFocus();
    return true;
  }
  QApplication::beep();
  emit MoveRefused();
  Tell(FromUtf8(reply.said));
  return false;
}

void TTreePicture::SetFreePlacesShown(bool shown) {
  FSession.SetFreePlacesShown(shown);
  FShownGeneration = FSession.Generation();  // the items after the keys are others now
  emit KeysChanged();
  update();
}

QRect TTreePicture::ItemRect(int item) {
  // Free places are numbered after the keys, so such an item has no key rectangle and is placed
  // from the key above it.
  if (const std::optional<TFreePlace> place = FreePlaceOf(item))
    return FreePlaceRect(Drawn().Key(place->key), place->left, FSession.Scale(), width());
  return KeyRect(item);
}

void TTreePicture::UpdateFocusFrame() {
  const int focused = FNavigating ? FocusedItem() : -1;
  const std::optional<QRect> frame =
      focused >= 0 ? std::optional<QRect>(ItemRect(focused)) : std::nullopt;
  // An unchanged frame costs no repaint.
  if (frame == FFocusFrame) return;
  FFocusFrame = frame;
  update();
}

void TTreePicture::NotifyFocus() {
  if (hasFocus() && Walk().HasFocus()) emit KeyFocused();
}

void TTreePicture::Tell(const QString& text) {
  FAnnouncer->Say(text);
}

QString TTreePicture::Outline() {
  return FromUtf8(Drawn().Outline());
}

QImage TTreePicture::ShownPicture() {
  // QImage detaches when painted on, so the marks stay out of the paint box's own picture.
  QImage picture = Picture();
  QPainter painter(&picture);
  PaintMarks(painter, FSession.Scale());
  return picture;
}

void TTreePicture::Render(QPainter& painter, double zoom) {
  TQtPainterBox box(painter, size(), zoom, palette(), BackgroundColor());
  // A blank box is an empty tree's picture.
  DrawTree(FSession.ShownRoot(), box);
  PaintMarks(painter, zoom);
}

void TTreePicture::ShowTraversal(TTraversal order) {
  Follow(FSession.ShowTraversal(order));
  emit PathChanged(false);
}

QMenu* TTreePicture::ContextMenu() {
  // Made once and then kept. Without a maker it stays null, and ShowContextMenu does nothing.
  if (!FContextMenu && FMakeContextMenu) FContextMenu = FMakeContextMenu();
  return FContextMenu;
}

void TTreePicture::ShowContextMenu(QPoint globalPosition, bool fromKeyboard) {
  if (ContextMenu()) ExecMenu(*FContextMenu, globalPosition, fromKeyboard);
}

void TTreePicture::OpenContextMenu() {
  const int focused = FocusedKey();
  // Without a focused key the menu opens at the widget's top left corner.
  ShowContextMenu(mapToGlobal(focused >= 0 ? KeyRect(focused).bottomLeft() : QPoint(0, 0)), true);
}

void TTreePicture::PaintMarks(QPainter& painter, double zoom) {
  if (!FSession.HasMarks()) return;
  const TMarkStyle style = MarkStyle(palette(), BackgroundColor(), font(), zoom);
  ::PaintMarks(painter, Drawn(), FSession.Marks(), style, size());
}

void TTreePicture::paintEvent(QPaintEvent* event) {
  TQtPaintBox::paintEvent(event);
  const bool frame = FFocusFrame && hasFocus();
  if (!FSession.HasMarks() && !frame) return;
  QPainter painter(this);
  Guarded([&] {
    PaintMarks(painter, FSession.Scale());
    if (frame) {
      painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
      painter.setBrush(Qt::NoBrush);
      // Gap 2 plus half the width 2 gives 3, since the pen is centred on the line. Right and
      // bottom move by only 2, because drawRect strokes those edges one pixel beyond the QRect's
      // own.
      const int outset = kFocusFrameGap + kFocusFrameWidth / 2;
      painter.drawRect(FFocusFrame->adjusted(-outset, -outset, outset - 1, outset - 1));
    }
  });
}

void TTreePicture::DrawAgain() {
  // A blanked box stays blank (its zoom applies at the next drawing); the path shown over it
  // stays.
  if (!FSession.IsShown()) return;
  FSession.Resized();
  FSession.Draw();
  KeysRedrawn();
}

void TTreePicture::resizeEvent(QResizeEvent* event) {
  TQtPaintBox::resizeEvent(event);
  // A new size needs a new layout.
  Guarded([this] { DrawAgain(); });
}

void TTreePicture::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
    TQtPaintBox::wheelEvent(event);
    return;
  }
  // Only the direction counts, so each event is one step however far the wheel turned. The event
  // is accepted even at the limit, so nothing around the picture scrolls instead.
  Guarded([&] { SetZoom(zoom::Step(Zoom(), event->angleDelta().y() > 0)); });
  event->accept();
}

void TTreePicture::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is dropped so that arrows on the number pad match the same rows as the others.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (FInput && modifiers == Qt::NoModifier) {
    bool taken = false;
    Guarded([&] { taken = FInput->KeyPressed(event->key()); });
    if (taken) return;
  }
  // The picture's keys as the command table has them, with what each does here.
  const std::string keys =
      QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(event->key())))
          .toString(QKeySequence::PortableText)
          .toStdString();
  // Portable text does not depend on the language, so it can be looked up in the table; a key
  // without a row goes to the base class.
  if (const TCommandRow* row = KeysRow(keys, TCommandRow::TKind::PictureKey)) {
    return Guarded([&] { PictureKey(row->id); });
  }
  TQtPaintBox::keyPressEvent(event);
}

void TTreePicture::PictureKey(TCommandId id) {
  // Move does its own beeping and speaking, so a move must not go on to the code below.
  if (const std::optional<TMove> move = MoveOf(id)) {
    Move(*move);
    return;
  }
  const TPictureReply reply = FSession.Key(id);
  Follow(reply);
  if (reply.beep) QApplication::beep();
  // PathChanged goes out before FStepNote is asked, so a listener that follows the steps is up to
  // date when the note is read.
  if (id == TCommandId::NextStep || id == TCommandId::PreviousStep || id == TCommandId::AllSteps) {
    // A step said has the step's note after it; all steps at once say nothing.
    if (reply.marksChanged) emit PathChanged(reply.stepped);
    if (!reply.stepped) return;
  }
  if (reply.said.empty()) return;
  QString text = FromUtf8(reply.said);
  if (reply.stepped && FStepNote) {
    if (const QString note = FStepNote(); !note.isEmpty()) text += QStringLiteral(". ") + note;
  }
  Tell(text);
}

void TTreePicture::mousePressEvent(QMouseEvent* event) {
  Guarded([&] {
    const int item = ItemAt(event->position().toPoint());
    // The input also gets clicks beside the items, as -1. Other buttons, or any button without an
    // input, focus the key that was hit; free places and blank ground are then ignored.
    if (FInput && event->button() == Qt::LeftButton) {
      FNavigating = true;
      FInput->ItemClicked(item);
    } else if (Drawn().Contains(item)) {
      FocusItem(item);
    }
  });
  TQtPaintBox::mousePressEvent(event);
}

void TTreePicture::focusInEvent(QFocusEvent* event) {
  TQtPaintBox::focusInEvent(event);
  Guarded([&] {
    // Arriving by Tab must show where the focus is, so the first key takes it if none has it. A
    // click does not do this, as mousePressEvent picks the key.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
      FNavigating = true;
      if (FocusedKey() < 0 && Drawn().Count() > 0) Walk().Focus(0);
      UpdateFocusFrame();
    }
    // The key is told later, through the announcer's Settled signal, and so not directly from
    // here.
    FAnnouncer->Schedule();
  });
  if (FFocusFrame) update();
}

void TTreePicture::focusOutEvent(QFocusEvent* event) {
  TQtPaintBox::focusOutEvent(event);
  // The frame is painted only while the widget has the focus, so losing it needs a repaint.
  if (FFocusFrame) update();
}

void TTreePicture::changeEvent(QEvent* event) {
  TQtPaintBox::changeEvent(event);
  // An announcement made while a dialog was still active goes out once this window is again.
  if (event->type() == QEvent::ActivationChange) FAnnouncer->WindowActivated();
}

void TTreePicture::contextMenuEvent(QContextMenuEvent* event) {
  Guarded([&] {
    const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    QPoint at = event->globalPos();
    // From the keyboard the menu opens below the focused key; without one, the position Qt
    // supplied stands.
    if (fromKeyboard && FocusedKey() >= 0) at = mapToGlobal(KeyRect(FocusedKey()).bottomLeft());
    ShowContextMenu(at, fromKeyboard);
  });
}
