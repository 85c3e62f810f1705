/*
 * Collects sentences and sends them from a zero-delay timer; FScheduled lets several calls share
 * one timer, and Send clears it again.
 */
#include "U_Announcer.h"

#include <utility>

#include <QTimer>
#include <QWidget>

#include "U_Dialogs.h"

TAnnouncer::TAnnouncer(QWidget& widget) : QObject(&widget), FWidget(widget) {}

void TAnnouncer::Say(const QString& text) {
  FPending << text;
  Schedule();
}

void TAnnouncer::Schedule() {
  if (FScheduled) return;
  FScheduled = true;
  QTimer::singleShot(0, this, [this] { Guarded([this] { Send(); }); });
}

void TAnnouncer::WindowActivated() {
  if (FWidget.isActiveWindow() && !FPending.isEmpty()) Schedule();
}

void TAnnouncer::Send() {
  FScheduled = false;
  emit Settled();
  if (!FWidget.isActiveWindow()) return;
  // The queue is emptied before the first signal, so a sentence added by a receiver waits for the
  // next round.
  for (const QString& text : std::exchange(FPending, {}))
    emit Announced(text);
}
