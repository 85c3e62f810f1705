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

// A key as the table names it, made only when a test runs: keys made while the program starts
// would stay alive in the object arena for the whole run.
struct KeySpec {
  bool isText;
  std::int32_t number;
  std::string text;
  std::unique_ptr<TItem> Make() const { return isText ? Str(text) : Int(number); }
};

KeySpec IntSpec(std::int32_t number) {
  return {false, number, {}};
}

KeySpec StrSpec(std::string text) {
  return {true, 0, std::move(text)};
}

struct ComparisonCase {
  const char* name;
  KeySpec left;
  KeySpec right;
  Order expected;  // of left against right
};

class Comparison : public testing::TestWithParam<ComparisonCase> {};

// Checks all three comparisons both ways round: exactly one holds, and swapping the operands
// swaps Less and Greater.
TEST_P(Comparison, OrdersBothWaysRound) {
  const ComparisonCase& c = GetParam();
  const std::unique_ptr<TItem> left = c.left.Make();
  const std::unique_ptr<TItem> right = c.right.Make();
  const TItem& a = *left;
  const TItem& b = *right;
  EXPECT_EQ(a.Equal(b), c.expected == Order::Equal);
  EXPECT_EQ(a.Less(b), c.expected == Order::Less);
  EXPECT_EQ(a.Greater(b), c.expected == Order::Greater);
  EXPECT_EQ(b.Equal(a), c.expected == Order::Equal);
  EXPECT_EQ(b.Greater(a), c.expected == Order::Less);
  EXPECT_EQ(b.Less(a), c.expected == Order::Greater);
}

const ComparisonCase kCases[] = {
    {"SignedNegativeBeforePositive", IntSpec(-5), IntSpec(3), Order::Less},
    {"MinBeforeEverything", IntSpec(INT32_MIN), IntSpec(INT32_MIN + 1), Order::Less},
    {"MinBeforeMax", IntSpec(INT32_MIN), IntSpec(INT32_MAX), Order::Less},
    {"MaxAfterEverything", IntSpec(INT32_MAX), IntSpec(INT32_MAX - 1), Order::Greater},
    {"SameValueEqual", IntSpec(42), IntSpec(42), Order::Equal},
    {"ZeroAfterMinusOne", IntSpec(0), IntSpec(-1), Order::Greater},
    {"EmptyTextEqualsEmpty", StrSpec(""), StrSpec(""), Order::Equal},
    {"EmptyTextBeforeA", StrSpec(""), StrSpec("a"), Order::Less},
    {"PrefixBeforeLonger", StrSpec("ab"), StrSpec("abc"), Order::Less},
    {"UpperBeforeLower", StrSpec("Z"), StrSpec("a"), Order::Less},
    {"CaseMatters", StrSpec("ABC"), StrSpec("abc"), Order::Less},
    {"DigitsAsCharacters", StrSpec("10"), StrSpec("9"), Order::Less},
    {"BlankBeforeLetters", StrSpec("a b"), StrSpec("ab"), Order::Less},
    {"AsciiBeforeUmlaut", StrSpec("z"), StrSpec("\xC4"), Order::Less},        // z < Ä
    {"SharpSBeforeUmlaut", StrSpec("\xDF"), StrSpec("\xE4"), Order::Less},    // ß < ä
    {"HighBytesAreUnsigned", StrSpec("\x7F"), StrSpec("\x80"), Order::Less},  // not signed char
    {"NulIsACharacter", StrSpec(std::string("a\0b", 3)), StrSpec("a"), Order::Greater},
    {"NulBeforeEverything", StrSpec(std::string("\0", 1)), StrSpec("\x01"), Order::Less},
    {"EqualBytesEqual", StrSpec("Baum"), StrSpec("Baum"), Order::Equal},
    {"IntegerBeforeText", IntSpec(INT32_MAX), StrSpec(""), Order::Less},
    {"IntegerNeverEqualsItsDigits", IntSpec(7), StrSpec("7"), Order::Less},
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
