#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>

#include "TestSupport.h"
#include "TreeTestSupport.h"

namespace {

using test_support::PrintTo;

enum class Order { Less, Equal, Greater };

struct ComparisonCase {
  const char* name;
  std::shared_ptr<TItem> left;
  std::shared_ptr<TItem> right;
  Order expected;  // of left against right
};

class Comparison : public testing::TestWithParam<ComparisonCase> {};

// Checks all three comparisons both ways round: exactly one holds, and swapping the operands
// swaps Less and Greater.
TEST_P(Comparison, OrdersBothWaysRound) {
  const ComparisonCase& c = GetParam();
  const TItem& a = *c.left;
  const TItem& b = *c.right;
  EXPECT_EQ(a.Equal(b), c.expected == Order::Equal);
  EXPECT_EQ(a.Less(b), c.expected == Order::Less);
  EXPECT_EQ(a.Greater(b), c.expected == Order::Greater);
  EXPECT_EQ(b.Equal(a), c.expected == Order::Equal);
  EXPECT_EQ(b.Greater(a), c.expected == Order::Less);
  EXPECT_EQ(b.Less(a), c.expected == Order::Greater);
}

const ComparisonCase kCases[] = {
    {"SignedNegativeBeforePositive", Int(-5), Int(3), Order::Less},
    {"MinBeforeEverything", Int(INT32_MIN), Int(INT32_MIN + 1), Order::Less},
    {"MinBeforeMax", Int(INT32_MIN), Int(INT32_MAX), Order::Less},
    {"MaxAfterEverything", Int(INT32_MAX), Int(INT32_MAX - 1), Order::Greater},
    {"SameValueEqual", Int(42), Int(42), Order::Equal},
    {"ZeroAfterMinusOne", Int(0), Int(-1), Order::Greater},
    {"EmptyTextEqualsEmpty", Str(""), Str(""), Order::Equal},
    {"EmptyTextBeforeA", Str(""), Str("a"), Order::Less},
    {"PrefixBeforeLonger", Str("ab"), Str("abc"), Order::Less},
    {"UpperBeforeLower", Str("Z"), Str("a"), Order::Less},
    {"CaseMatters", Str("ABC"), Str("abc"), Order::Less},
    {"DigitsAsCharacters", Str("10"), Str("9"), Order::Less},
    {"BlankBeforeLetters", Str("a b"), Str("ab"), Order::Less},
    {"AsciiBeforeUmlaut", Str("z"), Str("\xC4"), Order::Less},        // z < Ä
    {"SharpSBeforeUmlaut", Str("\xDF"), Str("\xE4"), Order::Less},    // ß < ä
    {"HighBytesAreUnsigned", Str("\x7F"), Str("\x80"), Order::Less},  // not signed char
    {"NulIsACharacter", Str(std::string("a\0b", 3)), Str("a"), Order::Greater},
    {"NulBeforeEverything", Str(std::string("\0", 1)), Str("\x01"), Order::Less},
    {"EqualBytesEqual", Str("Baum"), Str("Baum"), Order::Equal},
    {"IntegerBeforeText", Int(INT32_MAX), Str(""), Order::Less},
    {"IntegerNeverEqualsItsDigits", Int(7), Str("7"), Order::Less},
};

INSTANTIATE_TEST_SUITE_P(Keys, Comparison, testing::ValuesIn(kCases), test_support::CaseName());

TEST(Keys, GiveBackExactlyWhatTheyWereBuiltFrom) {
  EXPECT_EQ(TIntegerObjekt(INT32_MIN).GetValue(), INT32_MIN);
  EXPECT_EQ(TIntegerObjekt(-7).GetValue(), -7);
  EXPECT_EQ(TStringObjekt("").GetText(), "");
  const std::string withNul("x\0y\xFF", 4);
  EXPECT_EQ(TStringObjekt(withNul).GetText(), withNul);
}

TEST(Keys, KeyTextByClass) {
  int released = 0;
  EXPECT_EQ(KeyText(Int(-7).get()), "-7");
  EXPECT_EQ(KeyText(Int(250).get()), "250");
  EXPECT_EQ(KeyText(Int(INT32_MIN).get()), "-2147483648");
  EXPECT_EQ(KeyText(Str(" a ").get()), " a ");
  {
    TCountedInteger derived(12, released);  // a derived class counts as its base
    EXPECT_EQ(KeyText(&derived), "12");
  }
  TObject other;
  EXPECT_EQ(KeyText(&other), "");
  EXPECT_EQ(KeyText(nullptr), "");
}

}  // namespace
