#pragma once

#include <string>
#include <string_view>

// The program's German words, written in UTF-8 in the source, as the Windows-1252 bytes that
// keys and texts are made of. They use only characters of Latin-1 (ä, ö, ü, ß and the like),
// which Windows-1252 holds at the same codes.
inline std::string Win1252(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[++i]);
      text += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
    } else {
      text += static_cast<char>(byte);
    }
  }
  return text;
}
