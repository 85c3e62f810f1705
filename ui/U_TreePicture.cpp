#include "U_TreePicture.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include "U_Dialogs.h"
#include "U_PathPainter.h"
#include "U_Win1252.h"

namespace {

// The focus frame stands this far outside the key's text box, so it never covers the text.
constexpr int kFocusFrameGap = 2;
constexpr int kFocusFrameWidth = 2;

constexpr const auto& kZoomSteps = TSettings::kZoomSteps;

// The walk the arrow keys and Home make in the picture.
std::optional<TTreePicture::TMove> MoveFor(int key) {
  switch (key) {
    case Qt::Key_Up:
      return TTreePicture::TMove::Parent;
    case Qt::Key_Left:
      return TTreePicture::TMove::LeftChild;
    case Qt::Key_Right:
      return TTreePicture::TMove::RightChild;
    case Qt::Key_Home:
      return TTreePicture::TMove::Root;
    default:
      return std::nullopt;
  }
}

// Why a move goes nowhere, in a word a screen reader can say.
QString Refusal(TTreePicture::TMove move, bool anyKey) {
  if (!anyKey) return QCoreApplication::translate("TTreePicture", "kein Baum gezeichnet");
  switch (move) {
    case TTreePicture::TMove::Parent:
      return QCoreApplication::translate("TTreePicture", "Wurzel: kein Elternknoten");
    case TTreePicture::TMove::LeftChild:
      return QCoreApplication::translate("TTreePicture", "kein linkes Kind");
    case TTreePicture::TMove::RightChild:
      return QCoreApplication::translate("TTreePicture", "kein rechtes Kind");
    case TTreePicture::TMove::Root:
      break;
  }
  return QCoreApplication::translate("TTreePicture", "kein Baum gezeichnet");
}

}  // namespace

TTreePicture::TTreePicture(QWidget* parent)
    : TQtPaintBox(parent), FAnnouncer(new TAnnouncer(*this)) {
  setFocusPolicy(Qt::StrongFocus);
  // The focused key is told before any sentence, so a screen reader speaks it first.
  connect(FAnnouncer, &TAnnouncer::Settled, this, [this] { NotifyFocus(); });
  connect(FAnnouncer, &TAnnouncer::Announced, this, &TTreePicture::Announced);
}

bool TTreePicture::IsPathShown() {
  return FSettings.PathShown();
}

bool TTreePicture::IsStepwise() {
  return FSettings.Stepwise();
}

int TTreePicture::Zoom() {
  return FSettings.Zoom();
}

void TTreePicture::Draw(const TDrawing& drawing) {
  // The remembered zoom sets the text's size before the first drawing.
  if (!FZoomApplied) {
    FZoomApplied = true;
    if (Zoom() != 100) SetTextScale(Zoom() / 100.0);
  }
  TQtPaintBox::Draw(drawing);
}

void TTreePicture::SetZoom(int percent) {
  percent = std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
  if (percent == Zoom()) return;
  FSettings.SetZoom(percent);
  FZoomApplied = true;
  SetTextScale(percent / 100.0);
  DrawAgain();
  Announce(tr("Zoom %1 %").arg(percent));
}

void TTreePicture::ZoomIn() {
  const auto* next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), Zoom());
  SetZoom(next == kZoomSteps.end() ? kZoomSteps.back() : *next);
}

void TTreePicture::ZoomOut() {
  const auto* next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), Zoom());
  SetZoom(next == kZoomSteps.begin() ? kZoomSteps.front() : *std::prev(next));
}

void TTreePicture::SetShownTree(std::optional<const TBinTree*> root, const TCourse* course,
                                const std::optional<TCourseKey>& focus) {
  FShownRoot = root;
  FPath.Clear();
  FTraversal.reset();
  if (focus) FFocus = TKeyIdentity{focus->Text(), focus->kind};
  if (course) {
    FPath.ShowCourse(*course, IsStepwise());
    // The focus goes where the command ends: the key inserted, present or found, or the one
    // that took a deleted key's place, else its parent.
    if (const std::optional<TCourseKey> key = KeyAfter(*course))
      FFocus = TKeyIdentity{key->Text(), key->kind};
  }
  KeysRedrawn();
  if (course) Announce(FromWin1252(Outcome(*course)));
  emit PathChanged(false);
}

void TTreePicture::KeysRedrawn() {
  FDrawn.reset();
  FFreePlaces.reset();
  FFocusIndex.reset();
  FStatus.clear();
  ++FGeneration;
  emit KeysChanged();
  UpdateFocusFrame();
  update();
  ScheduleSettled();
}

