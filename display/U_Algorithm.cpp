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

std::vector<std::string> Lines(std::initializer_list<const char*> utf8) {
  std::vector<std::string> lines;
  for (const char* line : utf8)
    lines.push_back(Win1252(line));
  return lines;
}

}  // namespace

std::vector<std::string> AlgorithmLines(TCommand command, TDeleteRule rule) {
  switch (command) {
    case TCommand::Search:
      return Lines({"Suchen(k):", "  p := Wurzel",
                    "  solange p nicht leer:", "    wenn p.Schlüssel = k: gefunden, fertig",
                    "    wenn p.Schlüssel > k: p := p.links", "    sonst: p := p.rechts",
                    "  nicht gefunden"});
    case TCommand::Insert:
      return Lines({"Einfügen(k):", "  p := Wurzel",
                    "  solange p nicht leer:", "    wenn p.Schlüssel = k: schon im Baum, fertig",
                    "    wenn p.Schlüssel > k: p := p.links", "    sonst: p := p.rechts",
                    "  neuer Knoten mit k an der leeren Stelle p"});
    case TCommand::Delete:
      break;
  }
  const bool greatest = rule == TDeleteRule::Predecessor;
  return Lines({"Löschen(k):", "  p := Wurzel", "  solange p nicht leer:",
                "    wenn p.Schlüssel = k: p herausnehmen (unten), fertig",
                "    wenn p.Schlüssel > k: p := p.links", "    sonst: p := p.rechts",
                "  nicht im Baum, nichts gelöscht",
                "p herausnehmen:", "  keine Kinder: die Stelle von p bleibt leer",
                "  ein Kind: das Kind rückt an die Stelle von p",
                greatest ? "  zwei Kinder: m := größter Schlüssel links von p"
                         : "  zwei Kinder: m := kleinster Schlüssel rechts von p",
                greatest ? "    m rückt an die Stelle von p, sein linkes Kind an die von m"
                         : "    m rückt an die Stelle von p, sein rechtes Kind an die von m"});
}

std::vector<std::string> TraversalLines(TTraversal order) {
  switch (order) {
    case TTraversal::Preorder:
      return Lines({"Preorder(p):", "  wenn p leer: fertig", "  p.Schlüssel ausgeben",
                    "  Preorder(p.links)", "  Preorder(p.rechts)"});
    case TTraversal::Inorder:
      return Lines({"Inorder(p):", "  wenn p leer: fertig", "  Inorder(p.links)",
                    "  p.Schlüssel ausgeben", "  Inorder(p.rechts)"});
    case TTraversal::Postorder:
      return Lines({"Postorder(p):", "  wenn p leer: fertig", "  Postorder(p.links)",
                    "  Postorder(p.rechts)", "  p.Schlüssel ausgeben"});
    case TTraversal::Levelorder:
      break;
  }
  return Lines({"Levelorder:", "  Schlange := [Wurzel]",
                "  solange die Schlange nicht leer ist:", "    p := vorne aus der Schlange",
                "    p.Schlüssel ausgeben", "    die Kinder von p hinten anstellen"});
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
