#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>

#include "TreeTestSupport.h"

namespace {

enum class Order { Less, Equal, Greater };

struct ComparisonCase {
  const char* name;
  std::shared_ptr<TItem> left;
  std::shared_ptr<TItem> right;
  Order expected;  // of left against right
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ComparisonCase& c, std::ostream* out) {
  *out << c.name;
}

std::shared_ptr<TItem> I(std::int32_t v) {
  return std::make_shared<TIntegerObjekt>(v);
}
std::shared_ptr<TItem> S(std::string t) {
  return std::make_shared<TStringObjekt>(std::move(t));
}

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
    {"SignedNegativeBeforePositive", I(-5), I(3), Order::Less},
    {"MinBeforeEverything", I(INT32_MIN), I(INT32_MIN + 1), Order::Less},
    {"MinBeforeMax", I(INT32_MIN), I(INT32_MAX), Order::Less},
    {"MaxAfterEverything", I(INT32_MAX), I(INT32_MAX - 1), Order::Greater},
    {"SameValueEqual", I(42), I(42), Order::Equal},
    {"ZeroAfterMinusOne", I(0), I(-1), Order::Greater},
    {"EmptyTextEqualsEmpty", S(""), S(""), Order::Equal},
    {"EmptyTextBeforeA", S(""), S("a"), Order::Less},
    {"PrefixBeforeLonger", S("ab"), S("abc"), Order::Less},
    {"UpperBeforeLower", S("Z"), S("a"), Order::Less},
    {"CaseMatters", S("ABC"), S("abc"), Order::Less},
    {"DigitsAsCharacters", S("10"), S("9"), Order::Less},
    {"BlankBeforeLetters", S("a b"), S("ab"), Order::Less},
    {"AsciiBeforeUmlaut", S("z"), S("\xC4"), Order::Less},        // z < Ä
    {"SharpSBeforeUmlaut", S("\xDF"), S("\xE4"), Order::Less},    // ß < ä
    {"HighBytesAreUnsigned", S("\x7F"), S("\x80"), Order::Less},  // not signed char
    {"NulIsACharacter", S(std::string("a\0b", 3)), S("a"), Order::Greater},
    {"NulBeforeEverything", S(std::string("\0", 1)), S("\x01"), Order::Less},
    {"EqualBytesEqual", S("Baum"), S("Baum"), Order::Equal},
    {"IntegerBeforeText", I(INT32_MAX), S(""), Order::Less},
    {"IntegerNeverEqualsItsDigits", I(7), S("7"), Order::Less},
};

INSTANTIATE_TEST_SUITE_P(Keys, Comparison, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Keys, GiveBackExactlyWhatTheyWereBuiltFrom) {
  EXPECT_EQ(TIntegerObjekt(INT32_MIN).GetValue(), INT32_MIN);
  EXPECT_EQ(TIntegerObjekt(-7).GetValue(), -7);
  EXPECT_EQ(TStringObjekt("").GetText(), "");
  const std::string withNul("x\0y\xFF", 4);
  EXPECT_EQ(TStringObjekt(withNul).GetText(), withNul);
}

TEST(Keys, KeyTextByClass) {
  int released = 0;
  EXPECT_EQ(KeyText(I(-7).get()), "-7");
  EXPECT_EQ(KeyText(I(250).get()), "250");
  EXPECT_EQ(KeyText(I(INT32_MIN).get()), "-2147483648");
  EXPECT_EQ(KeyText(S(" a ").get()), " a ");
  {
    TCountedInteger derived(12, released);  // a derived class counts as its base
    EXPECT_EQ(KeyText(&derived), "12");
  }
  TObject other;
  EXPECT_EQ(KeyText(&other), "");
  EXPECT_EQ(KeyText(nullptr), "");
}

}  // namespace