const TDrawnTree& TTreePicture::Drawn() {
  if (!FDrawn) FDrawn.emplace(FShownRoot.value_or(nullptr), *this);
  return *FDrawn;
}

QString TTreePicture::Description() {
  QString description = FromWin1252(FShownRoot ? Drawn().Summary() : std::string(kNotDrawnSummary));
  if (!FStatus.isEmpty()) description += QStringLiteral("; ") + FStatus;
  return description;
}

QString TTreePicture::KeyName(int index) {
  return Drawn().Contains(index) ? FromWin1252(Drawn().Key(index).text) : QString();
}

QString TTreePicture::KeyDescription(int index) {
  return FromWin1252(Drawn().KeyDescription(index));
}

QRect TTreePicture::KeyRect(int index) {
  if (!Drawn().Contains(index)) return {};
  const TDrawnKey& key = Drawn().Key(index);
  return QRect(key.x, key.y, key.width, key.height);
}

int TTreePicture::KeyAt(QPoint point) {
  return Drawn().KeyAt(point.x(), point.y());
}

int TTreePicture::FocusedKey() {
  return FFocusSide ? -1 : FocusKeyIndex();
}

int TTreePicture::FocusKeyIndex() {
  if (!FFocusIndex) {
    // The focus stays on its key if that is still drawn, else it goes to the root. A blank
    // picture keeps the key in mind for the next drawing.
    FFocusIndex = FFocus ? Drawn().Find(FFocus->text, FFocus->kind) : -1;
    if (FFocus && *FFocusIndex < 0 && Drawn().Count() > 0) SetFocusedKey(0);
  }
  return *FFocusIndex;
}

void TTreePicture::SetFocusedKey(int index) {
  FFocusIndex = index;
  FFocusSide.reset();
  if (index < 0) {
    FFocus.reset();
  } else {
    FFocus = TKeyIdentity{Drawn().Key(index).text, Drawn().Kind(index)};
  }
}

bool TTreePicture::Move(TMove move) {
  FNavigating = true;
  int target = -1;
  const std::optional<TFreePlace> place = FreePlaceOf(FocusedItem());
  if (move == TMove::Root || FocusKeyIndex() < 0) {
    target = Drawn().Count() > 0 ? 0 : -1;
  } else if (place) {
    // Nothing lies below a free place; up is its key.
    target = move == TMove::Parent ? place->key : -1;
  } else {
    // On the key itself (or on a free place below it that has been filled since).
    const int at = FocusKeyIndex();
    const TDrawnKey& key = Drawn().Key(at);
    target = move == TMove::Parent      ? key.parent
             : move == TMove::LeftChild ? key.leftChild
                                        : key.rightChild;
    if (target < 0 && move != TMove::Parent)
      target = ItemOf(TFreePlace{at, move == TMove::LeftChild});
  }
  if (target < 0 && place) {
    UpdateFocusFrame();
    QApplication::beep();
    emit MoveRefused();
    Announce(tr("freier Platz: darunter ist nichts"));
    return false;
  }
  if (target < 0) {
    UpdateFocusFrame();
    QApplication::beep();
    emit MoveRefused();
    Announce(Refusal(move, Drawn().Count() > 0));
    return false;
  }
  FocusItem(target);
  return true;
}

void TTreePicture::SetFreePlacesShown(bool shown) {
  FFreePlacesShown = shown;
  FFreePlaces.reset();
  ++FGeneration;  // the items after the keys are others now
  if (!shown) FFocusSide.reset();
  emit KeysChanged();
  update();
}

const std::vector<TFreePlace>& TTreePicture::FreePlaces() {
  if (!FFreePlaces) {
    FFreePlaces.emplace();
    if (FFreePlacesShown) *FFreePlaces = Drawn().FreePlaces();
  }
  return *FFreePlaces;
}

int TTreePicture::ItemCount() {
  return Drawn().Count() + static_cast<int>(FreePlaces().size());
}

std::optional<TFreePlace> TTreePicture::FreePlaceOf(int item) {
  const int place = item - Drawn().Count();
  if (item < 0 || place < 0 || place >= static_cast<int>(FreePlaces().size())) return std::nullopt;
  return FreePlaces()[static_cast<std::size_t>(place)];
}

int TTreePicture::ItemOf(const TFreePlace& place) {
  const auto found = std::find(FreePlaces().begin(), FreePlaces().end(), place);
  if (found == FreePlaces().end()) return -1;
  return Drawn().Count() + static_cast<int>(found - FreePlaces().begin());
}

QString TTreePicture::ItemName(int item) {
  if (const std::optional<TFreePlace> place = FreePlaceOf(item))
    return FromWin1252(Drawn().FreePlaceName(*place));
  return KeyName(item);
}

