// The tree in Braille and as a tactile picture: liblouis' German Braille, the geometry of cells,
// lines and markers in millimetres, and a large tree over several pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingPaintBox.h"
#include "U_Braille.h"
#include "U_CodePage.h"
#include "U_DrawnTree.h"
#include "U_TactileLayout.h"
#include "U_Words.h"
#include "core/TreeTestSupport.h"

namespace {

using namespace tactile;

// Both strings hold UTF-8, and the cells are written as Unicode Braille characters. "50" becomes
// the number sign followed by e and j, since digits reuse the letter cells. In "3a" a further sign
// stands before the a, which would otherwise read as the digit 1. A single capital and a run of
// capitals take different signs, as "Äpfel" and "ABC" show.
struct TBrailleCase {
  const char* text;  // UTF-8
  const char* cells;
};

// As liblouis' German uncontracted table with capitals writes them.
const TBrailleCase kBrailleCases[] = {
    {"50", "⠼⠑⠚"},
    {"-7", "⠤⠼⠛"},
    {"3a", "⠼⠉⠠⠁"},
    {"Äpfel", "⠨⠜⠏⠋⠑⠇"},
    {"ABC", "⠘⠁⠃⠉"},
    {"über", "⠳⠃⠑⠗"},
    {"Wurzel: 50", "⠨⠺⠥⠗⠵⠑⠇⠒⠀⠼⠑⠚"},
};

TEST(Braille, WritesGermanUncontractedBrailleAndReadsItBack) {
  TBraille braille;
  for (const TBrailleCase& c : kBrailleCases) {
    const std::string text = c.text;
    // One translator serves all cases, so a result must not depend on the texts asked for before.
    // The reference from Of is used up before the next call to it.
    const TBrailleCells& cells = braille.Of(text);
    EXPECT_EQ(UnicodeBraille(cells), c.cells) << c.text;
    EXPECT_EQ(TBraille::Read(cells), text) << c.text;
  }
  EXPECT_TRUE(braille.Of("").empty());
}

// In English, Unified English Braille grade 1: the capital sign is dot 6, not dots 4 6.
TEST(Braille, WritesUnifiedEnglishBrailleInEnglish) {
  // The language is global state. Reading back also happens before the switch to German, because
  // the same cells would mean something else there. German is restored ahead of the checks, as the
  // other tests here expect German cells and texts.
  SetLanguage(TLanguage::English);
  const TBrailleCells cells = TBraille::Translate("Ab 12");
  const std::string back = TBraille::Read(cells);
  SetLanguage(TLanguage::German);
  EXPECT_EQ(UnicodeBraille(cells), "⠠⠁⠃⠀⠼⠁⠃");
  EXPECT_EQ(back, "Ab 12");
  // The same text after switching back shows that the table follows the current language: the
  // capital sign is dots 4 6 again.
  EXPECT_EQ(UnicodeBraille(TBraille::Translate("Ab 12")), "⠨⠁⠃⠀⠼⠁⠃");
}

// The names count like spreadsheet columns, without a zero digit: 26 names of one letter take 0 to
// 25, and the 26 * 26 = 676 names of two letters take 26 to 701, so 702 is the first with three.
TEST(Braille, ReferencesAreNamedByLetters) {
  const std::map<std::size_t, std::string> cases = {
      {0, "a"}, {1, "b"}, {25, "z"}, {26, "aa"}, {27, "ab"}, {701, "zz"}, {702, "aaa"}};
  for (const auto& [index, letters] : cases)
    EXPECT_EQ(ReferenceLetters(index), letters) << index;
}

// An axis-parallel rectangle of ink.
struct TBox {
  // Millimetres on the page with y growing downwards, so top is the smaller y. Distance relies on
  // left <= right and top <= bottom.
  double left, top, right, bottom;
};

// The gap is taken per axis and is 0 where the boxes overlap on that axis, so touching or
// overlapping boxes give 0. Boxes 3 mm apart in x and 4 mm in y are 5 mm apart, corner to corner.
double Distance(const TBox& a, const TBox& b) {
  const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
  const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
  return std::hypot(dx, dy);
}

// dot1 is the centre of the upper left dot. The box spans two columns and three rows of dots, and
// reaches one dot radius beyond the outer centres.
TBox CellBox(const TTactileCell& cell) {
  // The whole cell, its unraised dots too.
  return {cell.dot1.x - kDotRadius, cell.dot1.y - kDotRadius,
          cell.dot1.x + kDotSpacing + kDotRadius, cell.dot1.y + 2 * kDotSpacing + kDotRadius};
}

// A line may run in either direction, so the ends are sorted here. The box has no thickness;
// callers add half the line width when they need the ink.
TBox Segment(const TTactileLine& line) {
  return {std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y),
          std::max(line.from.x, line.to.x), std::max(line.from.y, line.to.y)};
}

