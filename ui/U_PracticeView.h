#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "U_Practice.h"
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
// Insert and search: the arrow keys walk down from the root and every step is answered at once;
// the free places take the focus; Enter answers "the way ends here". Delete: Enter on the key
// that moves up, Del for none. Traversal: Enter on each key in turn. A click does what moving
// there and Enter would do. After a question, Enter (or a click) goes on to the next.
class TPracticeView final : public QWidget, private TPictureInput {
  Q_OBJECT

 public:
  TPracticeView(TDialogs& dialogs, QWidget* parent = nullptr);
  ~TPracticeView() override;

  // Starts the set; the focus goes to its first question's tree.
  void Start(std::uint32_t number, const TPracticeChoice& choice);

  TTreePicture& Picture() { return *FPicture; }
  const TPracticeSet* Set() const { return FSet.get(); }
  int QuestionIndex() const { return FIndex; }
  bool IsShowingResult() const;
  QString QuestionText() const;
  QString FeedbackText() const;

  // Says the question again (F).
  void SayQuestion();
  // The result as the student hands it in, one line a string, dated today.
  QStringList ResultLines() const;
  // Writes the result as UTF-8 text to a file the student chooses.
  void SaveResult();
  // Puts the result's lines on the clipboard.
  void CopyResult();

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

  TQuestion& Current() { return FSet->Question(FIndex); }
  bool IsWalk() const;
  void ShowQuestion();
  void NextQuestion();
  void ShowResult();
  void Answered(const TFeedback& feedback);
  // Delete and traversal: the drawn key `item` given as the answer; false where it is no key.
  bool AnswerWithKey(int item);
  // The student's answers of a walk up to a clicked place, step by step, then "here".
  void WalkTo(int item);
  // Where the student stands on the way of an insert or search: a key or a free place.
  int StandingItem();
  // The focus where the student stands on the way, or on the answer once the question is done.
  void FocusStanding();
  int ItemOfKey(const std::string& text);
  TPathMarks Marks();
  void Say(const QString& text);

  TDialogs& FDialogs;
  std::unique_ptr<TPracticeSet> FSet;
  int FIndex = 0;
  // The question has been answered: Enter goes on.
  bool FWaitingForNext = false;
  QString FFeedback;
  QString FDate;

  QStackedWidget* FPages = nullptr;
  QLabel* FQuestion = nullptr;
  QLabel* FHint = nullptr;
  TTreePicture* FPicture = nullptr;
  QLabel* FFeedbackLabel = nullptr;
  QLabel* FResultHeading = nullptr;
  QListWidget* FResultLines = nullptr;
  TNotice* FResultNotice = nullptr;
};

// "Wege: Pfeil links und rechts, Eingabetaste: hier. …": what the keys do for a question.
QString PracticeHint(TQuestionKind kind);
