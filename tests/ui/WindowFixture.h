/*
 * Lets a test drive the main window without a person at the dialogs. WindowTest builds a window,
 * gives it a TAnsweredDialogs and fills that object's functions with lambdas that take answers
 * from the fixture's members and record what was asked or shown. A test therefore sets its answers
 * first, then triggers a command by its action's name, and reads the records afterwards. Sentences
 * the picture announces are collected by a signal spy and fetched with Said.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "Io.h"
#include "U_Items.h"
#include "U_SysUtils.h"
#include "U_TreePicture.h"
#include "U_WindowDialogs.h"

// Failures show Qt's strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

// Dialogs that a test answers: each box a function the test sets.
class TAnsweredDialogs final : public TDialogs {
 public:
  // These functions are called without a check, and an empty std::function throws
  // std::bad_function_call when called. WindowTest::SetUp fills all seven; a test that uses this
  // class on its own must set those its commands reach.
  std::function<bool(const QString&, const QString&, std::string&)> InputQueryAnswer;
  std::function<bool(const QString&, const QString&, QString&)> InputLinesAnswer;
  std::function<void(const std::string&)> ShowMessageSeen;
  std::function<void(const QString&)> ShowInformationSeen;
  std::function<void(const QString&)> ShowWarningSeen;
  std::function<void(const std::exception&)> ShowExceptionSeen;
  std::function<QString(const QString&)> FileNameAnswer;

  bool InputQuery(const QString& caption, const QString& prompt, std::string& value) override {
    return InputQueryAnswer(caption, prompt, value);
  }
  bool InputLines(const QString& caption, const QString& prompt, QString& text) override {
    return InputLinesAnswer(caption, prompt, text);
  }
  void ShowMessage(const std::string& text) override { ShowMessageSeen(text); }
  void ShowInformation(const QString& text) override { ShowInformationSeen(text); }
  void ShowWarning(const QString& text) override { ShowWarningSeen(text); }
  void ShowException(const std::exception& error) override { ShowExceptionSeen(error); }
  QString GetOpenFileName(const QString& caption) override { return FileNameAnswer(caption); }
  QString GetSaveFileName(const QString& caption) override { return FileNameAnswer(caption); }
  QString GetPictureFileName(const QString& caption) override { return FileNameAnswer(caption); }
  QString GetTactileFileName(const QString& caption, bool& largePaper) override {
    // Set before the name is asked for, so the caller gets the paper size even when the name comes
    // back empty.
    largePaper = LargePaperAnswer;
    return FileNameAnswer(caption);
  }
  bool LargePaperAnswer = false;
  bool AskTreeToGenerate(const QStringList& shapes, int, std::uint32_t,
                         TGenerateAnswer& answer) override {
    ShapesOffered = shapes;
    // The answer is kept, not used up: later calls get it again until the test resets it. Without
    // one the call returns false and leaves the caller's answer untouched. The offer is recorded
    // in both cases.
    if (!GenerateAnswer) return false;
    answer = *GenerateAnswer;
    return true;
  }
  QStringList ShapesOffered;
  std::optional<TGenerateAnswer> GenerateAnswer;
  bool AskPractice(const QStringList& kinds, std::uint32_t, TPracticeAnswer& answer) override {
    KindsOffered = kinds;
    if (!PracticeAnswer) return false;
    answer = *PracticeAnswer;
    return true;
  }
  QString GetTextFileName(const QString& caption) override { return FileNameAnswer(caption); }
  bool AskMastery(int& mastery) override {
    MasteryOffered = mastery;
    if (!MasteryAnswer) return false;
    mastery = *MasteryAnswer;
    return true;
  }
  int MasteryOffered = -1;
  std::optional<int> MasteryAnswer;
  QString GetPackageFileName(const QString& caption, const QString& suggested) override {
    PackageNameSuggested = suggested;
    return FileNameAnswer(caption);
  }
  QString PackageNameSuggested;
  QStringList KindsOffered;
  std::optional<TPracticeAnswer> PracticeAnswer;
  QStringList GetResultFileNames(const QString&) override { return ResultFilesAnswer; }
  QStringList ResultFilesAnswer;
  bool ShowTable(const QString&, const QStringList& rows) override {
    TableShown = rows;
    return SaveTableAnswer;
  }
  QStringList TableShown;
  bool SaveTableAnswer = false;
};

// The main window with its dialogs answered by the test: each InputQuery takes the next scripted
// answer and records what it was asked; messages and error boxes are recorded.
class WindowTest : public testing::Test {
 protected:
  struct Asked {
    QString caption;
    QString prompt;
    std::string offered;
  };
  struct Answer {
    bool ok;
    std::string text;  // replaces the offered text when set
    bool keepOffered = false;
  };

  void SetUp() override {
    QSettings().clear();  // every test starts with the picture's options off
    window = std::make_unique<TF_Baum>();
    auto answered = std::make_unique<TAnsweredDialogs>();
    TAnsweredDialogs& dialogs = *answered;
    dialogs.InputQueryAnswer = [this](const QString& caption, const QString& prompt,
                                      std::string& value) {
      asked.push_back({caption, prompt, value});
      if (answers.empty()) {
        ADD_FAILURE() << "unexpected dialog " << caption.toStdString();
        return false;
      }
      const Answer answer = answers.front();
      answers.pop_front();
      // An empty text is an answer too: {true, ""} replaces the offered text with nothing, {true,
      // "", true} accepts it as offered, and a false ok leaves it as it was.
      if (answer.ok && !answer.keepOffered) value = answer.text;
      return answer.ok;
    };
    dialogs.ShowMessageSeen = [this](const std::string& text) {
      messages.push_back(text);
      // Looks at the picture while the message is being shown, which cannot be done afterwards.
      // The entry has the same index as its text in messages.
      blankWhenMessageShown.push_back(IsBlank());
    };
    dialogs.ShowExceptionSeen = [this](const std::exception& error) {
      errors.push_back(ExceptionMessage(error.what()));
    };
    dialogs.ShowWarningSeen = [this](const QString& text) { warnings.push_back(text); };
    dialogs.ShowInformationSeen = [this](const QString& text) { informations.push_back(text); };
    dialogs.InputLinesAnswer = [this](const QString&, const QString& prompt, QString& text) {
      linesPrompts.push_back(prompt);
      if (!linesAnswer) return false;
      // Taking the answer empties linesAnswer, so it serves one dialog; the next one is cancelled
      // unless the test sets a new answer. fileToChoose below works the same way.
      text = *std::exchange(linesAnswer, std::nullopt);
      return true;
    };
    dialogs.FileNameAnswer = [this](const QString&) { return std::exchange(fileToChoose, {}); };
    window->SetDialogs(std::move(answered));
    window->resize(800, 600);
    window->show();
    // A failure here ends SetUp before the spy exists, and GoogleTest then skips the test's body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    said = std::make_unique<QSignalSpy>(&window->PaintBox(), &TTreePicture::Announced);
  }

  // An answer left over means that the commands opened fewer dialogs than the test expected.
  void TearDown() override { EXPECT_TRUE(answers.empty()) << "answers left over"; }

  // What the picture has said since the last call, once the sentences waiting have gone out.
  QStringList Said() { return SaidTo(*said); }
  // The same for any spy on a signal whose first argument is the sentence.
  static QStringList SaidTo(QSignalSpy& spy) {
    // Runs the event loop for 20 ms, so that announcements sent from timers or queued calls can
    // arrive before the spy is read.
    QTest::qWait(20);
    QStringList texts;
    for (const QList<QVariant>& signal : spy)
      texts << signal.at(0).toString();
    spy.clear();
    return texts;
  }

  QAction* Action(const char* name) {
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    // Records a failure but does not stop the test: a caller that uses the result directly must
    // know the name exists, while Trigger checks for null.
    if (!action) ADD_FAILURE() << "no action " << name;
    return action;
  }
  // Runs a command as the menu does, through the window's error boundary.
  void Trigger(const char* name) {
    if (QAction* action = Action(name)) action->trigger();
  }
  void Command(const char* name, Answer answer) {
    // The answer must be queued first, because the dialog opens and is answered within Trigger.
    answers.push_back(std::move(answer));
    Trigger(name);
  }
  void Insert(const std::string& text) { Command("MI_Einfuegen", {true, text}); }

  std::string Sorted() {
    // Counting the messages keeps an older one from being taken for the result: unless exactly one
    // was added, the text is "(no message)".
    const std::size_t before = messages.size();
    Trigger("Sortiert1");
    return messages.size() == before + 1 ? messages.back() : "(no message)";
  }

  // Compares each pixel with the background colour and stops at the first that differs; a picture
  // without pixels counts as blank.
  bool IsBlank() {
    const QImage picture = window->PaintBox().Picture();
    const QRgb background = window->PaintBox().BackgroundColor().rgb();
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, y) != background) return false;
      }
    }
    return true;
  }

  std::unique_ptr<TF_Baum> window;
  std::unique_ptr<QSignalSpy> said;
  std::deque<Answer> answers;
  std::vector<Asked> asked;
  std::vector<std::string> messages;
  std::vector<bool> blankWhenMessageShown;
  std::vector<std::string> errors;
  std::vector<QString> warnings;
  std::vector<QString> informations;
  // The answer to the next many-lines dialog; none for "Cancel".
  std::optional<QString> linesAnswer;
  std::vector<QString> linesPrompts;
  // The file the next file dialog answers with; empty for "Cancel".
  QString fileToChoose;
};
