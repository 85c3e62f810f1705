#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

// Ends the application once the watched widget has been painted for the first time.
class TQuitAfterFirstPaint final : public QObject {
 public:
  explicit TQuitAfterFirstPaint(QObject* watched) : QObject(watched) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !FQuitting) {
      FQuitting = true;
      // After the paint has run to its end.
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return false;
  }

 private:
  bool FQuitting = false;
};
