#include "U_TreeAccessible.h"

#include <QWidget>
#include <QWindow>

#include "U_QtPaintBox.h"
#include "U_TreePicture.h"

namespace {

QAccessibleInterface* TreeAccessibilityFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(TQtPaintBox::staticMetaObject.className()) || !object ||
      !object->isWidgetType()) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->findChild<TTreePicture*>(QString(), Qt::FindDirectChildrenOnly)) return nullptr;
  // QAccessible keeps the interface in its cache and releases it with the widget.
  return new TTreePictureAccessible(widget);
}

}  // namespace

void InstallTreeAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&TreeAccessibilityFactory);
    return true;
  }();
  (void)installed;
}

TTreePictureAccessible::TTreePictureAccessible(QWidget* paintBox)
    : QAccessibleWidget(paintBox, QAccessible::Tree) {}

TTreePicture* TTreePictureAccessible::Picture() const {
  return widget()->findChild<TTreePicture*>(QString(), Qt::FindDirectChildrenOnly);
}

QString TTreePictureAccessible::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Name:
      return QStringLiteral("Binärbaum");
    case QAccessible::Description:
      if (TTreePicture* picture = Picture()) return picture->Description();
      return {};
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
  TTreePicture* picture = Picture();
  return picture ? static_cast<int>(picture->Keys().size()) : 0;
}

QAccessibleInterface* TTreePictureAccessible::child(int index) const {
  TTreePicture* picture = Picture();
  return picture ? picture->KeyInterface(index) : nullptr;
}

int TTreePictureAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* key = dynamic_cast<const TTreeKeyAccessible*>(child);
  return key && key->isValid() && key->parent() == this ? key->Index() : -1;
}

QAccessibleInterface* TTreePictureAccessible::childAt(int x, int y) const {
  TTreePicture* picture = Picture();
  if (!picture) return nullptr;
  const int index = picture->KeyAt(widget()->mapFromGlobal(QPoint(x, y)));
  return index >= 0 ? picture->KeyInterface(index) : nullptr;
}

QAccessibleInterface* TTreePictureAccessible::focusChild() const {
  TTreePicture* picture = Picture();
  if (!picture || !widget()->hasFocus()) return nullptr;
  const int index = picture->FocusedKey();
  return index >= 0 ? picture->KeyInterface(index) : nullptr;
}

TTreeKeyAccessible::TTreeKeyAccessible(TTreePicture& picture, int index)
    : FPicture(&picture), FIndex(index), FGeneration(picture.Generation()) {}

bool TTreeKeyAccessible::isValid() const {
  return FPicture && FPicture->Generation() == FGeneration &&
         FIndex < static_cast<int>(FPicture->Keys().size());
}

QWindow* TTreeKeyAccessible::window() const {
  return FPicture ? FPicture->PaintBox().window()->windowHandle() : nullptr;
}

QAccessibleInterface* TTreeKeyAccessible::parent() const {
  return FPicture ? QAccessible::queryAccessibleInterface(&FPicture->PaintBox()) : nullptr;
}

QString TTreeKeyAccessible::text(QAccessible::Text type) const {
  if (!isValid()) return {};
  switch (type) {
    case QAccessible::Name:
      return FPicture->KeyName(FIndex);
    case QAccessible::Description:
      return FPicture->KeyDescription(FIndex);
    default:
      return {};
  }
}

QRect TTreeKeyAccessible::rect() const {
  if (!isValid()) return {};
  const QRect box = FPicture->KeyRect(FIndex);
  return QRect(FPicture->PaintBox().mapToGlobal(box.topLeft()), box.size());
}

QAccessible::State TTreeKeyAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.focusable = true;
  state.focused = FPicture->PaintBox().hasFocus() && FPicture->FocusedKey() == FIndex;
  return state;
}
