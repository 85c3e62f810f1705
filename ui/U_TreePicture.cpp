#include "U_TreePicture.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "U_Items.h"
#include "U_QtPaintBox.h"
#include "U_TreeAccessible.h"
#include "U_Win1252.h"

namespace {

constexpr std::int32_t kMaxIndentedLevel = 40;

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

QString Count(int number, const char* one, const char* many) {
  return QString::number(number) + u' ' + QString::fromUtf8(number == 1 ? one : many);
}

}  // namespace

TTreePicture::TTreePicture(TQtPaintBox& box, std::function<const TBinTree*()> drawnRoot,
                           TGuard guard)
    : QObject(&box), FBox(box), FDrawnRoot(std::move(drawnRoot)), FGuard(std::move(guard)) {
  InstallTreeAccessibility();
  FBox.setFocusPolicy(Qt::StrongFocus);
  FBox.installEventFilter(this);

  // Ctrl+C copies both forms; Shift+F10 opens the context menu as the Menu key does. Neither
  // is in the main menu, which stays as it is.
  auto* copy = new QAction(&FBox);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  connect(copy, &QAction::triggered, this, [this] { FGuard([this] { Copy(true, true); }); });
  FBox.addAction(copy);

  auto* menu = new QAction(&FBox);
  menu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  menu->setShortcutContext(Qt::WindowShortcut);
  connect(menu, &QAction::triggered, this, [this] {
    FGuard([this] {
      const int focused = FocusedKey();
      const QPoint at = focused >= 0 ? KeyRect(focused).bottomLeft() : QPoint(0, 0);
      ShowContextMenu(FBox.mapToGlobal(at));
    });
  });
  FBox.addAction(menu);
}

TTreePicture::~TTreePicture() {
  ReleaseKeyInterfaces();
}

void TTreePicture::PictureChanged(bool shown) {
  FShown = shown;
  FLayout.reset();
  FFocusIndex = -1;
  FStatus.clear();
  ReleaseKeyInterfaces();
  ++FGeneration;
  // The focus stays on its key if that is still drawn, else it goes to the root.
  if (FFocus) {
    EnsureLayout();
    const std::vector<TDrawnKey>& keys = *FLayout;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].text == FFocus->text && FIsText[i] == FFocus->isText) {
        FFocusIndex = static_cast<int>(i);
        break;
      }
    }
    // A blank picture keeps the key in mind for the next drawing.
    if (FFocusIndex < 0 && !keys.empty()) SetFocusedKey(0);
  }
  UpdateFocusFrame();
  NotifyPicture(QAccessible::ObjectReorder);
  NotifyPicture(QAccessible::DescriptionChanged);
  NotifyFocus();
}

void TTreePicture::Forget() {
  FBox.removeEventFilter(this);
  FDrawnRoot = [] { return nullptr; };
  FGuard = [](const std::function<void()>&) {};
  FShown = false;
  FLayout.reset();
  FFocus.reset();
  FFocusIndex = -1;
  ReleaseKeyInterfaces();
  ++FGeneration;
}

void TTreePicture::EnsureLayout() {
  if (FLayout) return;
  const TBinTree* root = FShown ? FDrawnRoot() : nullptr;
  FLayout = LayoutTree(root, FBox);
  FIsText.clear();
  FLevels = 0;
  for (const TDrawnKey& key : *FLayout) {
    FIsText.push_back(dynamic_cast<const TStringObjekt*>(TBinTree::GetItem(key.node)) != nullptr);
    FLevels = std::max(FLevels, static_cast<int>(key.level) + 1);
  }
  FKeyInterfaces.assign(FLayout->size(), 0);
}

bool TTreePicture::IsLeftChild(int index) {
  const TDrawnKey& key = Keys()[static_cast<std::size_t>(index)];
  return key.parent >= 0 && Keys()[static_cast<std::size_t>(key.parent)].leftChild == index;
}

const std::vector<TDrawnKey>& TTreePicture::Keys() {
  EnsureLayout();
  return *FLayout;
}

int TTreePicture::Levels() {
  EnsureLayout();
  return FLevels;
}