QString TTreePicture::ItemDescription(int item) {
  return FreePlaceOf(item) ? QString() : KeyDescription(item);
}

QRect TTreePicture::ItemRect(int item) {
  if (const std::optional<TFreePlace> place = FreePlaceOf(item))
    return FreePlaceRect(Drawn().Key(place->key), place->left, Zoom() / 100.0, width());
  return KeyRect(item);
}

int TTreePicture::ItemAt(QPoint point) {
  const int key = KeyAt(point);
  if (key >= 0) return key;
  for (std::size_t i = 0; i < FreePlaces().size(); ++i) {
    const int item = Drawn().Count() + static_cast<int>(i);
    if (ItemRect(item).contains(point)) return item;
  }
  return -1;
}

int TTreePicture::FocusedItem() {
  const int key = FocusKeyIndex();
  if (key < 0 || !FFocusSide) return key;
  const int place = ItemOf(TFreePlace{key, *FFocusSide});
  return place >= 0 ? place : key;
}

void TTreePicture::FocusItem(int item) {
  FNavigating = true;
  if (const std::optional<TFreePlace> place = FreePlaceOf(item)) {
    SetFocusedKey(place->key);
    FFocusSide = place->left;
  } else if (Drawn().Contains(item)) {
    SetFocusedKey(item);
  }
  UpdateFocusFrame();
  NotifyFocus();
}

void TTreePicture::TellPath() {
  // On a free place, the way to the key above it.
  if (FocusKeyIndex() < 0) {
    QApplication::beep();
    Announce(Refusal(TMove::Root, false));
    return;
  }
  Announce(FromWin1252(Drawn().PathText(FocusKeyIndex())));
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
  if (hasFocus() && FFocus) emit KeyFocused();
}

void TTreePicture::Announce(const QString& text) {
  FAnnouncer->Say(text);
}

void TTreePicture::ScheduleSettled() {
  FAnnouncer->Schedule();
}

QString TTreePicture::Outline() {
  return FromWin1252(Drawn().Outline());
}

void TTreePicture::Copy(bool image, bool text) {
  if (Drawn().Count() == 0) {
    FStatus = tr("nichts kopiert, kein Baum gezeichnet");
    emit DescriptionChanged();
    Announce(FStatus);
    return;
  }
  FStatus.clear();
  auto data = std::make_unique<QMimeData>();
  if (image) data->setImageData(ShownPicture());
  if (text) data->setText(Outline());
  QApplication::clipboard()->setMimeData(data.release());  // the clipboard takes it over
  Announce(image && text ? tr("Bild und Text kopiert")
           : image       ? tr("Bild kopiert")
                         : tr("Text kopiert"));
}

QImage TTreePicture::ShownPicture() {
  QImage picture = Picture();
  if (IsPathToShow()) {
    QPainter painter(&picture);
    PaintPath(painter, Zoom() / 100.0);
  }
  return picture;
}

void TTreePicture::Render(QPainter& painter, double zoom) {
  TQtPainterBox box(painter, size(), zoom, palette(), BackgroundColor());
  if (FShownRoot) {
    DrawTree(*FShownRoot, box);
  } else {
    box.Refresh();
  }
  if (IsPathToShow()) PaintPath(painter, zoom);
}

bool TTreePicture::IsPathToShow() {
  return IsPathShown() && !FPath.IsEmpty();
}

void TTreePicture::SetPathShown(bool shown) {
  FSettings.SetPathShown(shown);
  update();
}

void TTreePicture::SetStepwise(bool stepwise) {
  FSettings.SetStepwise(stepwise);
}

void TTreePicture::ShowNextStep() {
  if (const std::optional<std::string> step = FPath.Next()) {
    update();
    emit PathChanged(true);
    AnnounceStep(*step);
  }
}

void TTreePicture::AnnounceStep(const std::string& step) {
  QString text = FromWin1252(step);
  if (FStepNote) {
    if (const QString note = FStepNote(); !note.isEmpty()) text += QStringLiteral(". ") + note;
  }
  Announce(text);
}

void TTreePicture::ShowPreviousStep() {
  const std::optional<std::string> step = FPath.Previous();
  if (!step) {
    QApplication::beep();
    return;
  }
  update();
  emit PathChanged(true);
  AnnounceStep(*step);
}

void TTreePicture::ShowAllSteps() {
  FPath.ShowAll();
  update();
  emit PathChanged(false);
}

void TTreePicture::ShowTraversal(TTraversal order) {
  std::vector<TKeyIdentity> keys;
  for (int index : Drawn().Traverse(order))
    keys.push_back(TKeyIdentity{Drawn().Key(index).text, Drawn().Kind(index)});
  FPath.ShowTraversal(std::move(keys), IsStepwise());
  FTraversal = order;
  update();
  emit PathChanged(false);
  if (FDialogs) {
    FDialogs->ShowMessage(Drawn().TraversalText(order));
  } else {
    ::ShowMessage(Drawn().TraversalText(order));
  }
}

