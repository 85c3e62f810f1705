#pragma once

#include <time.h>

#include <cstdio>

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

// Prints the CPU time the whole process has used so far, in milliseconds: from its start,
// dynamic loading included, to here. The clock is the scheduler's exact one, not the coarse
// accounting of getrusage.
inline void PrintProcessCpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  std::printf("%.3f\n",
              static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6);
}
