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

void TTreePicture::SetSettings(TSettings& settings) {
  disconnect(FSettings, nullptr, this, nullptr);
  FSettings = &settings;
  FOwnSettings.reset();
  connect(FSettings, &TSettings::Changed, this, &TTreePicture::FollowSettings);
}

void TTreePicture::FollowSettings() {
  Guarded([this] {
    if (Zoom() != FDrawnZoom) DrawAgain();
    update();
  });
}

void TTreePicture::SetZoom(int percent) {
  percent = zoom::Clamped(percent);
  if (percent == Zoom()) return;
  FSettings->SetZoom(percent);  // every picture of the window follows
  Tell(Tr(words::kZoomPercent).arg(percent));
}

void TTreePicture::ShowTree(std::optional<const TBinTree*> root, const TCourse* course,
                            const std::optional<TCourseKey>& focus) {
  FShownRoot = root;
  FPath.Clear();
  if (root) {
    DrawAtZoom();
  } else {
    Refresh();
  }
  if (focus) FWalk.Keep(TKeyIdentity{focus->Text(), focus->kind});
  if (course) {
    FPath.ShowCourse(*course, IsStepwise());
    // The focus goes where the command ends: the key inserted, present or found, or the one
    // that took a deleted key's place, else its parent.
    if (const std::optional<TCourseKey> key = KeyAfter(*course))
      FWalk.Keep(TKeyIdentity{key->Text(), key->kind});
  }
  KeysRedrawn();
  if (course) Tell(FromUtf8(Outcome(*course)));
  emit PathChanged(false);
}

void TTreePicture::KeysRedrawn() {
  FDrawn.reset();
  FWalk.SetDrawn(nullptr);  // told the new drawing when next asked
  FStatus.clear();
  ++FGeneration;
  emit KeysChanged();
  UpdateFocusFrame();
  update();
  FAnnouncer->Schedule();
}

const TDrawnTree& TTreePicture::Drawn() {
  if (!FDrawn) FDrawn.emplace(FShownRoot.value_or(nullptr), *this);
  return *FDrawn;
}

TFocusWalk& TTreePicture::Walk() {
  if (!FWalk.Drawn()) FWalk.SetDrawn(&Drawn());
  return FWalk;
}

QString TTreePicture::Description() {
  QString description = FShownRoot ? FromUtf8(Drawn().Summary()) : Tr(words::kNotDrawn);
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
  const TFocusWalk::TRefusal refusal = Walk().Move(move);
  UpdateFocusFrame();
  if (refusal == TFocusWalk::TRefusal::None) {
    NotifyFocus();
    return true;
  }
  QApplication::beep();
  emit MoveRefused();
  Tell(FromUtf8(RefusalText(refusal)));
  return false;
}

void TTreePicture::SetFreePlacesShown(bool shown) {
  Walk().SetFreePlacesShown(shown);
  ++FGeneration;  // the items after the keys are others now
  emit KeysChanged();
  update();
}

QRect TTreePicture::ItemRect(int item) {
  if (const std::optional<TFreePlace> place = FreePlaceOf(item))
    return FreePlaceRect(Drawn().Key(place->key), place->left, Zoom() / 100.0, width());
  return KeyRect(item);
}

int TTreePicture::ItemAt(QPoint point) {
  return ::ItemAt(Walk(), Drawn(), point.x(), point.y(), Zoom() / 100.0, width());
}

void TTreePicture::FocusItem(int item) {
  FNavigating = true;
  Walk().Focus(item);
  UpdateFocusFrame();
  NotifyFocus();
}

void TTreePicture::TellPath() {
  const std::optional<std::string> path = Walk().PathText();
  if (!path) QApplication::beep();
  Tell(FromUtf8(path.value_or(RefusalText(TFocusWalk::TRefusal::NoTree))));
}

void TTreePicture::UpdateFocusFrame() {
  const int focused = FNavigating ? FocusedItem() : -1;
  const std::optional<QRect> frame =
      focused >= 0 ? std::optional<QRect>(ItemRect(focused)) : std::nullopt;
  if (frame == FFocusFrame) return;
  FFocusFrame = frame;
  update();
}

void TTreePicture::NotifyFocus() {
  if (hasFocus() && FWalk.HasFocus()) emit KeyFocused();
}

void TTreePicture::Tell(const QString& text) {
  FAnnouncer->Say(text);
}

QString TTreePicture::Outline() {
  return FromUtf8(Drawn().Outline());
}

QImage TTreePicture::ShownPicture() {
  QImage picture = Picture();
  QPainter painter(&picture);
  PaintOverlays(painter, Zoom() / 100.0, IsPathToShow());
  return picture;
}

void TTreePicture::Render(QPainter& painter, double zoom) {
  TQtPainterBox box(painter, size(), zoom, palette(), BackgroundColor());
  DrawTree(FShownRoot.value_or(nullptr), box);  // a blank box is an empty tree's picture
  PaintOverlays(painter, zoom, IsPathToShow());
}

