#pragma once

#include <string>
#include <string_view>

#include "U_CodePage.h"
#include "U_Words.h"

// Where a key enters a sentence: its Windows-1252 text, as the tree holds it, in the UTF-8 that
// sentences are written in. The one place a key's text changes its code page on its way to being
// shown or said. The empty text is named in words, so that no sentence begins with a blank or
// says "child of ." (a number is never empty).
inline std::string KeyWords(std::string_view win1252) {
  if (win1252.empty()) return std::string(Say(words::kEmptyText));
  return Utf8FromWin1252(win1252);
}
