// Writes what practice sets 1 to 200 and the numbered trees of every shape are made of, as text,
// so that two builds (the desktop's and the page's WebAssembly) can be compared line by line.
// With a number, only that set as --ueben gives it (mixed, numbers, the predecessor rule).

#include <cstdint>
#include <iostream>
#include <string>

#include "U_Course.h"
#include "U_PracticeSet.h"
#include "U_TreeFile.h"
#include "U_TreeGenerator.h"

namespace {

constexpr std::uint32_t kSets = 200;

void WriteSet(std::uint32_t number, TKeyKind keys, TDeleteRule rule) {
  const TPracticeSet set(number, {{}, keys, rule});
  for (int i = 0; i < set.Count(); ++i) {
    const TQuestion& question = set.Question(i);
    std::cout << "set " << number << " " << i + 1 << ": " << question.Text() << "\n";
    std::cout << *WriteTreeFile(question.Shown());
    if (question.Kind() != TQuestionKind::Insert && question.Kind() != TQuestionKind::Search &&
        question.Kind() != TQuestionKind::Delete) {
      for (const std::string& key : question.Expected())
        std::cout << key << " | ";
      std::cout << "\n";
    } else {
      std::cout << Outcome(question.Course()) << "\n";
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    WriteSet(static_cast<std::uint32_t>(std::stoul(argv[1])), TKeyKind::Integer,
             TDeleteRule::Predecessor);
    return 0;
  }
  for (std::uint32_t number = 1; number <= kSets; ++number) {
    WriteSet(number, TKeyKind::Integer, TDeleteRule::Predecessor);
    WriteSet(number, TKeyKind::String, TDeleteRule::Successor);
    for (const TKeyKind kind : {TKeyKind::Integer, TKeyKind::String}) {
      for (const TTreeShape shape : {TTreeShape::Random, TTreeShape::Balanced}) {
        const auto tree =
            GenerateTree({shape, static_cast<std::int32_t>(number % 40 + 1), kind, number});
        std::cout << "tree " << number << " " << ShapeName(shape) << ":\n"
                  << *WriteTreeFile(tree->GetRoot());
      }
    }
  }
  return 0;
}