QString TTreePicture::Description() {
  QString description;
  if (!FShown) {
    description = QStringLiteral("nicht gezeichnet");
  } else if (Keys().empty()) {
    description = QStringLiteral("leer");
  } else {
    description = Count(static_cast<int>(Keys().size()), "Schlüssel", "Schlüssel") +
                  QStringLiteral(", ") + Count(Levels(), "Ebene", "Ebenen");
  }
  if (!FStatus.isEmpty()) description += QStringLiteral("; ") + FStatus;
  return description;
}

QString TTreePicture::KeyName(int index) {
  if (index < 0 || index >= static_cast<int>(Keys().size())) return {};
  return FromWin1252(Keys()[static_cast<std::size_t>(index)].text);
}

QString TTreePicture::KeyDescription(int index) {
  if (index < 0 || index >= static_cast<int>(Keys().size())) return {};
  const TDrawnKey& key = Keys()[static_cast<std::size_t>(index)];
  QString description = QStringLiteral("Ebene %1 von %2, ").arg(key.level + 1).arg(Levels());
  if (key.parent < 0) {
    description += QStringLiteral("Wurzel");
  } else {
    description += (IsLeftChild(index) ? QStringLiteral("linkes Kind von ")
                                       : QStringLiteral("rechtes Kind von ")) +
                   KeyName(key.parent);
  }
  if (key.leftChild >= 0 && key.rightChild >= 0) {
    description += QStringLiteral(", Kinder: ") + KeyName(key.leftChild) + QStringLiteral(" und ") +
                   KeyName(key.rightChild);
  } else if (key.leftChild >= 0) {
    description += QStringLiteral(", linkes Kind: ") + KeyName(key.leftChild);
  } else if (key.rightChild >= 0) {
    description += QStringLiteral(", rechtes Kind: ") + KeyName(key.rightChild);
  } else {
    description += QStringLiteral(", keine Kinder");
  }
  return description;
}

QRect TTreePicture::KeyRect(int index) {
  if (index < 0 || index >= static_cast<int>(Keys().size())) return {};
  const TDrawnKey& key = Keys()[static_cast<std::size_t>(index)];
  return QRect(key.x, key.y, key.width, key.height);
}

int TTreePicture::KeyAt(QPoint point) {
  const std::vector<TDrawnKey>& keys = Keys();
  // The last drawn key lies on top where keys overlap.
  for (std::size_t i = keys.size(); i-- > 0;) {
    if (KeyRect(static_cast<int>(i)).contains(point)) return static_cast<int>(i);
  }
  return -1;
}

int TTreePicture::FocusedKey() const {
  return FFocusIndex;
}

void TTreePicture::SetFocusedKey(int index) {
  FFocusIndex = index;
  if (index < 0) {
    FFocus.reset();
  } else {
    const auto i = static_cast<std::size_t>(index);
    FFocus = TKeyIdentity{Keys()[i].text, FIsText[i]};
  }
}

