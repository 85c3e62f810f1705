// A big tree's picture on the page's canvas: which keys are seen at all, and what a command's
// change draws anew, held against the whole drawing on a canvas of whole pixels.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "U_CanvasPicture.h"
#include "U_Language.h"
#include "U_PageSession.h"

namespace {

TTextMetrics FixedMetrics() {
  return {[](std::string_view text) { return static_cast<int>(7 * text.size()); }, 13, 15, 12};
}

TCanvasKey Key(int x, int width, int y = 10, const char* text = "k") {
  return {x, y, width, 15, y + 12, text};
}

// A canvas of whole pixels, drawn as the page draws a change: its parts made paper, the lines
// over them, then each key's box with its text. A pixel holds what was drawn last on it: paper,
// a line, or a key (its text and place).
class TRaster {
 public:
  TRaster(int width, int height)
      : FWidth(width), FHeight(height), FPixels(static_cast<std::size_t>(width * height), kBlank) {}

  void Draw(const TCanvasChange& change) {
    std::vector<bool> part(FPixels.size(), change.whole);
    for (std::size_t i = 0; i + 3 < change.clips.size(); i += 4)
      Fill(change.clips[i], change.clips[i + 1], change.clips[i + 2], change.clips[i + 3],
           [&](std::size_t at) { part[at] = true; });
    const auto paint = [&](std::size_t at, long value) {
      if (part[at]) FPixels[at] = value;
    };
    Fill(0, 0, FWidth, FHeight, [&](std::size_t at) { paint(at, kPaper); });
    for (std::size_t i = 0; i + 3 < change.lines.size(); i += 4) {
      const int x1 = change.lines[i], y1 = change.lines[i + 1];
      const int dx = change.lines[i + 2] - x1, dy = change.lines[i + 3] - y1;
      const int steps = std::max({std::abs(dx), std::abs(dy), 1});
      for (int t = 0; t <= steps; ++t)
        Fill(x1 + dx * t / steps, y1 + dy * t / steps, 1, 1,
             [&](std::size_t at) { paint(at, kLine); });
    }
    for (std::size_t k = 0; 5 * k + 4 < change.boxes.size(); ++k) {
      const int* box = &change.boxes[5 * k];
      const long key = static_cast<long>(std::hash<std::string>{}(
          change.texts[k] + "@" + std::to_string(box[0]) + "," + std::to_string(box[1])));
      Fill(box[0], box[1], box[2], box[3], [&](std::size_t at) { paint(at, key); });
    }
  }

  bool operator==(const TRaster&) const = default;
  bool HasBlank() const { return std::count(FPixels.begin(), FPixels.end(), kBlank) > 0; }

 private:
  static constexpr long kBlank = -1, kPaper = 0, kLine = 1;

  template <typename F>
  void Fill(int x, int y, int width, int height, F each) const {
    for (int row = std::max(0, y); row < std::min(FHeight, y + height); ++row)
      for (int column = std::max(0, x); column < std::min(FWidth, x + width); ++column)
        each(static_cast<std::size_t>(row * FWidth + column));
  }

  int FWidth, FHeight;
  std::vector<long> FPixels;
};

// The page's items, kept as the page keeps them: a change's items in their place, the ids of
// those after them following their places.
void Replace(std::vector<std::string>& items, const TCanvasChange& change) {
  static const std::regex item("<div id=\"item-\\d+\"([^>]*)></div>");
  std::vector<std::string> added;
  for (auto it = std::sregex_iterator(change.items.begin(), change.items.end(), item);
       it != std::sregex_iterator(); ++it)
    added.push_back((*it)[1].str());
  const auto from = items.begin() + change.itemsFrom;
  items.insert(items.erase(from, from + change.itemsRemoved), added.begin(), added.end());
}

std::vector<std::string> Items(const TCanvasChange& whole) {
  std::vector<std::string> items;
  Replace(items, whole);
  return items;
}

}  // namespace

