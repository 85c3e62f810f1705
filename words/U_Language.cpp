/*
 * Keeps the program's current language and picks each phrase's text by it. Locale names are cut
 * down to their language part and matched against the two known codes.
 */
#include "U_Language.h"

namespace {

TLanguage current = TLanguage::German;

// "en_GB.UTF-8", "de", "en@quot": the language part before "_", "." or "@".
std::optional<TLanguage> LanguageOfLocaleName(std::string_view name) {
  // Without a separator the search gives npos, and substr then takes the whole name.
  return LanguageNamed(name.substr(0, name.find_first_of("_.@")));
}

}  // namespace

void SetLanguage(TLanguage language) {
  current = language;
}

TLanguage Language() {
  return current;
}

std::string_view Say(const TPhrase& phrase) {
  return current == TLanguage::English ? phrase.english : phrase.german;
}

std::optional<TLanguage> LanguageNamed(std::string_view code) {
  if (code == "de") return TLanguage::German;
  if (code == "en") return TLanguage::English;
  return std::nullopt;
}

TLanguage LanguageOfLocale(const char* language, const char* lcAll, const char* lcMessages,
                           const char* lang) {
  // Unknown entries are passed over: "fr:en_GB:de" gives English.
  for (std::string_view list = language ? language : ""; !list.empty();) {
    const auto colon = list.find(':');
    if (auto chosen = LanguageOfLocaleName(list.substr(0, colon))) return *chosen;
    // The npos check is needed: npos + 1 wraps to 0 and the loop would never end.
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  // The first of the others that is set decides, as it decides the locale.
  for (const char* variable : {lcAll, lcMessages, lang}) {
    // An empty variable counts as unset, but an unknown language ends the search: "fr_FR" in lcAll
    // gives German even if lang is "en".
    if (variable && *variable) return LanguageOfLocaleName(variable).value_or(TLanguage::German);
  }
  return TLanguage::German;
}

std::string_view LanguageCode(TLanguage language) {
  return language == TLanguage::English ? "en" : "de";
}

TLanguage OtherLanguage(TLanguage language) {
  return language == TLanguage::English ? TLanguage::German : TLanguage::English;
}