TBox Grown(TBox box, double by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// The outline is drawn on the radius, so half its width lies outside. The same square box stands
// for circles and reference squares; for a circle it is larger than the ink at the corners, which
// makes the check slightly stricter.
TBox MarkerBox(const TTactileMarker& marker) {
  const TTactilePoint c = marker.centre;
  return Grown({c.x, c.y, c.x, c.y}, kMarkerRadius + kLineWidth / 2);
}

// In millimetres; it absorbs rounding in sums of coordinates and also decides whether two things
// count as meeting.
constexpr double kTolerance = 1e-6;

// Every line at least 3 mm clear of every cell and of every line and marker it does not meet;
// markers clear of cells and of each other; everything inside the margins.
void ExpectClearances(const TTactilePage& page, TPaperSize paper, const std::string& what) {
  const TBox sheet{kMargin, kMargin, paper.width - kMargin, paper.height - kMargin};
  const auto inside = [&](const TBox& box) {
    return box.left >= sheet.left - kTolerance && box.right <= sheet.right + kTolerance &&
           box.top >= sheet.top - kTolerance && box.bottom <= sheet.bottom + kTolerance;
  };
  for (const TTactileLine& line : page.lines) {
    const TBox segment = Segment(line);
    // Segment describes a line exactly only if it is horizontal or vertical; the box of a slanted
    // one would cover empty paper. A failed ASSERT leaves this function only, so the calling test
    // still goes on to its next page.
    ASSERT_TRUE(segment.left == segment.right || segment.top == segment.bottom) << what;
    const TBox ink = Grown(segment, kLineWidth / 2);
    EXPECT_TRUE(inside(ink)) << what;
    for (const TTactileCell& cell : page.cells)
      ASSERT_GE(Distance(ink, CellBox(cell)), kClearance - kTolerance) << what;
    for (const TTactileLine& other : page.lines) {
      // The bare segments are compared, not the ink, so lines meet when they share a point,
      // whether at a corner or at a branch. This also skips the line itself, whose distance to
      // itself is 0.
      if (Distance(segment, Segment(other)) < kTolerance) continue;  // they meet
      ASSERT_GE(Distance(ink, Grown(Segment(other), kLineWidth / 2)), kClearance - kTolerance)
          << what;
    }
    for (const TTactileMarker& marker : page.markers) {
      const TTactilePoint c = marker.centre;
      // A line belongs to a marker if one of its ends lies exactly one marker radius from the
      // centre. A line that merely passes close by, or stops short, has to keep the full
      // clearance.
      const bool meets =
          std::abs(std::hypot(line.from.x - c.x, line.from.y - c.y) - kMarkerRadius) < kTolerance ||
          std::abs(std::hypot(line.to.x - c.x, line.to.y - c.y) - kMarkerRadius) < kTolerance;
      if (!meets) {
        ASSERT_GE(Distance(ink, MarkerBox(marker)), kClearance - kTolerance) << what;
      }
    }
  }
  for (std::size_t i = 0; i < page.markers.size(); ++i) {
    const TBox box = MarkerBox(page.markers[i]);
    EXPECT_TRUE(inside(box)) << what;
    for (const TTactileCell& cell : page.cells)
      ASSERT_GE(Distance(box, CellBox(cell)), kClearance - kTolerance) << what;
    // Starting at i + 1 compares each pair once and keeps a marker from being measured against
    // itself.
    for (std::size_t j = i + 1; j < page.markers.size(); ++j)
      ASSERT_GE(Distance(box, MarkerBox(page.markers[j])), kClearance - kTolerance) << what;
  }
  for (const TTactileCell& cell : page.cells)
    EXPECT_TRUE(inside(CellBox(cell))) << what;
}

// The keys of a tree as the pages give them, and the pages' references, checked against each
// other: every key on exactly one page, every reference sent on arriving exactly once, on the
// page its letters name, with the subtree that was cut off there.
void ExpectPagesCoverTheTree(const TOrderedTree& tree, const std::vector<TTactilePage>& pages) {
  std::set<const TBinTree*> all;
  // The walk uses its own stack. Missing children are pushed as null and dropped when popped, so a
  // null root simply leaves the set empty.
  std::vector<const TBinTree*> pending{tree.GetRoot()};
  std::map<const TBinTree*, const TBinTree*> parentOf;
  while (!pending.empty()) {
    const TBinTree* node = pending.back();
    pending.pop_back();
    if (!node) continue;
    all.insert(node);
    for (const TBinTree* child : {TBinTree::GetLeft(node), TBinTree::GetRight(node)}) {
      // The root gets no entry, as it has no parent and is never the subtree of a reference.
      if (child) parentOf[child] = node;
      pending.push_back(child);
    }
  }
  std::map<const TBinTree*, std::size_t> pageOf;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // Nodes are told apart by address, not by key text. The emplace fails if an earlier page, or
    // this one, has already listed the node.
    for (const TBinTree* key : pages[p].keys)
      ASSERT_TRUE(pageOf.emplace(key, p).second) << "a key on two pages";
  }
  // Duplicates are ruled out above, so equal counts mean that no node was left out, given that
  // pages list nodes of this tree. The count has to come before the lookups below, because
  // operator[] adds an entry for a missing key.
  EXPECT_EQ(pageOf.size(), all.size());

  std::map<std::string, std::pair<std::size_t, const TBinTree*>> sentOn;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (const TTactileReference& reference : pages[p].leaving) {
      // Letters must be unique over all pages, not just within one, since a reader has only them
      // to find where the subtree goes on.
      ASSERT_TRUE(sentOn.emplace(reference.letters, std::pair(p, reference.subtree)).second)
          << reference.letters;
      // Cut off below a key of this page.
      EXPECT_EQ(pageOf[parentOf[reference.subtree]], p);
    }
  }
  // The list of pages must not be empty here. The first page begins at the root, so nothing can
  // lead to it.
  EXPECT_TRUE(pages.front().arriving.empty());
  std::size_t arrived = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (const TTactileReference& reference : pages[p].arriving) {
      // The pages take up the references in the order of their letters.
      EXPECT_EQ(reference.letters, ReferenceLetters(arrived++));
      // This check has to precede the lookup, which would otherwise create an empty entry for
      // unknown letters.
      ASSERT_TRUE(sentOn.count(reference.letters)) << reference.letters;
      const auto [from, subtree] = sentOn[reference.letters];
      // A subtree goes on only on a later page, so a reader never has to turn back to follow a
      // branch down.
      EXPECT_LT(from, p);
      EXPECT_EQ(reference.subtree, subtree);
      EXPECT_EQ(pageOf[subtree], p);
    }
  }
  // Each arrival was found among the references sent on and had the next letters in sequence, so
  // equal counts mean that none leads nowhere.
  EXPECT_EQ(arrived, sentOn.size());
}

