#include "U_Win1252.h"

#include <algorithm>
#include <array>

namespace {

// The characters of the codes 0x80 to 0x9F; all other codes stand for themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char16_t CharacterOf(unsigned char code) {
  return code >= 0x80 && code <= 0x9F ? kHighControls[code - 0x80] : char16_t{code};
}

std::optional<unsigned char> CodeOf(char16_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<unsigned char>(character);
  }
  const auto* found = std::find(kHighControls.begin(), kHighControls.end(), character);
  if (found == kHighControls.end()) return std::nullopt;
  return static_cast<unsigned char>(0x80 + (found - kHighControls.begin()));
}

}  // namespace

QString FromWin1252(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  std::transform(bytes.begin(), bytes.end(), text.begin(),
                 [](char byte) { return QChar(CharacterOf(static_cast<unsigned char>(byte))); });
  return text;
}

std::optional<std::string> ToWin1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar character : text) {
    const std::optional<unsigned char> code = CodeOf(character.unicode());
    if (!code) return std::nullopt;
    bytes.push_back(static_cast<char>(*code));
  }
  return bytes;
}

bool IsWin1252(QChar character) {
  return CodeOf(character.unicode()).has_value();
}
