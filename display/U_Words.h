#pragma once

#include <string>
#include <string_view>

#include "U_CodePage.h"

// The program's German words, written in UTF-8 in the source, as the Windows-1252 bytes that
// keys and texts are made of. They use only characters that Windows-1252 holds.
inline std::string Win1252(std::string_view utf8) {
  return Win1252FromUtf8(utf8).bytes;
}