// Every child drawn on its side of its parent, and below it: a left child, or the square where
// it goes on on another page, left of its parent's circle, a right child right of it.
void ExpectChildrenOnTheirSides(const TTactilePage& page, const std::string& what) {
  // Markers do not say which node they stand for, so they are matched by order: the n-th circle
  // belongs to the n-th key, and the n-th square that leaves the page to the n-th leaving
  // reference.
  std::map<const TBinTree*, TTactilePoint> centreOf;
  std::size_t key = 0;
  std::size_t leaving = 0;
  for (const TTactileMarker& marker : page.markers) {
    if (marker.shape == TTactileMarkerShape::Key) {
      ASSERT_LT(key, page.keys.size()) << what;
      centreOf[page.keys[key++]] = marker.centre;
    } else if (marker.centre.y > page.markers.front().centre.y + kTolerance &&
               leaving < page.leaving.size()) {
      // Only squares lower than the page's first marker get here. Those level with it or above are
      // where a subtree arrives, and they have no parent on this page.
      centreOf[page.leaving[leaving++].subtree] = marker.centre;
    }
  }
  for (const TBinTree* parent : page.keys) {
    const TTactilePoint at = centreOf[parent];
    for (const bool left : {true, false}) {
      const TBinTree* child = left ? TBinTree::GetLeft(parent) : TBinTree::GetRight(parent);
      const auto found = centreOf.find(child);
      // A child with neither a circle nor a leaving square on this page has no position to
      // compare.
      if (!child || found == centreOf.end()) continue;
      const TTactilePoint below = found->second;
      EXPECT_GT(below.y, at.y) << what << ": " << KeyText(TBinTree::GetItem(child));
      if (left) {
        EXPECT_LT(below.x, at.x) << what << ": left child " << KeyText(TBinTree::GetItem(child))
                                 << " of " << KeyText(TBinTree::GetItem(parent));
      } else {
        EXPECT_GT(below.x, at.x) << what << ": right child " << KeyText(TBinTree::GetItem(child))
                                 << " of " << KeyText(TBinTree::GetItem(parent));
      }
    }
  }
}

