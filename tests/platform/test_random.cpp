#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "U_Random.h"

namespace {

TEST(Random, StaysInRangeAndReachesEveryValue) {
  Randomize();
  std::set<std::int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t value = Random(26);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 26);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 26u);
  EXPECT_EQ(Random(1), 0);
  EXPECT_EQ(Random(0), 0);
}

// The same seed gives the same numbers, each below its range, every remainder reached; a range
// of 0 gives 0. The numbers themselves are fixed in the tests of what is made from them.
TEST(SeededRandom, RepeatsFromItsSeedAndStaysInRange) {
  TSeededRandom first(4711);
  TSeededRandom second(4711);
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::uint32_t value = first.Below(7);
    ASSERT_EQ(value, second.Below(7));
    ASSERT_LT(value, 7U);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 7U);
  EXPECT_EQ(first.Below(0), 0U);
  // The generator's first numbers from the seed 0, as SplitMix64 gives them (the high halves of
  // 0xE220A8397B1DCDAF and 0x6E789E6AA1B965F4).
  TSeededRandom fixed(0);
  EXPECT_EQ(fixed.Below(0xFFFFFFFFU), 0xE220A839U);
  EXPECT_EQ(fixed.Below(0xFFFFFFFFU), 0x6E789E6AU);
  std::vector<int> shuffled = {1, 2, 3, 4, 5, 6, 7, 8};
  TSeededRandom(1).Shuffle(shuffled);
  std::vector<int> again = {1, 2, 3, 4, 5, 6, 7, 8};
  TSeededRandom(1).Shuffle(again);
  EXPECT_EQ(shuffled, again);
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
