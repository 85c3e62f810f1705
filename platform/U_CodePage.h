#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Windows-1252, the code page of the keys' texts, without Qt: every byte has exactly one
// character (the five unassigned codes stand for the control characters of the same number), so
// the conversion is exact both ways for the characters it holds.

// The character of a byte.
char32_t Win1252Character(unsigned char code);
// The byte of a character, or nothing where Windows-1252 does not hold it.
std::optional<unsigned char> Win1252Code(char32_t character);

// The bytes as UTF-8.
std::string Utf8FromWin1252(std::string_view bytes);

// A UTF-8 text as Windows-1252, or where that fails, why.
struct TWin1252Result {
  std::string bytes;
  // The first character Windows-1252 does not hold, as UTF-8; empty where there is none.
  std::string refused;
  // Set where the text is no valid UTF-8.
  bool invalidUtf8 = false;

  bool Ok() const { return refused.empty() && !invalidUtf8; }
};
TWin1252Result Win1252FromUtf8(std::string_view utf8);

// The characters of a UTF-8 text; U+FFFD for each byte of a malformed sequence.
std::u32string CharactersOfUtf8(std::string_view utf8);
// The characters as UTF-8.
std::string Utf8OfCharacters(std::u32string_view characters);

// A UTF-8 text known to hold only characters of Windows-1252 (a key written in the source), as
// Windows-1252.
inline std::string Win1252(std::string_view utf8) {
  return Win1252FromUtf8(utf8).bytes;
}
