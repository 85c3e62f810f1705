#pragma once

#include <optional>
#include <string_view>

// The languages the program speaks. German is the default: the program was written in it.
enum class TLanguage { German, English };

// One text of the catalog in each language, UTF-8, with numbered places (%1 … %9) for what
// changes; both languages have the same places, in the order their sentence needs.
struct TPhrase {
  std::string_view name;  // the entry's name in the code, for tests and messages
  std::string_view german;
  std::string_view english;
};

// The language every phrase is said in, for the whole program; chosen once at start.
void SetLanguage(TLanguage language);
TLanguage Language();

// The phrase in the current language.
std::string_view Say(const TPhrase& phrase);

// "de" or "en" as the command line names them; nothing for any other name.
std::optional<TLanguage> LanguageNamed(std::string_view code);
// Its name as the command line, a link and the settings write it: "de" or "en".
std::string_view LanguageCode(TLanguage language);
// The language the program does not speak now: the one a user may switch to.
TLanguage OtherLanguage(TLanguage language);

// The language the environment asks for, as Qt reads it: the first of LANGUAGE's colon-separated
// list that the program speaks, else the first of LC_ALL, LC_MESSAGES and LANG that is set
// ("en_GB.UTF-8"). German where that names no language the program has ("C", "fr_FR").
// A null pointer is an unset variable.
TLanguage LanguageOfLocale(const char* language, const char* lcAll, const char* lcMessages,
                           const char* lang);
