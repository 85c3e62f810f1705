#include "U_TactileLayout.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>

#include "U_Baumausgabe.h"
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
TLines WrapCells(const TBrailleCells& cells, std::size_t first, std::size_t count,
                 std::size_t width) {
  TLines lines;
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
  return lines;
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
using TContour = std::vector<TSpan>;  // the rows of keys and, between them, of joining lines

// A key, or a reference to another page, as a page lays it out.
struct TItem {
  const TBinTree* node = nullptr;  // the key, or the subtree a reference sends on
  bool isReference = false;
  std::string letters;  // a reference's
  TLines lines;         // its label, in the page's cells
  double labelRight = 0;
  int left = -1;
  int right = -1;
  bool straightBelow = false;  // the page's own reference: its one child right under it
  int row = 0;
  double x = 0;  // relative to the parent while arranged, then on the page
};

// A subtree that a page shows: from its root down to `depth` levels, the subtrees below sent on
// to other pages as references named from the `firstReference`-th letters on. Where it was sent
// on to this page, it hangs below a reference with its `arriving` letters.
struct TStart {
  const TBinTree* root = nullptr;
  std::string arriving;
  int depth = 1;
  std::size_t firstReference = 0;
};

// One page: its subtrees side by side, each tried with ever more levels until the page no
// longer fits.
class TPageLayout {
 public:
  TPageLayout(TPaperSize paper, TBraille& braille) : FPaper(paper), FBraille(braille) {}

  // Lays the subtrees out under the title; returns whether the page fits the paper.
  bool Build(const std::vector<TStart>& starts, const std::string& title);
  // The subtrees the last start sends on to other pages, from left to right.
  const std::vector<const TBinTree*>& SentOn() const { return FSentOn; }
  TTactilePage Page() const;

 private:
  int AddItem(const TBinTree* node, bool isReference, std::string letters, int row);
  int AddSubtree(const TStart& start);
  TContour Arrange(int index);
  void PlaceRows();

  TPaperSize FPaper;
  TBraille& FBraille;
  std::vector<TItem> FItems;
  std::vector<int> FTops;  // the item at the top of each subtree
  TBrailleCells FCells;    // every label's and the title's
  TLines FTitleLines;
  std::vector<const TBinTree*> FSentOn;
  std::vector<double> FRowY;  // the middle dots of each row of keys
  std::vector<double> FBarY;  // the line joining the children below each row
  std::vector<double> FTopX;  // on the page, the x of each subtree's top item
};

int TPageLayout::AddItem(const TBinTree* node, bool isReference, std::string letters, int row) {
  TItem item;
  item.node = node;
  item.isReference = isReference;
  item.letters = std::move(letters);
  item.row = row;
  const TBrailleCells& label =
      FBraille.Of(isReference ? item.letters : KeyText(TBinTree::GetItem(node)));
  const std::size_t first = FCells.size();
  FCells.insert(FCells.end(), label.begin(), label.end());
  item.lines = WrapCells(FCells, first, label.size(), kLabelCellsPerLine);
  std::size_t widest = 0;
  for (const auto& line : item.lines)
    widest = std::max(widest, line.second);
  item.labelRight = widest == 0 ? kMarkerOuter : kLabelOffset + CellsWidth(widest);
  FItems.push_back(std::move(item));
  return static_cast<int>(FItems.size()) - 1;
}

int TPageLayout::AddSubtree(const TStart& start) {
  FSentOn.clear();
  const int firstRow = start.arriving.empty() ? 0 : 1;
  int top = -1;
  if (!start.arriving.empty()) {
    top = AddItem(start.root, true, start.arriving, 0);
    FItems[static_cast<std::size_t>(top)].straightBelow = true;
  }
  // In pre-order, so that the references come from left to right.
  struct TPending {
    const TBinTree* node;
    int level;
    int parent;
    bool isLeft;
  };
  std::vector<TPending> pending{{start.root, 0, top, false}};
  while (!pending.empty()) {
    const TPending next = pending.back();
    pending.pop_back();
    if (TBinTree::IsEmpty(next.node)) continue;
    const bool sentOn = next.level == start.depth;
    const int index =
        AddItem(next.node, sentOn,
                sentOn ? ReferenceLetters(start.firstReference + FSentOn.size()) : std::string(),
                firstRow + next.level);
    if (top < 0) top = index;
    if (sentOn) FSentOn.push_back(next.node);
    if (next.parent >= 0) {
      TItem& parent = FItems[static_cast<std::size_t>(next.parent)];
      (parent.straightBelow || !next.isLeft ? parent.right : parent.left) = index;
    }
    if (sentOn) continue;
    pending.push_back({TBinTree::GetRight(next.node), next.level + 1, index, false});
    pending.push_back({TBinTree::GetLeft(next.node), next.level + 1, index, true});
  }
  return top;
}

bool TPageLayout::Build(const std::vector<TStart>& starts, const std::string& title) {
  FSentOn.clear();
  FItems.clear();
  FTops.clear();
  FTopX.clear();
  const TBrailleCells& titleCells = FBraille.Of(title);
  FCells.assign(titleCells.begin(), titleCells.end());
  FTitleLines = WrapCells(FCells, 0, FCells.size(), CellsPerLine(FPaper));
  for (const TStart& start : starts) {
    if (!TBinTree::IsEmpty(start.root)) FTops.push_back(AddSubtree(start));
  }
  // The subtrees side by side, a gap apart that shows they are not joined.
  double right = 0;
  for (std::size_t i = 0; i < FTops.size(); ++i) {
    const TContour contour = Arrange(FTops[i]);
    double subtreeLeft = 0;
    double subtreeRight = 0;
    for (const TSpan& span : contour) {
      subtreeLeft = std::min(subtreeLeft, span.left);
      subtreeRight = std::max(subtreeRight, span.right);
    }
    const double x = i == 0 ? -subtreeLeft : right + kSubtreeGap - subtreeLeft;
    FTopX.push_back(x);
    right = x + subtreeRight;
  }
  const double usable = FPaper.width - 2 * kMargin;
  bool fits = right <= usable;
  // Centred where it fits; a page that cannot fit (a single key wider than the paper) starts
  // at the margin.
  const double left = kMargin + (fits ? (usable - right) / 2 : 0);
  for (double& x : FTopX)
    x += left;
  PlaceRows();
  if (FRowY.empty()) return fits;
  double lowest = 0;
  for (const TItem& item : FItems) {
    if (static_cast<std::size_t>(item.row) + 1 != FRowY.size()) continue;
    lowest = std::max(lowest, FRowY.back() + kCellHalfHeight +
                                  static_cast<double>(item.lines.size() - 1) * kLineSpacing);
  }
  return fits && lowest <= FPaper.height - kMargin - kFooterHeight;
}

// Lays out the subtree under the item, its children's positions relative to it, like a tidy
// drawing of a tree: each pair of sibling subtrees as close as their rows allow, the parent
// midway above its children.
TContour TPageLayout::Arrange(int index) {
  TItem& item = FItems[static_cast<std::size_t>(index)];
  const int leftIndex = item.left;
  const int rightIndex = item.right;
  const bool straight = item.straightBelow;
  const double labelRight = item.labelRight;
  TContour below;
  double leftX = 0;
  double rightX = 0;
  if (leftIndex >= 0 && rightIndex >= 0) {
    TContour left = Arrange(leftIndex);
    const TContour right = Arrange(rightIndex);
    double shift = 0;
    for (std::size_t row = 0; row < std::min(left.size(), right.size()); ++row)
      shift = std::max(shift, left[row].right - right[row].left + kClearance);
    leftX = -shift / 2;
    rightX = shift / 2;
    for (std::size_t row = 0; row < std::max(left.size(), right.size()); ++row) {
      if (row >= left.size()) {
        left.push_back({right[row].left + rightX, right[row].right + rightX});
      } else if (row >= right.size()) {
        left[row] = {left[row].left + leftX, left[row].right + leftX};
      } else {
        left[row] = {left[row].left + leftX, right[row].right + rightX};
      }
    }
    below = std::move(left);
  } else if (leftIndex >= 0 || rightIndex >= 0) {
    const bool isLeft = leftIndex >= 0;
    below = Arrange(isLeft ? leftIndex : rightIndex);
    const double x = straight ? 0 : (isLeft ? -kSingleChildOffset : kSingleChildOffset);
    (isLeft ? leftX : rightX) = x;
    for (TSpan& span : below)
      span = {span.left + x, span.right + x};
  }
  if (leftIndex >= 0) FItems[static_cast<std::size_t>(leftIndex)].x = leftX;
  if (rightIndex >= 0) FItems[static_cast<std::size_t>(rightIndex)].x = rightX;

  TContour contour;
  contour.reserve(below.size() + 2);
  contour.push_back({-kMarkerOuter, labelRight});
  if (!below.empty()) {
    contour.push_back({std::min(0.0, leftX) - kHalfLine, std::max(0.0, rightX) + kHalfLine});
    contour.insert(contour.end(), below.begin(), below.end());
  }
  return contour;
}

// The rows from the top: below the title, each as deep as its longest label.
void TPageLayout::PlaceRows() {
  FRowY.clear();
  FBarY.clear();
  int rows = 0;
  for (const TItem& item : FItems)
    rows = std::max(rows, item.row + 1);
  std::vector<std::size_t> lines(static_cast<std::size_t>(rows), 1);
  for (const TItem& item : FItems) {
    auto& most = lines[static_cast<std::size_t>(item.row)];
    most = std::max(most, item.lines.size());
  }
  const double titleBottom =
      kMargin + static_cast<double>(FTitleLines.size() - 1) * kLineSpacing + 2 * kCellHalfHeight;
  double y = titleBottom + kTitleGap + kCellHalfHeight;
  for (int row = 0; row < rows; ++row) {
    FRowY.push_back(y);
    const double bottom =
        y + kCellHalfHeight +
        static_cast<double>(lines[static_cast<std::size_t>(row)] - 1) * kLineSpacing;
    FBarY.push_back(bottom + kStem);
    y = bottom + 2 * kStem + kCellHalfHeight;
  }
}

TTactilePage TPageLayout::Page() const {
  TTactilePage page;
  const auto addLabel = [&](const TLines& lines, double x, double y) {
    for (std::size_t line = 0; line < lines.size(); ++line) {
      const auto [first, count] = lines[line];
      for (std::size_t cell = 0; cell < count; ++cell) {
        page.cells.push_back({{x + static_cast<double>(cell) * kCellSpacing,
                               y + static_cast<double>(line) * kLineSpacing},
                              FCells[first + cell]});
      }
    }
  };
  addLabel(FTitleLines, kMargin + kDotRadius, kMargin + kDotRadius);
  page.titleCells = page.cells.size();

  // Positions on the page: every item comes after its parent.
  std::vector<double> x(FItems.size(), 0);
  for (std::size_t i = 0; i < FTops.size(); ++i)
    x[static_cast<std::size_t>(FTops[i])] = FTopX[i];
  std::vector<int> parents(FItems.size(), -1);
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    for (const int child : {FItems[i].left, FItems[i].right}) {
      if (child >= 0) parents[static_cast<std::size_t>(child)] = static_cast<int>(i);
    }
  }
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    if (parents[i] >= 0) x[i] = x[static_cast<std::size_t>(parents[i])] + FItems[i].x;
  }

  for (std::size_t i = 0; i < FItems.size(); ++i) {
    const TItem& item = FItems[i];
    const auto row = static_cast<std::size_t>(item.row);
    const double y = FRowY[row];
    page.markers.push_back(
        {{x[i], y}, item.isReference ? TTactileMarkerShape::Reference : TTactileMarkerShape::Key});
    addLabel(item.lines, x[i] + kLabelOffset, y - kDotSpacing);
    if (item.isReference) {
      (item.straightBelow ? page.arriving : page.leaving).push_back({item.letters, item.node});
    } else {
      page.keys.push_back(item.node);
    }

    std::vector<double> children;
    for (const int child : {item.left, item.right}) {
      if (child >= 0) children.push_back(x[static_cast<std::size_t>(child)]);
    }
    if (children.empty()) continue;
    const double top = y + kMarkerRadius;
    const double childTop = FRowY[row + 1] - kMarkerRadius;
    if (item.straightBelow) {
      page.lines.push_back({{x[i], top}, {x[i], childTop}});
      continue;
    }
    const double bar = FBarY[row];
    page.lines.push_back({{x[i], top}, {x[i], bar}});
    const double from = std::min(x[i], children.front());
    const double to = std::max(x[i], children.back());
    page.lines.push_back({{from, bar}, {to, bar}});
    for (const double child : children)
      page.lines.push_back({{child, bar}, {child, childTop}});
  }
  page.footerBaseline = FPaper.height - kMargin;
  return page;
}

