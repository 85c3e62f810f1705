// The command table every face is made from, and the keys named in the language's words.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "U_CommandTable.h"
#include "U_Language.h"
#include "U_Words.h"

namespace {

// Each row once, by id and by name, in a menu laid out before it; every command, option and control
// has words (the traversals name themselves) and every key row its keys in words.
TEST(CommandTable, EveryRowOnceInAMenuLaidOutBeforeIt) {
  std::set<std::string> menus = {kMainMenuName, kPictureMenuName, ""};
  std::set<std::string> names;
  std::set<TCommandId> ids;
  for (const TCommandRow& row : CommandTable()) {
    EXPECT_TRUE(menus.count(row.in)) << row.name << " in " << row.in;
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
    EXPECT_TRUE(ids.insert(row.id).second) << row.name << " shares its id";
    EXPECT_EQ(&CommandRow(row.id), &row) << row.name;
    EXPECT_EQ(CommandNamed(row.name), &row) << row.name;
    if (row.kind == TCommandRow::TKind::Submenu) menus.insert(row.name);
    const bool namesItself =
        row.kind == TCommandRow::TKind::Separator || row.kind == TCommandRow::TKind::PictureKey ||
        row.kind == TCommandRow::TKind::PracticeKey || row.kind == TCommandRow::TKind::Key ||
        std::string(row.in) == "Durchlauf";
    // A key's row has words where the page shows it as a control; "none" is named by the question.
    const bool control = row.touch != TTouch::None && row.id != TCommandId::AnswerNone;
    EXPECT_EQ(row.caption == nullptr, namesItself && !control) << row.name;
    EXPECT_EQ(row.keyWords != nullptr, row.kind == TCommandRow::TKind::Key) << row.name;
    EXPECT_TRUE(row.otherKeys.empty() || !row.keys.empty()) << row.name;
  }
  EXPECT_EQ(CommandNamed("MM_Baum"), nullptr);
}

// Where a command stands, through its submenus; F4 is the insert's key and no other's.
TEST(CommandTable, WhereACommandStandsAndWhichKeysAreWhose) {
  EXPECT_TRUE(StandsIn(CommandRow(TCommandId::Insert), kMainMenuName));
  EXPECT_FALSE(StandsIn(CommandRow(TCommandId::Insert), kPictureMenuName));
  EXPECT_TRUE(StandsIn(CommandRow(TCommandId::ZoomIn), kPictureMenuName));
  EXPECT_TRUE(StandsIn(CommandRow(TCommandId::Integer), kMainMenuName));
  EXPECT_FALSE(StandsIn(CommandRow(TCommandId::Copy), kPictureMenuName));
  // A key runs one command, one key of the picture's and one answer at most.
  std::map<TCommandRow::TKind, std::set<std::string_view>> keys;
  for (const TCommandRow& row : CommandTable()) {
    // The hidden rows for a greyed undo and redo share their keys, no others.
    if (row.id == TCommandId::NothingToUndo || row.id == TCommandId::NothingToRedo) continue;
    const TCommandRow::TKind group =
        row.kind == TCommandRow::TKind::Option ? TCommandRow::TKind::Command : row.kind;
    for (const std::string_view each : {row.keys, row.otherKeys}) {
      if (!each.empty()) {
        EXPECT_TRUE(keys[group].insert(each).second) << each << " twice";
      }
      if (!each.empty()) {
        EXPECT_EQ(KeysRow(each, row.kind), &row) << row.name;
      }
    }
  }
  EXPECT_EQ(AnswerOf(KeysRow("Del", TCommandRow::TKind::PracticeKey)->id),
            TPracticeRun::TKey::Delete);
  EXPECT_EQ(MoveOf(KeysRow("Up", TCommandRow::TKind::PictureKey)->id), TFocusWalk::TMove::Parent);
  EXPECT_EQ(KeysRow("Shift+Space", TCommandRow::TKind::PictureKey)->id, TCommandId::PreviousStep);
  EXPECT_EQ(KeysRow("Del", TCommandRow::TKind::PictureKey), nullptr);
  EXPECT_EQ(CommandRow(TCommandId::Insert).keys, "F4");
}

// Undo and redo, or the rows that say there is nothing to do, by the history; while practising
// only ending the program and F1.
TEST(CommandTable, WhenACommandCanBeRun) {
  struct Case {
    TCommandState state;
    bool insert, undo, nothingToUndo, redo, nothingToRedo, quit, help;
  };
  const Case cases[] = {
      {{false, false, false}, true, false, true, false, true, true, true},
      {{false, true, false}, true, true, false, false, true, true, true},
      {{false, true, true}, true, true, false, true, false, true, true},
      {{true, true, true}, false, false, false, false, false, true, true},
  };
  for (const Case& each : cases) {
    const auto enabled = [&each](TCommandId id) { return IsEnabled(CommandRow(id), each.state); };
    EXPECT_EQ(enabled(TCommandId::Insert), each.insert);
    EXPECT_EQ(enabled(TCommandId::Undo), each.undo);
    EXPECT_EQ(enabled(TCommandId::NothingToUndo), each.nothingToUndo);
    EXPECT_EQ(enabled(TCommandId::Redo), each.redo);
    EXPECT_EQ(enabled(TCommandId::NothingToRedo), each.nothingToRedo);
    EXPECT_EQ(enabled(TCommandId::Quit), each.quit);
    EXPECT_EQ(enabled(TCommandId::Help), each.help);
  }
}

TEST(CommandTable, KeysInTheLanguagesWords) {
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

namespace {

// F1 as a face makes it: only what it offers, keys only where it takes them, its own foot.
TEST(CommandTable, HelpNamesWhatAFaceOffers) {
  SetLanguage(TLanguage::German);
  const auto onlyInsertAndUndo = [](const TCommandRow& row) {
    return row.id == TCommandId::Insert || row.id == TCommandId::Undo ||
           row.id == TCommandId::ZoomIn;
  };
  const auto notZoom = [](const TCommandRow& row) { return row.id != TCommandId::ZoomIn; };
  const std::string help = HelpText({onlyInsertAndUndo, notZoom, &words::kHelpFootPage});
  EXPECT_NE(help.find("F4, „Einfügen“ (Menü Element): einen Schlüssel einfügen, mit Vorschlag.\n"),
            std::string::npos)
      << help;
  EXPECT_NE(help.find("Strg+Z, „Rückgängig“ (Menü des Bilds): "), std::string::npos) << help;
  EXPECT_NE(help.find("„Größer“ (Menü des Bilds → Größe): "), std::string::npos) << help;
  EXPECT_EQ(help.find("Strg+Plus"), help.rfind("Strg+Plus")) << "only the foot's";
  EXPECT_EQ(help.find("Löschen"), std::string::npos);
  EXPECT_EQ(help.rfind(Say(words::kHelpFootPage)), help.size() - Say(words::kHelpFootPage).size());
}

}  // namespace