bool TTreePicture::Move(TMove move) {
  FNavigating = true;
  const std::vector<TDrawnKey>& keys = Keys();
  int target = -1;
  const int current = FocusedKey();
  if (move == TMove::Root || current < 0) {
    target = keys.empty() ? -1 : 0;
  } else {
    const TDrawnKey& key = keys[static_cast<std::size_t>(current)];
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
  const int focused = FNavigating ? FocusedKey() : -1;
  FBox.SetFocusFrame(focused >= 0 ? std::optional<QRect>(KeyRect(focused)) : std::nullopt);
}

void TTreePicture::NotifyFocus() {
  if (!FBox.hasFocus()) return;
  const int focused = FocusedKey();
  if (focused < 0) return;
  // The key's interface is made only for a listener that will ask for it.
  if (QAccessible::isActive()) {
    QAccessibleEvent event(KeyInterface(focused), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
  emit Notified(QAccessible::Focus, focused);
}

void TTreePicture::NotifyPicture(QAccessible::Event type) {
  if (QAccessible::isActive()) {
    QAccessibleEvent event(&FBox, type);
    QAccessible::updateAccessibility(&event);
  }
  emit Notified(type, -1);
}

QAccessibleInterface* TTreePicture::KeyInterface(int index) {
  if (index < 0 || index >= static_cast<int>(Keys().size())) return nullptr;
  unsigned& id = FKeyInterfaces[static_cast<std::size_t>(index)];
  if (id == 0) {
    // QAccessible owns the interface from here on; ReleaseKeyInterfaces gives it back.
    id = QAccessible::registerAccessibleInterface(new TTreeKeyAccessible(*this, index));
  }
  return QAccessible::accessibleInterface(id);
}

void TTreePicture::ReleaseKeyInterfaces() {
  for (unsigned id : FKeyInterfaces) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
  FKeyInterfaces.assign(FKeyInterfaces.size(), 0);
}

QString TTreePicture::Outline() {
  QString outline;
  const std::vector<TDrawnKey>& keys = Keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const TDrawnKey& key = keys[i];
    // Deep down the indentation stops growing, so a long chain gives a text of linear size;
    // the level is written out there instead.
    outline += QString(2 * std::min(key.level, kMaxIndentedLevel), u' ');
    if (key.level > kMaxIndentedLevel) outline += QStringLiteral("(Ebene %1) ").arg(key.level + 1);
    if (key.parent < 0) {
      outline += QStringLiteral("Wurzel: ");
    } else {
      outline +=
          IsLeftChild(static_cast<int>(i)) ? QStringLiteral("links: ") : QStringLiteral("rechts: ");
    }
    outline += FromWin1252(key.text) + u'\n';
  }
  return outline;
}

void TTreePicture::Copy(bool image, bool text) {
  if (Keys().empty()) {
    FStatus = QStringLiteral("nichts kopiert, kein Baum gezeichnet");
    NotifyPicture(QAccessible::DescriptionChanged);
    return;
  }
  FStatus.clear();
  auto data = std::make_unique<QMimeData>();
  if (image) data->setImageData(FBox.Picture());
  if (text) data->setText(Outline());
  QApplication::clipboard()->setMimeData(data.release());  // the clipboard takes it over
}

void TTreePicture::ShowContextMenu(QPoint globalPosition) {
  QMenu menu(&FBox);
  QAction* image = menu.addAction(QStringLiteral("Bild kopieren"));
  QAction* text = menu.addAction(QStringLiteral("Als Text kopieren"));
  image->setObjectName(QStringLiteral("BildKopieren"));
  text->setObjectName(QStringLiteral("AlsTextKopieren"));
  connect(image, &QAction::triggered, this, [this] { FGuard([this] { Copy(true, false); }); });
  connect(text, &QAction::triggered, this, [this] { FGuard([this] { Copy(false, true); }); });
  menu.exec(globalPosition);
}

bool TTreePicture::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FBox) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
    case QEvent::ContextMenu:
      break;
    default:
      return false;  // painting and the rest go their usual way
  }
  bool handled = false;
  FGuard([&] { handled = HandleEvent(*event); });
  return handled;
}

bool TTreePicture::HandleEvent(QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress: {
      const auto& key = static_cast<QKeyEvent&>(event);
      if (key.modifiers() & ~Qt::KeypadModifier) return false;
      const std::optional<TMove> move = MoveFor(key.key());
      if (move) Move(*move);
      return move.has_value();
    }
    case QEvent::MouseButtonPress: {
      const int index = KeyAt(static_cast<QMouseEvent&>(event).position().toPoint());
      if (index >= 0) {
        FNavigating = true;
        SetFocusedKey(index);
        UpdateFocusFrame();
        NotifyFocus();
      }
      return false;  // the box takes the focus as usual
    }
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        FNavigating = true;
        if (FocusedKey() < 0 && !Keys().empty()) SetFocusedKey(0);
        UpdateFocusFrame();
      }
      NotifyFocus();
      return false;
    }
    case QEvent::ContextMenu: {
      const auto& request = static_cast<QContextMenuEvent&>(event);
      QPoint at = request.globalPos();
      if (request.reason() == QContextMenuEvent::Keyboard && FocusedKey() >= 0) {
        at = FBox.mapToGlobal(KeyRect(FocusedKey()).bottomLeft());
      }
      ShowContextMenu(at);
      return true;
    }
    default:
      return false;
  }
}
