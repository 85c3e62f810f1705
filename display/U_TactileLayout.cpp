#include "U_TactileLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "U_Items.h"
#include "U_Words.h"

using namespace tactile;

namespace {

// The outline of a circle or square reaches this far from its centre.
constexpr double kMarkerOuter = kMarkerRadius + kLineWidth / 2;
// From a marker's centre to the first dot 1 of its label: the marker, clear paper, half a dot.
constexpr double kLabelOffset = kMarkerOuter + kClearance + kDotRadius;
// A line of cells reaches this far above and below its middle dots.
constexpr double kCellHalfHeight = kDotSpacing + kDotRadius;
// A single child stands this far to the side it is on, so that left and right can be felt.
constexpr double kSingleChildOffset = 8.0;
constexpr double kHalfLine = kLineWidth / 2;
// Between subtrees side by side on one page.
constexpr double kSubtreeGap = 12.0;
// Between the title and the tree: a line of Braille left blank.
constexpr double kTitleGap = kLineSpacing - 2 * kCellHalfHeight;

// How far a run of cells reaches to the right of its first dot 1.
double CellsWidth(std::size_t cells) {
  return cells == 0 ? 0 : static_cast<double>(cells - 1) * kCellSpacing + kDotSpacing + kDotRadius;
}

using TLines = std::vector<std::pair<std::size_t, std::size_t>>;

// The cells broken into lines of at most `width` cells, at a blank cell where the line has one
// (the blank is left out), otherwise where the line is full: each line as its first cell and
// its number of cells.
// The lines are added to `lines`.
void WrapCells(const TBrailleCells& cells, std::size_t first, std::size_t count, std::size_t width,
               TLines& lines) {
  std::size_t start = first;
  const std::size_t end = first + count;
  while (end - start > width) {
    std::size_t blank = start + width;  // the first cell that does not fit
    while (blank > start && cells[blank] != 0)
      --blank;
    if (blank > start) {
      lines.emplace_back(start, blank - start);
      start = blank + 1;
    } else {
      lines.emplace_back(start, width);
      start += width;
    }
  }
  lines.emplace_back(start, end - start);
}

// How many cells a line of the page holds.
std::size_t CellsPerLine(TPaperSize paper) {
  const double usable = paper.width - 2 * kMargin - kDotSpacing - kDotDiameter;
  return static_cast<std::size_t>(std::floor(usable / kCellSpacing)) + 1;
}

// The extent of ink in one row of a subtree, relative to the subtree's root.
struct TSpan {
  double left = 0;
  double right = 0;
};

// A label: its lines among the layout's lines, and how far it reaches right of its marker's
// centre.
struct TLabel {
  std::size_t firstLine = 0;
  std::size_t lineCount = 0;
  double right = 0;
};

// "Binärbaum, 15 Schlüssel, 5 Ebenen".
std::string Title(std::size_t keys, std::int32_t levels) {
  if (keys == 0) return std::string(Say(words::kTactileEmpty));
  return Fill(words::kTactileTitle,
              {Counted(static_cast<std::int64_t>(keys), words::kOneKey, words::kKeys),
               Counted(levels, words::kOneLevel, words::kLevels)});
}

// The pages of one tree. Every key's label is made once; a page is then tried with its subtrees
// ever deeper, each try laying out only the subtree being tried, in room reused from try to try.
class TTactileLayout {
 public:
  TTactileLayout(const TBinTree* root, TPaperSize paper, TBraille& braille);
  std::vector<TTactilePage> Pages();

 private:
  // A subtree that a page shows: from its key down to `depth` levels, the subtrees below sent on
  // to other pages as references numbered from `firstReference` on. Where it was sent on to
  // this page, it hangs below the reference `arriving`.
  struct TStart {
    int key = -1;
    int arriving = -1;
    int depth = 1;
    int firstReference = 0;
  };
  // A key or a reference as a page lays it out.
  struct TItem {
    int key = -1;        // the key, or the root of the subtree a reference sends on
    int reference = -1;  // a reference's number
    int left = -1;
    int right = -1;
    bool straightBelow = false;  // an arriving reference: its one child right under it
    int row = 0;
    double x = 0;  // relative to the parent while arranged
    TLabel label;
  };
  // A subtree placed on the page.
  struct TPlaced {
    std::size_t firstItem = 0;
    double left = 0;  // its extent, relative to its top item
    double right = 0;
  };