// The title occupies the first titleCells cells of the page. Cells of one line share the same y,
// so a change of y marks the line break, and a blank cell is put in there to keep the words on
// either side apart.
std::string TitleOf(const TTactilePage& page) {
  TBrailleCells cells;
  for (std::size_t i = 0; i < page.titleCells; ++i) {
    // A title of two lines is one text broken at a blank.
    if (i > 0 && page.cells[i].dot1.y != page.cells[i - 1].dot1.y) cells.push_back(0);
    cells.push_back(page.cells[i].dots);
  }
  return TBraille::Read(cells);
}

std::unique_ptr<TOrderedTree> RandomTree(std::size_t count, unsigned seed,
                                         std::int32_t range = 100) {
  // The standard fixes the sequence of mt19937 for a given seed, and the plain remainder avoids
  // distributions, whose results differ between libraries. The same arguments thus insert the same
  // keys in the same order everywhere.
  std::mt19937 random(seed);
  auto tree = std::make_unique<TOrderedTree>();
  std::set<std::int32_t> seen;
  // Repeated keys are drawn again, so exactly count different ones go in. count must not exceed
  // range, or the loop never ends: 40 keys fit into the default 0 to 99.
  while (seen.size() < count) {
    const auto key = static_cast<std::int32_t>(random() % static_cast<unsigned>(range));
    if (seen.insert(key).second) tree->Insert(Int(key));
  }
  return tree;
}

// Fifteen keys, five levels.
const std::vector<std::int32_t> kFifteen = {50, 30, 70, 20, 40, 60, 80, 10,
                                            35, 45, 65, 90, 5,  38, 85};

