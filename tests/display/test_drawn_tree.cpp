// What a drawn tree says of its keys, without Qt.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingPaintBox.h"
#include "U_DrawnTree.h"
#include "core/TreeTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

// std::getline takes a final newline as the end of the last line, so an outline of n lines gives n
// entries, and an empty text gives none.
Strings Lines(const std::string& text) {
  Strings lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The worked example: 50, 30, 70, 20, 40 on 800 x 600, 7 pixels a character, 16 high.
class DrawnTree : public testing::Test {
 protected:
  // googletest builds the fixture anew for each TEST_F, so a test may change the tree; the drawn
  // tree is made after such changes.
  DrawnTree() { InsertAll(tree, {50, 30, 70, 20, 40}); }

  TOrderedTree tree;
  TRecordingPaintBox box{800, 600};
};

TEST_F(DrawnTree, DescribesEveryKeyWithItsLevelAndNeighbours) {
  // Keys are numbered in preorder, and the other tests count on it: 0 is 50, 1 is 30, 2 is 20, 3
  // is 40 and 4 is 70.
  const TDrawnTree drawn(tree.GetRoot(), box);
  EXPECT_EQ(drawn.Summary(), "5 Schlüssel, 3 Ebenen");
  Strings descriptions;
  for (int i = 0; i < drawn.Count(); ++i)
    descriptions.push_back(drawn.Key(i).text + ": " + drawn.KeyDescription(i));
  EXPECT_EQ(descriptions, (Strings{
                              "50: Ebene 1 von 3, Wurzel, Kinder: 30 und 70",
                              "30: Ebene 2 von 3, linkes Kind von 50, Kinder: 20 und 40",
                              "20: Ebene 3 von 3, linkes Kind von 30, keine Kinder",
                              "40: Ebene 3 von 3, rechtes Kind von 30, keine Kinder",
                              "70: Ebene 2 von 3, rechtes Kind von 50, keine Kinder",
                          }));
  // Valid numbers run from 0 to 4; the first one past either end must give an empty text.
  EXPECT_EQ(drawn.KeyDescription(5), "");
  EXPECT_EQ(drawn.KeyDescription(-1), "");
}

TEST_F(DrawnTree, OutlineIndentsByLevelAndNamesTheSide) {
  EXPECT_EQ(TDrawnTree(tree.GetRoot(), box).Outline(),
            "Wurzel: 50\n"
            "  links: 30\n"
            "    links: 20\n"
            "    rechts: 40\n"
            "  rechts: 70\n");
}

TEST_F(DrawnTree, OneChildIsNamedWithItsSide) {
  // Leaves 50(30(-,40),70(60,-)): one key with only a right child, one with only a left. In
  // preorder 70 is now number 3, after 50, 30 and 40.
  tree.Delete(TIntegerObjekt(20));
  tree.Insert(Int(60));
  const TDrawnTree drawn(tree.GetRoot(), box);
  EXPECT_EQ(drawn.KeyDescription(1), "Ebene 2 von 3, linkes Kind von 50, rechtes Kind: 40");
  EXPECT_EQ(drawn.KeyDescription(3), "Ebene 2 von 3, rechtes Kind von 50, linkes Kind: 60");
}

TEST_F(DrawnTree, FindsKeysByPointAndByText) {
  const TDrawnTree drawn(tree.GetRoot(), box);
  // 30 is drawn at (193, 200), 14 x 16.
  EXPECT_EQ(drawn.KeyAt(193, 200), 1);
  // The last pixel that still belongs to the key: it covers 193 to 206 across and 200 to 215 down,
  // so 193 + 14 = 207 and 200 + 16 = 216 already lie outside.
  EXPECT_EQ(drawn.KeyAt(206, 215), 1);
  EXPECT_EQ(drawn.KeyAt(207, 200), -1);
  EXPECT_EQ(drawn.KeyAt(193, 216), -1);
  EXPECT_EQ(drawn.Find("40", TKeyKind::Integer), 3);
  EXPECT_EQ(drawn.Find("40", TKeyKind::String), -1);
  EXPECT_EQ(drawn.Find("45", TKeyKind::Integer), -1);
}

TEST_F(DrawnTree, TraversalsVisitInTheirOrder) {
  // 60 becomes the left child of 70, so postorder must visit it between 30 and 70, and levelorder
  // last.
  tree.Insert(Int(60));
  const TDrawnTree drawn(tree.GetRoot(), box);
  const std::pair<TTraversal, const char*> orders[] = {
      {TTraversal::Preorder, "Preorder: 50 | 30 | 20 | 40 | 70 | 60 | "},
      {TTraversal::Inorder, "Inorder: 20 | 30 | 40 | 50 | 60 | 70 | "},
      {TTraversal::Postorder, "Postorder: 20 | 40 | 30 | 60 | 70 | 50 | "},
      {TTraversal::Levelorder, "Levelorder: 50 | 30 | 70 | 20 | 40 | 60 | "},
  };
  for (const auto& [order, text] : orders)
    EXPECT_EQ(drawn.TraversalText(order), text);
  // A path runs from the root to the key with both ends included, so the path of the root is the
  // root alone.
  EXPECT_EQ(drawn.PathText(3), "Weg: 50, 30, 40");
  EXPECT_EQ(drawn.PathText(0), "Weg: 50");
  EXPECT_EQ(TDrawnTree(nullptr, box).TraversalText(TTraversal::Inorder), "Inorder: ");
}

TEST(DrawnTreeEdges, EmptyTreeAndBothKinds) {
  TRecordingPaintBox box(800, 600);
  const TDrawnTree empty(nullptr, box);
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.Summary(), "leer");
  EXPECT_EQ(empty.Outline(), "");
  EXPECT_EQ(empty.KeyAt(400, 0), -1);

  TOrderedTree tree;
  tree.Insert(Int(5));
  tree.Insert(Str("5"));
  // Integers sort before texts, so the text 5 is the right child of the integer 5 and number 1 in
  // preorder. Both have the same text, and Find needs the kind to tell them apart.
  const TDrawnTree mixed(tree.GetRoot(), box);
  EXPECT_EQ(mixed.Summary(), "2 Schlüssel, 2 Ebenen");
  EXPECT_EQ(mixed.Kind(0), TKeyKind::Integer);
  EXPECT_EQ(mixed.Kind(1), TKeyKind::String);
  EXPECT_EQ(mixed.Find("5", TKeyKind::String), 1);
  EXPECT_EQ(mixed.Find("5", TKeyKind::Integer), 0);
  // Where both kinds are drawn, the words say which kind each key is.
  EXPECT_TRUE(mixed.HasBothKinds());
  EXPECT_EQ(mixed.KeyDescription(0), "Zahl, Ebene 1 von 2, Wurzel, rechtes Kind: 5 (Text)");
  EXPECT_EQ(mixed.KeyDescription(1),
            "Text, Ebene 2 von 2, rechtes Kind von 5 (Zahl), keine Kinder");
  EXPECT_EQ(mixed.Outline(), "Wurzel: 5 (Zahl)\n  rechts: 5 (Text)\n");
  EXPECT_EQ(mixed.PathText(1), "Weg: 5 (Zahl), 5 (Text)");

  tree.Delete(TIntegerObjekt(5));
  EXPECT_EQ(TDrawnTree(tree.GetRoot(), box).Summary(), "1 Schlüssel, 1 Ebene");
}

