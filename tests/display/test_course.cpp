// The course of a command through the tree, worked out without Qt.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "U_CodePage.h"
#include "U_Course.h"
#include "U_ElementCommands.h"
#include "U_Words.h"
#include "core/TreeTestSupport.h"

namespace {

using test_support::PrintTo;

// The comparisons in one line: each stored key with "<" (on to the left: it is greater), ">" (on
// to the right) or "=".
std::string Path(const TCourse& course) {
  std::string path;
  for (const TComparison& comparison : course.comparisons) {
    // The space goes in only once something is written, so no comparisons give an empty path, and
    // the way to 35 through 50, 30 and 40 gives "50< 30> 40<".
    if (!path.empty()) path += ' ';
    path += comparison.stored.Text();
    path += comparison.step == TDescentStep::Found  ? "="
            : comparison.step == TDescentStep::Left ? "<"
                                                    : ">";
  }
  return path;
}

// One command on one small tree. `tree` and `key` are read by KeyFrom, where a leading apostrophe
// makes a text; `path`, `outcome` and `focusAfter` show a key without that apostrophe.
struct CourseCase {
  const char* name;
  std::vector<std::string> tree;  // inserted in this order
  TCommand command;
  std::string key;
  // Written in UTF-8 like the outcome, but converted before it is compared, because the stored
  // texts are Windows-1252 bytes: the ä in the tree is the single byte E4.
  std::string path;
  std::string outcome;  // UTF-8
  // Without a value, KeyAfter must name no key. An empty string is a real answer, the key of the
  // empty text, as in TheEmptyTextNamedInWords.
  std::optional<std::string> focusAfter;
};

// The insertion order fixes the shape: 50(30(20,40),70). The next list adds 60 and 80 below 70.
const std::vector<std::string> kFive = {"50", "30", "70", "20", "40"};
const std::vector<std::string> kSeven = {"50", "30", "70", "20", "40", "60", "80"};

// After a delete the focus goes to the key that moved up, else to the parent of the removed leaf
// (20 gone, focus on 30), else nowhere once the tree is empty. With two children the default rule
// lifts the greatest key on the left: 30 gives way to 20, and the root 50 of kSeven to 40.
const CourseCase kCourses[] = {
    {"InsertLeftOfALeaf",
     {"50", "30", "70", "20", "40"},
     TCommand::Insert,
     "35",
     "50< 30> 40<",
     "35 eingefügt: Ebene 4, linkes Kind von 40. 3 Vergleiche.",
     "35"},
    {"InsertRightOfALeaf", kSeven, TCommand::Insert, "85", "50> 70> 80>",
     "85 eingefügt: Ebene 4, rechtes Kind von 80. 3 Vergleiche.", "85"},
    {"InsertTheRoot", {}, TCommand::Insert, "50", "", "50 eingefügt als Wurzel.", "50"},
    {"InsertOneComparison",
     {"50"},
     TCommand::Insert,
     "60",
     "50>",
     "60 eingefügt: Ebene 2, rechtes Kind von 50. 1 Vergleich.",
     "60"},
    {"InsertADuplicate", kFive, TCommand::Insert, "40",
     "50< 30> 40=", "40 ist schon im Baum: nichts eingefügt. 3 Vergleiche.", "40"},
    {"SearchFound", kFive, TCommand::Search, "40",
     "50< 30> 40=", "40 gefunden: Ebene 3. 3 Vergleiche.", "40"},
    {"SearchTheRoot", kSeven, TCommand::Search, "50", "50=", "50 gefunden: Ebene 1. 1 Vergleich.",
     "50"},
    {"SearchWithLeadingZeros", kFive, TCommand::Search, "007", "50< 30< 20<",
     "7 nicht gefunden. 3 Vergleiche.", std::nullopt},
    {"SearchMissingOnTheRight", kFive, TCommand::Search, "99", "50> 70>",
     "99 nicht gefunden. 2 Vergleiche.", std::nullopt},
    {"SearchTheEmptyTree",
     {},
     TCommand::Search,
     "1",
     "",
     "1 nicht gefunden. 0 Vergleiche.",
     std::nullopt},
    {"DeleteALeaf", kFive, TCommand::Delete, "20", "50< 30< 20=", "20 gelöscht. 3 Vergleiche.",
     "30"},
    {"DeleteWithOnlyALeftChild",
     {"50", "30", "20"},
     TCommand::Delete,
     "30",
     "50< 30=",
     "30 gelöscht; 20 rückt an seine Stelle. 2 Vergleiche.",
     "20"},
    {"DeleteWithOnlyARightChild",
     {"50", "30", "40"},
     TCommand::Delete,
     "30",
     "50< 30=",
     "30 gelöscht; 40 rückt an seine Stelle. 2 Vergleiche.",
     "40"},
    {"DeleteWithTwoChildren", kFive, TCommand::Delete, "30",
     "50< 30=", "30 gelöscht; 20 rückt an seine Stelle. 2 Vergleiche.", "20"},
    {"DeleteTheRoot", kSeven, TCommand::Delete, "50",
     "50=", "50 gelöscht; 40 rückt an seine Stelle. 1 Vergleich.", "40"},
    {"DeleteTheOnlyKey",
     {"50"},
     TCommand::Delete,
     "50",
     "50=",
     "50 gelöscht. 1 Vergleich.",
     std::nullopt},
    {"DeleteMissingOnTheLeft", kFive, TCommand::Delete, "25", "50< 30< 20>",
     "25 nicht im Baum: nichts gelöscht. 3 Vergleiche.", std::nullopt},
    {"TextKeysInTheirOrder",
     {"'a", "'Z", "'\xE4"},
     TCommand::Insert,
     "'b",
     "a> ä<",
     "b eingefügt: Ebene 3, linkes Kind von ä. 2 Vergleiche.",
     "b"},
    {"MixedKindsAfterASwitch",
     {"5", "3", "'5"},
     TCommand::Search,
     "'5",
     "5> 5=",
     "5 gefunden: Ebene 2. 2 Vergleiche.",
     "5"},
    {"TheEmptyTextNamedInWords",
     {"'x"},
     TCommand::Insert,
     "'",
     "x<",
     "(leerer Text) eingefügt: Ebene 2, linkes Kind von x. 1 Vergleich.",
     ""},
    {"AChildOfTheEmptyText",
     {"'"},
     TCommand::Insert,
     "'a",
     ">",
     "a eingefügt: Ebene 2, rechtes Kind von (leerer Text). 1 Vergleich.",
     "a"},
    {"AnIntegerBeforeEveryText",
     {"'m", "'a"},
     TCommand::Insert,
     "5",
     "m< a<",
     "5 eingefügt: Ebene 3, linkes Kind von a. 2 Vergleiche.",
     "5"},
};

class Course : public testing::TestWithParam<CourseCase> {};

// The test never carries out the command: path, outcome and the key to focus are all read from the
// course worked out on the tree as it stood before.
TEST_P(Course, ComparesLikeTheTreeAndSaysTheOutcome) {
  const CourseCase& c = GetParam();
  TOrderedTree tree;
  for (const std::string& key : c.tree)
    tree.Insert(KeyFrom(key));
  const std::unique_ptr<TItem> key = KeyFrom(c.key);
  const TCourse course = WorkOutCourse(c.command, tree.GetRoot(), *key);
  EXPECT_EQ(Path(course), Win1252(c.path));
  // Ties the flag to the last comparison, since a descent ends where it finds the key. The empty
  // check has to come first: back() on an empty vector, as after a search in the empty tree, is
  // undefined.
  EXPECT_EQ(course.found,
            !course.comparisons.empty() && course.comparisons.back().step == TDescentStep::Found);
  EXPECT_EQ(Outcome(course), c.outcome);
  const std::optional<TCourseKey> after = KeyAfter(course);
  EXPECT_EQ(after ? std::optional(after->Text()) : std::nullopt, c.focusAfter);
}

// CaseName turns `name` into part of the test's name, so names must be unique in the table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, Course, testing::ValuesIn(kCourses), test_support::CaseName());

// A delete with two children walks to the key that moves up, by either rule: right from the left
// child to the greatest key, or left from the right child to the smallest; the tree it leaves
// has that key in the deleted key's place, and the outcome names it.
TEST(CourseOfDelete, NamesItsCaseAndTheWalkToTheKeyThatMovesUp) {
  struct TRuleCase {
    TDeleteRule rule;
    std::vector<std::string> walk;
    const char* outcome;
  };
  for (const TRuleCase& c : {TRuleCase{TDeleteRule::Predecessor,
                                       {"30", "40", "45"},
                                       "50 gelöscht; 45 rückt an seine Stelle. 1 Vergleich."},
                             TRuleCase{TDeleteRule::Successor,
                                       {"70", "60", "55"},
                                       "50 gelöscht; 55 rückt an seine Stelle. 1 Vergleich."}}) {
    TOrderedTree tree;
    // Shape 50(30(20,40(35,45(42,-))),70(60(55(-,57),-),80)). The walk 30, 40, 45 stops because 45
    // has no right child, and 70, 60, 55 because 55 has no left one. 45 and 55 still have a child
    // each, 42 and 57, which must not appear in the walk.
    InsertAll(tree, {50, 30, 70, 20, 40, 35, 45, 42, 60, 80, 55, 57});
    // The key is a temporary that ends with this statement while the course is read further down,
    // so the course must not hold on to it.
    const TCourse course =
        WorkOutCourse(TCommand::Delete, tree.GetRoot(), TIntegerObjekt(50), c.rule);
    ASSERT_EQ(course.deleteCase, TDeleteCase::TwoChildren);
    std::vector<std::string> walk;
    for (const TCourseKey& key : course.walkToReplacement)
      walk.push_back(key.Text());
    EXPECT_EQ(walk, c.walk);
    EXPECT_EQ(Outcome(course), c.outcome);
    // Only now is 50 really deleted, by the same rule, so that the new root can be held against
    // the replacement the course foretold. The course is asked once more afterwards and must still
    // answer although the tree has changed.
    tree.DeleteNoting(TIntegerObjekt(50), c.rule);
    EXPECT_EQ(KeyText(TBinTree::GetItem(tree.GetRoot())), course.replacement->Text());
    EXPECT_EQ(KeyAfter(course)->Text(), course.replacement->Text());
  }
  TOrderedTree tree;
  InsertAll(tree, {50, 30, 70, 20, 40, 35, 45, 42});
  tree.Delete(TIntegerObjekt(50));

  EXPECT_EQ(WorkOutCourse(TCommand::Delete, tree.GetRoot(), TIntegerObjekt(20)).deleteCase,
            TDeleteCase::Leaf);
  // `deleteCase` is optional: this checks that a search leaves it without a value, not which case
  // it holds.
  EXPECT_FALSE(WorkOutCourse(TCommand::Search, tree.GetRoot(), TIntegerObjekt(20)).deleteCase);
}

TEST(CourseSteps, SayEachComparison) {
  TOrderedTree tree;
  InsertAll(tree, {50, 30, 70, 20, 40});
  const TCourse course = WorkOutCourse(TCommand::Insert, tree.GetRoot(), TIntegerObjekt(35));
  // The index counts from 0, the text from 1. The way to 35 is 50, 30, 40, so steps 0 to 2 exist,
  // and 3, one past the last, must give an empty text.
  EXPECT_EQ(StepText(course, 0), "Schritt 1 von 3: 35 ist kleiner als 50, weiter links");
  EXPECT_EQ(StepText(course, 1), "Schritt 2 von 3: 35 ist größer als 30, weiter rechts");
  EXPECT_EQ(StepText(course, 3), "");
  const TCourse found = WorkOutCourse(TCommand::Search, tree.GetRoot(), TIntegerObjekt(50));
  EXPECT_EQ(StepText(found, 0), "Schritt 1 von 1: 50 ist gleich 50, gefunden");
}

// 10,000 levels are read in a loop: the last key is found with as many comparisons.
TEST(CourseAtScale, WalksAChainOfTenThousandKeys) {
  const std::unique_ptr<TBinTree> chain = Chain(10000);
  const TCourse course = WorkOutCourse(TCommand::Delete, chain.get(), TIntegerObjekt(10000));
  EXPECT_EQ(course.Comparisons(), 10000);
  EXPECT_EQ(Outcome(course), "10000 gelöscht. 10000 Vergleiche.");
  EXPECT_EQ(KeyAfter(course)->Text(), "9999");
}

// An insert that would hang a key deeper than a tree file can hold again is refused; one level
// less, a key already there and every other command are not.
TEST(CourseAtScale, AnInsertBelowTheDeepestLevelIsRefused) {
  const std::unique_ptr<TBinTree> chain = Chain(10000);
  struct Case {
    TCommand command;
    std::int32_t key;
    std::string refusal;
  };
  // What counts is the level of the new key, not the height of the tree: 10001 would pass every
  // key to the right and land on level 10001, while 0 becomes the left child of 1 on level 2.
  // 10000 is already stored and adds nothing, and a search or a delete adds no level, so these
  // give an empty refusal.
  const Case cases[] = {
      {TCommand::Insert, 10001,
       "Nichts eingefügt: der Baum hätte 10001 Ebenen; gezeichnet werden höchstens 10000."},
      {TCommand::Insert, 0, ""},
      {TCommand::Insert, 10000, ""},
      {TCommand::Search, 10001, ""},
      {TCommand::Delete, 10001, ""},
  };
  for (const Case& c : cases) {
    const TCourse course = WorkOutCourse(c.command, chain.get(), TIntegerObjekt(c.key));
    EXPECT_EQ(InsertRefusal(course), c.refusal) << c.key;
  }
}

}  // namespace