TEST(TactileLayout, CellsHaveTheStandardGeometry) {
  TOrderedTree tree;
  InsertAll(tree, kFifteen);
  TBraille braille;
  const std::vector<TTactilePage> pages = LayoutTactile(tree.GetRoot(), kPaperA4, braille);
  ASSERT_EQ(pages.size(), 1U);
  // The six low bits stand for dots 1 to 6, so 0x3F raises them all. RaisedDots is expected to go
  // down the left column first, then down the right.
  const TTactileCell full{{20, 30}, 0x3F};
  const std::vector<TTactilePoint> dots = RaisedDots(full);
  ASSERT_EQ(dots.size(), 6U);
  const double expected[6][2] = {{20, 30},   {20, 32.5},   {20, 35},
                                 {22.5, 30}, {22.5, 32.5}, {22.5, 35}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(dots[i].x, expected[i][0]);
    EXPECT_DOUBLE_EQ(dots[i].y, expected[i][1]);
  }
  // Cells of one label stand 6 mm apart on one line; "50" is the number sign, e and j.
  const std::vector<TTactileCell>& cells = pages[0].cells;
  int labels = 0;
  // Adding to i instead of subtracting from the size keeps the unsigned comparison right for fewer
  // than two cells.
  for (std::size_t i = 0; i + 2 < cells.size(); ++i) {
    // Bit n - 1 is dot n: 0x3C is dots 3 4 5 6, the number sign; 0x11 is dots 1 5, the e; 0x1A is
    // dots 2 4 5, the j. The 5 in the title is followed by a blank, so only the root's label
    // matches.
    if (cells[i].dots != 0x3C || cells[i + 1].dots != 0x11 || cells[i + 2].dots != 0x1A) continue;
    ++labels;
    EXPECT_DOUBLE_EQ(cells[i + 1].dot1.x - cells[i].dot1.x, kCellSpacing);
    EXPECT_DOUBLE_EQ(cells[i + 2].dot1.x - cells[i + 1].dot1.x, kCellSpacing);
    EXPECT_DOUBLE_EQ(cells[i + 1].dot1.y, cells[i].dot1.y);
  }
  EXPECT_EQ(labels, 1);
  EXPECT_EQ(pages[0].keys.size(), 15U);
  // As many markers as keys means there is no reference square, as fits a tree on a single page.
  EXPECT_EQ(pages[0].markers.size(), 15U);
  EXPECT_EQ(TitleOf(pages[0]), "Binärbaum, 15 Schlüssel, 5 Ebenen");
  EXPECT_EQ(pages[0].footer, "Binärbaum, 15 Schlüssel, 5 Ebenen");
}

TEST(TactileLayout, KeepsLinesClearOfCellsAndOfEachOther) {
  struct TCase {
    const char* name;
    std::unique_ptr<TOrderedTree> tree;
    TPaperSize paper;
  };
  std::vector<TCase> cases;
  cases.push_back({"15 keys", std::make_unique<TOrderedTree>(), kPaperA4});
  InsertAll(*cases.back().tree, kFifteen);
  cases.push_back({"40 random keys", RandomTree(40, 7), kPaperA4});
  cases.push_back({"200 random keys on A3", RandomTree(200, 11, 100000), kPaperA3});
  cases.push_back({"a chain to the right", std::make_unique<TOrderedTree>(), kPaperA4});
  for (std::int32_t key = 1; key <= 30; ++key)
    cases.back().tree->Insert(Int(key));
  cases.push_back({"a chain to the left", std::make_unique<TOrderedTree>(), kPaperA4});
  for (std::int32_t key = 30; key >= 1; --key)
    cases.back().tree->Insert(Int(-key * 1000));
  cases.push_back({"long texts", std::make_unique<TOrderedTree>(), kPaperA4});
  const std::string longest(255, 'x');
  // All elements of the braced list must have one type for the loop to deduce it. The literals
  // decay to const char*, hence c_str() for the long text.
  for (const std::string text :
       {"M", "Apfelbaum mit sehr langem Namen, der über viele Zellen reicht", "B", longest.c_str(),
        "Zebra", "Ölkanne"}) {
    cases.back().tree->Insert(Str(Win1252(text)));
  }
  TBraille braille;
  for (const TCase& c : cases) {
    const std::vector<TTactilePage> pages = LayoutTactile(c.tree->GetRoot(), c.paper, braille);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const std::string what = std::string(c.name) + ", page " + std::to_string(p + 1);
      ExpectClearances(pages[p], c.paper, what);
      ExpectChildrenOnTheirSides(pages[p], what);
    }
    ExpectPagesCoverTheTree(*c.tree, pages);
  }
}

