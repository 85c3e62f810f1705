#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "U_PracticeSet.h"

// The machine-readable companion of a practice result, and a class's results read together.
//
// The companion is UTF-8 text, one line a step, fields parted by tabs. Its first line is
// "baumdemo-ergebnis<TAB>1"; every other line is
//   set  question  kind  answer  right  mistake
// set: the set's code (U_PracticeSet's Code(): "4711.V.Z.1234567.0"); question: 1 to 10; kind:
// einfuegen, suchen, loeschen, durchlauf, suchbaum, reihenfolge or vergleiche; answer: what was
// given, with tab, line break and backslash written \t, \n and \\; right: 1 or 0; mistake: the
// mistake's name below, "-" for a right step, "offen" for a question left unanswered (its one
// line has an empty answer).

inline constexpr std::string_view kRecordHeader = "baumdemo-ergebnis\t1";
inline constexpr std::string_view kUnanswered = "offen";

// The companion's lines, the header first.
std::vector<std::string> RecordLines(const TPracticeSet& set);
// "ergebnis.txt" → "ergebnis.tsv": where the companion of a result file goes.
std::string CompanionPath(std::string_view resultPath);

// Whether `code` is a set's code as TPracticeSet::Code writes it.
bool IsSetCode(std::string_view code);

// The names the companion gives kinds and mistakes.
std::string_view KindId(TQuestionKind kind);
std::string_view MistakeId(TMistake mistake);

// A class's results, read file by file and counted together.
class TEvaluation {
 public:
  // Reads one companion; none where it is one, else the line (from 1) that is not as it must be.
  // A file refused adds nothing.
  std::optional<int> Add(std::string_view text);
  int Files() const { return FFiles; }

  struct TQuestionCount {
    std::string kind;  // KindId
    int right = 0;
    int asked = 0;
  };
  // Per set code and question number.
  const std::map<std::pair<std::string, int>, TQuestionCount>& Questions() const {
    return FQuestions;
  }
  // Per mistake's id: how many steps made it.
  const std::map<std::string, int>& Mistakes() const { return FMistakes; }

  // The table, one line a row, fields parted by tabs: a heading, a row per question (set,
  // question, kind, right, of), then a row per mistake (name, count).
  std::vector<std::string> TableLines() const;

 private:
  int FFiles = 0;
  std::map<std::pair<std::string, int>, TQuestionCount> FQuestions;
  std::map<std::string, int> FMistakes;
};
