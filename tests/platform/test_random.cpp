#include <gtest/gtest.h>

#include <set>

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

}  // namespace
