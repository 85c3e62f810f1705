// The tools for the lesson without Qt: the tree's measures, trees made in one step, and the
// algorithm's line for every step of a course.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "U_Algorithm.h"
#include "U_Baumausgabe.h"
#include "U_TreeGenerator.h"
#include "U_TreeMeasures.h"
#include "U_Words.h"
#include "core/TreeTestSupport.h"

namespace {

struct MeasureCase {
  const char* name;
  std::vector<std::int32_t> inserts;
  const char* text;
};

TEST(TreeMeasures, AgreeWithHandWorkedTrees) {
  const MeasureCase cases[] = {
      {"empty", {}, "Der Baum ist leer: keine Schlüssel."},
      {"one key",
       {5},
       "1 Schlüssel, 1 Ebene (mindestens 1), 1 Blatt; Suche im Mittel 1,0 Vergleiche, "
       "erfolglos 1,0 (ausgewogen: 1,0 und 1,0)."},
      // Found: (1 + 2 + 3) / 3; not found: the 4 empty links below levels 1, 2, 3 and 3.
      {"chain",
       {1, 2, 3},
       "3 Schlüssel, 3 Ebenen (mindestens 2), 1 Blatt; Suche im Mittel 2,0 Vergleiche, "
       "erfolglos 2,3 (ausgewogen: 1,7 und 2,0)."},
      // Found: (1 + 2·2 + 4·3) / 7; every one of the 8 empty links below level 3.
      {"full",
       {4, 2, 6, 1, 3, 5, 7},
       "7 Schlüssel, 3 Ebenen (mindestens 3), 4 Blätter; Suche im Mittel 2,4 Vergleiche, "
       "erfolglos 3,0 (ausgewogen: 2,4 und 3,0)."},
  };
  for (const MeasureCase& c : cases) {
    TOrderedTree tree;
    InsertAll(tree, c.inserts);
    EXPECT_EQ(MeasuresText(MeasureTree(tree.GetRoot())), c.text) << c.name;
  }
  // Fifteen keys: the least height's figures as a lesson gives them.
  TOrderedTree chain;
  for (std::int32_t key = 1; key <= 15; ++key)
    chain.Insert(Int(key));
  const TTreeMeasures measures = MeasureTree(chain.GetRoot());
  EXPECT_EQ(measures.levels, 15);
  EXPECT_EQ(measures.leastLevels, 4);
  EXPECT_NEAR(measures.leastFoundComparisons, 49.0 / 15, 1e-9);
  EXPECT_DOUBLE_EQ(measures.leastMissedComparisons, 4.0);
  EXPECT_EQ(MeasuresText(measures),
            "15 Schlüssel, 15 Ebenen (mindestens 4), 1 Blatt; Suche im Mittel 8,0 "
            "Vergleiche, erfolglos 8,4 (ausgewogen: 3,3 und 4,0).");
}

// A chain of 10,000 levels is measured in a loop.
TEST(TreeMeasures, MeasureAChainOfTenThousandLevels) {
  const std::unique_ptr<TBinTree> chain = Chain(10000);
  const TTreeMeasures measures = MeasureTree(chain.get());
  EXPECT_EQ(measures.levels, 10000);
  EXPECT_EQ(measures.leastLevels, 14);
  EXPECT_DOUBLE_EQ(measures.foundComparisons, 5000.5);
}

std::vector<std::string> Texts(const std::vector<std::unique_ptr<TItem>>& keys) {
  std::vector<std::string> texts;
  for (const auto& key : keys)
    texts.push_back(KeyText(key.get()));
  return texts;
}

// Every node with a left child only, a right child only, or (balanced) of least height.
TEST(TreeGenerator, GivesEachShape) {
  for (const std::int32_t count : {1, 2, 7, 15, 40, 1000}) {
    for (const TKeyKind kind : {TKeyKind::Integer, TKeyKind::String}) {
      const auto made = [&](TTreeShape shape) { return GenerateTree({shape, count, kind, 4711}); };
      const auto ascending = made(TTreeShape::Ascending);
      const auto descending = made(TTreeShape::Descending);
      EXPECT_EQ(TreeHeight(ascending->GetRoot()), count);
      EXPECT_EQ(TreeHeight(descending->GetRoot()), count);
      for (const TBinTree* node = ascending->GetRoot(); node; node = TBinTree::GetRight(node))
        EXPECT_FALSE(TBinTree::GetLeft(node));
      for (const TBinTree* node = descending->GetRoot(); node; node = TBinTree::GetLeft(node))
        EXPECT_FALSE(TBinTree::GetRight(node));
      const auto balanced = made(TTreeShape::Balanced);
      EXPECT_EQ(TreeHeight(balanced->GetRoot()), MeasureTree(balanced->GetRoot()).leastLevels);
      // All shapes of one number hold the same keys, all distinct and of the kind asked for.
      const auto keys = GenerateKeys({TTreeShape::Random, count, kind, 4711});
      ASSERT_EQ(keys.size(), static_cast<std::size_t>(count));
      std::vector<std::string> sorted = Texts(keys);
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
      for (const auto& key : keys)
        EXPECT_EQ(KindOf(key.get()), kind);
      const auto listed = [](const TOrderedTree& tree) {
        std::vector<std::string> texts;
        if (const auto list = tree.SortedList()) {
          for (list->First(); !list->IsAtEnd(); list->Next())
            texts.push_back(KeyText(list->GetItem()));
        }
        std::sort(texts.begin(), texts.end());
        return texts;
      };
      EXPECT_EQ(listed(*ascending), sorted);
      EXPECT_EQ(listed(*balanced), sorted);
    }
  }
}

// The number decides the tree: these keys come on every machine, in every version.
TEST(TreeGenerator, TheSameNumberGivesTheSameTreeEverywhere) {
  EXPECT_EQ(Texts(GenerateKeys({TTreeShape::Random, 10, TKeyKind::Integer, 4711})),
            (std::vector<std::string>{"71", "19", "37", "36", "46", "59", "39", "28", "99", "79"}));
  EXPECT_EQ(Texts(GenerateKeys({TTreeShape::Random, 5, TKeyKind::String, 4711})),
            (std::vector<std::string>{"bot", "fin", "was", "bom", "wok"}));
  EXPECT_NE(Texts(GenerateKeys({TTreeShape::Random, 10, TKeyKind::Integer, 4712})),
            Texts(GenerateKeys({TTreeShape::Random, 10, TKeyKind::Integer, 4711})));
}

TEST(TreeGenerator, ReshufflesTheKeysOfTheTree) {
  TOrderedTree tree;
  InsertAll(tree, {50, 30, 70, 20, 40, 60, 80});
  tree.Insert(Str("b"));
  const auto keys = GenerateKeys({TTreeShape::Reshuffled, 0, TKeyKind::Integer, 7}, tree.GetRoot());
  std::vector<std::string> texts = Texts(keys);
  EXPECT_NE(texts, (std::vector<std::string>{"50", "30", "20", "40", "70", "60", "80", "b"}));
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"20", "30", "40", "50", "60", "70", "80", "b"}));
  EXPECT_TRUE(IsTextKey(std::find_if(keys.begin(), keys.end(), [](const auto& key) {
                          return KeyText(key.get()) == "b";
                        })->get()));
  EXPECT_TRUE(GenerateKeys({TTreeShape::Reshuffled, 0, TKeyKind::Integer, 7}, nullptr).empty());
}