  TLabel AddLabel(const TBrailleCells& cells, std::size_t cellsPerLine);
  const TLabel& ReferenceLabel(int reference);
  // A page of as many of the subtrees waiting before it as fit side by side, each with as many
  // levels as fit; the subtrees it sends on wait after them.
  TTactilePage MakePage(const std::string& title, std::deque<TStart>& pending, int& nextReference);
  void StartPage(const std::string& title);
  // Lays the start out beside the subtrees placed; whether the page still fits.
  bool Try(const TStart& start);
  // Whether one more level of the subtree tried would be wider than the page, at the least.
  bool DeeperCannotFit() const;
  // Places the subtree tried.
  void Keep();
  int AddItem(int key, int reference, int row);
  void Arrange(int index, std::size_t level, std::size_t slot);
  // The width of the subtrees placed, and of the one tried beside them.
  double Width(bool withTried) const;
  // The middle of each row of keys, and the line joining their children, below the title.
  void PlaceRows(const std::vector<std::size_t>& rowLines, std::vector<double>& rowY,
                 std::vector<double>& barY) const;
  // Whether the rows of the subtrees placed and tried fit above the foot.
  bool FitsDown();
  TTactilePage Page();

  TPaperSize FPaper;
  TBraille& FBraille;
  // Every key once, in pre-order.
  std::vector<const TBinTree*> FNodes;
  std::vector<int> FLeft;
  std::vector<int> FRight;
  std::vector<TLabel> FLabels;
  std::vector<TLabel> FReferenceLabels;
  TBrailleCells FCells;  // every label's cells
  std::vector<std::pair<std::size_t, std::size_t>> FLines;
  std::string FTitle;