// Deep down the indentation stops growing and each line names its level.
TEST(DrawnTreeEdges, TenThousandLevelsGiveAnOutlineOfLinearSize) {
  const std::unique_ptr<TBinTree> chain = Chain(10000);
  TRecordingPaintBox box(1920, 1080);
  const TDrawnTree drawn(chain.get(), box);
  EXPECT_EQ(drawn.Summary(), "10000 Schlüssel, 10000 Ebenen");
  // In a chain of right children the preorder number is the key less one.
  EXPECT_EQ(drawn.KeyDescription(9999),
            "Ebene 10000 von 10000, rechtes Kind von 9999, keine Kinder");
  const Strings outline = Lines(drawn.Outline());
  ASSERT_EQ(outline.size(), 10000u);
  // Key 41 lies 40 levels below the root, 40 * 2 = 80 spaces, and that is the deepest indentation.
  // Growing on, 10000 lines would take 2 * (0 + ... + 9999) = 99,990,000 spaces, so from level 42
  // on the line gives the level as a number instead.
  EXPECT_EQ(outline[40], std::string(80, ' ') + "rechts: 41");
  EXPECT_EQ(outline[41], std::string(80, ' ') + "(Ebene 42) rechts: 42");
  EXPECT_EQ(outline.back(), std::string(80, ' ') + "(Ebene 10000) rechts: 10000");
  for (TTraversal order : {TTraversal::Inorder, TTraversal::Postorder, TTraversal::Levelorder})
    EXPECT_EQ(drawn.Traverse(order).size(), 10000u);
  // Traverse gives numbers, not keys: postorder starts at the deepest node, number 9999, which
  // holds the key 10000.
  EXPECT_EQ(drawn.Traverse(TTraversal::Postorder).front(), 9999);
  EXPECT_EQ(drawn.PathTo(9999).size(), 10000u);
}

