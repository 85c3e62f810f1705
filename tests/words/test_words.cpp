// Sentences with numbered places.
#include <gtest/gtest.h>

#include "U_Words.h"

namespace {

TEST(Words, FillPutsEachTextWhereItsNumberStands) {
  EXPECT_EQ(Fill("%1 gelöscht; %2 rückt an seine Stelle.", {"30", "20"}),
            "30 gelöscht; 20 rückt an seine Stelle.");
  // Another language may need another order.
  EXPECT_EQ(Fill("%2 takes the place of %1.", {"30", "20"}), "20 takes the place of 30.");
  EXPECT_EQ(Fill("%1 und %1", {"a"}), "a und a");
  // A number without a text, a lone % and a text with a % in it stay as they are.
  EXPECT_EQ(Fill("%1 %3 %", {"%2", "b"}), "%2 %3 %");
  EXPECT_EQ(Quoted("baum.txt"), "„baum.txt“");
}

}  // namespace
