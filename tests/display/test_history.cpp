// The tree's history without Qt: steps taken back and made again exactly, each named, with the
// key the focus goes to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "U_Baumausgabe.h"
#include "U_History.h"
#include "U_Language.h"
#include "core/TreeTestSupport.h"

namespace {

std::string FocusText(const THistoryMove& move) {
  return move.focus ? move.focus->Text() : "(none)";
}

// 50 ( 30 ( 20, 40 ), 70 ): a delete of 50 has two children to choose from.
TTreeHistory LessonHistory() {
  TTreeHistory history;
  for (std::int32_t key : {50, 30, 70, 20, 40})
    EXPECT_TRUE(history.Insert(Int(key)));
  return history;
}

TEST(History, StepsGoBackAndComeAgainExactlyWithTheirNamesAndFocus) {
  TTreeHistory history = LessonHistory();
  ASSERT_TRUE(history.Delete(*Int(50), TDeleteRule::Predecessor));
  EXPECT_EQ(Shape(history.Tree().GetRoot()), "40(30(20,-),70)");
  EXPECT_EQ(history.UndoName(), "Löschen von 50");

  std::optional<THistoryMove> move = history.Undo();
  ASSERT_TRUE(move);
  EXPECT_EQ(move->name, "Löschen von 50");
  EXPECT_EQ(FocusText(*move), "50");  // the key is back
  EXPECT_EQ(Shape(history.Tree().GetRoot()), "50(30(20,40),70)");
  EXPECT_EQ(history.RedoName(), "Löschen von 50");

  move = history.Redo();
  ASSERT_TRUE(move);
  EXPECT_EQ(FocusText(*move), "40");  // the key that took its place, by the step's own rule
  EXPECT_EQ(Shape(history.Tree().GetRoot()), "40(30(20,-),70)");

  // Back to the start, step by step, then nothing left.
  for (const char* focus : {"50", "30", "30", "50", "50", "(none)"}) {
    move = history.Undo();
    ASSERT_TRUE(move);
    EXPECT_EQ(FocusText(*move), focus) << move->name;  // an insert taken back: its parent
  }
  EXPECT_EQ(history.Tree().GetRoot(), nullptr);
  EXPECT_FALSE(history.Undo());
  EXPECT_EQ(history.UndoName(), "");
  EXPECT_EQ(history.RedoName(), "Einfügen von 50");
}

TEST(History, AChangeOfNothingKeepsWhatCouldBeRedoneAndANewOneDropsIt) {
  TTreeHistory history = LessonHistory();
  ASSERT_TRUE(history.Undo());  // 40 out
  EXPECT_FALSE(history.Insert(Int(30)));
  EXPECT_FALSE(history.Delete(*Int(99)));
  EXPECT_FALSE(history.InsertMany({}));
  EXPECT_TRUE(history.CanRedo());
  EXPECT_EQ(history.Steps(), 5u);
  ASSERT_TRUE(history.Insert(Int(45)));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Steps(), 5u);
  EXPECT_EQ(Shape(history.Tree().GetRoot()), "50(30(20,45),70)");
}

TEST(History, ManyKeysAndAWholeTreeAreOneStepEach) {
  TTreeHistory history = LessonHistory();
  std::vector<std::unique_ptr<TItem>> keys;
  for (std::int32_t key : {10, 30, 60})
    keys.push_back(Int(key));
  ASSERT_TRUE(history.InsertMany(std::move(keys)));
  EXPECT_EQ(history.UndoName(), "2 Schlüssel einfügen");  // 30 was there
  auto other = std::make_unique<TOrderedTree>();
  InsertAll(*other, {1, 2});
  history.Replace(std::move(other), "Öffnen von baum.txt", TKeyKind::Integer, TKeyKind::String);
  EXPECT_EQ(Shape(history.Tree().GetRoot()), "1(-,2)");

  std::optional<THistoryMove> move = history.Undo();
  EXPECT_EQ(move->name, "Öffnen von baum.txt");
  EXPECT_EQ(move->kind, TKeyKind::Integer);
  EXPECT_EQ(FocusText(*move), "(none)");
  move = history.Undo();
  EXPECT_EQ(Shape(history.Tree().GetRoot()), "50(30(20,40),70)");
  move = history.Redo();
  EXPECT_EQ(FocusText(*move), "60");  // the last key inserted
  move = history.Redo();
  EXPECT_EQ(move->kind, TKeyKind::String);
  EXPECT_EQ(Shape(history.Tree().GetRoot()), "1(-,2)");

  SetLanguage(TLanguage::English);
  EXPECT_EQ(history.UndoName(), "Öffnen von baum.txt");  // named once, when it was made
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(history.UndoName(), "Inserting 2 keys");
  SetLanguage(TLanguage::German);
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(Shape(history.Tree().GetRoot()), "50(30(20(10,-),40),70(60,-))");
}

}  // namespace
