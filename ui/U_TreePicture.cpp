#include "U_TreePicture.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "U_Dialogs.h"
#include "U_Win1252.h"

namespace {

// The focus frame stands this far outside the key's text box, so it never covers the text.
constexpr int kFocusFrameGap = 2;
constexpr int kFocusFrameWidth = 2;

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

}  // namespace

TTreePicture::TTreePicture(QWidget* parent) : TQtPaintBox(parent) {
  setFocusPolicy(Qt::StrongFocus);

  // Ctrl+C copies both forms; Shift+F10 opens the context menu as the Menu key does. Neither
  // is in the main menu, which stays as it is.
  auto* copy = new QAction(this);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  connect(copy, &QAction::triggered, this, [this] { Guarded([this] { Copy(true, true); }); });
  addAction(copy);

  auto* menu = new QAction(this);
  menu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  menu->setShortcutContext(Qt::WindowShortcut);
  connect(menu, &QAction::triggered, this, [this] {
    Guarded([this] {
      const int focused = FocusedKey();
      ShowContextMenu(mapToGlobal(focused >= 0 ? KeyRect(focused).bottomLeft() : QPoint(0, 0)));
    });
  });
  addAction(menu);
}

void TTreePicture::SetShownTree(std::optional<const TBinTree*> root) {
  FShownRoot = root;
  FDrawn.reset();
  FFocusIndex = -1;
  FStatus.clear();
  ++FGeneration;
  // The focus stays on its key if that is still drawn, else it goes to the root. A blank
  // picture keeps the key in mind for the next drawing.
  if (FFocus) {
    FFocusIndex = Drawn().Find(FFocus->text, FFocus->isText);
    if (FFocusIndex < 0 && Drawn().Count() > 0) SetFocusedKey(0);
  }
  emit KeysChanged();
  UpdateFocusFrame();
  NotifyFocus();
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

void TTreePicture::SetFocusedKey(int index) {
  FFocusIndex = index;
  if (index < 0) {
    FFocus.reset();
  } else {
    FFocus = TKeyIdentity{Drawn().Key(index).text, Drawn().IsText(index)};
  }
}

bool TTreePicture::Move(TMove move) {
  FNavigating = true;
  int target = -1;
  if (move == TMove::Root || FFocusIndex < 0) {
    target = Drawn().Count() > 0 ? 0 : -1;
  } else {
    const TDrawnKey& key = Drawn().Key(FFocusIndex);
    target = move == TMove::Parent      ? key.parent
             : move == TMove::LeftChild ? key.leftChild
                                        : key.rightChild;
  }
  if (target < 0) {
    UpdateFocusFrame();
    QApplication::beep();
    emit MoveRefused();
    return false;
  }
  SetFocusedKey(target);
  UpdateFocusFrame();
  NotifyFocus();
  return true;
}

void TTreePicture::UpdateFocusFrame() {
  const int focused = FNavigating ? FFocusIndex : -1;
  const std::optional<QRect> frame =
      focused >= 0 ? std::optional<QRect>(KeyRect(focused)) : std::nullopt;
  if (frame == FFocusFrame) return;
  FFocusFrame = frame;
  update();
}

void TTreePicture::NotifyFocus() {
  if (hasFocus() && FFocusIndex >= 0) emit KeyFocused(FFocusIndex);
}

QString TTreePicture::Outline() {
  return FromWin1252(Drawn().Outline());
}

void TTreePicture::Copy(bool image, bool text) {
  if (Drawn().Count() == 0) {
    FStatus = QStringLiteral("nichts kopiert, kein Baum gezeichnet");
    emit DescriptionChanged();
    return;
  }
  FStatus.clear();
  auto data = std::make_unique<QMimeData>();
  if (image) data->setImageData(Picture());
  if (text) data->setText(Outline());
  QApplication::clipboard()->setMimeData(data.release());  // the clipboard takes it over
}

void TTreePicture::ShowContextMenu(QPoint globalPosition) {
  QMenu menu(this);
  QAction* image = menu.addAction(QStringLiteral("Bild kopieren"));
  QAction* text = menu.addAction(QStringLiteral("Als Text kopieren"));
  image->setObjectName(QStringLiteral("BildKopieren"));
  text->setObjectName(QStringLiteral("AlsTextKopieren"));
  connect(image, &QAction::triggered, this, [this] { Guarded([this] { Copy(true, false); }); });
  connect(text, &QAction::triggered, this, [this] { Guarded([this] { Copy(false, true); }); });
  menu.exec(globalPosition);
}

void TTreePicture::paintEvent(QPaintEvent* event) {
  TQtPaintBox::paintEvent(event);
  if (!FFocusFrame || !hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
  painter.setBrush(Qt::NoBrush);
  const int outset = kFocusFrameGap + kFocusFrameWidth / 2;
  painter.drawRect(FFocusFrame->adjusted(-outset, -outset, outset - 1, outset - 1));
}

void TTreePicture::resizeEvent(QResizeEvent* event) {
  TQtPaintBox::resizeEvent(event);
  // A new size needs a new layout, unless the box has been blanked.
  if (FShownRoot) {
    Guarded([this] {
      DrawTree(*FShownRoot, *this);
      SetShownTree(FShownRoot);
    });
  }
}

void TTreePicture::keyPressEvent(QKeyEvent* event) {
  const std::optional<TMove> move =
      event->modifiers() & ~Qt::KeypadModifier ? std::nullopt : MoveFor(event->key());
  if (!move) {
    TQtPaintBox::keyPressEvent(event);
    return;
  }
  Guarded([&] { Move(*move); });
}

void TTreePicture::mousePressEvent(QMouseEvent* event) {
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
      if (FFocusIndex < 0 && Drawn().Count() > 0) SetFocusedKey(0);
      UpdateFocusFrame();
    }
    NotifyFocus();
  });
  if (FFocusFrame) update();
}

void TTreePicture::focusOutEvent(QFocusEvent* event) {
  TQtPaintBox::focusOutEvent(event);
  if (FFocusFrame) update();
}

void TTreePicture::contextMenuEvent(QContextMenuEvent* event) {
  Guarded([&] {
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard && FFocusIndex >= 0) {
      at = mapToGlobal(KeyRect(FFocusIndex).bottomLeft());
    }
    ShowContextMenu(at);
  });
}