TEST(CanvasPicture, AKeyIsSeenUnlessLaterKeysOfItsRowCoverIt) {
  struct Case {
    const char* what;
    std::vector<TCanvasKey> keys;
    std::vector<bool> seen;
  };
  const std::vector<Case> cases = {
      {"one key on another", {Key(0, 10), Key(0, 10)}, {false, true}},
      {"half on it", {Key(0, 10), Key(5, 10)}, {true, true}},
      {"two together", {Key(2, 6), Key(0, 5), Key(5, 5)}, {false, true, true}},
      {"with a gap between", {Key(0, 10), Key(0, 4), Key(6, 4)}, {true, true, true}},
      {"another row", {Key(0, 10, 10), Key(0, 10, 40)}, {true, true}},
      {"a box of no width", {Key(0, 0), Key(0, 10)}, {true, true}},
      {"a wider earlier key", {Key(0, 20), Key(0, 10)}, {true, true}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SeenKeys(c.keys), c.seen) << c.what;

  // Dense rows, each from left to right: the keys seen alone make the picture all keys make.
  TCanvasDrawing dense;
  dense.width = 300;
  dense.height = 100;
  std::minstd_rand chance(3);
  for (int row = 0; row < 4; ++row)
    for (int x = 0; x < 290; x += chance() % 3 == 0 ? 2 : 0)
      dense.keys.push_back(Key(x, 5 + static_cast<int>(chance() % 40), 20 * row,
                               std::to_string(chance() % 1000).c_str()));
  TCanvasChange all;  // whole
  for (const TCanvasKey& key : dense.keys) {
    all.boxes.insert(all.boxes.end(), {key.x, key.y, key.width, key.height, key.baseline});
    all.texts.push_back(key.text);
  }
  const TCanvasChange seen = CanvasChange({}, dense, [](int) { return std::string(); });
  EXPECT_LT(seen.texts.size(), all.texts.size() / 2);
  TRaster fromSeen(300, 100), fromAll(300, 100);
  fromSeen.Draw(seen);
  fromAll.Draw(all);
  EXPECT_TRUE(fromSeen == fromAll);
}

// An item's attributes as the test makes them: its key's text.
std::string Attributes(const TCanvasDrawing& drawing, int item) {
  return " " + drawing.keys[static_cast<std::size_t>(item)].text;
}

TEST(CanvasPicture, AChangeDrawsAnewWhatChangedAndTheKeysItMeets) {
  // 50 with its left child 30; then 40 right of 30.
  TCanvasDrawing before;
  before.width = 400;
  before.height = 300;
  before.levels = 2;
  before.lines = {{100, 20, 50, 60}};
  before.keys = {Key(90, 20, 5, "50"), Key(40, 20, 60, "30")};
  before.items = {{0, TKeyKind::Integer, false, -1, 1, -1},
                  {1, TKeyKind::Integer, true, 0, -1, -1}};
  TCanvasDrawing after = before;
  after.levels = 3;
  after.lines.push_back({50, 75, 70, 120});
  after.keys.push_back(Key(62, 20, 120, "40"));
  after.items[1].right = 2;
  after.items.push_back({2, TKeyKind::Integer, false, 1, -1, -1});
  const auto attributes = [&](int item) { return Attributes(after, item); };
  TCanvasChange change = CanvasChange(before, after, attributes);
  EXPECT_FALSE(change.whole);
  ASSERT_EQ(change.clips.size(), 8u);  // the new line's part and the new key's
  EXPECT_EQ(change.lines, (std::vector<int>{50, 75, 70, 120}));
  // The key under the new line is drawn again with it.
  EXPECT_EQ(change.texts, (std::vector<std::string>{"30", "40"}));
  // A level more: every item says so.
  EXPECT_EQ(change.itemsFrom, 0);
  EXPECT_EQ(change.itemsRemoved, 2);
  after.levels = 2;
  change = CanvasChange(before, after, attributes);
  // 30 has a child now, and 40 follows it.
  EXPECT_EQ(change.itemsFrom, 1);
  EXPECT_EQ(change.itemsRemoved, 1);
  EXPECT_EQ(change.items, "<div id=\"item-1\" 30></div><div id=\"item-2\" 40></div>");

  // The items speak another language, and nothing drawn changed: nothing is drawn.
  after = before;
  after.language = TLanguage::English;
  const TCanvasChange described = CanvasChange(before, after, attributes);
  EXPECT_FALSE(described.whole);
  EXPECT_TRUE(described.clips.empty() && described.lines.empty() && described.boxes.empty());
  EXPECT_EQ(described.itemsRemoved, 2);

  // A canvas blank again (made anew for another scale) is drawn whole; its items stay.
  const TCanvasChange blank = CanvasChange(before, before, attributes, {true, false});
  EXPECT_TRUE(blank.whole);
  EXPECT_EQ(blank.texts.size(), 2u);
  EXPECT_EQ(blank.itemsRemoved, 0);
  EXPECT_EQ(blank.items, "");
  // Items the page no longer holds are all made anew.
  const TCanvasChange itemsGone = CanvasChange(before, before, attributes, {false, true});
  EXPECT_FALSE(itemsGone.whole);
  EXPECT_EQ(itemsGone.itemsRemoved, 0);
  EXPECT_EQ(itemsGone.items, "<div id=\"item-0\" 50></div><div id=\"item-1\" 30></div>");

  // A canvas that holds nothing, or of another size, is drawn whole.
  EXPECT_TRUE(CanvasChange({}, before, attributes).whole);
  after = before;
  after.width = 500;
  EXPECT_TRUE(CanvasChange(before, after, attributes).whole);
  EXPECT_EQ(CanvasChange(before, after, attributes).texts.size(), 2u);
}

// Commands on a big tree drawn change by change come to the very pixels and items of the tree
// drawn whole: on a wide picture whose keys stand apart, and on a small one whose rows are dense.
TEST(CanvasPicture, ChangesComeToTheWholeDrawing) {
  SetLanguage(TLanguage::German);
  struct Case {
    std::size_t keys;
    int width, height;
  };
  for (const Case& c : {Case{600, 3000, 700}, Case{2000, 600, 400}}) {
    SCOPED_TRACE(c.keys);
    TPageSession session(FixedMetrics());
    session.SetSize(c.width, c.height);
    std::minstd_rand chance(11);
    std::vector<int> keys;
    std::string text;
    while (keys.size() < c.keys) {
      const int key = 1000 + static_cast<int>(chance() % 90000);
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      keys.push_back(key);
      text += std::to_string(key) + " ";
    }
    session.InsertMany(text);
    ASSERT_TRUE(session.OnCanvas());
    TRaster shown(session.PictureWidth(), session.PictureHeight());
    const TCanvasChange& first = session.CanvasUpdate({false, false});
    shown.Draw(first);
    std::vector<std::string> items = Items(first);

    const auto remove = [&](int key) { session.Run(TCommand::Delete, std::to_string(key)); };
    const std::vector<std::function<void()>> commands = {
        [&] { session.Run(TCommand::Insert, "123456"); },
        [&] { session.Run(TCommand::Insert, "1001"); },
        [&] { remove(keys.back()); },  // a leaf, most likely
        [&] { remove(keys[c.keys / 2]); },
        [&] { remove(keys[1]); },
        [&] { session.Undo(); },
        [&] { session.Undo(); },
        [&] { session.Redo(); },
        [&] { remove(keys[0]); },  // the root
    };
    int partial = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      SCOPED_TRACE(i);
      commands[i]();
      ASSERT_TRUE(session.OnCanvas());
      const TCanvasChange& change = session.CanvasUpdate({});
      if (!change.whole) ++partial;
      shown.Draw(change);
      Replace(items, change);
      // The same drawing given whole to a canvas that holds nothing.
      const TCanvasChange& whole = session.CanvasUpdate({false, false});
      TRaster redrawn(session.PictureWidth(), session.PictureHeight());
      redrawn.Draw(whole);
      EXPECT_FALSE(redrawn.HasBlank());
      EXPECT_TRUE(shown == redrawn);
      EXPECT_EQ(items, Items(whole));
    }
    EXPECT_GE(partial, 5);
  }
}
