#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Six-dot Braille cells: dot n is bit n - 1 (dot 1 = 0x01 … dot 6 = 0x20), as in Unicode's
// Braille patterns; 0 is the blank cell.
using TBrailleCell = std::uint8_t;
using TBrailleCells = std::vector<TBrailleCell>;

// Uncontracted Braille of the program's language with capitals marked, as liblouis' table writes
// it: numbers with the number sign, umlauts, capitals with the capital sign; Unified English
// Braille grade 1 in English. Texts are UTF-8, as sentences are.
// Translating is slow beside measuring a text on screen (liblouis applies many rules a
// character), so a translator remembers what it has translated, as a paint box remembers the
// widths of the texts it has measured.
class TBraille {
 public:
  // The cells of a text; the blank cell for a space. Throws std::runtime_error where liblouis
  // cannot translate (its table is missing).
  const TBrailleCells& Of(const std::string& text);
  // The cells of a key, by its Windows-1252 text: turned into UTF-8 only the first time, since a
  // tactile picture asks for every key on every layout it tries.
  const TBrailleCells& OfKey(const std::string& win1252);

  // Without remembering.
  static TBrailleCells Translate(std::string_view text);
  // The text liblouis reads back from cells (UTF-8).
  static std::string Read(const TBrailleCells& cells);

 private:
  std::unordered_map<std::string, TBrailleCells> FKnown;
  std::unordered_map<std::string, TBrailleCells> FKnownKeys;
};

// The cells as Unicode Braille patterns (U+2800 …), UTF-8.
std::string UnicodeBraille(const TBrailleCells& cells);

// The letters that name the n-th reference from one page to another, from 0: "a" … "z", "aa",
// "ab" …
std::string ReferenceLetters(std::size_t index);
