/*
 * Lists the catalog's phrases and fills their numbered places in a single pass over the pattern.
 */
#include "U_Words.h"

namespace {

// The header expands the same entries into definitions; here each becomes the address of its
// phrase.
#define PHRASE(name, german, english) &words::name,
// A plain array: a deduced std::array of this many entries is too deep for clang.
constexpr const TPhrase* kCatalog[] = {
#include "catalog/dialogs.inc"
#include "catalog/help.inc"
#include "catalog/lesson.inc"
#include "catalog/picture.inc"
#include "catalog/practice.inc"
#include "catalog/window.inc"
};
#undef PHRASE

}  // namespace

std::span<const TPhrase* const> Catalog() {
  return kCatalog;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> texts) {
  std::string sentence;
  sentence.reserve(pattern.size() + 16);
  std::size_t from = 0;
  for (std::size_t at = pattern.find('%'); at != std::string_view::npos;
       at = pattern.find('%', at + 1)) {
    // Skipping leaves `from` alone, so this % is copied with the next stretch.
    if (at + 1 >= pattern.size() || pattern[at + 1] < '1' || pattern[at + 1] > '9') continue;
    const auto number = static_cast<std::size_t>(pattern[at + 1] - '1');
    if (number >= texts.size()) continue;
    sentence.append(pattern, from, at - from);
    sentence += *(texts.begin() + number);
    from = at + 2;
    // Steps over the digit. Inserted texts are not searched, so a "%1" inside one stays.
    ++at;
  }
  sentence.append(pattern, from);
  return sentence;
}

std::string Counted(std::int64_t number, const TPhrase& one, const TPhrase& many) {
  // The phrase for one is not filled; 0 takes the phrase for many.
  return number == 1 ? std::string(Say(one)) : Fill(many, {std::to_string(number)});
}

std::string Quoted(std::string_view text) {
  return Fill(words::kQuoted, {text});
}
