#include "U_Algorithm.h"

#include <algorithm>

#include "U_Words.h"

namespace {

// The descent the three commands share, as the tree asks its questions: Equal first, then
// Greater.
enum TLine : int {
  kHead = 0,       // Suchen(k) / Einfügen(k) / Löschen(k)
  kStart = 1,      // p := Wurzel
  kLoop = 2,       // solange p nicht leer
  kEqual = 3,      // wenn p.Schlüssel = k
  kGreater = 4,    // wenn p.Schlüssel > k: p := p.links
  kOtherwise = 5,  // sonst: p := p.rechts
  kEmpty = 6,      // the end where p has become empty
  // Delete only: taking the node out.
  kLeaf = 8,
  kOneChild = 9,
  kTwoChildren = 10,
  kMovedUp = 11,
};

// The algorithm's lines, UTF-8.
std::vector<std::string> Lines(const TPhrase& algorithm) {
  std::vector<std::string> lines;
  std::string_view text = Say(algorithm);
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;
       text.remove_prefix(end + 1))
    lines.emplace_back(text.substr(0, end));
  lines.emplace_back(text);
  return lines;
}

}  // namespace

std::vector<std::string> AlgorithmLines(TCommand command, TDeleteRule rule) {
  switch (command) {
    case TCommand::Search:
      return Lines(words::kAlgorithmSearch);
    case TCommand::Insert:
      return Lines(words::kAlgorithmInsert);
    case TCommand::Delete:
      break;
  }
  return Lines(rule == TDeleteRule::Predecessor ? words::kAlgorithmDeletePredecessor
                                                : words::kAlgorithmDeleteSuccessor);
}

std::vector<std::string> TraversalLines(TTraversal order) {
  switch (order) {
    case TTraversal::Preorder:
      return Lines(words::kAlgorithmPreorder);
    case TTraversal::Inorder:
      return Lines(words::kAlgorithmInorder);
    case TTraversal::Postorder:
      return Lines(words::kAlgorithmPostorder);
    case TTraversal::Levelorder:
      break;
  }
  return Lines(words::kAlgorithmLevelorder);
}

int TraversalLine(TTraversal order) {
  switch (order) {
    case TTraversal::Preorder:
      return 2;
    case TTraversal::Inorder:
      return 3;
    case TTraversal::Postorder:
      return 4;
    case TTraversal::Levelorder:
      break;
  }
  return 4;
}

int CourseLine(const TCourse& course, int step) {
  if (step < 0 || step > course.Comparisons()) return -1;
  if (step < course.Comparisons()) {
    switch (course.comparisons[static_cast<std::size_t>(step)].step) {
      case TDescentStep::Found:
        return kEqual;
      case TDescentStep::Left:
        return kGreater;
      case TDescentStep::Right:
        return kOtherwise;
    }
  }
  // The end: where the descent stopped, and for a delete how the key is taken out.
  if (!course.found) return kEmpty;
  if (course.command != TCommand::Delete || !course.deleteCase) return kEqual;
  switch (*course.deleteCase) {
    case TDeleteCase::Leaf:
      return kLeaf;
    case TDeleteCase::OnlyLeftChild:
    case TDeleteCase::OnlyRightChild:
      return kOneChild;
    case TDeleteCase::TwoChildren:
      return kMovedUp;
  }
  return -1;
}

std::vector<int> CourseLines(const TCourse& course, int steps) {
  std::vector<int> lines;
  const auto add = [&lines](int line) {
    if (line >= 0 && std::find(lines.begin(), lines.end(), line) == lines.end())
      lines.push_back(line);
  };
  add(kStart);
  add(kLoop);
  const int shown = std::min(steps, course.Comparisons());
  for (int step = 0; step < shown; ++step)
    add(CourseLine(course, step));
  if (steps < course.Comparisons()) return lines;
  if (course.found && course.command == TCommand::Delete &&
      course.deleteCase == TDeleteCase::TwoChildren)
    add(kTwoChildren);
  add(CourseLine(course, course.Comparisons()));
  return lines;
}
