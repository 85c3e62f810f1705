#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "U_Language.h"

// The catalog: every text the program shows, says or writes, once, in German and in English,
// UTF-8, whole sentences with numbered places (%1 to %9) for what changes, so that a sentence's
// word order lives in its text and not in code.
namespace words {

#define PHRASE(name, german, english) inline constexpr TPhrase name{#name, german, english};
#include "catalog/dialogs.inc"
#include "catalog/help.inc"
#include "catalog/lesson.inc"
#include "catalog/picture.inc"
#include "catalog/practice.inc"
#include "catalog/window.inc"
#undef PHRASE

}  // namespace words

// Every entry of the catalog, in the order of its files.
std::span<const TPhrase* const> Catalog();

// The sentence with %1 … %9 replaced by the texts given, in the order the numbers name them; a
// number without a text, and any other %, stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> texts);

// The phrase in the current language, filled.
inline std::string Fill(const TPhrase& phrase, std::initializer_list<std::string_view> texts) {
  return Fill(Say(phrase), texts);
}

// "1 Ebene", "3 Ebenen": the number with the phrase for one or the phrase for more ("%1 …").
std::string Counted(std::int64_t number, const TPhrase& one, const TPhrase& many);

// A text in the language's quotation marks: „so“, “so”.
std::string Quoted(std::string_view text);
