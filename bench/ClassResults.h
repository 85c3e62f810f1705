/*
 * Plays thirty runs through the same practice set, picking each answer from the question's state
 * and kind, and returns each run's record as newline-terminated text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "U_PracticeRecord.h"
#include "U_PracticeSet.h"

// A class's results: the companions of 30 students' set 4711, answered with mistakes, each
// student a different mix of right and wrong answers.
inline std::vector<std::string> ClassResults() {
  std::vector<std::string> files;
  for (std::uint32_t student = 1; student <= 30; ++student) {
    TPracticeSet set(4711, {{}, TKeyKind::Integer, TDeleteRule::Predecessor});
    for (int i = 0; i < set.Count(); ++i) {
      TQuestion& question = set.Question(i);
      // The cap ends a question that these answers never bring to Done.
      for (int answers = 0; !question.Done() && answers < 30; ++answers) {
        // True for one answer in three: student 1 on question 0 gets it at answers 2, 5, 8.
        const bool wrong = (student + static_cast<std::uint32_t>(i + answers)) % 3 == 0;
        if (question.Standing()) {
          // The flag serves as the direction here, true for left, so the key decides whether the
          // step is a mistake.
          question.Step(wrong);
        } else if (question.FreePlace()) {
          question.Stop();
        } else if (question.Kind() == TQuestionKind::MaxComparisons) {
          question.Count(wrong ? 3 : 4);
        } else if (question.Kind() == TQuestionKind::Traversal ||
                   question.Kind() == TQuestionKind::InsertOrder) {
          // The count of keys given so far indexes the next expected one, so this answer ignores
          // the flag.
          question.Give(question.Expected()[question.Given().size()]);
        } else {
          question.Choose(std::nullopt);
        }
      }
    }
    std::string text;
    for (const std::string& line : RecordLines(set))
      text += line + "\n";
    files.push_back(std::move(text));
  }
  return files;
}
