#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "U_Course.h"
#include "U_DrawnTree.h"
#include "U_Items.h"
#include "U_OrderedTree.h"
#include "U_PathMarks.h"

// Practice: numbered sets of questions on small trees, where the student predicts each step of a
// command and every step is checked at once, with the reason in the words of the lesson and, for
// a wrong step, the name of the mistake it matches. The number decides every tree and every
// question, the same on every machine. Keys are Windows-1252, as the tree holds them; questions,
// feedback and results are UTF-8 sentences.

enum class TQuestionKind { Insert, Search, Delete, Traversal };

// The mistakes the checks recognise; Other for a wrong answer that matches none of them.
enum class TMistake {
  RightAtGreater,       // went right at a key greater than the one sought
  LeftAtSmaller,        // went left at a key smaller than the one sought
  StoppedEarly,         // answered at a key although the way goes on
  WentPastFound,        // went on past the key sought
  OtherDeleteRule,      // the key the other delete rule moves up
  ChildNotReplacement,  // a child of the deleted key, which does not move up
  OtherTraversal,       // the next key of another traversal
  AlreadyGiven,         // a key of the order given before
  Other,
};

inline constexpr int kQuestionsPerSet = 10;
inline constexpr std::uint32_t kMaxSetNumber = 99999;
// The questions' trees: 6 to 15 keys, at most 5 levels.
inline constexpr int kFewestPracticeKeys = 6;
inline constexpr int kMostPracticeKeys = 15;
inline constexpr std::int32_t kMostPracticeLevels = 5;

// What a set is made of: the kinds of question (none for all of them, mixed), the kind of key,
// and the delete rule the answers follow.
struct TPracticeChoice {
  std::vector<TQuestionKind> kinds;
  TKeyKind keys = TKeyKind::Integer;
  TDeleteRule rule = TDeleteRule::Predecessor;
};

// The answer to one step, checked.
struct TFeedback {
  bool right = false;
  std::optional<TMistake> mistake;  // for a wrong answer that matches a known mistake
  std::string text;                 // "Richtig: 37 ist kleiner als 44, also links."
  bool questionDone = false;
};

// One answer as the result lists it: what was given ("links", "hier", "35", "keiner") and
// whether it was right.
struct TGivenAnswer {
  std::string given;
  bool right = false;
  std::optional<TMistake> mistake;
};

// One question on its own tree. The student's place always lies on the right way: after a wrong
// step the right one is taken, and the question goes on from there.
class TQuestion {
 public:
  TQuestion(TQuestionKind kind, std::unique_ptr<TOrderedTree> tree, std::unique_ptr<TItem> key,
            TTraversal order, TDeleteRule rule);

  TQuestionKind Kind() const { return FKind; }
  const TOrderedTree& Tree() const { return *FTree; }
  // "Wo wird 37 eingefügt?", "Preorder: welcher Schlüssel kommt als Nächstes?"
  std::string Text() const;
  // The key of an insert, search or delete.
  std::string Key() const { return FCourse.key.Text(); }
  TDeleteRule Rule() const { return FCourse.rule; }

  // Insert and search: where the student stands, a key, or (none) the free place beside
  // `FreePlace()` at the end of a way that finds nothing.
  std::optional<std::string> Standing() const;
  // The free place the way ends at where nothing is found: its key and side.
  std::optional<std::pair<std::string, bool>> FreePlace() const;
  // A step down from where the student stands, or "the way ends here".
  TFeedback Step(bool left);
  TFeedback Stop();
  // The comparisons made so far.
  int StepsTaken() const { return FStepsTaken; }
  const TCourse& Course() const { return FCourse; }

  // Delete: the key that moves up, or none for "keiner".
  TFeedback Choose(const std::optional<std::string>& key);

  // Traversal: the next key, and the keys given so far (the right ones, in order).
  TFeedback Give(const std::string& key);
  const std::vector<std::string>& Given() const { return FGiven; }
  const std::vector<std::string>& Expected() const {
    return FOrders[static_cast<std::size_t>(FOrder)];
  }

  bool Done() const { return FDone; }
  // Right once done without a wrong answer.
  bool Right() const;
  const std::vector<TGivenAnswer>& Answers() const { return FAnswers; }

 private:
  TFeedback Answer(std::string given, bool right, std::optional<TMistake> mistake, std::string text,
                   bool done);

  TQuestionKind FKind;
  std::unique_ptr<TOrderedTree> FTree;
  std::unique_ptr<TItem> FKeyItem;  // none for a traversal
  TCourse FCourse;
  TTraversal FOrder;
  // Every traversal's order of the tree, to tell one from another.
  std::vector<std::vector<std::string>> FOrders;
  int FStepsTaken = 0;
  std::vector<std::string> FGiven;
  std::vector<TGivenAnswer> FAnswers;
  bool FDone = false;
};

// Ten questions, made from the set's number and the choice.
class TPracticeSet {
 public:
  // `number` from 1 to kMaxSetNumber.
  TPracticeSet(std::uint32_t number, TPracticeChoice choice);

  std::uint32_t Number() const { return FNumber; }
  const TPracticeChoice& Choice() const { return FChoice; }
  int Count() const { return static_cast<int>(FQuestions.size()); }
  TQuestion& Question(int index) { return FQuestions[static_cast<std::size_t>(index)]; }
  const TQuestion& Question(int index) const { return FQuestions[static_cast<std::size_t>(index)]; }
  int RightCount() const;

  // "Aufgabe 4711: 8 von 10 richtig", then the mistakes by kind, the set's choice, the date
  // given, and each question with its answers: the lines a student hands in.
  std::vector<std::string> ResultLines(std::string_view date) const;
  // "Aufgabe 4711: 8 von 10 richtig. Fehler: …", one sentence to say.
  std::string ResultSentence() const;

 private:
  std::uint32_t FNumber;
  TPracticeChoice FChoice;
  std::vector<TQuestion> FQuestions;
};

// What lies over a question's picture: a walk's keys passed, numbered, with the edges gone down
// and every free place as a ring, its end framed once found; a delete's key framed and, once
// answered, the key that moved up numbered; a traversal's keys given, numbered.
TPathMarks QuestionMarks(const TQuestion& question, const TDrawnTree& drawn, TKeyKind keys);

// The steps down (true for left) from the drawn key `from` to the key `to`, and then to the free
// place on `side` of it where one is given; none where `to` does not lie below `from`.
std::optional<std::vector<bool>> StepsDown(const TDrawnTree& drawn, int from, int to,
                                           std::optional<bool> side = std::nullopt);

// "Einfügen", "Suchen", "Löschen", "Durchlauf".
std::string_view QuestionKindName(TQuestionKind kind);
// The mistake's name as the result counts it: "rechts abgebogen bei größerem Schlüssel".
std::string_view MistakeName(TMistake mistake);
// The kinds of a choice in words: "gemischt, Zahlen", "Einfügen und Suchen, Texte".
std::string ChoiceText(const TPracticeChoice& choice);
