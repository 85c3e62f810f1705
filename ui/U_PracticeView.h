#pragma once

#include <string>

#include <cstdint>
#include <memory>
#include <optional>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "U_PracticeRun.h"
#include "U_PracticeSet.h"
#include "U_TreePicture.h"

class QLabel;
class QListWidget;
class QStackedWidget;
class TDialogs;
class TNotice;

// Practice on the screen: a set's questions one after another, each on its own tree drawn as
// the demonstration draws it, the question above the picture and the feedback below it, both
// also said; then the result. It only shows, asks and passes the student's answers on: the set
// checks them.
//
// The keys and clicks are answered by the run of the set on the picture's session, as on every
// front-end.
class TPracticeView final : public QWidget, private TPictureInput {
  Q_OBJECT

 public:
  TPracticeView(TDialogs& dialogs, QWidget* parent = nullptr);
  ~TPracticeView() override;

  // Starts the set; the focus goes to its first question's tree.
  void Start(std::uint32_t number, const TPracticeChoice& choice);

  TTreePicture& Picture() { return *FPicture; }
  const TPracticeSet* Set() const { return Run() ? &Run()->Set() : nullptr; }
  int QuestionIndex() const { return Run() ? Run()->Index() : 0; }
  bool IsShowingResult() const;
  QString QuestionText() const;
  QString FeedbackText() const;

  // Says the question again (F).
  void SayQuestion();
  // The result as the student hands it in, one line a string, dated today.
  QStringList ResultLines() const;
  // Writes the result as UTF-8 text to a file the student chooses.
  void SaveResult();
  // Puts the result's lines on the clipboard; during a question, the question and its feedback.
  void CopyResult();
  // Starts the follow-up set from the result's mistakes ("Weiter üben").
  void FollowUp();

 signals:
  // The student leaves practice (Esc, "Üben beenden").
  void LeaveAsked();
  // The student wants another set ("Neue Aufgabe …" at the end).
  void NewSetAsked();
  // A sentence said on the result page (the questions' are the picture's Announced).
  void ResultSaid(const QString& text);

 private:
  bool KeyPressed(int key) override;
  void ItemClicked(int item) override;
  void ShowQuestion();
  void ShowResult();
  // A key or a click has been answered: the next question or the result shown, or the feedback
  // with the focus where it belongs.
  void Answered(const TPictureReply& reply);
  void Say(const QString& text);
  // The set, run on the picture.
  const TPracticeRun* Run() const;

  TDialogs& FDialogs;
  std::string FDate;
  QStackedWidget* FPages = nullptr;
  QLabel* FQuestion = nullptr;
  QLabel* FHint = nullptr;
  TTreePicture* FPicture = nullptr;
  QLabel* FFeedbackLabel = nullptr;
  QLabel* FResultHeading = nullptr;
  QListWidget* FResultLines = nullptr;
  TNotice* FResultNotice = nullptr;
};
