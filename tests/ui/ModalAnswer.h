#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Answers the next modal widget that opens, from inside the modal loop of the command that opens
// it. Create it before triggering the command and keep it alive until the command has returned.
//
// It never lets a test hang: when nothing opens within the bound, the test fails naming the
// dialog it waited for, and a stray modal widget is closed so the command can return; when the
// answer leaves its dialog open (an assertion inside it that fails returns early), the dialog is
// closed after it. A dialog that never opened at all fails the test when the answer goes out of
// scope.
// Closes a modal widget as its close box would, or a dialog as Cancel would.
inline void CloseModal(QWidget* modal) {
  if (!modal) return;
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}

class TModalAnswer {
 public:
  using TAnswer = std::function<void(QWidget* modal)>;
  static constexpr std::chrono::milliseconds kBound{5000};

  // `after`: wait until that answer has been given, and then for a modal widget other than its.
  TModalAnswer(std::string what, TAnswer answer, const TModalAnswer* after = nullptr)
      : FWhat(std::move(what)), FAnswer(std::move(answer)), FAfter(after) {
    FTimer.setInterval(10);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
    FClock.start();
    FTimer.start();
  }
  TModalAnswer(const TModalAnswer&) = delete;
  TModalAnswer& operator=(const TModalAnswer&) = delete;

  ~TModalAnswer() {
    if (!FAnswered && !FTimedOut) ADD_FAILURE() << "'" << FWhat << "' never opened";
  }

  bool Answered() const { return FAnswered; }

 private:
  void Poll() {
    if (FClock.elapsed() > kBound.count()) {
      FTimer.stop();
      FTimedOut = true;
      ADD_FAILURE() << "'" << FWhat << "' did not open within " << kBound.count() << " ms";
      CloseModal(QApplication::activeModalWidget());
      return;
    }
    if (FAfter && !FAfter->FAnswered) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || (FAfter && modal == FAfter->FModal)) return;

    FTimer.stop();
    FAnswered = true;
    FModal = modal;
    FAnswer(modal);
    if (FModal && FModal->isVisible()) {
      ADD_FAILURE() << "'" << FWhat << "' was left open by its answer; closed by the test";
      CloseModal(FModal);
    }
  }

  std::string FWhat;
  TAnswer FAnswer;
  const TModalAnswer* FAfter;
  QTimer FTimer;
  QElapsedTimer FClock;
  QPointer<QWidget> FModal;
  bool FAnswered = false;
  bool FTimedOut = false;
};

// Closes any modal widget that stays open longer than the bound, and fails the test naming it:
// a command that opens a dialog nobody answers ends in a failure, not in a hang.
class TModalWatchdog {
 public:
  TModalWatchdog() {
    FTimer.setInterval(50);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Check(); });
    FTimer.start();
  }
  TModalWatchdog(const TModalWatchdog&) = delete;
  TModalWatchdog& operator=(const TModalWatchdog&) = delete;

 private:
  void Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != FModal) {
      FModal = modal;
      FClock.start();
      return;
    }
    if (!modal || FClock.elapsed() <= TModalAnswer::kBound.count()) return;
    ADD_FAILURE() << "'" << modal->windowTitle().toStdString() << "' stayed open for "
                  << TModalAnswer::kBound.count() << " ms with nobody to answer it";
    CloseModal(modal);
  }

  QTimer FTimer;
  QElapsedTimer FClock;
  QPointer<QWidget> FModal;
};
