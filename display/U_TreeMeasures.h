#pragma once

#include <cstdint>
#include <string>

#include "U_BinTree.h"

// What the shape of a tree costs, beside a tree of least height with as many keys.
struct TTreeMeasures {
  std::int64_t keys = 0;
  std::int32_t levels = 0;
  std::int32_t leastLevels = 0;  // ⌈log₂(keys + 1)⌉
  std::int64_t leaves = 0;
  // Comparisons of a search, on average: for each key of the tree (found), and for each empty
  // link (not found: a search ends at each of the keys + 1 empty links).
  double foundComparisons = 0;
  double missedComparisons = 0;
  // The same for a tree of least height.
  double leastFoundComparisons = 0;
  double leastMissedComparisons = 0;
};

// Worked out in one walk of the tree, in a loop, so a chain of any length is walked in constant
// stack.
TTreeMeasures MeasureTree(const TBinTree* root);

// "15 Schlüssel, 7 Ebenen (mindestens 4), 6 Blätter; Suche im Mittel 4,1 Vergleiche, erfolglos
// 5,0 (ausgewogen: 3,3 und 4,0)."
std::string MeasuresText(const TTreeMeasures& measures);
