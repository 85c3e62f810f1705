#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "U_BinTree.h"
#include "U_Braille.h"

// The tree as a tactile picture for swell paper and tactile printers, in millimetres from the
// page's top-left corner: keys as Braille cells of fixed size beside a small circle, lines from
// each key down to its children, a Braille title. Nothing is ever scaled: a tree too large for
// one page goes on over several, each subtree that moves to another page leaving a reference
// (a square with letters) where it was cut off and starting its page with the same one.

// A sheet, landscape.
struct TPaperSize {
  double width = 0;  // mm
  double height = 0;
};
inline constexpr TPaperSize kPaperA4{297.0, 210.0};
inline constexpr TPaperSize kPaperA3{420.0, 297.0};

namespace tactile {

// The standard Braille cell: dots 2.5 mm apart, cells 6 mm from dot 1 to dot 1, lines 10 mm.
inline constexpr double kDotSpacing = 2.5;
inline constexpr double kCellSpacing = 6.0;
inline constexpr double kLineSpacing = 10.0;
// A tactile dot is about 1.5 mm across. Swell paper swells beyond what is printed black as it
// rises, so the dots are printed a little smaller.
inline constexpr double kDotDiameter = 1.4;
inline constexpr double kDotRadius = kDotDiameter / 2;
// Lines are felt from about 1 mm on; 3 mm of clear paper keep a line apart from a cell and from
// another line under the finger.
inline constexpr double kLineWidth = 1.0;
inline constexpr double kClearance = 3.0;
// The circle where a key stands, and the square where a subtree goes on on another page: the
// middle of their outline from their centre.
inline constexpr double kMarkerRadius = 2.5;
inline constexpr double kMargin = 10.0;
// A longer key goes on over several lines of Braille beside its circle.
inline constexpr int kLabelCellsPerLine = 30;
// Between the lowest Braille of a row of keys and the line that joins their children, and from
// that line down to the children: a short stem and drop to follow with the finger.
inline constexpr double kStem = 5.0;
// The line of print at the foot, for the sighted teacher: its baseline above the margin.
inline constexpr double kFooterHeight = 8.0;

}  // namespace tactile

struct TTactilePoint {
  double x = 0;
  double y = 0;
};

// A Braille cell: where its dot 1 stands, and which of its dots are raised.
struct TTactileCell {
  TTactilePoint dot1;
  TBrailleCell dots = 0;
};

struct TTactileLine {
  TTactilePoint from;
  TTactilePoint to;
};

enum class TTactileMarkerShape { Key, Reference };

struct TTactileMarker {
  TTactilePoint centre;
  TTactileMarkerShape shape = TTactileMarkerShape::Key;
};

// Where a subtree goes on on another page: the letters that name it and its root.
struct TTactileReference {
  std::string letters;
  const TBinTree* subtree = nullptr;
};

struct TTactilePage {
  std::vector<TTactileCell> cells;  // the title's first, then the keys'
  std::size_t titleCells = 0;
  std::vector<TTactileLine> lines;
  std::vector<TTactileMarker> markers;
  // The line of print at the foot (UTF-8) and its baseline.
  std::string footer;
  double footerBaseline = 0;
  // The keys on this page, as the layout met them.
  std::vector<const TBinTree*> keys;
  // The letters of the subtrees this page goes on with (none on the first page), and of those it
  // sends on to other pages, from left to right.
  std::vector<TTactileReference> arriving;
  std::vector<TTactileReference> leaving;
};

// Lays the tree out on pages of the paper's size, the root's page first, then each page sent on
// to, depth first from left to right. The empty tree gives one page with its title.
std::vector<TTactilePage> LayoutTactile(const TBinTree* root, TPaperSize paper, TBraille& braille);

// The tree's indented outline in Braille, for a Braille display or an embosser's software: every
// line of the outline in Unicode Braille cells (UTF-8), a space as the blank cell, broken where
// it is longer than a line (the rest indented as the line began), pages of 25 lines with a form
// feed between them.
namespace braille_outline {
inline constexpr std::size_t kCellsPerLine = 40;
inline constexpr std::size_t kLinesPerPage = 25;
// Indented two cells a level down to this level, below it a line names its level, so that a
// line of a deep key still holds its side and key.
inline constexpr std::int32_t kIndentedLevels = 6;
}  // namespace braille_outline
std::string BrailleOutline(const std::string& outline, TBraille& braille);

// The centres of a cell's raised dots.
std::vector<TTactilePoint> RaisedDots(const TTactileCell& cell);