// The width that keeps a level's keys apart: drawn at it, no two neighbours on a level come
// closer than the gap asked for (within a pixel of integer layout), and narrower they overlap.
TEST(WidthKeepingKeysApart, DrawnAtItNoNeighboursOverlap) {
  TOrderedTree tree;
  for (const char* text : {"Mango", "Erdbeere", "Zwetschge", "Apfel", "Kirsche", "Pflaume",
                           "Zitrone", "Banane", "Nektarine", "Quitte", "Dattel", "Feige"})
    tree.Insert(std::make_unique<TStringObjekt>(text));
  // Passed on for its text metrics: at 7 pixels a character Nektarine is 63 pixels wide and
  // Zitrone, beside it on level 4, is 49.
  const TRecordingPaintBox measure(390, 600);
  const std::int32_t width = WidthKeepingKeysApart(tree.GetRoot(), measure.Canvas(), 8, 100000);
  ASSERT_GT(width, 390);  // a phone's width is too narrow for this tree
  // Draws the tree at a given width and returns the smallest gap between two keys of a level, from
  // the right edge of the left key to the left edge of the other; a negative gap is an overlap.
  // Trying all pairs needs no sorting, as the smallest gap is found between neighbours anyway.
  const auto closest = [&](std::int32_t at) {
    const TRecordingPaintBox box(at, 600);
    const TDrawnTree drawn(tree.GetRoot(), box);
    int gap = std::numeric_limits<int>::max();
    for (int i = 0; i < drawn.Count(); ++i) {
      for (int j = 0; j < drawn.Count(); ++j) {
        const TDrawnKey& a = drawn.Key(i);
        const TDrawnKey& b = drawn.Key(j);
        if (i != j && a.level == b.level && a.x < b.x) gap = std::min(gap, b.x - (a.x + a.width));
      }
    }
    return gap;
  };
  EXPECT_GE(closest(width), 7);
  EXPECT_LT(closest(390), 0);  // they overlap
}

TEST(WidthKeepingKeysApart, NothingToKeepApartAndTheLimit) {
  const TRecordingPaintBox measure(800, 600);
  EXPECT_EQ(WidthKeepingKeysApart(nullptr, measure.Canvas(), 8, 4000), 0);
  TOrderedTree chain;
  for (int key = 1; key <= 40; ++key)
    chain.Insert(std::make_unique<TIntegerObjekt>(key));
  EXPECT_EQ(WidthKeepingKeysApart(chain.GetRoot(), measure.Canvas(), 8, 4000), 0);  // a key a level
  TOrderedTree three;
  for (const int key : {50, 30, 70})
    three.Insert(std::make_unique<TIntegerObjekt>(key));
  // 30 and 70, 14 pixels wide each, stand half the width apart: 2 * (14 + 8).
  EXPECT_EQ(WidthKeepingKeysApart(three.GetRoot(), measure.Canvas(), 8, 4000), 44);
  // 44 pixels are needed and 40 allowed: the answer must lie above the limit rather than be cut
  // down to it, so that a caller can tell that the limit is too narrow.
  EXPECT_GT(WidthKeepingKeysApart(three.GetRoot(), measure.Canvas(), 8, 40), 40);  // not enough
}

}  // namespace