  // The page being made: the items of the subtrees placed, then those of the one tried.
  TLabel FPageTitle;
  double FTitleBottom = 0;  // the lowest ink of the title
  std::vector<TItem> FItems;
  std::size_t FPlacedEnd = 0;
  std::vector<TPlaced> FPlaced;
  std::vector<std::size_t> FRowLines;  // the most lines of a label in each row, of those placed
  // The subtree being tried: its extent, its rows, the keys it sends on.
  TSpan FTried;
  std::vector<std::size_t> FTriedRowLines;
  std::vector<int> FTriedSentOnKeys;
  // Room reused from try to try.
  struct TPending {
    int key;
    int level;
    int parent;
    bool isLeft;
  };
  std::vector<TPending> FPending;
  std::vector<std::vector<TSpan>> FContours;  // two a level of the recursion
  std::vector<TStart> FSentOn;
  std::vector<std::size_t> FRows;
  std::vector<double> FRowY;
  std::vector<double> FBarY;
  std::vector<double> FX;
  std::vector<int> FParent;
};

TTactileLayout::TTactileLayout(const TBinTree* root, TPaperSize paper, TBraille& braille)
    : FPaper(paper), FBraille(braille) {
  struct TPending {
    const TBinTree* node;
    int parent;
    bool isLeft;
    std::int32_t level;
  };
  std::int32_t levels = 0;
  std::vector<TPending> pending{{root, -1, false, 0}};
  while (!pending.empty()) {
    const TPending next = pending.back();
    pending.pop_back();
    if (TBinTree::IsEmpty(next.node)) continue;
    levels = std::max(levels, next.level + 1);
    const auto index = static_cast<int>(FNodes.size());
    FNodes.push_back(next.node);
    FLeft.push_back(-1);
    FRight.push_back(-1);
    FLabels.push_back(
        AddLabel(FBraille.OfKey(KeyText(TBinTree::GetItem(next.node))), kLabelCellsPerLine));
    if (next.parent >= 0)
      (next.isLeft ? FLeft : FRight)[static_cast<std::size_t>(next.parent)] = index;
    pending.push_back({TBinTree::GetRight(next.node), index, false, next.level + 1});
    pending.push_back({TBinTree::GetLeft(next.node), index, true, next.level + 1});
  }
  FTitle = Title(FNodes.size(), levels);
}

TLabel TTactileLayout::AddLabel(const TBrailleCells& cells, std::size_t cellsPerLine) {
  const std::size_t first = FCells.size();
  FCells.insert(FCells.end(), cells.begin(), cells.end());
  TLabel label{FLines.size(), 0, kMarkerOuter};
  WrapCells(FCells, first, cells.size(), cellsPerLine, FLines);
  std::size_t widest = 0;
  for (std::size_t line = label.firstLine; line < FLines.size(); ++line)
    widest = std::max(widest, FLines[line].second);
  label.lineCount = FLines.size() - label.firstLine;
  if (widest > 0) label.right = kLabelOffset + CellsWidth(widest);
  return label;
}

const TLabel& TTactileLayout::ReferenceLabel(int reference) {
  while (FReferenceLabels.size() <= static_cast<std::size_t>(reference)) {
    FReferenceLabels.push_back(
        AddLabel(FBraille.Of(ReferenceLetters(FReferenceLabels.size())), kLabelCellsPerLine));
  }
  return FReferenceLabels[static_cast<std::size_t>(reference)];
}

void TTactileLayout::StartPage(const std::string& title) {
  FPageTitle = AddLabel(FBraille.Of(title), CellsPerLine(FPaper));
  FTitleBottom =
      kMargin + static_cast<double>(FPageTitle.lineCount - 1) * kLineSpacing + 2 * kCellHalfHeight;
  FItems.clear();
  FPlacedEnd = 0;
  FPlaced.clear();
  FRowLines.clear();
}

int TTactileLayout::AddItem(int key, int reference, int row) {
  TItem item;
  item.key = key;
  item.reference = reference;
  item.row = row;
  item.label = reference >= 0 ? ReferenceLabel(reference) : FLabels[static_cast<std::size_t>(key)];
  FItems.push_back(item);
  return static_cast<int>(FItems.size()) - 1;
}

bool TTactileLayout::Try(const TStart& start) {
  FItems.resize(FPlacedEnd);
  FTriedSentOnKeys.clear();
  FTriedRowLines.clear();
  const int firstRow = start.arriving >= 0 ? 1 : 0;
  int top = -1;
  if (start.arriving >= 0) {
    top = AddItem(start.key, start.arriving, 0);
    FItems[static_cast<std::size_t>(top)].straightBelow = true;
  }
  // In pre-order, so that the references come from left to right.
  FPending.clear();
  FPending.push_back({start.key, 0, top, false});
  while (!FPending.empty()) {
    const TPending next = FPending.back();
    FPending.pop_back();
    if (next.key < 0) continue;
    const bool sentOn = next.level == start.depth;
    const int index = AddItem(
        next.key, sentOn ? start.firstReference + static_cast<int>(FTriedSentOnKeys.size()) : -1,
        firstRow + next.level);
    if (top < 0) top = index;
    if (sentOn) FTriedSentOnKeys.push_back(next.key);
    if (next.parent >= 0) {
      TItem& parent = FItems[static_cast<std::size_t>(next.parent)];
      (parent.straightBelow || !next.isLeft ? parent.right : parent.left) = index;
    }
    if (sentOn) continue;
    const auto key = static_cast<std::size_t>(next.key);
    FPending.push_back({FRight[key], next.level + 1, index, false});
    FPending.push_back({FLeft[key], next.level + 1, index, true});
  }

  const auto levels = static_cast<std::size_t>(firstRow + start.depth + 1);
  if (FContours.size() < 2 * (levels + 1)) FContours.resize(2 * (levels + 1));
  Arrange(top, 0, 0);
  FTried = {};
  for (const TSpan& span : FContours[0]) {
    FTried.left = std::min(FTried.left, span.left);
    FTried.right = std::max(FTried.right, span.right);
  }
  for (std::size_t i = FPlacedEnd; i < FItems.size(); ++i) {
    const auto row = static_cast<std::size_t>(FItems[i].row);
    if (FTriedRowLines.size() <= row) FTriedRowLines.resize(row + 1, 1);
    FTriedRowLines[row] = std::max(FTriedRowLines[row], FItems[i].label.lineCount);
  }
  return Width(true) <= FPaper.width - 2 * kMargin && FitsDown();
}

bool TTactileLayout::DeeperCannotFit() const {
  // The keys sent on would stand in one row, each with its marker and label, clear of each
  // other: the least width the next level can have.
  double row = 0;
  for (const int key : FTriedSentOnKeys)
    row += kMarkerOuter + FLabels[static_cast<std::size_t>(key)].right + kClearance;
  return Width(false) + std::max(row - kClearance, FTried.right - FTried.left) >
         FPaper.width - 2 * kMargin;
}

void TTactileLayout::Keep() {
  FPlaced.push_back({FPlacedEnd, FTried.left, FTried.right});
  FPlacedEnd = FItems.size();
  if (FRowLines.size() < FTriedRowLines.size()) FRowLines.resize(FTriedRowLines.size(), 1);
  for (std::size_t row = 0; row < FTriedRowLines.size(); ++row)
    FRowLines[row] = std::max(FRowLines[row], FTriedRowLines[row]);
  FTriedRowLines.clear();
}

// Lays out the subtree under the item like a tidy drawing of a tree, its children's positions
// relative to it: each pair of sibling subtrees as close as their rows allow, the parent midway
// above its children. Its contour (the rows of keys and, between them, of joining lines) goes
// to FContours[slot]; the children's go to the two slots of the next level.
void TTactileLayout::Arrange(int index, std::size_t level, std::size_t slot) {
  const TItem item = FItems[static_cast<std::size_t>(index)];
  const std::size_t leftSlot = 2 * (level + 1);
  const std::size_t rightSlot = leftSlot + 1;
  double leftX = 0;
  double rightX = 0;
  const std::vector<TSpan>* left = nullptr;
  const std::vector<TSpan>* right = nullptr;
  if (item.left >= 0) {
    Arrange(item.left, level + 1, leftSlot);
    left = &FContours[leftSlot];
  }
  if (item.right >= 0) {
    Arrange(item.right, level + 1, rightSlot);
    right = &FContours[rightSlot];
  }
  if (left && right) {
    double shift = 0;
    for (std::size_t row = 0; row < std::min(left->size(), right->size()); ++row)
      shift = std::max(shift, (*left)[row].right - (*right)[row].left + kClearance);
    leftX = -shift / 2;
    rightX = shift / 2;
  } else if (left) {
    leftX = -kSingleChildOffset;
  } else if (right) {
    rightX = item.straightBelow ? 0 : kSingleChildOffset;
  }
  if (left) FItems[static_cast<std::size_t>(item.left)].x = leftX;
  if (right) FItems[static_cast<std::size_t>(item.right)].x = rightX;

  std::vector<TSpan>& contour = FContours[slot];
  contour.clear();
  contour.push_back({-kMarkerOuter, item.label.right});
  if (!left && !right) return;
  contour.push_back({std::min(0.0, leftX) - kHalfLine, std::max(0.0, rightX) + kHalfLine});
  const std::size_t leftRows = left ? left->size() : 0;
  const std::size_t rightRows = right ? right->size() : 0;
  for (std::size_t row = 0; row < std::max(leftRows, rightRows); ++row) {
    if (row >= leftRows) {
      contour.push_back({(*right)[row].left + rightX, (*right)[row].right + rightX});
    } else if (row >= rightRows) {
      contour.push_back({(*left)[row].left + leftX, (*left)[row].right + leftX});
    } else {
      contour.push_back({(*left)[row].left + leftX, (*right)[row].right + rightX});
    }
  }
}

double TTactileLayout::Width(bool withTried) const {
  double width = 0;
  for (const TPlaced& placed : FPlaced)
    width += placed.right - placed.left + kSubtreeGap;
  if (withTried) return width + FTried.right - FTried.left;
  return FPlaced.empty() ? 0 : width - kSubtreeGap;
}

void TTactileLayout::PlaceRows(const std::vector<std::size_t>& rowLines, std::vector<double>& rowY,
                               std::vector<double>& barY) const {
  rowY.clear();
  barY.clear();
  double y = FTitleBottom + kTitleGap + kCellHalfHeight;
  for (const std::size_t lines : rowLines) {
    rowY.push_back(y);
    const double bottom = y + kCellHalfHeight + static_cast<double>(lines - 1) * kLineSpacing;
    barY.push_back(bottom + kStem);
    y = bottom + 2 * kStem + kCellHalfHeight;
  }
}

bool TTactileLayout::FitsDown() {
  // The rows of those placed and of the one tried, each as deep as its longest label.
  FRows = FRowLines;
  if (FRows.size() < FTriedRowLines.size()) FRows.resize(FTriedRowLines.size(), 1);
  for (std::size_t row = 0; row < FTriedRowLines.size(); ++row)
    FRows[row] = std::max(FRows[row], FTriedRowLines[row]);
  if (FRows.empty()) return true;
  PlaceRows(FRows, FRowY, FBarY);
  const double bottom =
      FRowY.back() + kCellHalfHeight + static_cast<double>(FRows.back() - 1) * kLineSpacing;
  return bottom <= FPaper.height - kMargin - kFooterHeight;
}

TTactilePage TTactileLayout::Page() {
  TTactilePage page;
  const auto addLabel = [&](const TLabel& label, double x, double y) {
    for (std::size_t line = 0; line < label.lineCount; ++line) {
      const auto [first, count] = FLines[label.firstLine + line];
      for (std::size_t cell = 0; cell < count; ++cell) {
        page.cells.push_back({{x + static_cast<double>(cell) * kCellSpacing,
                               y + static_cast<double>(line) * kLineSpacing},
                              FCells[first + cell]});
      }
    }
  };
  addLabel(FPageTitle, kMargin + kDotRadius, kMargin + kDotRadius);
  page.titleCells = page.cells.size();
  page.footerBaseline = FPaper.height - kMargin;

  std::vector<double>& rowY = FRowY;
  std::vector<double>& barY = FBarY;
  PlaceRows(FRowLines, rowY, barY);
  // The subtrees side by side, centred where they fit; what cannot fit (a single key wider than
  // the paper) starts at the margin.
  const double usable = FPaper.width - 2 * kMargin;
  const double width = Width(false);
  double at = kMargin + (width <= usable ? (usable - width) / 2 : 0);
  std::vector<double>& x = FX;
  std::vector<int>& parent = FParent;
  x.assign(FPlacedEnd, 0);
  parent.assign(FPlacedEnd, -1);
  for (const TPlaced& placed : FPlaced) {
    x[placed.firstItem] = at - placed.left;
    at = x[placed.firstItem] + placed.right + kSubtreeGap;
  }
  page.markers.reserve(FPlacedEnd);
  page.lines.reserve(3 * FPlacedEnd);
  page.cells.reserve(page.cells.size() + 4 * FPlacedEnd);
  for (std::size_t i = 0; i < FPlacedEnd; ++i) {
    const TItem& item = FItems[i];
    if (parent[i] >= 0) x[i] = x[static_cast<std::size_t>(parent[i])] + item.x;
    for (const int child : {item.left, item.right}) {
      if (child >= 0) parent[static_cast<std::size_t>(child)] = static_cast<int>(i);
    }
    const auto row = static_cast<std::size_t>(item.row);
    const double y = rowY[row];
    const bool isReference = item.reference >= 0;
    page.markers.push_back(
        {{x[i], y}, isReference ? TTactileMarkerShape::Reference : TTactileMarkerShape::Key});
    addLabel(item.label, x[i] + kLabelOffset, y - kDotSpacing);
    if (isReference) {
      (item.straightBelow ? page.arriving : page.leaving)
          .push_back({ReferenceLetters(static_cast<std::size_t>(item.reference)),
                      FNodes[static_cast<std::size_t>(item.key)]});
    } else {
      page.keys.push_back(FNodes[static_cast<std::size_t>(item.key)]);
    }
  }
  // The lines, once every child's place is known.
  for (std::size_t i = 0; i < FPlacedEnd; ++i) {
    const TItem& item = FItems[i];
    if (item.left < 0 && item.right < 0) continue;
    const auto row = static_cast<std::size_t>(item.row);
    const double top = rowY[row] + kMarkerRadius;
    const double childTop = rowY[row + 1] - kMarkerRadius;
    if (item.straightBelow) {
      page.lines.push_back({{x[i], top}, {x[i], childTop}});
      continue;
    }
    const double bar = barY[row];
    const double from = item.left >= 0 ? x[static_cast<std::size_t>(item.left)] : x[i];
    const double to = item.right >= 0 ? x[static_cast<std::size_t>(item.right)] : x[i];
    page.lines.push_back({{x[i], top}, {x[i], bar}});
    page.lines.push_back({{from, bar}, {to, bar}});
    for (const int child : {item.left, item.right}) {
      if (child >= 0) {
        const double childX = x[static_cast<std::size_t>(child)];
        page.lines.push_back({{childX, bar}, {childX, childTop}});
      }
    }
  }
  return page;
}

TTactilePage TTactileLayout::MakePage(const std::string& title, std::deque<TStart>& pending,
                                      int& nextReference) {
  StartPage(title);
  std::vector<TStart>& sentOn = FSentOn;
  sentOn.clear();
  for (std::size_t waiting = pending.size(); waiting > 0; --waiting) {
    TStart start = pending.front();
    start.firstReference = nextReference;
    // The first subtree always goes on the page, with at least one level; another only where
    // at least its first key fits beside those placed.
    if (!FPlaced.empty() && Width(false) + kSubtreeGap + kMarkerOuter +
                                    FLabels[static_cast<std::size_t>(start.key)].right >
                                FPaper.width - 2 * kMargin)
      break;
    if (!Try(start) && !FPlaced.empty()) break;
    pending.pop_front();
    bool triedLast = true;  // the items are those of the start as it stands
    while (!FTriedSentOnKeys.empty() && !DeeperCannotFit()) {
      ++start.depth;
      triedLast = Try(start);
      if (!triedLast) {
        --start.depth;
        break;
      }
    }
    if (!triedLast) Try(start);
    for (const int key : FTriedSentOnKeys)
      sentOn.push_back({key, nextReference++, 1, 0});
    Keep();
  }
  FItems.resize(FPlacedEnd);
  pending.insert(pending.end(), sentOn.begin(), sentOn.end());
  return Page();
}

std::vector<TTactilePage> TTactileLayout::Pages() {
  std::vector<TTactilePage> pages;
  std::deque<TStart> pending;
  if (!FNodes.empty()) pending.push_back({0, -1, 1, 0});
  int nextReference = 0;
  pages.push_back(MakePage(FTitle, pending, nextReference));
  // The first page says it is one of several once it is known to be.
  if (!pending.empty()) {
    pending = {{0, -1, 1, 0}};
    nextReference = 0;
    pages.back() = MakePage(Fill(words::kTactilePageTitle, {FTitle, "1"}), pending, nextReference);
  }
  while (!pending.empty()) {
    pages.push_back(
        MakePage(Fill(words::kTactilePageTitle, {FTitle, std::to_string(pages.size() + 1)}),
                 pending, nextReference));
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    TTactilePage& page = pages[i];
    if (pages.size() == 1) {
      page.footer = FTitle;
      continue;
    }
    page.footer = Fill(words::kTactileFooterPage,
                       {FTitle, std::to_string(i + 1), std::to_string(pages.size())});
    std::string arriving;
    for (const TTactileReference& reference : page.arriving)
      arriving += (arriving.empty() ? "" : ", ") + reference.letters;
    if (!arriving.empty()) page.footer += Fill(words::kTactileFooterArriving, {arriving});
  }
  return pages;
}

}  // namespace

