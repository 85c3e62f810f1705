#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

class TTreePicture;

// What assistive technology sees of the paint box: a tree named "Binärbaum" whose children are
// the drawn keys, in drawing order. Installed for every TQtPaintBox that carries a TTreePicture.
void InstallTreeAccessibility();

class TTreePictureAccessible final : public QAccessibleWidget {
 public:
  explicit TTreePictureAccessible(QWidget* paintBox);

  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  TTreePicture* Picture() const;
};

// One drawn key. It stays valid until the picture changes; then its owner releases it.
class TTreeKeyAccessible final : public QAccessibleInterface {
 public:
  TTreeKeyAccessible(TTreePicture& picture, int index);

  int Index() const { return FIndex; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  QAccessible::State state() const override;

 private:
  QPointer<TTreePicture> FPicture;
  int FIndex;
  unsigned FGeneration;
};
