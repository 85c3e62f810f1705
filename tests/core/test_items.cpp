/*
 * Checks how integer and text keys order themselves and what text KeyText gives for them. The
 * order is driven by a table: a row of kCases names two keys and the expected relation, and the
 * Comparison test builds both keys, compares them in both directions and then asks DescentStep
 * about the same pair. Rows hold plain values instead of key objects, so a new case is one more
 * line in the table. The tests after it read back what a key was built from and try KeyText on
 * both kinds of key, a derived key, another object and null.
 */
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
struct TableKey {
  // Decides which of the two values below counts. Make ignores the other one, so TableInt leaves
  // the text empty and TableStr leaves the number at 0.
  bool isText;
  std::int32_t number;
  std::string text;
  std::unique_ptr<TItem> Make() const { return isText ? Str(text) : Int(number); }
};

TableKey TableInt(std::int32_t number) {
  return {false, number, {}};
}

TableKey TableStr(std::string text) {
  return {true, 0, std::move(text)};
}

struct ComparisonCase {
  const char* name;
  TableKey left;
  TableKey right;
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
  // The descent's one comparison of two plain keys answers as Equal and then Greater would.
  const auto descent = [](Order order) {
    // The first operand plays the key stored in the tree: if it is the greater one, the key looked
    // for lies to its left. Stored 50 against 40 gives Left, stored 40 against 50 gives Right.
    return order == Order::Equal     ? TDescentStep::Found
           : order == Order::Greater ? TDescentStep::Left
                                     : TDescentStep::Right;
  };
  const Order swapped = c.expected == Order::Less      ? Order::Greater
                        : c.expected == Order::Greater ? Order::Less
                                                       : Order::Equal;
  EXPECT_EQ(DescentStep(a, b), descent(c.expected));
  EXPECT_EQ(DescentStep(b, a), descent(swapped));
}

// Text goes by its bytes, so "10" comes before "9" because '1' is smaller than '9'. Texts with a
// NUL inside are built with a length, as a bare literal would end at the NUL. INT32_MIN against
// INT32_MAX would overflow in an order worked out by subtraction. INT32_MAX against the empty text
// pairs the last integer with the first text, so the kind of key must decide before the value
// does.
const ComparisonCase kCases[] = {
    {"SignedNegativeBeforePositive", TableInt(-5), TableInt(3), Order::Less},
    {"MinBeforeEverything", TableInt(INT32_MIN), TableInt(INT32_MIN + 1), Order::Less},
    {"MinBeforeMax", TableInt(INT32_MIN), TableInt(INT32_MAX), Order::Less},
    {"MaxAfterEverything", TableInt(INT32_MAX), TableInt(INT32_MAX - 1), Order::Greater},
    {"SameValueEqual", TableInt(42), TableInt(42), Order::Equal},
    {"ZeroAfterMinusOne", TableInt(0), TableInt(-1), Order::Greater},
    {"EmptyTextEqualsEmpty", TableStr(""), TableStr(""), Order::Equal},
    {"EmptyTextBeforeA", TableStr(""), TableStr("a"), Order::Less},
    {"PrefixBeforeLonger", TableStr("ab"), TableStr("abc"), Order::Less},
    {"UpperBeforeLower", TableStr("Z"), TableStr("a"), Order::Less},
    {"CaseMatters", TableStr("ABC"), TableStr("abc"), Order::Less},
    {"DigitsAsCharacters", TableStr("10"), TableStr("9"), Order::Less},
    {"BlankBeforeLetters", TableStr("a b"), TableStr("ab"), Order::Less},
    {"AsciiBeforeUmlaut", TableStr("z"), TableStr("\xC4"), Order::Less},        // z < Ä
    {"SharpSBeforeUmlaut", TableStr("\xDF"), TableStr("\xE4"), Order::Less},    // ß < ä
    {"HighBytesAreUnsigned", TableStr("\x7F"), TableStr("\x80"), Order::Less},  // not signed char
    {"NulIsACharacter", TableStr(std::string("a\0b", 3)), TableStr("a"), Order::Greater},
    {"NulBeforeEverything", TableStr(std::string("\0", 1)), TableStr("\x01"), Order::Less},
    {"EqualBytesEqual", TableStr("Baum"), TableStr("Baum"), Order::Equal},
    {"IntegerBeforeText", TableInt(INT32_MAX), TableStr(""), Order::Less},
    {"IntegerNeverEqualsItsDigits", TableInt(7), TableStr("7"), Order::Less},
};

INSTANTIATE_TEST_SUITE_P(Keys, Comparison, testing::ValuesIn(kCases), test_support::CaseName());

TEST(Keys, GiveBackExactlyWhatTheyWereBuiltFrom) {
  EXPECT_EQ(TIntegerObjekt(INT32_MIN).GetValue(), INT32_MIN);
  EXPECT_EQ(TIntegerObjekt(-7).GetValue(), -7);
  EXPECT_EQ(TStringObjekt("").GetText(), "");
  // The length 4 counts the NUL; without it the text would be just "x" and the test would miss a
  // key that cuts its text short.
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
  // Neither an integer nor a text key, so the result is empty, just as for null.
  TObject other;
  EXPECT_EQ(KeyText(&other), "");
  EXPECT_EQ(KeyText(nullptr), "");
}

}  // namespace
