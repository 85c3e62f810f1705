/*
 * Checks the search tree through its public calls and through the exact shape of its nodes. Most
 * tests fill a tree, make one change and compare the result of Shape, which shows every link, so a
 * tree that is merely still sorted does not pass. Counting keys show how many keys were let go,
 * and logging keys show which questions a descent asks and in what order. The tests rely on the
 * tree not balancing itself: the order of the inserts alone fixes the starting shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "TreeTestSupport.h"

namespace {

using test_support::PrintTo;

// T: 50 at the root, 30 and 70 below it, 20, 40, 60 and 80 the leaves.
class OrderedTreeT : public testing::Test {
 protected:
  void SetUp() override {
    for (int value : {50, 30, 70, 20, 40, 60, 80}) {
      tree.Insert(std::make_unique<TCountedInteger>(value, released));
    }
    // A failed ASSERT here makes gtest skip the test body, so no test runs on a tree of another
    // shape.
    ASSERT_EQ(Shape(tree.GetRoot()), "50(30(20,40),70(60,80))");
  }

  // Finds a node by its own walk instead of through Search, so the checks of Search do not rest on
  // Search. It returns null if the value is absent. The cast demands that the tree holds integer
  // keys only.
  const TBinTree* NodeOf(int value) const {
    const TBinTree* node = tree.GetRoot();
    while (node) {
      const int stored = static_cast<const TIntegerObjekt*>(TBinTree::GetItem(node))->GetValue();
      if (stored == value) return node;
      node = stored > value ? TBinTree::GetLeft(node) : TBinTree::GetRight(node);
    }
    return nullptr;
  }

  // Must stay above tree: members are destroyed in reverse order, and the keys still count into
  // released while the tree goes.
  int released = 0;
  TOrderedTree tree;
};

TEST(OrderedTree, EmptyHolder) {
  TOrderedTree tree;
  EXPECT_EQ(tree.GetRoot(), nullptr);
  EXPECT_EQ(tree.Search(TIntegerObjekt(1)), nullptr);
  // An empty tree gives no list at all instead of an empty one, so a caller has to test for null
  // before reading.
  EXPECT_EQ(tree.SortedList(), nullptr);
  tree.Delete(TIntegerObjekt(1));
  EXPECT_EQ(tree.GetRoot(), nullptr);
}

TEST(OrderedTree, FirstInsertMakesALeafRoot) {
  TOrderedTree tree;
  auto key = Int(5);
  const TItem* stored = key.get();
  tree.Insert(std::move(key));
  ASSERT_NE(tree.GetRoot(), nullptr);
  EXPECT_EQ(TBinTree::GetItem(tree.GetRoot()), stored);
  EXPECT_EQ(TBinTree::GetLeft(tree.GetRoot()), nullptr);
  EXPECT_EQ(TBinTree::GetRight(tree.GetRoot()), nullptr);
}

TEST_F(OrderedTreeT, SortedListIsAscendingWithTheCursorOnTheLast) {
  std::unique_ptr<TLinList> list = tree.SortedList();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->IsBeforeFirst());
  EXPECT_FALSE(list->IsAtEnd());
  // The cursor is left on the last key, so a reader has to call First before it walks the listing,
  // as ReadAll does.
  EXPECT_EQ(list->GetItem(), TBinTree::GetItem(NodeOf(80)));
  std::string text;
  for (const TItem* item : ReadAll(*list))
    text += KeyText(item) + " ";
  EXPECT_EQ(text, "20 30 40 50 60 70 80 ");
  // The listing refers to the stored keys themselves.
  list->First();
  EXPECT_EQ(list->GetItem(), TBinTree::GetItem(NodeOf(20)));
}

TEST_F(OrderedTreeT, DuplicateInsertChangesNothingAndReleasesTheNewKey) {
  const TBinTree* before = NodeOf(40);
  tree.Insert(std::make_unique<TCountedInteger>(40, released));
  // The tree takes ownership of the key even when it has no use for it, so the duplicate is
  // already gone when Insert returns.
  EXPECT_EQ(released, 1);
  EXPECT_EQ(Shape(tree.GetRoot()), "50(30(20,40),70(60,80))");
  EXPECT_EQ(NodeOf(40), before);
}

TEST_F(OrderedTreeT, SearchReturnsTheStoredKeyNeverTheProbe) {
  const TObject* stored = TBinTree::GetItem(NodeOf(40));
  const TItem* found = nullptr;
  {
    TIntegerObjekt probe(40);
    found = tree.Search(probe);
    // Compared while the probe still exists; after the block its address would mean nothing.
    EXPECT_NE(found, &probe);
  }
  EXPECT_EQ(found, stored);
  EXPECT_EQ(tree.Search(TIntegerObjekt(45)), nullptr);
  // Texts come after all integers, so the text "40" does not match the integer 40.
  EXPECT_EQ(tree.Search(TStringObjekt("40")), nullptr);
}

struct DeleteCase {
  const char* name;
  std::vector<int> inserts;
  int deleted;
  const char* shape;
};

class Deletion : public testing::TestWithParam<DeleteCase> {};

TEST_P(Deletion, LeavesExactlyThisShapeAndReleasesOneKey) {
  const DeleteCase& c = GetParam();
  int released = 0;
  TOrderedTree tree;
  for (int value : c.inserts)
    tree.Insert(std::make_unique<TCountedInteger>(value, released));
  tree.Delete(TIntegerObjekt(c.deleted));
  EXPECT_EQ(Shape(tree.GetRoot()), c.shape);
  // The key passed to Delete is a plain integer key and does not count. So released is 1 for a key
  // that was in the tree, and 0 for an absent one such as 45.
  const bool present = std::find(c.inserts.begin(), c.inserts.end(), c.deleted) != c.inserts.end();
  EXPECT_EQ(released, present ? 1 : 0);
}

// Must stand above kDeleteCases, which copies it while the program starts; within one source file
// such objects are set up in the order they are written.
const std::vector<int> kT = {50, 30, 70, 20, 40, 60, 80};

// A node with one child is replaced by that child. With two children, the largest key of the left
// side takes its place, and that key's own left child moves up into the gap. In DeepPredecessor
// the way from 20 through 30 and 40 ends at 45, so 45 becomes the root and 42 goes below 40 in its
// stead.
const DeleteCase kDeleteCases[] = {
    {"RootWithTwoChildren", kT, 50, "40(30(20,-),70(60,80))"},
    {"InnerWithTwoChildren", kT, 30, "50(20(-,40),70(60,80))"},
    {"Leaf", kT, 20, "50(30(-,40),70(60,80))"},
    {"RightInnerNode", kT, 70, "50(30(20,40),60(-,80))"},
    {"PredecessorWithLeftChild", {50, 30, 70, 20, 40, 35}, 50, "40(30(20,35),70)"},
    {"RootWithOnlyLeftChild", {10, 5}, 10, "5"},
    {"RootWithOnlyRightChild", {10, 15}, 10, "15"},
    {"OnlyKey", {10}, 10, "-"},
    {"AbsentKey", kT, 45, "50(30(20,40),70(60,80))"},
    {"DeepPredecessor",
     {50, 20, 60, 10, 30, 25, 40, 35, 45, 42},
     50,
     "45(20(10,30(25,40(35,42))),60)"},
};

INSTANTIATE_TEST_SUITE_P(OrderedTree, Deletion, testing::ValuesIn(kDeleteCases),
                         test_support::CaseName());

// Shape shows keys only, so it could not tell a moved node from a key copied into the old one. The
// node addresses can: the node of 40 itself becomes the root and takes over both children of the
// old one.
TEST_F(OrderedTreeT, DeletingTheRootMovesThePredecessorNode) {
  const TBinTree* node40 = NodeOf(40);
  const TBinTree* node30 = NodeOf(30);
  const TBinTree* node70 = NodeOf(70);
  tree.Delete(TIntegerObjekt(50));
  EXPECT_EQ(tree.GetRoot(), node40);
  EXPECT_EQ(TBinTree::GetLeft(node40), node30);
  EXPECT_EQ(TBinTree::GetRight(node40), node70);
  EXPECT_EQ(released, 1);
}

TEST(OrderedTree, AscendingKeysMakeARightChain) {
  TOrderedTree tree;
  InsertAll(tree, {1, 2, 3, 4, 5});
  EXPECT_EQ(Shape(tree.GetRoot()), "1(-,2(-,3(-,4(-,5))))");
}

TEST(OrderedTree, TextKeysTakeTheirOrdinalOrder) {
  TOrderedTree tree;
  tree.Insert(Str("a"));
  tree.Insert(Str("Z"));
  tree.Insert(Str(""));
  // The empty text is a real key and prints as nothing before the comma, while "-" marks a missing
  // child.
  EXPECT_EQ(Shape(tree.GetRoot()), "a(Z(,-),-)");
}

TEST(OrderedTree, BothKindsInOneTreeStaySorted) {
  TOrderedTree tree;
  tree.Insert(Str("m"));
  tree.Insert(Int(5));
  tree.Insert(Str("7"));
  tree.Insert(Int(-3));
  tree.Insert(Int(5));  // a duplicate of its own kind only
  std::string text;
  // The list is a temporary and may be gone before the loop body runs, but the vector points to
  // the keys, which the tree still owns.
  for (const TItem* item : ReadAll(*tree.SortedList()))
    text += KeyText(item) + "|";
  EXPECT_EQ(text, "-3|5|7|m|");
  EXPECT_EQ(tree.Search(TStringObjekt("5")), nullptr);
  tree.Delete(TStringObjekt("5"));
  // The tree holds 7 as a text and 5 as an integer, so neither Delete finds a key of its kind and
  // both leave the shape alone.
  tree.Delete(TIntegerObjekt(7));
  EXPECT_EQ(Shape(tree.GetRoot()), "m(5(-3,7),-)");
}

// An integer key of a class of its own that writes down every comparison it is asked.
class TLoggedInteger final : public TIntegerObjekt {
 public:
  TLoggedInteger(std::int32_t value, std::vector<std::string>& log)
      : TIntegerObjekt(value), FLog(log) {}

  // Equal and Greater write their entry and then answer as the base class does, so logging does
  // not change the path through the tree. Less is not overridden, so a call to it would leave no
  // trace in the log.
  bool Equal(const TItem& other) const override {
    Log("Equal", other);
    return TIntegerObjekt::Equal(other);
  }
  bool Greater(const TItem& other) const override {
    Log("Greater", other);
    return TIntegerObjekt::Greater(other);
  }

 private:
  void Log(const char* question, const TItem& other) const {
    FLog.push_back(KeyText(this) + "." + question + "(" + KeyText(&other) + ")");
  }
  std::vector<std::string>& FLog;
};

// Every descent asks the stored key, Equal first and Greater only when that fails, about the key
// passed in, whatever the keys' class.
TEST(OrderedTree, AsksTheStoredKeyEqualThenGreater) {
  std::vector<std::string> log;
  TOrderedTree tree;
  for (int value : {50, 30, 70})
    tree.Insert(std::make_unique<TLoggedInteger>(value, log));
  // Building the tree has already asked questions, so the log is emptied before each call under
  // test.
  log.clear();
  tree.Insert(std::make_unique<TLoggedInteger>(40, log));
  // 50 is greater than 40, so the way goes left; 30 is neither equal nor greater, so it goes
  // right, where the place is free.
  EXPECT_EQ(log, (std::vector<std::string>{"50.Equal(40)", "50.Greater(40)", "30.Equal(40)",
                                           "30.Greater(40)"}));
  log.clear();
  EXPECT_NE(tree.Search(TIntegerObjekt(40)), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"50.Equal(40)", "50.Greater(40)", "30.Equal(40)",
                                           "30.Greater(40)", "40.Equal(40)"}));
  log.clear();
  tree.Delete(TIntegerObjekt(70));
  // The log ends at the match: taking the node out needs no further comparison.
  EXPECT_EQ(log, (std::vector<std::string>{"50.Equal(70)", "50.Greater(70)", "70.Equal(70)"}));
  log.clear();
  tree.Insert(std::make_unique<TLoggedInteger>(50, log));  // a duplicate, found at the root
  EXPECT_EQ(log, std::vector<std::string>{"50.Equal(50)"});
  EXPECT_EQ(Shape(tree.GetRoot()), "50(30(-,40),-)");
}

TEST(OrderedTree, HolderReleasesEveryNodeAndKey) {
  int released = 0;
  {
    TOrderedTree tree;
    for (int value : {4, 2, 6, 1, 3, 5, 7}) {
      tree.Insert(std::make_unique<TCountedInteger>(value, released));
    }
  }
  EXPECT_EQ(released, 7);
}

// Built by hand: a chain this long would take quadratic time to insert key by key.
TEST(OrderedTree, LongChainsAreReleasedWithoutRecursion) {
  int released = 0;
  constexpr int kLength = 100000;
  auto root = std::make_unique<TMyOrderedTree>(std::make_unique<TCountedInteger>(0, released));
  TBinTree* tip = root.get();
  for (int i = 1; i < kLength; ++i) {
    auto node = std::make_unique<TMyOrderedTree>(std::make_unique<TCountedInteger>(i, released));
    // Read before the move below, since node is null once the link owns it.
    TBinTree* next = node.get();
    // Alternate sides now and then, so the release has to unwind both links.
    if (i % 1000 == 0) {
      // Happens at 1000, 2000 and so on up to 99000, which makes 99 left links in a chain that
      // otherwise runs to the right.
      TBinTree::SetLeft(tip, std::move(node));
    } else {
      TBinTree::SetRight(tip, std::move(node));
    }
    tip = next;
  }
  // Releases the chain here instead of at the end of the test, so that the count can be checked
  // afterwards.
  root.reset();
  EXPECT_EQ(released, kLength);
}

}  // namespace
