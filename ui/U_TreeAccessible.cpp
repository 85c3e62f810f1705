/*
 * Presents the picture to assistive technology as a tree with one child for each drawn key.
 * TTreeAccessibility turns the picture's signals into events through Send; questions the other way
 * arrive at TTreePictureAccessible, which Qt makes through the factory. KeyInterface makes the
 * keys' interfaces on demand and registers them with QAccessible, keeping their ids in FKeys. The
 * picture's Generation ties this together: when it moves on, old key interfaces answer as invalid
 * and ReleaseStaleKeys drops them.
 */
#include "U_TreeAccessible.h"

#include <QMetaMethod>
#include <QWindow>

#include "U_Notice.h"
#include "U_Tr.h"
#include "U_TreePicture.h"

namespace {

QAccessibleInterface* TreeAccessibilityFactory(const QString& className, QObject* object) {
  // Qt asks with the name of each class up the inheritance chain, so an exact match is enough, and
  // nullptr leaves other widgets to other factories.
  if (className != QLatin1String(TTreePicture::staticMetaObject.className())) return nullptr;
  auto* picture = qobject_cast<TTreePicture*>(object);
  // QAccessible keeps the interface in its cache and releases it with the widget.
  return picture ? new TTreePictureAccessible(picture) : nullptr;
}

}  // namespace

void InstallTreeAccessibility() {
  // The initialiser of a local static runs on the first call only, so every picture may call this.
  static const bool installed = [] {
    QAccessible::installFactory(&TreeAccessibilityFactory);
    return true;
  }();
  (void)installed;
}

TTreeAccessibility::TTreeAccessibility(TTreePicture& picture)
    : QObject(&picture), FPicture(picture) {
  InstallTreeAccessibility();
  connect(&picture, &TTreePicture::KeysChanged, this, [this] {
    Send(QAccessible::ObjectReorder);
    Send(QAccessible::DescriptionChanged);
  });
  connect(&picture, &TTreePicture::DescriptionChanged, this,
          [this] { Send(QAccessible::DescriptionChanged); });
  connect(&picture, &TTreePicture::KeyFocused, this, [this] {
    // The key is worked out only for a listener: without one, a redraw lays nothing out.
    if (!QAccessible::isActive() &&
        !isSignalConnected(QMetaMethod::fromSignal(&TTreeAccessibility::Notified))) {
      return;
    }
    if (const int item = FPicture.FocusedItem(); item >= 0) Send(QAccessible::Focus, item);
  });

  connect(&picture, &TTreePicture::Announced, this, &TTreeAccessibility::Say);
}

void TTreeAccessibility::Say(const QString& text) {
  // A notice without room says it: the picture itself shows what sighted users need of it.
  if (!FNotice) {
    FNotice = new TNotice(&FPicture);
    FNotice->setObjectName(QStringLiteral("Ansage"));
    FNotice->setFixedSize(0, 0);
  }
  FNotice->Say(text);
  emit Said(text);
}

void TTreeAccessibility::Send(QAccessible::Event type, int key) {
  // Without a listener nothing is made: no interface for the picture, none for its keys.
  if (QAccessible::isActive()) {
    // The cast fails, and no event goes to QAccessible, where another factory has supplied the
    // picture's interface.
    auto* tree =
        dynamic_cast<TTreePictureAccessible*>(QAccessible::queryAccessibleInterface(&FPicture));
    if (tree) {
      // Old keys go even when the event concerns the picture as a whole, which does not pass
      // through KeyInterface.
      tree->ReleaseStaleKeys();
      if (key < 0) {
        QAccessibleEvent event(tree, type);
        QAccessible::updateAccessibility(&event);
      } else if (QAccessibleInterface* keyInterface = tree->KeyInterface(key)) {
        QAccessibleEvent event(keyInterface, type);
        QAccessible::updateAccessibility(&event);
      }
    }
  }
  emit Notified(type, key);
}

TTreePictureAccessible::TTreePictureAccessible(TTreePicture* picture)
    : QAccessibleWidget(picture, QAccessible::Tree) {}

TTreePictureAccessible::~TTreePictureAccessible() {
  // The key interfaces are registered with QAccessible, so without this they would outlive the
  // interface of their picture.
  ReleaseKeys();
}

