#pragma once

#include <string>
#include <string_view>

#include "U_CodePage.h"

// Where a key enters a sentence: its Windows-1252 text, as the tree holds it, in the UTF-8 that
// sentences are written in. The one place a key's text changes its code page on its way to being
// shown or said.
inline std::string KeyWords(std::string_view win1252) {
  return Utf8FromWin1252(win1252);
}