// Every step of every command stands on the line that asks its question: found on "= k", on to
// the left on "p.links", on to the right on "p.rechts"; the end on the line of what the command
// does there.
TEST(Algorithm, EachStepStandsOnTheLineOfItsComparison) {
  struct TEndCase {
    TCommand command;
    std::int32_t key;
    TDeleteRule rule;
    const char* endLine;  // what the line at the end says
  };
  const TEndCase cases[] = {
      {TCommand::Insert, 35, TDeleteRule::Predecessor, "neuer Knoten"},
      {TCommand::Insert, 40, TDeleteRule::Predecessor, "schon im Baum"},
      {TCommand::Search, 40, TDeleteRule::Predecessor, "gefunden"},
      {TCommand::Search, 45, TDeleteRule::Predecessor, "nicht gefunden"},
      {TCommand::Delete, 99, TDeleteRule::Predecessor, "nicht im Baum"},
      {TCommand::Delete, 20, TDeleteRule::Predecessor, "keine Kinder"},
      {TCommand::Delete, 60, TDeleteRule::Predecessor, "ein Kind"},
      {TCommand::Delete, 50, TDeleteRule::Predecessor, "sein linkes Kind"},
      {TCommand::Delete, 50, TDeleteRule::Successor, "sein rechtes Kind"},
  };
  TOrderedTree tree;
  InsertAll(tree, {50, 30, 70, 20, 40, 60, 80, 65});
  for (const TEndCase& c : cases) {
    const TCourse course = WorkOutCourse(c.command, tree.GetRoot(), TIntegerObjekt(c.key), c.rule);
    const std::vector<std::string> lines = AlgorithmLines(c.command, c.rule);
    for (int step = 0; step < course.Comparisons(); ++step) {
      const int line = CourseLine(course, step);
      ASSERT_GE(line, 0);
      const char* question = "= k";
      if (course.comparisons[static_cast<std::size_t>(step)].step == TDescentStep::Left)
        question = "p.links";
      if (course.comparisons[static_cast<std::size_t>(step)].step == TDescentStep::Right)
        question = "p.rechts";
      EXPECT_NE(lines[static_cast<std::size_t>(line)].find(question), std::string::npos)
          << lines[static_cast<std::size_t>(line)];
    }
    const int end = CourseLine(course, course.Comparisons());
    ASSERT_GE(end, 0);
    EXPECT_NE(lines[static_cast<std::size_t>(end)].find(c.endLine), std::string::npos)
        << lines[static_cast<std::size_t>(end)];
    EXPECT_EQ(CourseLine(course, course.Comparisons() + 1), -1);
  }
  // Two children: the line that names the rule in force is gone through.
  const TCourse successor =
      WorkOutCourse(TCommand::Delete, tree.GetRoot(), TIntegerObjekt(50), TDeleteRule::Successor);
  const std::vector<std::string> lines = AlgorithmLines(TCommand::Delete, TDeleteRule::Successor);
  std::vector<std::string> through;
  for (const int line : CourseLines(successor, successor.Comparisons()))
    through.push_back(lines[static_cast<std::size_t>(line)]);
  EXPECT_NE(std::find(through.begin(), through.end(),
                      "  zwei Kinder: m := kleinster Schlüssel rechts von p"),
            through.end());
  // Halfway, only the lines up to the steps shown.
  const TCourse insert = WorkOutCourse(TCommand::Insert, tree.GetRoot(), TIntegerObjekt(35));
  EXPECT_EQ(CourseLines(insert, 1), (std::vector<int>{1, 2, CourseLine(insert, 0)}));
}

