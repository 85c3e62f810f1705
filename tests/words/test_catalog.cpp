// The catalog: every entry in both languages, with the same places, and the choice of language.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "TestSupport.h"
#include "U_Language.h"
#include "U_Words.h"

namespace {

using test_support::PrintTo;

// The numbered places of a text, each as often as it stands there.
std::multiset<char> Places(std::string_view text) {
  // A multiset, because the number of times counts and the order does not: "%1 und %1" gives 1
  // twice, while a translation may put %2 before %1.
  std::multiset<char> places;
  // Written as at + 1 < size() because size() - 1 would wrap round to a huge number for an empty
  // text.
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9') places.insert(text[at + 1]);
  }
  return places;
}

// Line breaks plus one, so a text without any break, even an empty one, has one line.
std::size_t Lines(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

TEST(Catalog, EveryEntryIsSaidInBothLanguagesWithTheSamePlaces) {
  std::set<std::string_view> names;
  for (const TPhrase* phrase : Catalog()) {
    // Adds the phrase's name to each failure below; otherwise a mismatch would not tell which
    // entry is meant.
    SCOPED_TRACE(std::string(phrase->name));
    EXPECT_TRUE(names.insert(phrase->name).second) << "twice in the catalog";
    EXPECT_FALSE(phrase->german.empty());
    EXPECT_FALSE(phrase->english.empty());
    EXPECT_EQ(Places(phrase->german), Places(phrase->english));
    // A text of several lines (an algorithm, a message) keeps its lines: the picture marks an
    // algorithm's step by its line.
    EXPECT_EQ(Lines(phrase->german), Lines(phrase->english));
    // English has no umlauts: one left behind is a sentence not translated.
    for (std::string_view umlaut : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"})
      EXPECT_EQ(phrase->english.find(umlaut), std::string_view::npos) << umlaut;
  }
  // Keeps the test from passing on an empty or much shortened catalog, for which the loop would
  // find nothing wrong.
  EXPECT_GT(names.size(), 300u);
}

TEST(Catalog, SaysEachPhraseInTheLanguageChosen) {
  SetLanguage(TLanguage::English);
  // The same phrase constants are used for both languages; the text is picked when the call is
  // made. Counted() takes the singular for 1 and the plural for 3.
  EXPECT_EQ(Fill(words::kDeletedMovedUp,
                 {"30", "20", Counted(1, words::kOneComparison, words::kComparisons)}),
            "30 deleted; 20 takes its place. 1 comparison.");
  EXPECT_EQ(Quoted("tree.txt"), "“tree.txt”");
  SetLanguage(TLanguage::German);
  EXPECT_EQ(Fill(words::kDeletedMovedUp,
                 {"30", "20", Counted(3, words::kOneComparison, words::kComparisons)}),
            "30 gelöscht; 20 rückt an seine Stelle. 3 Vergleiche.");
  EXPECT_EQ(Quoted("baum.txt"), "„baum.txt“");
}

// One environment and the language it must lead to. A null pointer stands for a variable that is
// not set, an empty string for one that is set to nothing; the rows expect both to be passed over.
struct TLocaleCase {
  const char* name;
  const char* language;  // LANGUAGE
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  TLanguage expected;
};

class LocaleChoosesLanguage : public testing::TestWithParam<TLocaleCase> {};

TEST_P(LocaleChoosesLanguage, AsQtReadsTheEnvironment) {
  const TLocaleCase& c = GetParam();
  EXPECT_EQ(LanguageOfLocale(c.language, c.lcAll, c.lcMessages, c.lang), c.expected);
}

// LANGUAGE is a list read from the left: in "fr:en_US:de" French is not offered, so English wins
// before German is reached. With "fr:it" nothing fits and LANG decides. Where no variable names a
// known language, as with C or fr_FR, the result is German.
INSTANTIATE_TEST_SUITE_P(
    Language, LocaleChoosesLanguage,
    testing::Values(
        TLocaleCase{"NothingSet", nullptr, nullptr, nullptr, nullptr, TLanguage::German},
        TLocaleCase{"LangEnglish", nullptr, nullptr, nullptr, "en_GB.UTF-8", TLanguage::English},
        TLocaleCase{"LangGerman", nullptr, nullptr, nullptr, "de_AT.UTF-8", TLanguage::German},
        TLocaleCase{"LangC", nullptr, nullptr, nullptr, "C.UTF-8", TLanguage::German},
        TLocaleCase{"LangFrench", nullptr, nullptr, nullptr, "fr_FR.UTF-8", TLanguage::German},
        TLocaleCase{"LanguageOverLang", "en", nullptr, nullptr, "de_DE.UTF-8", TLanguage::English},
        TLocaleCase{"LanguageListFirstKnown", "fr:en_US:de", nullptr, nullptr, "de_DE.UTF-8",
                    TLanguage::English},
        TLocaleCase{"LanguageListNoneKnown", "fr:it", nullptr, nullptr, "en_US.UTF-8",
                    TLanguage::English},
        TLocaleCase{"EmptyLanguage", "", nullptr, nullptr, "en_US", TLanguage::English},
        TLocaleCase{"LcAllOverLang", nullptr, "en_US.UTF-8", nullptr, "de_DE.UTF-8",
                    TLanguage::English},
        TLocaleCase{"LcMessagesOverLang", nullptr, nullptr, "de_DE@euro", "en_US",
                    TLanguage::German},
        TLocaleCase{"EmptyLcAllIsUnset", nullptr, "", nullptr, "en_IE.UTF-8", TLanguage::English}),
    test_support::CaseName());

TEST(Language, NamedOnTheCommandLine) {
  EXPECT_EQ(LanguageNamed("de"), TLanguage::German);
  EXPECT_EQ(LanguageNamed("en"), TLanguage::English);
  // Unlike a locale, the name has to match exactly: capitals, a country or the full word give no
  // language rather than falling back to German.
  for (std::string_view other : {"", "xx", "EN", "de_DE", "english"})
    EXPECT_EQ(LanguageNamed(other), std::nullopt) << other;
}

}  // namespace
