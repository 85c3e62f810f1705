#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

// Short sentences for assistive technology, in one queue: the outcome of a command, a
// refused move, a copy, a step. They go out once the focus has settled, after the events now
// waiting (Qt tells assistive technology of a widget's own focus right after the focus event),
// and only while the widget's window is active, so that the focus that comes with an activation
// (a dialog has just closed) does not cut them off.
class TAnnouncer final : public QObject {
  Q_OBJECT

 public:
  explicit TAnnouncer(QWidget& widget);

  void Say(const QString& text);
  // Lets the focus settle and then sends what waits: Settled first, then each sentence.
  void Schedule();
  // Sends what still waits, if anything, once the window is active again.
  void WindowActivated();

 signals:
  // The focus has settled: the widget tells of its focused key before any sentence.
  void Settled();
  void Announced(const QString& text);

 private:
  void Send();

  QWidget& FWidget;
  QStringList FPending;
  bool FScheduled = false;
};
