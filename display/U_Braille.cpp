#include "U_Braille.h"

// liblouis' header includes emscripten's inside its extern "C", where emscripten's templates
// cannot stand: included first, it is included once.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <liblouis.h>

#include <cstdlib>
#include <stdexcept>

#include "U_CodePage.h"
#include "U_KeyWords.h"
#include "U_Words.h"

namespace {

// The language's uncontracted Braille, capitals marked; it reads back what it writes: German
// grade 0, or Unified English Braille grade 1.
const char* Table() {
  return Language() == TLanguage::English ? "en-ueb-g1.ctb" : "de-g0-detailed.utb";
}
// Asked of liblouis: the cells as Unicode Braille patterns, not as the table's print letters.
constexpr int kMode = dotsIO | ucBrl;
// Cells handed to liblouis to read: dots marked as dots, not as the table's print letters.
constexpr widechar kDotsMark = 0x8000;
constexpr std::size_t kCacheLimit = 100000;

// liblouis keeps the tables it has read until it is told to let them go. The page's module
// carries its tables in a file system of its own.
void PrepareLiblouis() {
  static const bool registered = [] {
#ifdef __EMSCRIPTEN__
    lou_setDataPath("/louis");
#endif
    return std::atexit(lou_free) == 0;
  }();
  (void)registered;
}

[[noreturn]] void Fail() {
  throw std::runtime_error(Fill(words::kNoBraille, {Table()}));
}

// Runs a translation of liblouis (`translate` takes input, its length, output and its room) with
// room enough for all it writes: the signs the table adds (number, capital, letter after a
// number), and the escapes it writes for a character it does not know.
template <typename TTranslate>
std::vector<widechar> Run(const std::vector<widechar>& input, TTranslate translate) {
  std::vector<widechar> output;
  if (input.empty()) return output;
  PrepareLiblouis();
  const int inputSize = static_cast<int>(input.size());
  for (std::size_t room = input.size() * 8 + 16; room <= input.size() * 1024; room *= 2) {
    output.resize(room);
    int inputLength = inputSize;
    int outputLength = static_cast<int>(room);
    if (!translate(input.data(), &inputLength, output.data(), &outputLength)) Fail();
    // A translation that filled its room may have been cut short.
    if (inputLength == inputSize && static_cast<std::size_t>(outputLength) < room) {
      output.resize(static_cast<std::size_t>(outputLength));
      return output;
    }
  }
  Fail();
}

}  // namespace

namespace {

// The cells remembered under `text`, made by `translate` the first time it is asked for; the
// memory starts afresh once it holds kCacheLimit texts.
template <typename TTranslate>
const TBrailleCells& Remembered(std::unordered_map<std::string, TBrailleCells>& known,
                                const std::string& text, TTranslate translate) {
  if (const auto found = known.find(text); found != known.end()) return found->second;
  if (known.size() >= kCacheLimit) known.clear();
  return known.emplace(text, translate()).first->second;
}

}  // namespace

const TBrailleCells& TBraille::Of(const std::string& text) {
  return Remembered(FKnown, text, [&] { return Translate(text); });
}

const TBrailleCells& TBraille::OfKey(const std::string& win1252) {
  return Remembered(FKnownKeys, win1252, [&] { return Translate(KeyWords(win1252)); });
}

TBrailleCells TBraille::Translate(std::string_view text) {
  std::vector<widechar> input;
  input.reserve(text.size());
  for (const char32_t character : CharactersOfUtf8(text))
    input.push_back(static_cast<widechar>(character));
  TBrailleCells cells;
  for (const widechar cell : Run(input, [](auto... arguments) {
         return lou_translateString(Table(), arguments..., nullptr, nullptr, kMode);
       })) {
    cells.push_back(static_cast<TBrailleCell>(cell & 0x3F));
  }
  return cells;
}

std::string TBraille::Read(const TBrailleCells& cells) {
  std::vector<widechar> input;
  input.reserve(cells.size());
  for (const TBrailleCell cell : cells)
    input.push_back(static_cast<widechar>(kDotsMark | cell));
  std::u32string text;
  for (const widechar character : Run(input, [](auto... arguments) {
         return lou_backTranslateString(Table(), arguments..., nullptr, nullptr, dotsIO);
       })) {
    text.push_back(static_cast<char32_t>(character));
  }
  return Utf8OfCharacters(text);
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
