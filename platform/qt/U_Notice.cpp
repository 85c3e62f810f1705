/*
 * Makes a label speak through Qt's accessibility layer: the first notice built installs a factory
 * that wraps notices in an interface with the notification role, whose name is the label's current
 * text.
 */
#include "U_Notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class TNoticeAccessible final : public QAccessibleWidget {
 public:
  explicit TNoticeAccessible(QWidget* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(type);
  }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
  // Qt asks about other classes too; null leaves them to other factories.
  if (className != QLatin1String(TNotice::staticMetaObject.className())) return nullptr;
  auto* notice = qobject_cast<TNotice*>(object);
  return notice ? new TNoticeAccessible(notice) : nullptr;
}

}  // namespace

TNotice::TNotice(QWidget* parent) : QLabel(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(&NoticeFactory);
    return true;
  }();
  (void)installed;
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void TNotice::Say(const QString& text) {
  // show() does nothing on a visible widget, so hiding first makes each text a fresh showing.
  hide();
  setText(text);
  show();
  emit Said(text);
}
