#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The conversion error: its message names the whole text that was not accepted.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The longest text the input line of InputQuery takes, in characters; every way a key comes in
// keeps to it, so that any key in the tree can be typed again to delete or search it.
inline constexpr int kMaxInputLength = 255;

// Converts a Windows-1252 text to a 32-bit signed integer: leading blanks (code 32 only), then
// either a sign and decimal digits, or a hexadecimal number after "$", "x", "X", "0x" or "0X"
// (at most FFFFFFFF, taken as a 32-bit pattern), or decimal digits. Anything else, and a decimal
// number outside the 32-bit range, raises EConvertError.
std::int32_t StrToInt(const std::string& text);

// Decimal, with a minus sign before a negative value and no leading zeros.
std::string IntToStr(std::int32_t value);

// A date as the platform writes it, day first: "16.12.2026".
std::string DateToStr(int year, int month, int day);
// Today's date on this machine, in its time zone, written so.
std::string TodayText();

// An error message as the error box shows it: a "." is added unless the message is empty or
// already ends in a character whose code is not above that of ".".
std::string ExceptionMessage(std::string message);
