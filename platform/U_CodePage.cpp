/*
 * Converts text between Windows-1252 bytes, UTF-8 and single code points. Both directions go
 * through the code point: NextCharacter takes one off a UTF-8 text and AppendUtf8 puts one on,
 * while the byte mapping reads one table forwards and searches it backwards, so the two stay each
 * other's inverse. The two readers of UTF-8 treat malformed input differently: Win1252FromUtf8
 * stops and reports it, CharactersOfUtf8 puts in a replacement and goes on.
 */
#include "U_CodePage.h"

#include <algorithm>
#include <array>

namespace {

// The characters of the codes 0x80 to 0x9F; all other codes stand for themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The lead byte tells the length and each later byte carries six bits: U+20AC gives 0xE0 | 2, 0x80
// | 0x02 and 0x80 | 0x2C, so E2 82 AC.
void AppendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (character >> 18));
    text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

// Decodes the UTF-8 character at `at` and moves past it; nothing for a malformed sequence (an
// overlong form, a surrogate, a code beyond U+10FFFF, a missing continuation).
std::optional<char32_t> NextCharacter(std::string_view utf8, std::size_t& at) {
  // `at` must lie inside the text, as the callers' loops ensure. It moves only on success; after a
  // failure the caller has to step on or stop.
  const auto lead = static_cast<unsigned char>(utf8[at]);
  int length = 0;
  char32_t character = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    character = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    character = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    character = lead & 0x07;
  } else {
    // 80 to BF only continue a character, and F8 to FF begin none.
    return std::nullopt;
  }
  // Tested before the loop, which would otherwise read past the end of a text cut short.
  if (at + static_cast<std::size_t>(length) > utf8.size()) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (next & 0x3F);
  }
  // The smallest code that needs each length, indexed by that length. C0 80 decodes to 0, which is
  // below 0x80 for two bytes, and so is refused as overlong.
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  if (character < kSmallest[static_cast<std::size_t>(length)] || character > 0x10FFFF ||
      (character >= 0xD800 && character <= 0xDFFF)) {
    return std::nullopt;
  }
  at += static_cast<std::size_t>(length);
  return character;
}

}  // namespace

char32_t Win1252Character(unsigned char code) {
  return code >= 0x80 && code <= 0x9F ? kHighControls[code - 0x80] : char32_t{code};
}

std::optional<unsigned char> Win1252Code(char32_t character) {
  // 0x80 to 0x9F are left to the table: U+0081 stands there at its own place and gives 81, but
  // U+0080 is not in it and has no byte.
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<unsigned char>(character);
  }
  const auto* found = std::find(kHighControls.begin(), kHighControls.end(), character);
  if (found == kHighControls.end()) return std::nullopt;
  // The place in the table is the distance from 0x80: U+20AC at 0 gives 80, U+0178 at 31 gives 9F.
  return static_cast<unsigned char>(0x80 + (found - kHighControls.begin()));
}

std::string Utf8FromWin1252(std::string_view bytes) {
  std::string text;
  // Only a lower bound, since a byte from 80 on becomes two or three bytes of UTF-8.
  text.reserve(bytes.size());
  for (char byte : bytes)
    AppendUtf8(text, Win1252Character(static_cast<unsigned char>(byte)));
  return text;
}

TWin1252Result Win1252FromUtf8(std::string_view utf8) {
  TWin1252Result result;
  // ASCII, the most common text by far, is the same in both: taken over as it is.
  if (std::all_of(utf8.begin(), utf8.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    result.bytes.assign(utf8);
    return result;
  }
  result.bytes.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> character = NextCharacter(utf8, at);
    if (!character) {
      // On this failure, as on a refused character, `bytes` keeps what was converted before it, so
      // Ok() tells whether the result is whole.
      result.invalidUtf8 = true;
      return result;
    }
    const std::optional<unsigned char> code = Win1252Code(*character);
    if (!code) {
      AppendUtf8(result.refused, *character);
      return result;
    }
    result.bytes += static_cast<char>(*code);
  }
  return result;
}

std::u32string CharactersOfUtf8(std::string_view utf8) {
  std::u32string characters;
  characters.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> character = NextCharacter(utf8, at);
    characters.push_back(character.value_or(U'\uFFFD'));
    // NextCharacter has not moved, so without this step the loop would never end. E2 82 at the end
    // of the text gives two replacements, one for each byte.
    if (!character) ++at;
  }
  return characters;
}

std::string Utf8OfCharacters(std::u32string_view characters) {
  std::string text;
  text.reserve(characters.size());
  for (const char32_t character : characters)
    AppendUtf8(text, character);
  return text;
}