// "Binärbaum, 15 Schlüssel, 5 Ebenen".
std::string Title(const TBinTree* root) {
  std::size_t keys = 0;
  std::vector<const TBinTree*> pending{root};
  while (!pending.empty()) {
    const TBinTree* node = pending.back();
    pending.pop_back();
    if (TBinTree::IsEmpty(node)) continue;
    ++keys;
    pending.push_back(TBinTree::GetLeft(node));
    pending.push_back(TBinTree::GetRight(node));
  }
  if (keys == 0) return Win1252(words::kTactileEmpty);
  const std::int32_t levels = TreeHeight(root);
  return Fill1252(levels == 1 ? words::kTactileTitleOneLevel : words::kTactileTitle,
                  {std::to_string(keys), std::to_string(levels)});
}

}  // namespace

std::vector<TTactilePage> LayoutTactile(const TBinTree* root, TPaperSize paper, TBraille& braille) {
  const std::string title = Title(root);
  std::vector<TTactilePage> pages;
  TPageLayout layout(paper, braille);
  // The subtrees still to be shown, in the order of their letters; each new reference gets the
  // next letters.
  std::deque<TStart> pending{{root, {}, 1, 0}};
  std::size_t nextReference = 0;

  // A page of as many of the subtrees waiting before it as fit side by side, each with as many
  // levels as fit; the first always goes on the page, with at least one level.
  const auto makePage = [&](const std::string& pageTitle) {
    std::vector<TStart> starts;
    std::vector<TStart> sentOn;
    for (std::size_t waiting = pending.size(); waiting > 0; --waiting) {
      starts.push_back(pending.front());
      starts.back().firstReference = nextReference;
      if (!layout.Build(starts, pageTitle) && starts.size() > 1) {
        starts.pop_back();
        break;
      }
      pending.pop_front();
      bool deepest = true;  // the layout holds the last subtree as deep as it is
      while (!layout.SentOn().empty()) {
        ++starts.back().depth;
        deepest = layout.Build(starts, pageTitle);
        if (!deepest) {
          --starts.back().depth;
          break;
        }
      }
      if (!deepest) layout.Build(starts, pageTitle);
      for (const TBinTree* subtree : layout.SentOn())
        sentOn.push_back({subtree, ReferenceLetters(nextReference++), 1, 0});
    }
    layout.Build(starts, pageTitle);
    pending.insert(pending.end(), sentOn.begin(), sentOn.end());
    return layout.Page();
  };
  pages.push_back(makePage(title));
  // The first page says it is one of several once it is known to be.
  if (!pending.empty()) {
    pending = {{root, {}, 1, 0}};
    nextReference = 0;
    pages.back() = makePage(Fill1252(words::kTactilePageTitle, {title, "1"}));
  }
  while (!pending.empty())
    pages.push_back(
        makePage(Fill1252(words::kTactilePageTitle, {title, std::to_string(pages.size() + 1)})));

  for (std::size_t i = 0; i < pages.size(); ++i) {
    TTactilePage& page = pages[i];
    if (pages.size() == 1) {
      page.footer = title;
      continue;
    }
    page.footer = Fill1252(words::kTactileFooterPage,
                           {title, std::to_string(i + 1), std::to_string(pages.size())});
    std::string arriving;
    for (const TTactileReference& reference : page.arriving)
      arriving += (arriving.empty() ? "" : ", ") + reference.letters;
    if (!arriving.empty()) page.footer += Fill1252(words::kTactileFooterArriving, {arriving});
  }
  return pages;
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
    for (const auto& [first, count] : WrapCells(cells, 0, cells.size(), kCellsPerLine - indent))
      addLine(indent, cells, first, count);
  }
  return text;
}