// Random trees of every size, both kinds of key and both papers: the same rules hold on every
// page.
TEST(TactileLayout, HoldsItsRulesForRandomTrees) {
  // One generator runs through all rounds, so a failure in a later round can be repeated only by
  // running the earlier ones too.
  std::mt19937 random(5);
  TBraille braille;
  for (int round = 0; round < 40; ++round) {
    TOrderedTree tree;
    const auto count = static_cast<int>(random() % 120) + 1;
    // Keys may repeat, so count is the number of insertions and not necessarily of nodes. The
    // check of coverage therefore walks the tree itself.
    for (int i = 0; i < count; ++i) {
      if (random() % 4 == 0) {
        tree.Insert(Str(std::string(random() % 20 + 1, static_cast<char>('a' + random() % 26))));
      } else {
        tree.Insert(Int(static_cast<std::int32_t>(random() % 2000000) - 1000000));
      }
    }
    // Rounds 0, 3, 6 and so on to 39 use A3, 14 of the 40; the others use A4.
    const TPaperSize paper = round % 3 == 0 ? kPaperA3 : kPaperA4;
    const std::vector<TTactilePage> pages = LayoutTactile(tree.GetRoot(), paper, braille);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      ExpectClearances(pages[p], paper, "round " + std::to_string(round));
      ExpectChildrenOnTheirSides(pages[p], "round " + std::to_string(round));
    }
    ExpectPagesCoverTheTree(tree, pages);
  }
}

TEST(TactileLayout, AWideTreeGoesOnOverPagesWithMatchingReferences) {
  const auto tree = RandomTree(40, 7);
  TBraille braille;
  const std::vector<TTactilePage> pages = LayoutTactile(tree->GetRoot(), kPaperA4, braille);
  // An ASSERT, because pages[1] is read below.
  ASSERT_GE(pages.size(), 2U);
  ExpectPagesCoverTheTree(*tree, pages);
  // Each page's title and footer say which page it is.
  EXPECT_EQ(TitleOf(pages[1]).substr(0, 11), "Binärbaum,");
  EXPECT_NE(TitleOf(pages[1]).find("Seite 2"), std::string::npos) << TitleOf(pages[1]);
  EXPECT_NE(pages[1].footer.find("Seite 2 von " + std::to_string(pages.size())), std::string::npos);
  // The second page takes up the first reference, whose letters are "a", and its footer names that
  // origin for sighted helpers as well.
  EXPECT_NE(pages[1].footer.find("weiter von a"), std::string::npos) << pages[1].footer;
  // A reference is a square, a key a circle.
  for (const TTactilePage& page : pages) {
    const auto squares = std::count_if(page.markers.begin(), page.markers.end(), [](auto& m) {
      return m.shape == TTactileMarkerShape::Reference;
    });
    // A subtree that is cut off needs two squares, one where it leaves and one where it arrives,
    // on different pages. Each page accounts for its own.
    EXPECT_EQ(static_cast<std::size_t>(squares), page.leaving.size() + page.arriving.size());
    EXPECT_EQ(page.markers.size() - static_cast<std::size_t>(squares), page.keys.size());
  }
}

TEST(TactileLayout, TheEmptyTreeGivesItsTitleAlone) {
  TBraille braille;
  // A null root is valid input and still gives one page, so callers can rely on pages.front().
  const std::vector<TTactilePage> pages = LayoutTactile(nullptr, kPaperA4, braille);
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_TRUE(pages[0].markers.empty());
  EXPECT_TRUE(pages[0].lines.empty());
  EXPECT_EQ(TitleOf(pages[0]), "Binärbaum, leer");
}

