/*
 * Checks the list's cursor, which can stand before the first cell, on a cell or at the end. The
 * table test runs one operation per row: Prepare brings a new list into the starting state, the
 * operation is applied, and Describe turns cells and cursor into one line to compare with the row.
 * The tests after it cover what a single step cannot show: sequences of calls, null items, who
 * owns the items and the release of a very long list.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "TestSupport.h"
#include "TreeTestSupport.h"

namespace {

using test_support::PrintTo;

// The list holds only pointers to these keys, so all cases can share them, and tests can compare
// items by address.
const TStringObjekt kA("a"), kB("b"), kC("c"), kX("x");

// "[a,b,c] on b": the cells from first to last, then where the cursor stands. Reading the cells
// moves the cursor, so the position is taken first.
std::string Describe(TLinList& list) {
  std::string position;
  if (list.IsBeforeFirst()) {
    position = "before";
  } else if (list.IsAtEnd()) {
    position = "end";
  } else {
    position = "on " + KeyText(list.GetItem());
  }
  if (list.IsBeforeFirst() || list.IsAtEnd()) {
    // Off the cells there is no item to give. Null alone does not prove that, since a cell may
    // hold null itself.
    EXPECT_EQ(list.GetItem(), nullptr);
  }
  // The two positions differ even in an empty list: a new one stands before the first cell, and
  // First moves it to the end.
  EXPECT_FALSE(list.IsBeforeFirst() && list.IsAtEnd());

  std::string cells;
  for (const TItem* item : ReadAll(list))
    cells += (cells.empty() ? "" : ",") + KeyText(item);
  // This works only while the items have a text. A single cell holding null would add nothing to
  // cells, although the list is not empty.
  EXPECT_EQ(list.IsEmpty(), cells.empty());
  return "[" + cells + "] " + position;
}

enum class Start { EmptyBefore, EmptyEnd, Before, OnA, OnB, OnC, End, OnlyCell };

// Builds a, b, c the way the tree builds its listing, then puts the cursor where asked.
void Prepare(TLinList& list, Start start) {
  if (start == Start::EmptyBefore) return;
  if (start == Start::EmptyEnd) {
    list.First();
    return;
  }
  if (start == Start::OnlyCell) {
    list.Insert(&kA);
    list.Next();
    return;
  }
  // Insert puts the cell behind the cursor and leaves the cursor where it is, so Next has to
  // follow to step onto the new cell. Without it each key would land in front of the one before,
  // giving c, b, a.
  for (const TItem* item : {&kA, &kB, &kC}) {
    list.Insert(item);
    list.Next();
  }
  switch (start) {
    case Start::Before:
      list.First();
      // One step back from the first cell leaves the cells; a further one would change nothing.
      list.Previous();
      break;
    case Start::OnA:
      list.First();
      break;
    case Start::OnB:
      list.First();
      list.Next();
      break;
    case Start::End:
      list.Next();
      break;
    default:  // the build leaves the cursor on c
      break;
  }
}

enum class Op { First, Next, Previous, InsertX, Delete };

struct CursorCase {
  const char* name;
  Start start;
  Op op;
  const char* expected;
};

class Cursor : public testing::TestWithParam<CursorCase> {};

TEST_P(Cursor, MovesAsTheTableSays) {
  const CursorCase& c = GetParam();
  TLinList list;
  Prepare(list, c.start);
  switch (c.op) {
    case Op::First:
      list.First();
      break;
    case Op::Next:
      list.Next();
      break;
    case Op::Previous:
      list.Previous();
      break;
    case Op::InsertX:
      list.Insert(&kX);
      break;
    case Op::Delete:
      list.Delete();
      break;
  }
  EXPECT_EQ(Describe(list), c.expected);
}

// Insert never moves the cursor and stores nothing at the end, where no place follows. Delete
// takes the cell under the cursor and moves on to the next one, or to the end if there is none:
// from b in a, b, c it leaves "[a,c] on c". Where the cursor is on no cell, Delete does nothing.
const CursorCase kCursorCases[] = {
    {"FirstOnEmptyGoesToEnd", Start::EmptyBefore, Op::First, "[] end"},
    {"FirstOnEmptyAtEndStays", Start::EmptyEnd, Op::First, "[] end"},
    {"FirstFromBefore", Start::Before, Op::First, "[a,b,c] on a"},
    {"FirstFromMiddle", Start::OnB, Op::First, "[a,b,c] on a"},
    {"FirstFromEnd", Start::End, Op::First, "[a,b,c] on a"},
    {"NextOnEmptyGoesToEnd", Start::EmptyBefore, Op::Next, "[] end"},
    {"NextAtEmptyEndStays", Start::EmptyEnd, Op::Next, "[] end"},
    {"NextFromBefore", Start::Before, Op::Next, "[a,b,c] on a"},
    {"NextFromMiddle", Start::OnB, Op::Next, "[a,b,c] on c"},
    {"NextFromLast", Start::OnC, Op::Next, "[a,b,c] end"},
    {"NextAtEndStays", Start::End, Op::Next, "[a,b,c] end"},
    {"PreviousBeforeFirstOnEmptyStays", Start::EmptyBefore, Op::Previous, "[] before"},
    {"PreviousFromEmptyEnd", Start::EmptyEnd, Op::Previous, "[] before"},
    {"PreviousBeforeFirstStays", Start::Before, Op::Previous, "[a,b,c] before"},
    {"PreviousFromFirst", Start::OnA, Op::Previous, "[a,b,c] before"},
    {"PreviousFromMiddle", Start::OnB, Op::Previous, "[a,b,c] on a"},
    {"PreviousFromEndLandsOnLast", Start::End, Op::Previous, "[a,b,c] on c"},
    {"InsertIntoEmpty", Start::EmptyBefore, Op::InsertX, "[x] before"},
    {"InsertAtEmptyEndStoresNothing", Start::EmptyEnd, Op::InsertX, "[] end"},
    {"InsertBeforeFirstBecomesFirst", Start::Before, Op::InsertX, "[x,a,b,c] before"},
    {"InsertOnCellGoesBehindIt", Start::OnB, Op::InsertX, "[a,b,x,c] on b"},
    {"InsertOnLastAppends", Start::OnC, Op::InsertX, "[a,b,c,x] on c"},
    {"InsertAtEndStoresNothing", Start::End, Op::InsertX, "[a,b,c] end"},
    {"DeleteOnEmptyStays", Start::EmptyBefore, Op::Delete, "[] before"},
    {"DeleteAtEmptyEndStays", Start::EmptyEnd, Op::Delete, "[] end"},
    {"DeleteBeforeFirstStays", Start::Before, Op::Delete, "[a,b,c] before"},
    {"DeleteFirst", Start::OnA, Op::Delete, "[b,c] on b"},
    {"DeleteMiddle", Start::OnB, Op::Delete, "[a,c] on c"},
    {"DeleteLast", Start::OnC, Op::Delete, "[a,b] end"},
    {"DeleteAtEndStays", Start::End, Op::Delete, "[a,b,c] end"},
    {"DeleteOnlyCell", Start::OnlyCell, Op::Delete, "[] end"},
};

INSTANTIATE_TEST_SUITE_P(LinList, Cursor, testing::ValuesIn(kCursorCases),
                         test_support::CaseName());

TEST(LinList, NewListStandsBeforeFirst) {
  TLinList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_TRUE(list.IsBeforeFirst());
  EXPECT_FALSE(list.IsAtEnd());
  EXPECT_EQ(list.GetItem(), nullptr);
}

TEST(LinList, SequencesFromEndBackToStart) {
  TLinList list;
  list.First();
  list.Insert(&kA);  // at the end: not stored
  EXPECT_TRUE(list.IsEmpty());
  // Stepping back from the end of an empty list reaches the position before the first cell, where
  // Insert stores again.
  list.Previous();
  list.Insert(&kA);
  EXPECT_EQ(Describe(list), "[a] before");

  TLinList several;
  Prepare(several, Start::OnC);
  // Removes c and leaves the cursor at the end, so the step back must find b as the new last cell.
  several.Delete();
  several.Previous();
  EXPECT_EQ(Describe(several), "[a,b] on b");  // the former last-but-one cell
}

TEST(LinList, InsertOnCellKeepsTheCursorItem) {
  TLinList list;
  Prepare(list, Start::OnA);
  list.Insert(&kX);
  EXPECT_EQ(list.GetItem(), &kA);
  list.Next();
  EXPECT_EQ(list.GetItem(), &kX);
}

TEST(LinList, StoresNullLikeAnyOtherItem) {
  TLinList list;
  list.Insert(nullptr);
  list.Next();
  EXPECT_FALSE(list.IsEmpty());
  EXPECT_FALSE(list.IsAtEnd());
  // Same answer as off the cells, so only IsAtEnd and IsBeforeFirst tell a stored null from no
  // cell. A loop that stopped at a null item would end too early here.
  EXPECT_EQ(list.GetItem(), nullptr);
}

TEST(LinList, NeverReleasesItsItems) {
  // Declared outside the block because the keys' destructors still count into it when the block
  // ends.
  int released = 0;
  {
    TCountedInteger one(1, released), two(2, released);
    {
      TLinList list;
      list.Insert(&one);
      list.Next();
      list.Insert(&two);
      list.First();
      // Drops the cell of the first key only; the key itself stays alive, as its value is read
      // again below.
      list.Delete();
      EXPECT_EQ(list.GetItem(), &two);
    }
    EXPECT_EQ(released, 0);
    EXPECT_EQ(one.GetValue(), 1);
  }
  EXPECT_EQ(released, 2);
}

// A release that called itself for each cell would need a million nested calls and could exhaust
// the stack. The release happens as the list leaves scope, so the test passes by getting past its
// last line.
TEST(LinList, LongListIsDestroyedWithoutRecursion) {
  TLinList list;
  for (int i = 0; i < 1000000; ++i) {
    list.Insert(&kA);
    list.Next();
  }
  EXPECT_EQ(ReadAll(list).size(), 1000000u);
}

}  // namespace
