#include "U_Braille.h"

#include <liblouis.h>

#include <cstdlib>
#include <stdexcept>

#include "U_CodePage.h"

namespace {

// German uncontracted Braille, capitals marked; it reads back what it writes.
constexpr const char* kTable = "de-g0-detailed.utb";
// Asked of liblouis: the cells as Unicode Braille patterns, not as the table's print letters.
constexpr int kMode = dotsIO | ucBrl;
// Cells handed to liblouis to read: dots marked as dots, not as the table's print letters.
constexpr widechar kDotsMark = 0x8000;
constexpr std::size_t kCacheLimit = 100000;

// liblouis keeps the tables it has read until it is told to let them go.
void FreeTablesAtExit() {
  static const bool registered = [] { return std::atexit(lou_free) == 0; }();
  (void)registered;
}

[[noreturn]] void Fail() {
  throw std::runtime_error(
      "Die Braille-Tabelle von liblouis (de-g0-detailed.utb) lässt sich nicht laden");
}

}  // namespace

const TBrailleCells& TBraille::Of(const std::string& text) {
  if (const auto known = FKnown.find(text); known != FKnown.end()) return known->second;
  if (FKnown.size() >= kCacheLimit) FKnown.clear();
  return FKnown.emplace(text, Translate(text)).first->second;
}

TBrailleCells TBraille::Translate(std::string_view text) {
  if (text.empty()) return {};
  FreeTablesAtExit();
  std::vector<widechar> input;
  input.reserve(text.size());
  for (const char c : text)
    input.push_back(static_cast<widechar>(Win1252Character(static_cast<unsigned char>(c))));
  // Room for the signs the table adds (number, capital, letter after a number) and for what it
  // writes as an escape where it knows no character.
  std::vector<widechar> output(input.size() * 8 + 16);
  int inputLength = static_cast<int>(input.size());
  int outputLength = static_cast<int>(output.size());
  if (!lou_translateString(kTable, input.data(), &inputLength, output.data(), &outputLength,
                           nullptr, nullptr, kMode)) {
    Fail();
  }
  TBrailleCells cells;
  cells.reserve(static_cast<std::size_t>(outputLength));
  for (int i = 0; i < outputLength; ++i)
    cells.push_back(static_cast<TBrailleCell>(output[static_cast<std::size_t>(i)] & 0x3F));
  return cells;
}

std::string TBraille::Read(const TBrailleCells& cells) {
  if (cells.empty()) return {};
  FreeTablesAtExit();
  std::vector<widechar> input;
  input.reserve(cells.size());
  for (const TBrailleCell cell : cells)
    input.push_back(static_cast<widechar>(kDotsMark | cell));
  std::vector<widechar> output(cells.size() * 4 + 16);
  int inputLength = static_cast<int>(input.size());
  int outputLength = static_cast<int>(output.size());
  if (!lou_backTranslateString(kTable, input.data(), &inputLength, output.data(), &outputLength,
                               nullptr, nullptr, dotsIO)) {
    Fail();
  }
  std::string text;
  for (int i = 0; i < outputLength; ++i) {
    const auto code = Win1252Code(static_cast<char32_t>(output[static_cast<std::size_t>(i)]));
    text += code ? static_cast<char>(*code) : '?';
  }
  return text;
}

std::string UnicodeBraille(const TBrailleCells& cells) {
  std::string utf8;
  utf8.reserve(cells.size() * 3);
  for (const TBrailleCell cell : cells) {
    // U+2800 to U+283F: three bytes, E2 A0 80 to E2 A0 BF.
    utf8 += static_cast<char>(0xE2);
    utf8 += static_cast<char>(0xA0);
    utf8 += static_cast<char>(0x80 | (cell & 0x3F));
  }
  return utf8;
}

std::string ReferenceLetters(std::size_t index) {
  std::string letters;
  for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('a' + (n - 1) % 26));
  return letters;
}