TEST(BrailleOutline, ReadsBackAsTheOutlineInLinesAndPagesOfFixedSize) {
  const auto tree = RandomTree(60, 3, 1000);
  const TRecordingPaintBox box{800, 600};
  const std::string outline =
      TDrawnTree(tree->GetRoot(), box).Outline(braille_outline::kIndentedLevels);
  TBraille braille;
  const std::string text = BrailleOutline(outline, braille);

  std::vector<std::string> pages;
  std::stringstream pagesIn(text);
  for (std::string page; std::getline(pagesIn, page, '\f');)
    pages.push_back(page);
  // 25 + 25 + 10 lines. This holds only while each key's line fits without being broken.
  ASSERT_EQ(pages.size(), 3U);  // 60 lines, 25 a page
  std::string readBack;
  for (const std::string& page : pages) {
    std::stringstream linesIn(page);
    std::size_t lines = 0;
    for (std::string line; std::getline(linesIn, line); ++lines) {
      // Three bytes a cell, E2 A0 80 + dots.
      ASSERT_EQ(line.size() % 3, 0U);
      EXPECT_LE(line.size() / 3, braille_outline::kCellsPerLine);
      TBrailleCells cells;
      std::size_t indent = 0;
      for (std::size_t at = 0; at < line.size(); at += 3) {
        // For six-dot cells the last byte is 0x80 plus the dots, so its low six bits are the cell:
        // the number sign ends in BC, and BC & 3F is 3C. The cast to unsigned char comes first
        // because char may be signed.
        cells.push_back(static_cast<TBrailleCell>(static_cast<unsigned char>(line[at + 2]) & 0x3F));
        // Counts leading blanks only: the size equals indent + 1 just as long as all earlier cells
        // were blank. After two blanks and a letter, a later blank finds at least four cells and
        // no longer counts.
        if (cells.size() == indent + 1 && cells.back() == 0) ++indent;
      }
      // The indentation is put back as one space a cell, and only the text after it goes through
      // the translation table.
      readBack += std::string(indent, ' ') +
                  TBraille::Read(TBrailleCells(cells.begin() + static_cast<std::ptrdiff_t>(indent),
                                               cells.end())) +
                  '\n';
    }
    EXPECT_LE(lines, braille_outline::kLinesPerPage);
  }
  // German Braille writes "(" and ")" as one cell, so reading back cannot tell them apart (and
  // liblouis reads the one after a number as "[").
  const auto oneBracket = [](std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ')' || c == '['; }, '(');
    return text;
  };
  // Makes sure that the outline really contains brackets after a number, so the comparison below
  // exercises that case.
  EXPECT_NE(outline.find("(Ebene 8)"), std::string::npos);
  // Both sides are folded in the same way, so everything except the kind of bracket must still
  // agree.
  EXPECT_EQ(oneBracket(readBack), oneBracket(outline));
}

TEST(BrailleOutline, BreaksALongLineAndKeepsItsIndentation) {
  TBraille braille;
  const std::string line = "    rechts: " + std::string(50, 'x') + " y";
  const std::string text = BrailleOutline(line + "\n", braille);
  std::stringstream in(text);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);)
    lines.push_back(l);
  ASSERT_EQ(lines.size(), 3U);
  for (const std::string& l : lines) {
    // Four blank cells of three bytes each make 12 bytes. The blank is the Braille character
    // U+2800, not a space, and the continuation lines must begin with it too.
    EXPECT_EQ(l.substr(0, 12), UnicodeBraille(TBrailleCells(4, 0)));
    // The limit includes the indentation, so a continued line has four cells fewer for its text.
    EXPECT_LE(l.size() / 3, braille_outline::kCellsPerLine);
  }
}

}  // namespace
