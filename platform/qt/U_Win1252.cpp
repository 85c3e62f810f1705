/*
 * Converts between code-page bytes and UTF-16 one character at a time, through one lookup for each
 * direction.
 */
#include "U_Win1252.h"

#include <algorithm>

#include "U_CodePage.h"

QString FromWin1252(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  std::transform(bytes.begin(), bytes.end(), text.begin(), [](char byte) {
    // Where char is signed, byte 0xE4 is -28; the cast makes it 228 before the lookup.
    return QChar(static_cast<char16_t>(Win1252Character(static_cast<unsigned char>(byte))));
  });
  return text;
}

std::optional<std::string> ToWin1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar character : text) {
    const std::optional<unsigned char> code = Win1252Code(character.unicode());
    // One character without a code rejects the whole text; an empty text gives an empty string.
    if (!code) return std::nullopt;
    bytes.push_back(static_cast<char>(*code));
  }
  return bytes;
}

bool IsWin1252(QChar character) {
  return Win1252Code(character.unicode()).has_value();
}
