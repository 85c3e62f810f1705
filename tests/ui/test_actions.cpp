// The table of actions: every action of the window comes from it, and the menus, F1 and the
// manual pages say what it holds.
#include <algorithm>
#include <set>
#include <string_view>

#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "U_Actions.h"
#include "U_CommandTable.h"
#include "U_Language.h"
#include "U_Tr.h"
#include "WindowFixture.h"

namespace {

using TKind = TActionRow::TKind;

// A missing file is recorded as a failure and gives an empty text. EXPECT is used because the
// ASSERT macros return without a value, which a function with a result does not allow.
QString ManualPage(const char* name) {
  QFile file(QStringLiteral(BAUMDEMO_SOURCE_DIR "/data/%1").arg(QString::fromLatin1(name)));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  // troff writes a minus as \- and a space that must not break as \ .
  return QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// Names a key the way the English page writes it, from Qt's portable text, which does not depend
// on the language. A plus or minus at the end gets a word: "Ctrl++" loses its last character and
// becomes "Ctrl+Plus", "Ctrl+-" becomes "Ctrl+Minus". The comma keeps both changes under the if.
QString EnglishKeyName(const QKeySequence& keys) {
  QString name = keys.toString(QKeySequence::PortableText);
  if (name.endsWith(QStringLiteral("++"))) name.chop(1), name += QStringLiteral("Plus");
  if (name.endsWith(QStringLiteral("+-"))) name.chop(1), name += QStringLiteral("Minus");
  return name;
}

// Removes the marks for access keys, so that "&Levelorder" is looked up as "Levelorder".
QString Plain(QString text) {
  return text.remove(u'&');
}

// Follows a row upwards through the menus that hold it until no row of kind Menu has the name
// reached, and compares that last name with kPictureMenu. A row in menu A, which is in menu B,
// thus goes from A to B. Another pass follows each find, since the parent may stand earlier in the
// table. Menus that held each other in a circle would keep it running for ever.
bool InPictureMenu(const TActionTable& table, const TActionRow& row) {
  QString in = QString::fromLatin1(row.in);
  for (bool found = true; found;) {
    found = false;
    for (const TActionRow& menu : table) {
      if (menu.kind == TKind::Menu && in == QString::fromLatin1(menu.name)) {
        in = QString::fromLatin1(menu.in);
        found = true;
      }
    }
  }
  return in == QString::fromLatin1(kPictureMenu);
}

class Actions : public WindowTest {};

TEST_F(Actions, EveryActionOfTheWindowComesFromTheTable) {
  window->PaintBox().ContextMenu();  // made when first needed
  std::set<QString> names;
  for (const TActionRow& row : window->Actions()) {
    const QString name = QString::fromLatin1(row.name);
    EXPECT_TRUE(names.insert(name).second) << "twice: " << row.name;
    switch (row.kind) {
      case TKind::Menu:
        EXPECT_NE(window->findChild<QMenu*>(name), nullptr) << row.name;
        break;
      case TKind::Action:
      case TKind::Toggle:
      case TKind::Separator:
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << row.name;
        break;
      case TKind::Key:
        break;
    }
  }
  // The loop above goes from the rows to the objects, this one from the window's own actions back
  // to the rows, so an action made outside the table fails.
  for (QAction* action : window->actions())
    EXPECT_EQ(names.count(action->objectName()), 1U) << action->objectName().toStdString();
}

TEST_F(Actions, ThePictureMenuStaysShortAndEachItemHasItsOwnAccessKey) {
  auto* menu = window->PaintBox().ContextMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_LE(menu->actions().size(), 12);
  std::vector<QMenu*> menus{menu};
  // The list grows while it is walked, as each submenu is appended, so it is read by index:
  // push_back may invalidate iterators.
  for (std::size_t i = 0; i < menus.size(); ++i) {
    // Begun anew for each menu, since an access key has to be unique only among the items shown
    // together.
    std::set<QChar> keys;
    for (QAction* action : menus[i]->actions()) {
      if (action->isSeparator()) continue;
      const qsizetype amp = action->text().indexOf(u'&');
      // Must stop here when there is no mark: indexOf gives -1, and amp + 1 would then take the
      // first letter for the access key.
      ASSERT_GE(amp, 0) << action->text().toStdString() << " "
                        << action->objectName().toStdString();
      EXPECT_TRUE(keys.insert(action->text().at(amp + 1).toUpper()).second)
          << action->text().toStdString();
      if (action->menu()) menus.push_back(action->menu());
    }
  }
  EXPECT_EQ(menus.size(), 5U);  // the menu, Durchlauf, Baum, Bild, Größe
}

TEST_F(Actions, TogglesShowTheRememberedOptionWhenTheMenuOpens) {
  window->PaintBox().SetPathShown(true);
  auto* menu = window->PaintBox().ContextMenu();
  // Sent by hand in place of opening the menu; the check marks are read after it, so the option
  // set above has to have reached them by then.
  emit menu->aboutToShow();
  EXPECT_TRUE(Action("WegZeigen")->isChecked());
  EXPECT_FALSE(Action("SchrittFuerSchritt")->isChecked());
  Action("SchrittFuerSchritt")->toggle();
  EXPECT_TRUE(window->PaintBox().IsStepwise());
}

TEST_F(Actions, F1AndTheManualPagesNameEveryKeyAndItem) {
  Trigger("Hilfe");
  // Calling front() on an empty vector is undefined, so the test has to stop here if no help was
  // shown.
  ASSERT_EQ(informations.size(), 1U);
  const QString help = informations.front();
  const QString german = ManualPage("baumdemo.de.1.in");
  const QString english = ManualPage("baumdemo.1.in");
  for (const TActionRow& row : window->Actions()) {
    if (!row.help.isEmpty()) {
      EXPECT_TRUE(help.contains(row.help)) << row.name;
    }
    if (row.kind == TKind::Key) {
      EXPECT_TRUE(help.contains(row.keyNames)) << row.name;
      // The help text must hold the list of names as one piece, the German page each name by
      // itself: "A, B" is looked up there as "A" and as "B".
      for (const QString& key : row.keyNames.split(QStringLiteral(", ")))
        EXPECT_TRUE(german.contains(key)) << row.name << ": " << key.toStdString();
    }
    for (const QKeySequence& key : row.keys) {
      EXPECT_TRUE(help.contains(KeyName(key))) << row.name;
      EXPECT_TRUE(german.contains(KeyName(key))) << row.name << ": " << KeyName(key).toStdString();
      EXPECT_TRUE(english.contains(EnglishKeyName(key)))
          << row.name << ": " << EnglishKeyName(key).toStdString();
    }
    if ((row.kind == TKind::Action || row.kind == TKind::Toggle || row.kind == TKind::Menu) &&
        InPictureMenu(window->Actions(), row)) {
      EXPECT_TRUE(german.contains(Plain(row.text))) << row.name;
    }
  }
  // The English page names the English program's items.
  SetLanguage(TLanguage::English);
  // Made while the language is English and read after it is German again: the check below relies
  // on the rows keeping the words they got when the window was made. Switching back at once keeps
  // English from reaching the tests that run later in the same process.
  const TF_Baum inEnglish;
  SetLanguage(TLanguage::German);
  for (const TActionRow& row : inEnglish.Actions()) {
    if ((row.kind == TKind::Action || row.kind == TKind::Toggle || row.kind == TKind::Menu) &&
        InPictureMenu(inEnglish.Actions(), row)) {
      EXPECT_TRUE(english.contains(Plain(row.text))) << row.name << ": " << row.text.toStdString();
    }
  }
}

// The features give their rows in any order; the layout puts the menus together as they stand.
TEST_F(Actions, ThePictureMenuIsLaidOutInItsOrder) {
  std::vector<std::string> inPictureMenu;
  for (const TActionRow& row : window->Actions()) {
    // Key rows are skipped; the other kinds are collected in table order, so a row that is
    // missing, added or moved makes the comparison fail.
    if (row.kind != TKind::Key && InPictureMenu(window->Actions(), row))
      inPictureMenu.push_back(row.name);
  }
  EXPECT_EQ(inPictureMenu, (std::vector<std::string>{"Rueckgaengig",
                                                     "Wiederholen",
                                                     "TrennerBearbeiten",
                                                     "MehrereEinfuegen",
                                                     "Ueben",
                                                     "TrennerZeigen",
                                                     "WegZeigen",
                                                     "SchrittFuerSchritt",
                                                     "Durchlauf",
                                                     "Preorder",
                                                     "Inorder",
                                                     "Postorder",
                                                     "Levelorder",
                                                     "MenueBaum",
                                                     "NeuerLeererBaum",
                                                     "BaumOeffnen",
                                                     "BaumSpeichern",
                                                     "TrennerWerkzeuge",
                                                     "BaumErzeugen",
                                                     "Kennzahlen",
                                                     "Auswerten",
                                                     "TrennerLoeschregel",
                                                     "LoeschenMitNachfolger",
                                                     "MenueBild",
                                                     "BildKopieren",
                                                     "AlsTextKopieren",
                                                     "BildSpeichern",
                                                     "TastbildSpeichern",
                                                     "Drucken",
                                                     "TrennerAlgorithmus",
                                                     "AlgorithmusZeigen",
                                                     "TrennerSprache",
                                                     "AndereSprache",
                                                     "MenueGroesse",
                                                     "Vergroessern",
                                                     "Verkleinern",
                                                     "Originalgroesse"}));
}

// The window is made from the command table every face shares: a row for each of its rows, in
// its order, of its kind, in its menu, with its words and its keys, and nothing besides.
TEST_F(Actions, TheWindowIsTheCommandTable) {
  // Translates the kinds of the command table into the window's. PictureKey and PracticeKey would
  // also give Key, but rows of these two kinds are dropped before the comparison. With no default,
  // a compiler can warn about a kind added later and not handled here.
  const auto kindOf = [](TCommandRow::TKind kind) {
    switch (kind) {
      case TCommandRow::TKind::Command:
        return TKind::Action;
      case TCommandRow::TKind::Option:
        return TKind::Toggle;
      case TCommandRow::TKind::Submenu:
        return TKind::Menu;
      case TCommandRow::TKind::Separator:
        return TKind::Separator;
      case TCommandRow::TKind::Key:
      case TCommandRow::TKind::PictureKey:
      case TCommandRow::TKind::PracticeKey:
        break;
    }
    return TKind::Key;
  };
  const TActionTable& rows = window->Actions();
  // Pointers into the shared table, in its order, so that row i of the window can be compared with
  // entry i.
  std::vector<const TCommandRow*> commands;
  for (const TCommandRow& command : CommandTable()) {
    if (command.kind != TCommandRow::TKind::PictureKey &&
        command.kind != TCommandRow::TKind::PracticeKey)
      commands.push_back(&command);
  }
  ASSERT_EQ(rows.size(), commands.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TCommandRow& command = *commands[i];
    const TActionRow& row = rows[i];
    EXPECT_STREQ(row.name, command.name);
    EXPECT_EQ(row.kind, kindOf(command.kind)) << command.name;
    EXPECT_STREQ(row.in, command.in) << command.name;
    // A command without a caption fixes no words, so there is nothing to compare here.
    if (command.caption) {
      EXPECT_EQ(row.text, Tr(*command.caption)) << command.name;
    }
    QStringList keys;
    for (const QKeySequence& key : row.keys)
      keys << key.toString(QKeySequence::PortableText);
    QStringList expected;
    // The main keys come first, then the others, and an empty entry gives no key: for
    // "MI_Einfuegen" both lists hold just "F4".
    for (const std::string_view each : {command.keys, command.otherKeys}) {
      if (!each.empty())
        expected << QString::fromLatin1(each.data(), static_cast<qsizetype>(each.size()));
    }
    EXPECT_EQ(keys, expected) << command.name;
    // Whatever runs, runs: a command of the window has a handler, an option its state.
    if (row.kind == TKind::Action) {
      EXPECT_TRUE(static_cast<bool>(row.run)) << command.name;
    }
    if (row.kind == TKind::Toggle) {
      EXPECT_TRUE(row.isOn && row.toggle) << command.name;
    }
  }
  // The traversals name themselves in the language's words.
  EXPECT_EQ(Action("Levelorder")->text(), QStringLiteral("&Levelorder"));
}

// A feature's row that names no command of the table is left out; a command no feature runs is
// there all the same, with nothing to run.
TEST(FromCommandTable, TakesWhatRunsFromTheFeaturesRows) {
  bool ran = false;
  TActionRow traversal = ActionRow("Preorder", [&ran] { ran = true; });
  traversal.text = QStringLiteral("Preorder");
  const TActionTable rows = FromCommandTable({ActionRow("Unbekannt", [] {}), traversal});
  const auto named = [&rows](std::string_view name) {
    return std::find_if(rows.begin(), rows.end(),
                        [name](const TActionRow& row) { return row.name == name; });
  };
  EXPECT_EQ(named("Unbekannt"), rows.end());
  // Dereferencing the end iterator is undefined, so the row must exist before its handler is
  // called.
  ASSERT_NE(named("Preorder"), rows.end());
  named("Preorder")->run();
  EXPECT_TRUE(ran);
  EXPECT_EQ(named("Preorder")->text, QStringLiteral("Preorder"));
  // No feature gave this row: its key comes from the command table, and its run is an empty
  // function, which would throw if called.
  EXPECT_FALSE(static_cast<bool>(named("MI_Einfuegen")->run));
  EXPECT_EQ(named("MI_Einfuegen")->keys, QList<QKeySequence>{QKeySequence(Qt::Key_F4)});
}

TEST(KeyNames, ReadAsOnAGermanKeyboard) {
  EXPECT_EQ(KeyName(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)),
            QStringLiteral("Strg+Umschalt+Z"));
  // The key is written as a word, so its name does not run into the plus signs that join the
  // parts.
  EXPECT_EQ(KeyName(QKeySequence(Qt::CTRL | Qt::Key_Plus)), QStringLiteral("Strg+Plus"));
  EXPECT_EQ(KeyName(QKeySequence(Qt::SHIFT | Qt::Key_F10)), QStringLiteral("Umschalt+F10"));
  EXPECT_EQ(KeyName(QKeySequence(Qt::Key_Backspace)), QString::fromUtf8("Rücktaste"));
}

}  // namespace
