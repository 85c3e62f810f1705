#include "U_TreeMeasures.h"

#include <bit>
#include <cmath>
#include <vector>

#include "U_Words.h"

namespace {

// "4,1": one decimal, with the language's decimal mark.
std::string Decimal(double value) {
  const auto tenths = static_cast<std::int64_t>(std::llround(value * 10));
  return std::to_string(tenths / 10) + std::string(Say(words::kDecimalComma)) +
         std::to_string(tenths % 10);
}

}  // namespace

TTreeMeasures MeasureTree(const TBinTree* root) {
  TTreeMeasures measures;
  std::int64_t foundSum = 0;   // the level of every key: its comparisons when found
  std::int64_t missedSum = 0;  // the level of the key above every empty link
  struct TPending {
    const TBinTree* node;
    std::int32_t level;
  };
  std::vector<TPending> pending;
  if (!TBinTree::IsEmpty(root)) pending.push_back({root, 1});
  while (!pending.empty()) {
    const TPending next = pending.back();
    pending.pop_back();
    ++measures.keys;
    foundSum += next.level;
    if (next.level > measures.levels) measures.levels = next.level;
    const TBinTree* left = TBinTree::GetLeft(next.node);
    const TBinTree* right = TBinTree::GetRight(next.node);
    if (!left && !right) ++measures.leaves;
    for (const TBinTree* child : {left, right}) {
      if (child) {
        pending.push_back({child, next.level + 1});
      } else {
        missedSum += next.level;
      }
    }
  }
  if (measures.keys == 0) return measures;

  const auto n = static_cast<std::uint64_t>(measures.keys);
  const auto least = static_cast<std::int32_t>(std::bit_width(n));  // ⌈log₂(n + 1)⌉
  measures.leastLevels = least;
  // A tree of least height: every level full but the last, which holds the rest.
  const std::int64_t full = (std::int64_t{1} << (least - 1)) - 1;
  const std::int64_t last = measures.keys - full;
  std::int64_t leastFound = last * least;
  for (std::int32_t level = 1; level < least; ++level)
    leastFound += level * (std::int64_t{1} << (level - 1));
  // The 2 × last links below the last level end after `least` comparisons, the others below the
  // level above it after one fewer.
  const std::int64_t links = measures.keys + 1;
  const std::int64_t leastMissed = 2 * last * least + (links - 2 * last) * (least - 1);

  const auto keys = static_cast<double>(measures.keys);
  measures.foundComparisons = static_cast<double>(foundSum) / keys;
  measures.missedComparisons = static_cast<double>(missedSum) / static_cast<double>(links);
  measures.leastFoundComparisons = static_cast<double>(leastFound) / keys;
  measures.leastMissedComparisons = static_cast<double>(leastMissed) / static_cast<double>(links);
  return measures;
}

std::string MeasuresText(const TTreeMeasures& m) {
  if (m.keys == 0) return std::string(Say(words::kMeasuresEmpty));
  return Fill(words::kMeasures,
              {Counted(m.keys, words::kOneKey, words::kKeys),
               Counted(m.levels, words::kOneLevel, words::kLevels), std::to_string(m.leastLevels),
               Counted(m.leaves, words::kOneLeaf, words::kLeaves), Decimal(m.foundComparisons),
               Decimal(m.missedComparisons), Decimal(m.leastFoundComparisons),
               Decimal(m.leastMissedComparisons)});
}