QMenu* TTreePicture::ContextMenu() {
  if (!FContextMenu && FMakeContextMenu) FContextMenu = FMakeContextMenu();
  return FContextMenu;
}

void TTreePicture::ShowContextMenu(QPoint globalPosition, bool fromKeyboard) {
  if (!ContextMenu()) return;
  // Opened from the keyboard, the menu starts on its first item, as a screen reader expects.
  if (fromKeyboard) {
    QTimer::singleShot(0, FContextMenu, [menu = FContextMenu] {
      if (!menu->isVisible()) return;
      for (QAction* action : menu->actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
          menu->setActiveAction(action);
          return;
        }
      }
    });
  }
  FContextMenu->exec(globalPosition);
}

void TTreePicture::OpenContextMenu() {
  const int focused = FocusedKey();
  ShowContextMenu(mapToGlobal(focused >= 0 ? KeyRect(focused).bottomLeft() : QPoint(0, 0)), true);
}

void TTreePicture::PaintPath(QPainter& painter, double zoom) {
  PaintMarks(painter, Drawn(), FPath.Marks(Drawn()),
             MarkStyle(palette(), BackgroundColor(), font(), zoom), size());
}

void TTreePicture::paintEvent(QPaintEvent* event) {
  TQtPaintBox::paintEvent(event);
  const bool path = IsPathToShow();
  const bool frame = FFocusFrame && hasFocus();
  const bool overlay = static_cast<bool>(FOverlay);
  if (!path && !frame && !overlay) return;
  QPainter painter(this);
  Guarded([&] {
    if (path) PaintPath(painter, Zoom() / 100.0);
    if (overlay) {
      PaintMarks(painter, Drawn(), FOverlay(),
                 MarkStyle(palette(), BackgroundColor(), font(), Zoom() / 100.0), size());
    }
    if (frame) {
      painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
      painter.setBrush(Qt::NoBrush);
      const int outset = kFocusFrameGap + kFocusFrameWidth / 2;
      painter.drawRect(FFocusFrame->adjusted(-outset, -outset, outset - 1, outset - 1));
    }
  });
}

void TTreePicture::DrawAgain() {
  // A blanked box stays blank; the path shown over it stays.
  if (!FShownRoot) return;
  DrawTree(*FShownRoot, *this);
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
  Guarded([&] { event->angleDelta().y() > 0 ? ZoomIn() : ZoomOut(); });
  event->accept();
}

void TTreePicture::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ShiftModifier) {
    Guarded([this] { ShowPreviousStep(); });
    return;
  }
  if (event->modifiers() & ~Qt::KeypadModifier) {
    TQtPaintBox::keyPressEvent(event);
    return;
  }
  if (FInput) {
    bool taken = false;
    Guarded([&] { taken = FInput->KeyPressed(event->key()); });
    if (taken) return;
  }
  if (const std::optional<TMove> move = MoveFor(event->key())) {
    Guarded([&] { Move(*move); });
    return;
  }
  switch (event->key()) {
    case Qt::Key_Space:
      Guarded([this] { ShowNextStep(); });
      return;
    case Qt::Key_Backspace:
      Guarded([this] { ShowPreviousStep(); });
      return;
    case Qt::Key_Escape:
      Guarded([this] { ShowAllSteps(); });
      return;
    case Qt::Key_W:
      Guarded([this] { TellPath(); });
      return;
    default:
      TQtPaintBox::keyPressEvent(event);
  }
}

void TTreePicture::mousePressEvent(QMouseEvent* event) {
  if (FInput && event->button() == Qt::LeftButton) {
    Guarded([&] {
      FNavigating = true;
      FInput->ItemClicked(ItemAt(event->position().toPoint()));
    });
    TQtPaintBox::mousePressEvent(event);
    return;
  }
  Guarded([&] {
    const int index = KeyAt(event->position().toPoint());
    if (index < 0) return;
    FNavigating = true;
    SetFocusedKey(index);
    UpdateFocusFrame();
    NotifyFocus();
  });
  TQtPaintBox::mousePressEvent(event);
}

void TTreePicture::focusInEvent(QFocusEvent* event) {
  TQtPaintBox::focusInEvent(event);
  Guarded([&] {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
      FNavigating = true;
      if (FocusedKey() < 0 && Drawn().Count() > 0) SetFocusedKey(0);
      UpdateFocusFrame();
    }
    ScheduleSettled();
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
