// The focus walk over a drawn picture's keys and free places, and the free places' geometry,
// without Qt.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RecordingPaintBox.h"
#include "U_FocusWalk.h"
#include "U_Zoom.h"
#include "core/TreeTestSupport.h"

namespace {

using TMove = TFocusWalk::TMove;
using TRefusal = TFocusWalk::TRefusal;

// 50 with 30 (20, 40) on its left and 70 on its right; drawn keys 50 30 20 40 70.
class FocusWalk : public testing::Test {
 protected:
  FocusWalk() {
    InsertAll(tree, {50, 30, 70, 20, 40});
    drawn.emplace(tree.GetRoot(), box);
    walk.SetDrawn(&*drawn);
  }

  // The name of the item with the focus after each move, or the refusal's words.
  std::vector<std::string> Walk(const std::vector<TMove>& moves) {
    std::vector<std::string> seen;
    for (TMove move : moves) {
      const TRefusal refusal = walk.Move(move);
      seen.push_back(refusal == TRefusal::None ? walk.ItemName(walk.FocusedItem())
                                               : "(" + RefusalText(refusal) + ")");
    }
    return seen;
  }

  TOrderedTree tree;
  TRecordingPaintBox box{800, 600};
  std::optional<TDrawnTree> drawn;
  TFocusWalk walk;
};

TEST_F(FocusWalk, ArrowsWalkTheKeysAndSayWhyNot) {
  EXPECT_EQ(
      Walk({TMove::Parent, TMove::Parent, TMove::LeftChild, TMove::RightChild, TMove::LeftChild,
            TMove::Parent, TMove::Parent, TMove::RightChild, TMove::RightChild, TMove::Root}),
      (std::vector<std::string>{"50", "(Wurzel: kein Elternknoten)", "30", "40",
                                "(kein linkes Kind)", "30", "50", "70", "(kein rechtes Kind)",
                                "50"}));
  EXPECT_EQ(walk.PathText(), "Weg: 50");
}

TEST_F(FocusWalk, FreePlacesAreItemsAfterTheKeys) {
  walk.SetFreePlacesShown(true);
  // Below 20, 40 and 70 on both sides: six places after the five keys.
  EXPECT_EQ(walk.ItemCount(), 11);
  EXPECT_EQ(Walk({TMove::Root, TMove::RightChild, TMove::LeftChild, TMove::LeftChild, TMove::Parent,
                  TMove::Root, TMove::LeftChild, TMove::LeftChild, TMove::RightChild}),
            (std::vector<std::string>{"50", "70", "freier Platz links von 70",
                                      "(freier Platz: darunter ist nichts)", "70", "50", "30", "20",
                                      "freier Platz rechts von 20"}));
  EXPECT_EQ(walk.FocusedKey(), -1);  // a free place has it
  EXPECT_EQ(walk.FocusKeyIndex(), 2);
  EXPECT_EQ(walk.ItemDescription(walk.FocusedItem()), "");
  EXPECT_EQ(walk.PathText(), "Weg: 50, 30, 20");
  walk.SetFreePlacesShown(false);
  EXPECT_EQ(walk.ItemCount(), 5);
  EXPECT_EQ(walk.FocusedItem(), 2);  // back on the key above
}

TEST_F(FocusWalk, TheFocusStaysOnItsKeyAcrossDrawings) {
  walk.Keep({"40", TKeyKind::Integer});
  EXPECT_EQ(walk.FocusedKey(), 3);
  // 30 deleted: 20 takes its place; 40 is drawn at another index.
  tree.Delete(*Int(30));
  const TDrawnTree after(tree.GetRoot(), box);
  walk.SetDrawn(&after);
  EXPECT_EQ(after.Key(walk.FocusedKey()).text, "40");
  // A key no longer drawn gives the focus to the root; nothing drawn keeps it in mind.
  walk.Keep({"99", TKeyKind::Integer});
  EXPECT_EQ(walk.FocusedKey(), 0);
  TOrderedTree empty;
  const TDrawnTree none(empty.GetRoot(), box);
  walk.Keep({"40", TKeyKind::Integer});
  walk.SetDrawn(&none);
  EXPECT_EQ(walk.FocusedKey(), -1);
  EXPECT_EQ(walk.Move(TMove::Root), TRefusal::NoTree);
  walk.SetDrawn(&after);
  EXPECT_EQ(after.Key(walk.FocusedKey()).text, "40");
}

TEST_F(FocusWalk, AClickHitsAKeyOrTheSquareAroundAFreePlace) {
  walk.SetFreePlacesShown(true);
  for (const double scale : {1.0, 2.0}) {
    for (int item = drawn->Count(); item < walk.ItemCount(); ++item) {
      const TFreePlace place = *walk.FreePlaceOf(item);
      const TPlaceGeometry ring = FreePlaceGeometry(drawn->Key(place.key), place.left, scale, 800);
      EXPECT_EQ(ItemAt(walk, *drawn, ring.centreX, ring.centreY, scale, 800), item);
      EXPECT_EQ(
          ItemAt(walk, *drawn, ring.centreX + ring.half, ring.centreY - ring.half, scale, 800),
          item);
      EXPECT_NE(ItemAt(walk, *drawn, ring.centreX + ring.half + 1, ring.centreY, scale, 800), item);
      // The stub leaves the key's foot, towards its side.
      const TDrawnKey& key = drawn->Key(place.key);
      EXPECT_EQ(ring.footY, key.y + key.height);
      EXPECT_EQ(ring.centreX < ring.footX, place.left);
    }
  }
  const TDrawnKey& root = drawn->Key(0);
  EXPECT_EQ(ItemAt(walk, *drawn, root.x + 1, root.y + 1, 1.0, 800), 0);
  EXPECT_EQ(ItemAt(walk, *drawn, 0, 599, 1.0, 800), -1);
}

TEST(Zoom, StepsUpAndDownWithinTheRange) {
  const struct {
    int from;
    bool larger;
    int to;
  } cases[] = {{100, true, 110}, {100, false, 90}, {105, true, 110}, {105, false, 100},
               {400, true, 400}, {50, false, 50},  {20, true, 50},   {1000, false, 400}};
  for (const auto& step : cases) {
    EXPECT_EQ(zoom::Step(step.from, step.larger), step.to) << step.from << " " << step.larger;
  }
  EXPECT_EQ(zoom::Clamped(10), 50);
  EXPECT_EQ(zoom::Clamped(1000), 400);
}

}  // namespace
