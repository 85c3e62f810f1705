// Edits of the tree taken back and made again: exactly the shape before and after, checked
// against a model history of whole states.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "EditModel.h"
#include "TreeTestSupport.h"

namespace {

// A shape writes a key as key(left,right), with "-" for a missing child or an empty tree, and a
// leaf without brackets. So 50(30,70) is a root with two leaves. The order of the inserts matters,
// because it alone fixes the shape the delete starts from.
struct DeleteCase {
  const char* name;
  std::vector<std::int32_t> inserts;
  std::int32_t deleted;
  TDeleteCase deleteCase;
  std::string after;  // the shape after the delete
  // Rows that leave this out delete by the predecessor rule, so the successor rows are the ones
  // that name it.
  TDeleteRule rule = TDeleteRule::Predecessor;
};

// googletest finds this by argument-dependent lookup and shows the row's name in a failure
// message.
void PrintTo(const DeleteCase& c, std::ostream* out) {
  *out << c.name;
}

class UndoDelete : public testing::TestWithParam<DeleteCase> {};

// The shape is compared after every move, and the second Undo checks that an edit that was redone
// can be taken back again from the state Redo left. The edit holds the history here, while the
// tree is passed in each time.
TEST_P(UndoDelete, GivesBackTheShapeAndRedoTakesItAgain) {
  const DeleteCase& c = GetParam();
  TOrderedTree tree;
  InsertAll(tree, c.inserts);
  const std::string before = Shape(tree.GetRoot());

  const std::optional<TDeleteEdit> edit = TDeleteEdit::Do(tree, *Int(c.deleted), c.rule);
  // A fatal check, since the lines below dereference the optional.
  ASSERT_TRUE(edit.has_value());
  EXPECT_EQ(edit->Removal().deleteCase, c.deleteCase);
  EXPECT_EQ(Shape(tree.GetRoot()), c.after);
  edit->Undo(tree);
  EXPECT_EQ(Shape(tree.GetRoot()), before);
  edit->Redo(tree);
  EXPECT_EQ(Shape(tree.GetRoot()), c.after);
  edit->Undo(tree);
  EXPECT_EQ(Shape(tree.GetRoot()), before);
}

// SuccessorDeepSmallest traced: 50 goes, and the smallest key on its right is 55, reached by 70,
// 60, 55. Its right subtree 57(56,58) becomes the left child of 60, and 55 becomes the root, which
// gives 55(30,70(60(57(56,58),-),80)). OnlyRoot ends in the empty tree, written "-".
INSTANTIATE_TEST_SUITE_P(
    Cases, UndoDelete,
    testing::Values(
        DeleteCase{"Leaf", {50, 30, 70, 20}, 20, TDeleteCase::Leaf, "50(30,70)"},
        DeleteCase{"OnlyRoot", {50}, 50, TDeleteCase::Leaf, "-"},
        DeleteCase{"OnlyLeftChild",
                   {50, 30, 70, 20, 10, 25},
                   30,
                   TDeleteCase::OnlyLeftChild,
                   "50(20(10,25),70)"},
        DeleteCase{"OnlyRightChild",
                   {50, 30, 70, 40, 35, 45},
                   30,
                   TDeleteCase::OnlyRightChild,
                   "50(40(35,45),70)"},
        DeleteCase{"RootWithOneChild", {50, 70, 60}, 50, TDeleteCase::OnlyRightChild, "70(60,-)"},
        DeleteCase{"TwoChildrenLeftChildIsGreatest",
                   {50, 30, 70, 20, 10},
                   50,
                   TDeleteCase::TwoChildren,
                   "30(20(10,-),70)"},
        // The greatest key on the left has a left subtree of its own, which takes its place.
        DeleteCase{"TwoChildrenDeepGreatest",
                   {50, 30, 70, 20, 40, 45, 42, 41, 43},
                   50,
                   TDeleteCase::TwoChildren,
                   "45(30(20,40(-,42(41,43))),70)"},
        DeleteCase{"TwoChildrenBelowTheRoot",
                   {50, 30, 70, 60, 80, 55, 65, 63},
                   70,
                   TDeleteCase::TwoChildren,
                   "50(30,65(60(55,63),80))"},
        // The other textbooks' rule: the smallest key on the right moves up.
        DeleteCase{"SuccessorRightChildIsSmallest",
                   {50, 30, 70, 80},
                   50,
                   TDeleteCase::TwoChildren,
                   "70(30,80)",
                   TDeleteRule::Successor},
        DeleteCase{"SuccessorDeepSmallest",
                   {50, 30, 70, 60, 80, 55, 57, 56, 58},
                   50,
                   TDeleteCase::TwoChildren,
                   "55(30,70(60(57(56,58),-),80))",
                   TDeleteRule::Successor},
        DeleteCase{"SuccessorBelowTheRoot",
                   {50, 30, 70, 60, 80, 75, 77},
                   70,
                   TDeleteCase::TwoChildren,
                   "50(30,75(60,80(77,-)))",
                   TDeleteRule::Successor},
        DeleteCase{"SuccessorOneChildAsBefore",
                   {50, 30, 70, 40, 35, 45},
                   30,
                   TDeleteCase::OnlyRightChild,
                   "50(40(35,45),70)",
                   TDeleteRule::Successor}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

// Shows why Undo must restore links and not just insert the key again. Deleting 30 lifts 20, which
// keeps 40 on its right. A new 30 then goes left at 50, right at 20 and left at 40, so it ends as
// a leaf one level below 40.
TEST(UndoDelete, RestoresWhatInsertingAgainCannot) {
  TOrderedTree tree;
  InsertAll(tree, {50, 30, 70, 20, 40});
  std::optional<TDeleteEdit> edit = TDeleteEdit::Do(tree, *Int(30));
  ASSERT_TRUE(edit);
  // Inserting 30 again puts it below 40, where 20 moved up: not the tree before.
  TOrderedTree again;
  InsertAll(again, {50, 30, 70, 20, 40});
  again.Delete(*Int(30));
  again.Insert(Int(30));
  EXPECT_EQ(Shape(again.GetRoot()), "50(20(-,40(30,-)),70)");
  edit->Undo(tree);
  EXPECT_EQ(Shape(tree.GetRoot()), "50(30(20,40),70)");
}

// An edit that would change nothing yields a result that tests false, so there is nothing to put
// in a history. The three ways are inserting a duplicate, deleting a missing key and inserting a
// batch whose keys are all present.
TEST(TreeEdits, ChangeNothingAndAreNoEdit) {
  TOrderedTree tree;
  InsertAll(tree, {50, 30});
  EXPECT_FALSE(TInsertEdit::Do(tree, Int(30)));
  EXPECT_FALSE(TDeleteEdit::Do(tree, *Int(99)));
  std::vector<std::unique_ptr<TItem>> present;
  present.push_back(Int(50));
  present.push_back(Int(30));
  EXPECT_FALSE(TInsertManyEdit::Do(tree, std::move(present)));
  EXPECT_EQ(Shape(tree.GetRoot()), "50(30,-)");
}

// The integer 5 and the text "5" are two keys, and the integer sorts first, so the text, shown as
// '5, becomes its right child. The first Undo brings back the deleted 5, the next two take out 3
// and then the text. The three Redo calls repeat those steps in their original order.
TEST(TreeEdits, KeepTheKindOfEveryKey) {
  TEditRun run;
  run.Insert(std::int32_t{5});
  run.Insert(std::string("5"));
  run.Insert(std::int32_t{3});
  run.Delete(std::int32_t{5});
  EXPECT_EQ(run.Shape(), "3(-,'5)");
  run.Undo();
  EXPECT_EQ(run.Shape(), "5(3,'5)");
  run.Undo();
  run.Undo();
  EXPECT_EQ(run.Shape(), "5");
  run.Redo();
  run.Redo();
  run.Redo();
  EXPECT_EQ(run.Shape(), "3(-,'5)");
}

// Random sequences of every edit, undo and redo, both kinds of key, a new edit after an undo
// dropping the rest; after every step the tree has exactly the model's shape.
TEST(TreeEdits, AgreeWithTheModelThroughUndoAndRedo) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    std::mt19937 random(seed);
    const auto below = [&random](std::uint32_t n) { return random() % n; };
    // One key in four is a text from a to f, the rest are integers from -10 to 29. With just 46
    // possible keys, duplicates and deletes that hit are frequent. The cast comes before the
    // subtraction, so that small draws become negative and do not wrap around as unsigned values.
    const auto key = [&]() -> TModelKey {
      if (below(4) == 0) return std::string(1, static_cast<char>('a' + below(6)));
      return static_cast<std::int32_t>(below(40)) - 10;
    };
    TEditRun run;
    for (int step = 0; step < 120; ++step) {
      switch (below(10)) {
        case 0:
        case 1:
        case 2:
          run.Insert(key());
          break;
        case 3:
        case 4:
          // Both rules in one history: redo deletes by the rule the delete was made with.
          run.Delete(key(), below(2) == 0 ? TDeleteRule::Predecessor : TDeleteRule::Successor);
          break;
        case 5: {
          // The batch has 0 to 5 keys, so it can be empty, and it can hold the same key twice.
          std::vector<TModelKey> keys(below(6));
          for (TModelKey& k : keys)
            k = key();
          if (below(8) == 0) {
            run.Replace(keys);
          } else {
            run.InsertMany(keys);
          }
          break;
        }
        // Undo and Redo are drawn without asking whether there is anything to take back or repeat,
        // so the calls at the ends of the history are exercised too.
        case 6:
        case 7:
          run.Undo();
          break;
        default:
          run.Redo();
          break;
      }
      // The fatal checks stop at the first difference, so the seed and step in the message name
      // the operation that caused it.
      ASSERT_EQ(run.Shape(), run.ModelShape()) << "seed " << seed << ", step " << step;
      ASSERT_TRUE(run.HistoriesAgree()) << "seed " << seed << ", step " << step;
    }
  }
}

}  // namespace
