#pragma once

#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QObject>
#include <QPointer>

class TNotice;
class TTreePicture;

// What assistive technology sees of a TTreePicture: a tree named "Binärbaum" whose children are
// the drawn keys, in drawing order. Installs, once, the factory that gives every TTreePicture
// this interface.
void InstallTreeAccessibility();

// Tells assistive technology what changes in one picture: turns the picture's signals into
// accessibility events, and has what the picture announces said by a notice. A child of the
// picture; it installs the factory too.
class TTreeAccessibility final : public QObject {
  Q_OBJECT

 public:
  explicit TTreeAccessibility(TTreePicture& picture);

 signals:
  // Sent with every event for assistive technology (also when none listens), naming the key it
  // is about, or -1 for the picture as a whole.
  void Notified(QAccessible::Event type, int key);
  // Sent with every sentence said (also when none listens).
  void Said(const QString& text);

 private:
  void Send(QAccessible::Event type, int key = -1);
  void Say(const QString& text);

  TTreePicture& FPicture;
  QPointer<TNotice> FNotice;  // made with the first sentence
};

class TTreePictureAccessible final : public QAccessibleWidget {
 public:
  explicit TTreePictureAccessible(TTreePicture* picture);
  ~TTreePictureAccessible() override;

  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // The interface of a drawn key, made when first asked for. It lives until the picture changes;
  // it is released at the next question or event after that.
  QAccessibleInterface* KeyInterface(int index) const;
  // Releases the keys' interfaces once the picture has changed since they were made.
  void ReleaseStaleKeys() const;

 private:
  TTreePicture& Picture() const;
  void ReleaseKeys() const;

  // QAccessible ids of the keys' interfaces, 0 where none has been made, for the picture's
  // generation FKeysGeneration.
  mutable std::vector<QAccessible::Id> FKeys;
  mutable unsigned FKeysGeneration = 0;
};

// One drawn key. Once the picture has changed it answers as invalid until it is released.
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
