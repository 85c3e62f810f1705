#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "U_FocusWalk.h"
#include "U_PathMarks.h"
#include "U_PracticeSet.h"

// A set being practised, as every front-end runs it: the questions one after another, what the
// student's keys and clicks on a question's picture answer, where the focus goes, and what is
// said. The front-end draws the current question's tree, shows free places where IsWalk says
// so, and hands over the focus walk over that drawing; the set checks the answers.
//
// Insert and search: the arrow keys walk down from the root and every step is answered at once;
// the free places take the focus; Enter answers "the way ends here". Delete: Enter on the key
// that moves up, Del for none; then Enter on the key that takes its old place, Del for nothing.
// Traversal and insert order: Enter on each key in turn. Search tree check: Enter on the key
// that breaks the order, Del for "ist ein Suchbaum". Most comparisons: Enter on a key of the
// deepest level, or the number typed. A click does what moving there and Enter would do. After a
// question, Enter (or a click) goes on to the next.
class TPracticeRun {
 public:
  enum class TKey { Enter, Left, Right, Up, Home, Delete, SayAgain };

  // What a key or a click did.
  struct TOutcome {
    bool taken = false;  // false: the picture handles the key as it always does
    bool beep = false;
    std::string said;
    // Another question is on, or the result: the front-end draws and shows it anew.
    bool moved = false;
    // The question's words have changed (a delete's second step): title and hint anew.
    bool reworded = false;
    // The question's tree has changed (a delete done): the front-end draws it anew.
    bool newTree = false;
  };

  TPracticeRun(std::uint32_t number, TPracticeChoice choice);

  const TPracticeSet& Set() const { return FSet; }
  int Index() const { return FIndex; }
  bool IsShowingResult() const { return FShowingResult; }
  const TQuestion& Current() const { return FSet.Question(FIndex); }
  // The current question's tree.
  const TBinTree* Root() const { return Current().Shown(); }
  // Insert and search: the free places are items of the picture.
  bool IsWalk() const;

  // "Aufgabe 4711 (Vorgänger), Frage 1 von 10: Wo wird 37 eingefügt?"
  std::string Title() const;
  // What the keys do for this question.
  std::string Hint() const;
  // The student answers with the keyboard (at first) or by tapping: the instructions follow.
  void SetInput(TAnswerInput input) { FInput = input; }
  // The feedback on the last answer, with how to go on once the question is done.
  const std::string& Feedback() const { return FFeedback; }
  // What is said as a question comes up, or again on request: with the set's number before the
  // first; on the result page, the result.
  std::string Spoken() const;

  TOutcome Key(TKey key, TFocusWalk& walk);
  TOutcome Click(int item, TFocusWalk& walk);
  // A digit typed: the number of comparisons, where that is asked.
  TOutcome Digit(int value);
  // "Weiter üben" on the result page: the follow-up set from this one's mistakes.
  TOutcome FollowUp();
  // The item the focus belongs on: where the student stands on a walk's way, the deleted key
  // (once answered, the one that moved up), a traversal's key given last; -1 for none.
  int FocusItem(TFocusWalk& walk) const;
  // What lies over the question's picture.
  TPathMarks Marks(const TDrawnTree& drawn) const;
  // The answers given to this set so far, every one a word, without the language's words or the
  // keys' texts
  // ("L R S > K3 N > C4 >"): a set kept aside (a learning platform's suspended attempt) is
  // taken up again from it.
  const std::string& AnswerLog() const { return FLog; }
  // On a run just begun: gives the answers of `log` again. False, the run as it was at the first
  // answer that does not fit, for a log not of this set.
  bool Replay(std::string_view log);
  // The result as the student hands it in, one line a string.
  std::vector<std::string> ResultLines(std::string_view date) const {
    return FSet.ResultLines(date);
  }

 private:
  TQuestion& Question() { return FSet.Question(FIndex); }
  TOutcome Answered(const TFeedback& feedback);
  // The question's own answers, each written in the log where the question takes it.
  TFeedback Step(bool left);
  TFeedback Stop();
  TFeedback ChooseNone();
  TFeedback AnswerWith(const std::string& key);
  TFeedback Count(int comparisons);
  TFeedback Logged(std::string word, TFeedback feedback);
  TOutcome NextQuestion();
  TOutcome AnswerWithKey(int item, const TDrawnTree& drawn);
  TOutcome WalkTo(int item, TFocusWalk& walk);
  int ItemOfKey(const std::string& text, const TDrawnTree& drawn) const;
  int StandingItem(TFocusWalk& walk) const;

  TPracticeSet FSet;
  int FIndex = 0;
  bool FShowingResult = false;
  // The question has been answered: Enter goes on.
  bool FWaitingForNext = false;
  std::string FFeedback;
  TAnswerInput FInput = TAnswerInput::Keys;
  std::string FLog;
};