bool TTreePicture::IsPathToShow() {
  return IsPathShown() && !FPath.IsEmpty();
}

void TTreePicture::ShowNextStep() {
  Stepped(FPath.Next(), false);
}

void TTreePicture::ShowPreviousStep() {
  Stepped(FPath.Previous(), true);
}

void TTreePicture::Stepped(const std::optional<std::string>& step, bool beepWithout) {
  if (!step) {
    if (beepWithout) QApplication::beep();
    return;
  }
  update();
  emit PathChanged(true);
  // The step's sentence, and the step's note after it.
  QString text = FromUtf8(*step);
  if (FStepNote) {
    if (const QString note = FStepNote(); !note.isEmpty()) text += QStringLiteral(". ") + note;
  }
  Tell(text);
}

void TTreePicture::ShowAllSteps() {
  FPath.ShowAll();
  update();
  emit PathChanged(false);
}

void TTreePicture::ShowTraversal(TTraversal order) {
  FPath.ShowTraversal(Drawn(), order, IsStepwise());
  update();
  emit PathChanged(false);
}

QMenu* TTreePicture::ContextMenu() {
  if (!FContextMenu && FMakeContextMenu) FContextMenu = FMakeContextMenu();
  return FContextMenu;
}

void TTreePicture::ShowContextMenu(QPoint globalPosition, bool fromKeyboard) {
  if (ContextMenu()) ExecMenu(*FContextMenu, globalPosition, fromKeyboard);
}

void TTreePicture::OpenContextMenu() {
  const int focused = FocusedKey();
  ShowContextMenu(mapToGlobal(focused >= 0 ? KeyRect(focused).bottomLeft() : QPoint(0, 0)), true);
}

void TTreePicture::PaintOverlays(QPainter& painter, double zoom, bool path) {
  if (!path && !FOverlay) return;
  const TMarkStyle style = MarkStyle(palette(), BackgroundColor(), font(), zoom);
  if (path) PaintMarks(painter, Drawn(), FPath.Marks(Drawn()), style, size());
  if (FOverlay) PaintMarks(painter, Drawn(), FOverlay(), style, size());
}

void TTreePicture::paintEvent(QPaintEvent* event) {
  TQtPaintBox::paintEvent(event);
  const bool path = IsPathToShow();
  const bool frame = FFocusFrame && hasFocus();
  if (!path && !frame && !FOverlay) return;
  QPainter painter(this);
  Guarded([&] {
    PaintOverlays(painter, Zoom() / 100.0, path);
    if (frame) {
      painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
      painter.setBrush(Qt::NoBrush);
      const int outset = kFocusFrameGap + kFocusFrameWidth / 2;
      painter.drawRect(FFocusFrame->adjusted(-outset, -outset, outset - 1, outset - 1));
    }
  });
}

void TTreePicture::DrawAgain() {
  // A blanked box stays blank (its zoom applies at the next drawing); the path shown over it
  // stays.
  if (!FShownRoot) return;
  DrawAtZoom();
  KeysRedrawn();
}

void TTreePicture::DrawAtZoom() {
  // The remembered zoom sets the text's size before the drawing.
  if (Zoom() != FDrawnZoom) {
    FDrawnZoom = Zoom();
    SetTextScale(FDrawnZoom / 100.0);
  }
  DrawTree(FShownRoot.value_or(nullptr), *this);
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
  Guarded([&] { SetZoom(zoom::Step(Zoom(), event->angleDelta().y() > 0)); });
  event->accept();
}

void TTreePicture::keyPressEvent(QKeyEvent* event) {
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
  if (const TCommandRow* row = KeysRow(keys, TCommandRow::TKind::PictureKey)) {
    return Guarded([&] { PictureKey(row->id); });
  }
  TQtPaintBox::keyPressEvent(event);
}

void TTreePicture::PictureKey(TCommandId id) {
  if (const std::optional<TMove> move = MoveOf(id)) {
    Move(*move);
    return;
  }
  switch (id) {
    case TCommandId::NextStep:
      return ShowNextStep();
    case TCommandId::PreviousStep:
      return ShowPreviousStep();
    case TCommandId::AllSteps:
      return ShowAllSteps();
    case TCommandId::SayPath:
      return TellPath();
    default:
      break;
  }
}

void TTreePicture::mousePressEvent(QMouseEvent* event) {
  Guarded([&] {
    const int item = ItemAt(event->position().toPoint());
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
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
      FNavigating = true;
      if (FocusedKey() < 0 && Drawn().Count() > 0) Walk().Focus(0);
      UpdateFocusFrame();
    }
    FAnnouncer->Schedule();
  });
  if (FFocusFrame) update();
}

void TTreePicture::focusOutEvent(QFocusEvent* event) {
  TQtPaintBox::focusOutEvent(event);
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
    if (fromKeyboard && FocusedKey() >= 0) at = mapToGlobal(KeyRect(FocusedKey()).bottomLeft());
    ShowContextMenu(at, fromKeyboard);
  });
}
