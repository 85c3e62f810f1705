/*
 * Checks StrToInt in three ways: against a fixed table of texts, against a second reading built
 * from regular expressions on 100000 generated texts, and by reading back what IntToStr writes.
 * Reference and Converted both turn a text into an optional number, with nothing for a refused
 * text, so that refusal and value are compared in one step. The date functions are checked at the
 * end against fixed texts and a pattern.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <string>

#include "U_SysUtils.h"

namespace {

struct ConversionCase {
  const char* text;
  std::optional<std::int32_t> value;  // nothing: not accepted
};

void PrintTo(const ConversionCase& c, std::ostream* out) {
  *out << '"' << c.text << '"';
}

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, AcceptsExactlyTheWholeNumbers) {
  const ConversionCase& c = GetParam();
  // Tests whether a value is there, not whether it is zero: "-0" expects 0 and must convert, "-"
  // expects nothing and must raise EConvertError with the whole text in its message.
  if (c.value) {
    EXPECT_EQ(StrToInt(c.text), *c.value);
    return;
  }
  try {
    StrToInt(c.text);
    ADD_FAILURE() << "accepted";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.what(), "'" + std::string(c.text) + "' is not a valid integer value");
  }
}

constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

const ConversionCase kConversions[] = {
    {"42", 42},
    {"  42", 42},
    {"+17", 17},
    {"-0", 0},
    {"007", 7},
    {"0", 0},
    {"-5", -5},
    {"0000000000042", 42},
    {"$1F", 31},
    {"x1F", 31},
    {"X1f", 31},
    {"0x1f", 31},
    {"0X1F", 31},
    {"  $a", 10},
    {"2147483647", kMax},
    {"-2147483648", kMin},
    {"+2147483647", kMax},
    {"$FFFFFFFF", -1},
    {"$80000000", kMin},
    {"$7FFFFFFF", kMax},
    {"$000000001", 1},
    {"0x0", 0},
    {"-000", 0},
    {"42 ", {}},
    {"4 2", {}},
    {"42a", {}},
    {"\t42", {}},
    {"", {}},
    {"   ", {}},
    {"-$1F", {}},
    {"+0x1F", {}},
    {"2147483648", {}},
    {"-2147483649", {}},
    {"$100000000", {}},
    {"-", {}},
    {"+", {}},
    {"$", {}},
    {"x", {}},
    {"0x", {}},
    {"--1", {}},
    {"1-", {}},
    {"+ 1", {}},
    {"$ 1", {}},
    {"$G", {}},
    {"1e3", {}},
    {"99999999999999999999999", {}},
    {"\xB2", {}},
    {"0b1", {}},
    {"1.0", {}},
};

INSTANTIATE_TEST_SUITE_P(StrToInt, Conversion, testing::ValuesIn(kConversions));

// A second, independent reading of the rules: regular expressions for the two forms, the
// standard library for the values.
std::optional<std::int32_t> Reference(const std::string& text) {
  static const std::regex decimal(R"( *([+-]?)([0-9]+))");
  static const std::regex hexadecimal(R"( *(\$|x|X|0x|0X)([0-9A-Fa-f]+))");
  std::smatch match;
  // Drops leading zeros but keeps the last digit: "007" becomes "7", and for "000" the search
  // finds nothing, so the limit of size - 1 leaves "0". The length tests below then count only
  // digits that matter.
  auto significant = [](std::string digits) {
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return digits;
  };
  if (std::regex_match(text, match, decimal)) {
    const std::string digits = significant(match[2]);
    if (digits.size() > 10) return std::nullopt;
    // At most ten digits are left, so stoll cannot overflow; the range is checked after the sign,
    // because 2147483648 fits only as a negative number.
    long long value = std::stoll(digits);
    if (match[1] == "-") value = -value;
    if (value < kMin || value > kMax) return std::nullopt;
    return static_cast<std::int32_t>(value);
  }
  if (std::regex_match(text, match, hexadecimal)) {
    const std::string digits = significant(match[2]);
    if (digits.size() > 8) return std::nullopt;
    // Eight hexadecimal digits fill 32 bits exactly, so the value is taken as a bit pattern:
    // FFFFFFFF becomes -1 and 80000000 becomes kMin.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::stoull(digits, nullptr, 16)));
  }
  return std::nullopt;
}

std::optional<std::int32_t> Converted(const std::string& text) {
  try {
    return StrToInt(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

TEST(StrToInt, AgreesWithAnIndependentReading) {
  // The fixed seed and the plain remainders give the same texts on every run, so a failure can be
  // repeated.
  std::mt19937 random(20261215);
  // Mostly the characters the rules care about, so that many texts are near misses.
  const std::string alphabet = "  -+$xX0000123456789aAfFg\t.";
  int accepted = 0;
  for (int i = 0; i < 100000; ++i) {
    std::string text(random() % 13, ' ');
    for (char& c : text)
      c = alphabet[random() % alphabet.size()];
    const std::optional<std::int32_t> expected = Reference(text);
    ASSERT_EQ(Converted(text), expected) << '"' << text << '"';
    if (expected) ++accepted;
  }
  // Both outcomes must have been exercised well.
  EXPECT_GT(accepted, 5000);
  EXPECT_LT(accepted, 95000);
}

TEST(StrToInt, ReadsBackEveryIntToStr) {
  for (std::int32_t value : {kMin, kMin + 1, -1000, -1, 0, 1, 999, kMax - 1, kMax}) {
    EXPECT_EQ(StrToInt(IntToStr(value)), value);
  }
  EXPECT_EQ(IntToStr(-7), "-7");
  EXPECT_EQ(IntToStr(kMin), "-2147483648");
}

}  // namespace

// Dates as the platform writes them, day first with two digits for day and month.
TEST(DateToStr, WritesDayMonthYear) {
  EXPECT_EQ(DateToStr(2026, 12, 16), "16.12.2026");
  EXPECT_EQ(DateToStr(2027, 1, 2), "02.01.2027");
  EXPECT_EQ(DateToStr(999, 3, 31), "31.03.0999");
  // The current date varies, so only its form is checked.
  EXPECT_TRUE(std::regex_match(TodayText(), std::regex(R"(\d\d\.\d\d\.\d{4})"))) << TodayText();
}
