/*
 * Draws trees onto a paint box that records its calls, and compares the record with positions
 * worked out by hand. The root stands at half the width, a child is moved sideways by a spread
 * that halves from level to level, and the rows are the height divided by the number of levels,
 * all in whole numbers. LayoutTree is then held against what DrawTree recorded on the same box, so
 * the two must agree key by key. TreeHeight and Power are tested directly at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "RecordingPaintBox.h"
#include "TestSupport.h"
#include "U_Baumausgabe.h"
#include "U_Items.h"
#include "U_OrderedTree.h"
#include "core/TreeTestSupport.h"

namespace {

using test_support::PrintTo;

using Strings = std::vector<std::string>;

// The keys are inserted in the given order, so an ascending list gives a chain to the right.
std::unique_ptr<TOrderedTree> TreeOf(const std::vector<int>& keys) {
  auto tree = std::make_unique<TOrderedTree>();
  for (int key : keys)
    tree->Insert(std::make_unique<TIntegerObjekt>(key));
  return tree;
}

// Three levels in 600 make rows of 200, and the spreads are 800/4 = 200 and then 100. A two-digit
// text is 14 wide and starts 7 left of its key's x, hence 393 for x = 400. A link runs from 16
// below the parent's row to the top of the child. The pen is set once for each side, even at a
// leaf, and again after the left subtree, whose drawing has moved it.
TEST(DrawTree, WorkedExampleCallByCall) {
  const auto tree = TreeOf({50, 30, 70, 20, 40});
  TRecordingPaintBox box(800, 600);
  DrawTree(tree->GetRoot(), box);
  const Strings expected = {
      "Refresh",
      "Draw",
      "TextWidth 50",
      "TextOut 393,0 50",
      "TextHeight 50",
      "MoveTo 400,16",
      "LineTo 200,200",
      "TextWidth 30",
      "TextOut 193,200 30",
      "TextHeight 30",
      "MoveTo 200,216",
      "LineTo 100,400",
      "TextWidth 20",
      "TextOut 93,400 20",
      "TextHeight 20",
      "MoveTo 100,416",
      "TextHeight 20",
      "MoveTo 100,416",
      "TextHeight 30",
      "MoveTo 200,216",
      "LineTo 300,400",
      "TextWidth 40",
      "TextOut 293,400 40",
      "TextHeight 40",
      "MoveTo 300,416",
      "TextHeight 40",
      "MoveTo 300,416",
      "TextHeight 50",
      "MoveTo 400,16",
      "LineTo 600,200",
      "TextWidth 70",
      "TextOut 593,200 70",
      "TextHeight 70",
      "MoveTo 600,216",
      "TextHeight 70",
      "MoveTo 600,216",
  };
  EXPECT_EQ(box.Log, expected);
  EXPECT_EQ(box.Lines,
            (Strings{"400,16-200,200", "200,216-100,400", "200,216-300,400", "400,16-600,200"}));
}

// Expected texts are given as "text@x,y" and lines as "x1,y1-x2,y2", both in drawing order.
struct LayoutCase {
  const char* name;
  int width;
  int height;
  std::vector<int> keys;
  Strings texts;
  Strings lines;
};

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesTextsAndLines) {
  const LayoutCase& c = GetParam();
  const auto tree = TreeOf(c.keys);
  TRecordingPaintBox box(c.width, c.height);
  DrawTree(tree->GetRoot(), box);
  EXPECT_EQ(box.Log.front(), "Refresh");
  EXPECT_EQ(box.Texts, c.texts);
  EXPECT_EQ(box.Lines, c.lines);
}

// Every division drops its remainder by itself. For width 801 the root is at 400 and the spreads
// are 200, 100, 50, 25 and 12, so the sixth key is at 787 and its text at 784. Seven levels in 600
// give rows of 85, so the last is at 510. A height of 10 for 11 levels gives rows of 0, and all
// the keys share y = 0.
const LayoutCase kLayoutCases[] = {
    {"OneKey", 800, 600, {50}, {"50@393,0"}, {}},
    {"NegativeKeyCentredWithItsSign", 800, 600, {-7}, {"-7@393,0"}, {}},
    {"OnlyRightChild", 800, 600, {50, 70}, {"50@393,0", "70@593,300"}, {"400,16-600,300"}},
    {"Width801DiscardsRemainders",
     801,
     600,
     {1, 2, 3, 4, 5, 6},
     {"1@397,0", "2@597,100", "3@697,200", "4@747,300", "5@772,400", "6@784,500"},
     {"400,16-600,100", "600,116-700,200", "700,216-750,300", "750,316-775,400",
      "775,416-787,500"}},
    {"SevenLevelsIn600",
     800,
     600,
     {1, 2, 3, 4, 5, 6, 7},
     {"1@397,0", "2@597,85", "3@697,170", "4@747,255", "5@772,340", "6@784,425", "7@790,510"},
     {"400,16-600,85", "600,101-700,170", "700,186-750,255", "750,271-775,340", "775,356-787,425",
      "787,441-793,510"}},
    {"LowerThanTheLevelCount",
     800,
     10,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     {"1@397,0", "2@597,0", "3@697,0", "4@747,0", "5@772,0", "6@784,0", "7@790,0", "8@793,0",
      "9@794,0", "10@790,0", "11@790,0"},
     {"400,16-600,0", "600,16-700,0", "700,16-750,0", "750,16-775,0", "775,16-787,0",
      "787,16-793,0", "793,16-796,0", "796,16-797,0", "797,16-797,0", "797,16-797,0"}},
};

INSTANTIATE_TEST_SUITE_P(DrawTree, Layout, testing::ValuesIn(kLayoutCases),
                         test_support::CaseName());

TEST(DrawTree, EmptyTreeOnlyErases) {
  TRecordingPaintBox box(800, 600);
  DrawTree(nullptr, box);
  EXPECT_EQ(box.Log, Strings{"Refresh"});
}

// A text of no characters has width 0, so it starts exactly at x = 200. The node still takes its
// place and gets its link. The tree is put together by hand because its second item is a plain
// TObject.
TEST(DrawTree, ItemOfAnotherClassIsDrawnAsEmptyText) {
  TBinTree root(std::make_unique<TIntegerObjekt>(5));
  TBinTree::SetLeft(&root, std::make_unique<TBinTree>(std::make_unique<TObject>()));
  TRecordingPaintBox box(800, 600);
  DrawTree(&root, box);
  EXPECT_EQ(box.Texts, (Strings{"5@397,0", "@200,300"}));
  EXPECT_EQ(box.Lines, Strings{"400,16-200,300"});
}

TEST(DrawTree, ThirtyLevelChainKeepsItsLastColumn) {
  const std::unique_ptr<TBinTree> chain = Chain(30);
  TRecordingPaintBox box(800, 600);
  DrawTree(chain.get(), box);
  // The spreads 200, 100, 50, 25, 12, 6, 3 and 1 lead through these columns to 797. From the ninth
  // key on the spread is 0 and x stays there.
  const std::vector<int> firstColumns = {400, 600, 700, 750, 775, 787, 793, 796};
  ASSERT_EQ(box.Texts.size(), 30u);
  for (int level = 0; level < 30; ++level) {
    const int x = level < 8 ? firstColumns[level] : 797;
    const std::string key = std::to_string(level + 1);
    // The width is multiplied out before it is halved: one digit gives 7/2 = 3, two digits give 7.
    const int left = x - 7 * static_cast<int>(key.size()) / 2;
    EXPECT_EQ(box.Texts[level],
              key + "@" + std::to_string(left) + "," + std::to_string(20 * level));
  }
}

// Far below level 29, where 2^(level + 2) no longer fits in 32 bits: the spread stays 0, and
// the sanitizer build proves that nothing overflows on the way.
TEST(DrawTree, DeepChainDrawsWithoutOverflow) {
  const std::unique_ptr<TBinTree> chain = Chain(10000);
  TRecordingPaintBox box(1920, 1080);
  DrawTree(chain.get(), box);
  // Fatal, so that the element read below is known to exist.
  ASSERT_EQ(box.Texts.size(), 10000u);
  // Spreads 480, 240, ..., 3, 1 and then 0 put every key from level 9 on at x = 1916.
  EXPECT_EQ(box.Texts[40], "41@1909,0");
  // Five digits are 35 wide, half of that is 17, and 1916 - 17 = 1899. With 10000 levels in 1080
  // the rows are 0 high, so y is 0.
  EXPECT_EQ(box.Texts.back(), "10000@1899,0");
}

// The layout names every key where the drawing put it, in the drawing's order, with its links.
TEST(LayoutTree, MatchesTheDrawingKeyByKey) {
  const auto tree = TreeOf({50, 30, 70, 20, 40});
  TRecordingPaintBox box(800, 600);
  DrawTree(tree->GetRoot(), box);
  // The layout takes the same box because it needs the text metrics, and the sizes checked below
  // come from them.
  const std::vector<TDrawnKey> layout = LayoutTree(tree->GetRoot(), box);
  Strings placed;
  for (const TDrawnKey& key : layout) {
    placed.push_back(key.text + "@" + std::to_string(key.x) + "," + std::to_string(key.y));
    EXPECT_EQ(key.width, 14);
    EXPECT_EQ(key.height, 16);
  }
  EXPECT_EQ(placed, box.Texts);

  // Parent and children are positions in the layout itself, with -1 for none, and levels count
  // from 0. So {0, -1, 1, 4} is the root, with 30 at position 1 and 70 at position 4.
  struct Links {
    std::int32_t level;
    int parent, left, right;
    bool operator==(const Links&) const = default;
  };
  std::vector<Links> links;
  for (const TDrawnKey& key : layout)
    links.push_back({key.level, key.parent, key.leftChild, key.rightChild});
  // Pre-order: 50, 30, 20, 40, 70.
  const std::vector<Links> expected = {
      {0, -1, 1, 4}, {1, 0, 2, 3}, {2, 1, -1, -1}, {2, 1, -1, -1}, {1, 0, -1, -1}};
  EXPECT_TRUE(links == expected);
  // The entry points at the tree's own node, so it is good for as long as that node exists.
  EXPECT_EQ(layout[0].node, tree->GetRoot());
}

TEST(LayoutTree, EmptyTreeAndDeepChain) {
  TRecordingPaintBox box(1920, 1080);
  EXPECT_TRUE(LayoutTree(nullptr, box).empty());
  const std::unique_ptr<TBinTree> chain = Chain(10000);
  // Drawn first, so that the last recorded text can serve as the expected value for the layout.
  DrawTree(chain.get(), box);
  const std::vector<TDrawnKey> layout = LayoutTree(chain.get(), box);
  ASSERT_EQ(layout.size(), 10000u);
  EXPECT_EQ(layout.back().text + "@" + std::to_string(layout.back().x) + ",0", box.Texts.back());
  EXPECT_EQ(layout.back().parent, 9998);
}

// The height is the number of keys on the longest way down: 50, 30, 20, 10 makes 4, whatever hangs
// on the right. The temporary trees live to the end of their statement, long enough for the root
// pointer to be read.
TEST(TreeHeight, CountsLevels) {
  EXPECT_EQ(TreeHeight(nullptr), 0);
  EXPECT_EQ(TreeHeight(TreeOf({5})->GetRoot()), 1);
  EXPECT_EQ(TreeHeight(TreeOf({50, 30, 70, 20, 40})->GetRoot()), 3);
  EXPECT_EQ(TreeHeight(TreeOf({50, 30, 20, 10, 70})->GetRoot()), 4);
  EXPECT_EQ(TreeHeight(Chain(1000).get()), 1000);
}

// An exponent of 0 or less gives 1. 2^30 is the greatest power of two that a signed 32-bit int can
// hold.
TEST(Power, RaisesAndTreatsNonPositiveExponentsAsZero) {
  EXPECT_EQ(Power(2, 0), 1);
  EXPECT_EQ(Power(2, -3), 1);
  EXPECT_EQ(Power(2, 2), 4);
  EXPECT_EQ(Power(2, 30), 1 << 30);
  EXPECT_EQ(Power(-3, 3), -27);
}

}  // namespace
