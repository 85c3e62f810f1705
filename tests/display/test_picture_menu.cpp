// The picture's menu every front-end lays out, and the keys named in the language's words.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "U_Language.h"
#include "U_PictureMenu.h"

namespace {

TEST(PictureMenu, EveryEntryStandsInAMenuLaidOutBeforeIt) {
  std::set<std::string> menus = {kPictureMenuName};
  std::set<std::string> names;
  for (const TMenuPlace& place : PictureMenuLayout()) {
    EXPECT_TRUE(menus.count(place.in)) << place.name << " in " << place.in;
    EXPECT_TRUE(names.insert(place.name).second) << place.name << " twice";
    if (place.kind == TMenuPlace::TKind::Submenu) menus.insert(place.name);
    // Lines and the entries that name themselves have no words of their own; all others do.
    const bool namesItself =
        place.kind == TMenuPlace::TKind::Separator || std::string(place.in) == "Durchlauf" ||
        std::string(place.name) == "Rueckgaengig" || std::string(place.name) == "Wiederholen";
    EXPECT_EQ(place.caption == nullptr, namesItself) << place.name;
  }
}

TEST(PictureMenu, KeysInTheLanguagesWords) {
  struct Case {
    TLanguage language;
    const char* keys;
    const char* words;
  };
  const Case cases[] = {
      {TLanguage::German, "Ctrl+Z", "Strg+Z"},
      {TLanguage::German, "Ctrl++", "Strg+Plus"},
      {TLanguage::German, "Ctrl+-", "Strg+Minus"},
      {TLanguage::German, "Ctrl+Shift+Z", "Strg+Umschalt+Z"},
      {TLanguage::German, "F10", "F10"},
      {TLanguage::German, "", ""},
      {TLanguage::English, "Ctrl++", "Ctrl+Plus"},
      {TLanguage::English, "Shift+F10", "Shift+F10"},
  };
  for (const Case& c : cases) {
    SetLanguage(c.language);
    EXPECT_EQ(KeysInWords(c.keys), c.words) << c.keys;
  }
  SetLanguage(TLanguage::German);
}

}  // namespace
