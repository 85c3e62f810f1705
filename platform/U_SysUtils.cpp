/*
 * Turns text into 32-bit integers and back, writes dates, and completes error messages. StrToInt
 * hands its text to Parse, which picks the notation and leaves the digits to ParseDigits, which
 * asks DigitValue about each character. A refusal travels back up as an empty optional, and only
 * StrToInt turns it into an exception.
 */
#include "U_SysUtils.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string_view>

namespace {

std::optional<int> DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  // Letters count as 10 to 15 whatever the base, so this refuses "a" in base 10.
  if (value < 0 || value >= base) return std::nullopt;
  return value;
}

// The value of a run of at least one digit, or nothing when a character is no digit or the value
// exceeds `limit`. Leading zeros cost nothing.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const std::optional<int> digit = DigitValue(c, base);
    if (!digit) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(*digit);
    // Checked after every digit, so the next multiplication starts from at most `limit` and cannot
    // overflow 64 bits.
    if (value > limit) return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> Parse(std::string_view text) {
  constexpr std::uint64_t kMaxPositive = 2147483647;
  constexpr std::uint64_t kMaxNegative = 2147483648;
  constexpr std::uint64_t kMaxPattern = 0xFFFFFFFF;

  // For nothing but blanks the search gives npos; the minimum then removes just the whole text.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  if (text.empty()) return std::nullopt;

  if (text.front() == '-' || text.front() == '+') {
    const bool negative = text.front() == '-';
    // A sign allows decimal digits only: "-$10" fails at the "$", and a lone "-" leaves no digits.
    const auto magnitude = ParseDigits(text.substr(1), 10, negative ? kMaxNegative : kMaxPositive);
    if (!magnitude) return std::nullopt;
    // In 64 bits, so that -2147483648 needs no negation of a 32-bit value.
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
  }

  std::size_t prefix = 0;
  if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
    prefix = 1;
  } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    prefix = 2;
  }
  if (prefix > 0) {
    const auto pattern = ParseDigits(text.substr(prefix), 16, kMaxPattern);
    if (!pattern) return std::nullopt;
    // "$FFFFFFFF" becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*pattern));
  }

  const auto value = ParseDigits(text, 10, kMaxPositive);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

}  // namespace

std::int32_t StrToInt(const std::string& text) {
  if (const std::optional<std::int32_t> value = Parse(text)) return *value;
  throw EConvertError("'" + text + "' is not a valid integer value");
}

std::string IntToStr(std::int32_t value) {
  return std::to_string(value);
}

std::string DateToStr(int year, int month, int day) {
  // Three ints of up to 11 characters, two full stops and the closing zero need 36.
  char text[40];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
  return text;
}

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 mean December 2026.
  return DateToStr(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string ExceptionMessage(std::string message) {
  // Without the cast, a final byte above 127 would be negative where char is signed, and get no
  // full stop.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}