// Over many trees and keys, the same holds for every step: the line's question is the step's.
TEST(Algorithm, NoStepDriftsFromItsLine) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    TOrderedTree tree;
    for (int i = 0; i < 20; ++i)
      tree.Insert(Int(static_cast<std::int32_t>(random() % 50)));
    for (const TCommand command : {TCommand::Insert, TCommand::Search, TCommand::Delete}) {
      const TIntegerObjekt key(static_cast<std::int32_t>(random() % 50));
      const TCourse course = WorkOutCourse(command, tree.GetRoot(), key);
      const std::vector<std::string> lines = AlgorithmLines(command, TDeleteRule::Predecessor);
      for (int step = 0; step <= course.Comparisons(); ++step) {
        const int line = CourseLine(course, step);
        ASSERT_GE(line, 0);
        ASSERT_LT(static_cast<std::size_t>(line), lines.size());
        if (step == course.Comparisons()) continue;
        const TDescentStep direction = course.comparisons[static_cast<std::size_t>(step)].step;
        EXPECT_EQ(lines[static_cast<std::size_t>(line)].find("p.links") != std::string::npos,
                  direction == TDescentStep::Left);
        EXPECT_EQ(lines[static_cast<std::size_t>(line)].find("p.rechts") != std::string::npos,
                  direction == TDescentStep::Right);
      }
    }
  }
  for (const TTraversal order :
       {TTraversal::Preorder, TTraversal::Inorder, TTraversal::Postorder, TTraversal::Levelorder}) {
    const std::vector<std::string> lines = TraversalLines(order);
    EXPECT_NE(lines[static_cast<std::size_t>(TraversalLine(order))].find("ausgeben"),
              std::string::npos);
  }
}

}  // namespace
