#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "U_Practice.h"

// Numbered sets of ten questions. The number, the delete rule and the kinds chosen decide every
// tree and every question, the same on every machine; a follow-up set ("weiter") is decided by
// the set before it and its mistakes as well.

inline constexpr int kQuestionsPerSet = 10;
inline constexpr std::uint32_t kMaxSetNumber = 99999;
// A set on paper, on either face: two questions an A4 page, each tree drawn 682 × 300 screen
// pixels (the page's width within its margins).
inline constexpr int kWorksheetQuestionsAPage = 2;
inline constexpr int kWorksheetTreeWidth = 682;
inline constexpr int kWorksheetTreeHeight = 300;
// Right answers in a row after which a kind of question counts as mastered.
inline constexpr int kMasteredInARow = 3;

// The kinds of question in the order the practice dialog offers them.
inline constexpr auto kQuestionKinds = [] {
  std::array<TQuestionKind, std::size(kQuestionKindTable)> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i)
    kinds[i] = kQuestionKindTable[i].kind;
  return kinds;
}();

// What a set is made of: the kinds of question (none for all of them, mixed), the kind of key,
// and the delete rule the answers follow.
struct TPracticeChoice {
  std::vector<TQuestionKind> kinds;
  TKeyKind keys = TKeyKind::Integer;
  TDeleteRule rule = TDeleteRule::Predecessor;
};

// A set's name as a student gives it: its number, with the delete rule after it where it is not
// the predecessor's ("4711", "4711 N", "4711 (Nachfolger)").
struct TSetName {
  std::uint32_t number = 0;
  TDeleteRule rule = TDeleteRule::Predecessor;
};
// The name read from a text; none for a text that is not one, or a number out of 1 to
// kMaxSetNumber.
std::optional<TSetName> SetNameOf(std::string_view text);
// `number`, or for 0 (or a number out of 1 to kMaxSetNumber) a new set's, drawn at random.
std::uint32_t SetNumberOrNew(std::uint32_t number);

// The right answers in a row each kind ends a set with, carried into the set after it.
using TStreaks = std::map<TQuestionKind, int>;

class TPracticeSet {
 public:
  // `number` from 1 to kMaxSetNumber.
  TPracticeSet(std::uint32_t number, TPracticeChoice choice);

  std::uint32_t Number() const { return FNumber; }
  // 0 for a set of its own, 1 for the first follow-up, …
  int Round() const { return FRound; }
  const TPracticeChoice& Choice() const { return FChoice; }
  int Count() const { return static_cast<int>(FQuestions.size()); }
  TQuestion& Question(int index) { return *FQuestions[static_cast<std::size_t>(index)]; }
  const TQuestion& Question(int index) const {
    return *FQuestions[static_cast<std::size_t>(index)];
  }
  int RightCount() const;

  // "4711 (Vorgänger)", "4711 (Vorgänger), weiter 1": the name shown and said.
  std::string Label() const;
  // "4711.V.Z.1234567.0": the set as the machine-readable result names it.
  std::string Code() const;

  // Once a question is done: the whole wrong variant its answers and the set's earlier ones fit,
  // named in a sentence; empty where none is.
  std::string NotePattern(int index);

  // Each kind's right answers in a row at the end of the set (carried on from the set before).
  TStreaks Streaks() const;
  // The kinds counted mastered.
  std::vector<TQuestionKind> Mastered() const;
  // The follow-up: more of the kinds that went wrong, none of those mastered.
  TPracticeSet FollowUp() const;

  // "Aufgabe 4711 (Vorgänger): 8 von 10 richtig", then the mistakes by kind, the set's choice,
  // the date given, and each question with its answers: the lines a student hands in.
  std::vector<std::string> ResultLines(std::string_view date) const;
  // "Aufgabe 4711 (Vorgänger): 8 von 10 richtig. Fehler: …", one sentence to say.
  std::string ResultSentence() const;

 private:
  TPracticeSet(std::uint32_t number, TPracticeChoice choice, int round,
               const std::vector<TQuestionKind>& sequence, TStreaks streaks);

  std::uint32_t FNumber;
  TPracticeChoice FChoice;
  int FRound = 0;
  TStreaks FStreaksBefore;
  std::vector<std::unique_ptr<TQuestion>> FQuestions;
};

// The kinds of a choice in words: "gemischt, Zahlen", "Einfügen und Suchen, Texte".
std::string ChoiceText(const TPracticeChoice& choice);