std::vector<TTactilePage> LayoutTactile(const TBinTree* root, TPaperSize paper, TBraille& braille) {
  return TTactileLayout(root, paper, braille).Pages();
}

std::vector<TTactilePoint> RaisedDots(const TTactileCell& cell) {
  std::vector<TTactilePoint> dots;
  for (int dot = 0; dot < 6; ++dot) {
    if ((cell.dots & (1 << dot)) == 0) continue;
    dots.push_back(
        {cell.dot1.x + (dot < 3 ? 0 : kDotSpacing), cell.dot1.y + (dot % 3) * kDotSpacing});
  }
  return dots;
}

std::string BrailleOutline(const std::string& outline, TBraille& braille) {
  using namespace braille_outline;
  std::string text;
  std::size_t linesOnPage = 0;
  const auto addLine = [&](std::size_t indent, const TBrailleCells& cells, std::size_t first,
                           std::size_t count) {
    if (linesOnPage == kLinesPerPage) {
      text += '\f';
      linesOnPage = 0;
    }
    text += UnicodeBraille(TBrailleCells(indent, 0));
    text +=
        UnicodeBraille(TBrailleCells(cells.begin() + static_cast<std::ptrdiff_t>(first),
                                     cells.begin() + static_cast<std::ptrdiff_t>(first + count)));
    text += '\n';
    ++linesOnPage;
  };
  std::size_t start = 0;
  while (start < outline.size()) {
    std::size_t end = outline.find('\n', start);
    if (end == std::string::npos) end = outline.size();
    const std::string_view line(outline.data() + start, end - start);
    start = end + 1;
    const std::size_t spaces = std::min(line.find_first_not_of(' '), line.size());
    // However deep the line, half of it stays for its words.
    const std::size_t indent = std::min(spaces, kCellsPerLine / 2);
    const TBrailleCells& cells = braille.Of(std::string(line.substr(spaces)));
    TLines lines;
    WrapCells(cells, 0, cells.size(), kCellsPerLine - indent, lines);
    for (const auto& [first, count] : lines)
      addLine(indent, cells, first, count);
  }
  return text;
}