TTreePicture& TTreePictureAccessible::Picture() const {
  return *static_cast<TTreePicture*>(widget());
}

void TTreePictureAccessible::ReleaseKeys() const {
  for (QAccessible::Id id : FKeys) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
  FKeys.clear();
}

void TTreePictureAccessible::ReleaseStaleKeys() const {
  if (FKeysGeneration == Picture().Generation()) return;
  ReleaseKeys();
  FKeysGeneration = Picture().Generation();
}

// The order matters: stale ids go, the index is checked against the present count, then the list
// is brought to that count. With three keys and index 1 asked for, FKeys goes from empty to 0, 0,
// 0 and then to 0, id, 0; asking again finds the id and returns the same interface.
QAccessibleInterface* TTreePictureAccessible::KeyInterface(int index) const {
  ReleaseStaleKeys();
  if (index < 0 || index >= Picture().ItemCount()) return nullptr;
  FKeys.resize(static_cast<std::size_t>(Picture().ItemCount()), 0);
  QAccessible::Id& id = FKeys[static_cast<std::size_t>(index)];
  if (id == 0) {
    // QAccessible owns the interface from here on; ReleaseKeys gives it back.
    id = QAccessible::registerAccessibleInterface(new TTreeKeyAccessible(Picture(), index));
  }
  return QAccessible::accessibleInterface(id);
}

QString TTreePictureAccessible::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Name:
      return Tr(words::kBinaryTree);
    case QAccessible::Description:
      return Picture().Description();
    default:
      return QAccessibleWidget::text(type);
  }
}

QAccessible::State TTreePictureAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.focusable = true;
  return state;
}

int TTreePictureAccessible::childCount() const {
  ReleaseStaleKeys();
  return Picture().ItemCount();
}

QAccessibleInterface* TTreePictureAccessible::child(int index) const {
  return KeyInterface(index);
}

int TTreePictureAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* key = dynamic_cast<const TTreeKeyAccessible*>(child);
  // A key from an earlier generation or of another picture gets -1, even though its index might
  // lie in range.
  return key && key->isValid() && key->parent() == this ? key->Index() : -1;
}

QAccessibleInterface* TTreePictureAccessible::childAt(int x, int y) const {
  // Qt gives screen coordinates, while ItemAt is asked in the picture's own.
  const int index = Picture().ItemAt(Picture().mapFromGlobal(QPoint(x, y)));
  return index >= 0 ? KeyInterface(index) : nullptr;
}

QAccessibleInterface* TTreePictureAccessible::focusChild() const {
  const int index = Picture().FocusedItem();
  // A focused item counts only while the picture itself has the keyboard focus.
  return Picture().hasFocus() && index >= 0 ? KeyInterface(index) : nullptr;
}

TTreeKeyAccessible::TTreeKeyAccessible(TTreePicture& picture, int index)
    : FPicture(&picture), FIndex(index), FGeneration(picture.Generation()) {}

// The null test comes first because the others ask the picture. The generation test catches a
// change that leaves as many keys as before, where the index would still fit but may mean another
// key.
bool TTreeKeyAccessible::isValid() const {
  return FPicture && FPicture->Generation() == FGeneration && FIndex >= 0 &&
         FIndex < FPicture->ItemCount();
}

QWindow* TTreeKeyAccessible::window() const {
  return FPicture ? FPicture->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TTreeKeyAccessible::parent() const {
  return FPicture ? QAccessible::queryAccessibleInterface(FPicture.data()) : nullptr;
}

QString TTreeKeyAccessible::text(QAccessible::Text type) const {
  if (!isValid()) return {};
  switch (type) {
    case QAccessible::Name:
      return FPicture->ItemName(FIndex);
    case QAccessible::Description:
      return FPicture->ItemDescription(FIndex);
    default:
      return {};
  }
}

QRect TTreeKeyAccessible::rect() const {
  if (!isValid()) return {};
  const QRect box = FPicture->ItemRect(FIndex);
  // Only the corner is mapped, as going to screen coordinates leaves the size alone.
  return QRect(FPicture->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::State TTreeKeyAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.focusable = true;
  state.focused = FPicture->hasFocus() && FPicture->FocusedItem() == FIndex;
  return state;
}
