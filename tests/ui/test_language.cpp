// The window in each language: every word a user sees in a menu or dialog, or hears after a
// command, is of that language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <set>

#include "ModalAnswer.h"
#include "U_Language.h"
#include "U_PracticeMode.h"
#include "U_PracticeView.h"
#include "U_Tr.h"
#include "U_WindowDialogs.h"
#include "U_Words.h"
#include "WindowFixture.h"

namespace {

// Every run of characters that are not letters separates words, so digits, punctuation and a
// menu's & never become part of one. "50 gelöscht; 60 rückt an seine Stelle." gives gelöscht,
// rückt, seine and stelle. Lower case makes the catalog's words comparable with those on screen.
QStringList WordsOf(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[^\\p{L}]+"));
  QStringList words;
  for (const QString& each : text.split(word, Qt::SkipEmptyParts)) {
    // Words of one or two letters are dropped, as "an" is in that sentence; they are too short to
    // tell the languages apart.
    if (each.size() >= 3) words << each.toLower();
  }
  return words;
}

// The words the other language's catalog uses and this one's never does: none of them may
// appear in what this language's window shows or says.
std::set<QString> ForeignWords(TLanguage language) {
  std::set<QString> own;
  std::set<QString> foreign;
  for (const TPhrase* phrase : Catalog()) {
    const bool german = language == TLanguage::German;
    for (const QString& word : WordsOf(FromUtf8(german ? phrase->german : phrase->english)))
      own.insert(word);
    for (const QString& word : WordsOf(FromUtf8(german ? phrase->english : phrase->german)))
      foreign.insert(word);
  }
  // Words used by both languages are taken out only after the whole catalog is read, because a
  // word foreign in one phrase may be the language's own in a later one.
  for (const QString& word : own)
    foreign.erase(word);
  return foreign;
}

// Everything a dialog shows in words: labels, group titles, buttons, a spin box's special text
// and hints.
QStringList WidgetTexts(QWidget* dialog) {
  // findChildren searches all levels below the dialog, so nested labels and buttons count too. An
  // empty text does no harm: WordsOf makes no words of it.
  QStringList texts{dialog->windowTitle()};
  for (auto* label : dialog->findChildren<QLabel*>())
    texts << label->text();
  for (auto* group : dialog->findChildren<QGroupBox*>())
    texts << group->title();
  for (auto* button : dialog->findChildren<QAbstractButton*>())
    texts << button->text();
  for (auto* spin : dialog->findChildren<QSpinBox*>())
    texts << spin->specialValueText() << spin->toolTip();
  return texts;
}

class Language : public WindowTest, public testing::WithParamInterface<TLanguage> {
 protected:
  void SetUp() override {
    // The language is set before the base fixture's SetUp, so that whatever is built there already
    // finds it.
    SetLanguage(GetParam());
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    // The language outlives the fixture, so it goes back to German once the window is torn down;
    // otherwise a later test in this process would start in the last parameter's language.
    SetLanguage(TLanguage::German);
  }

  // Fails for every word of the other language in the texts, naming the text.
  void ExpectOwnWords(const QStringList& texts, const char* where) {
    const std::set<QString> foreign = ForeignWords(GetParam());
    // With few or no foreign words every text would pass, so a catalog that yields too little
    // fails here. ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GT(foreign.size(), 100u);
    int checked = 0;
    for (const QString& text : texts) {
      for (const QString& word : WordsOf(text)) {
        ++checked;
        EXPECT_EQ(foreign.count(word), 0u)
            << where << ": \"" << word.toStdString() << "\" in \"" << text.toStdString() << '"';
      }
    }
    // An empty list of texts would pass the loop without one comparison; this makes it a failure.
    EXPECT_GT(checked, 0) << where << ": no words at all";
  }
};

TEST_P(Language, MenusAndHelpSpeakIt) {
  QStringList texts;
  for (auto* action : window->findChildren<QAction*>())
    texts << action->text();
  for (auto* menu : window->findChildren<QMenu*>())
    texts << menu->title();
  ExpectOwnWords(texts, "menus");
  // Trigger takes the same German name under both parameters: it identifies the action and is not
  // the text shown.
  Trigger("Hilfe");
  ASSERT_EQ(informations.size(), 1u);
  ExpectOwnWords({informations.back()}, "F1");
}

// Shift+F1 opens the handbook the program carries, in its language, with its pictures; once.
TEST_P(Language, TheHandbookSpeaksIt) {
  Trigger("Handbuch");
  Trigger("Handbuch");
  // The search goes by object name, which stays the same in both languages. Had the second Trigger
  // opened another handbook, two would be found here.
  const auto windows = window->findChildren<QDialog*>(QStringLiteral("Handbuch"));
  ASSERT_EQ(windows.size(), 1);
  EXPECT_TRUE(windows.front()->isVisible());
  EXPECT_EQ(windows.front()->windowTitle(), Tr(words::kHandbookItem));
  auto* text = windows.front()->findChild<QTextBrowser*>();
  ASSERT_NE(text, nullptr);
  const QString heading = GetParam() == TLanguage::German
                              ? QStringLiteral("baumdemo: das Handbuch")
                              : QStringLiteral("baumdemo: the handbook");
  EXPECT_TRUE(text->toPlainText().startsWith(heading))
      << text->toPlainText().left(80).toStdString();
  // Its pictures come with it: the first one the page names is there to show.
  EXPECT_FALSE(text->document()
                   ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("../tree.png")))
                   .isNull());
  windows.front()->close();
}

TEST_P(Language, DialogsSpeakIt) {
  // The tree gets a key first, so that delete and search do not start on an empty one. The
  // commands below are answered with false and an empty text; the test needs only the captions and
  // prompts collected in asked.
  Insert("44");
  Command("MI_Loeschen", {false, ""});
  Command("Suchen1", {false, ""});
  window->String1Click();
  Command("MI_Einfuegen", {false, ""});
  QStringList texts;
  for (const auto& each : asked)
    texts << each.caption << each.prompt;
  Trigger("MehrereEinfuegen");
  for (const QString& prompt : linesPrompts)
    texts << prompt;
  // These two triggers have to come before ShapesOffered and KindsOffered are read, since the
  // lists are what the window hands to its dialogs when it asks.
  Trigger("BaumErzeugen");
  Trigger("Ueben");
  auto& dialogs = dynamic_cast<TAnsweredDialogs&>(window->Dialogs());
  texts << dialogs.ShapesOffered << dialogs.KindsOffered;
  ExpectOwnWords(texts, "the window's dialogs");

  // The real dialogs, as they open.
  TDialogs real;
  QStringList shown;
  // The answer is in place before the real dialog is asked for, because that call waits until the
  // dialog closes. The lambda reads the texts while it is open and then closes it.
  const TModalAnswer generate("Baum erzeugen", [&shown](QWidget* dialog) {
    shown << WidgetTexts(dialog);
    CloseModal(dialog);
  });
  TGenerateAnswer tree;
  // The real dialog gets the list the window offered a moment ago, so its choices are in the
  // language under test as well.
  real.AskTreeToGenerate(dialogs.ShapesOffered, 100, 99999, tree);
  const TModalAnswer practice("Üben", [&shown](QWidget* dialog) {
    shown << WidgetTexts(dialog);
    CloseModal(dialog);
  });
  TPracticeAnswer set;
  real.AskPractice(dialogs.KindsOffered, 99999, set);
  ExpectOwnWords(shown, "the platform's dialogs");
}

TEST_P(Language, WhatIsSaidSpeaksIt) {
  // These keys give 44(22(-,33),66). Deleting 44, which has two children, makes another key move
  // up; then 22 is found and 99 is not, so both outcomes of a search are spoken.
  for (const char* key : {"44", "22", "66", "33"})
    Insert(key);
  Command("MI_Loeschen", {true, "44"});
  Command("Suchen1", {true, "22"});
  Command("Suchen1", {true, "99"});
  Trigger("Rueckgaengig");
  Trigger("Wiederholen");
  Trigger("Kennzahlen");
  Trigger("BildKopieren");
  window->PaintBox().setFocus();
  QTest::keyClick(&window->PaintBox(), Qt::Key_Home);
  QTest::keyClick(&window->PaintBox(), Qt::Key_Up);
  QTest::keyClick(&window->PaintBox(), Qt::Key_W);
  QStringList texts = Said();
  texts << window->PaintBox().ItemDescription(0) << window->PaintBox().Outline();
  ExpectOwnWords(texts, "spoken");

  window->Practising().Start(4711, {{}, TKeyKind::Integer, TDeleteRule::Predecessor});
  TPracticeView* view = window->Practising().View();
  ASSERT_NE(view, nullptr);
  // The spy can be connected only once the view exists, and must be before the keys are pressed:
  // it records no signal sent earlier.
  QSignalSpy practiceSaid(&view->Picture(), &TTreePicture::Announced);
  QTest::keyClick(&view->Picture(), Qt::Key_Return);
  QTest::keyClick(&view->Picture(), Qt::Key_Delete);
  QStringList practice = SaidTo(practiceSaid);
  practice << view->FeedbackText() << view->ResultLines();
  ExpectOwnWords(practice, "practice");
}

// The other language from the picture's menu: remembered, for the window's next start, which
// speaks it unless --sprache says otherwise.
class LanguageChoice : public WindowTest {};

TEST_F(LanguageChoice, TheOtherLanguageIsRememberedForTheNextStart) {
  SetLanguage(TLanguage::German);
  Trigger("AndereSprache");
  EXPECT_EQ(QSettings().value(QStringLiteral("Sprache")).toString(), QStringLiteral("en"));
  ASSERT_EQ(informations.size(), 1U);
  EXPECT_EQ(informations.front(), QStringLiteral("Englisch ab dem nächsten Start."));
  QSettings().remove(QStringLiteral("Sprache"));

  QTemporaryDir home;
  QSettings remembered(home.filePath(QStringLiteral(".config/baumdemo/baumdemo.conf")),
                       QSettings::IniFormat);
  remembered.setValue(QStringLiteral("Sprache"), QStringLiteral("en"));
  // QSettings may hold back its writes; sync puts the file on disk before the other process reads
  // it.
  remembered.sync();
  const auto help = [&home](const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these the started program has no display and no locale setting that could compete
    // with LANGUAGE, which asks for German.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
      environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    environment.insert(QStringLiteral("HOME"), home.path());
    // An inherited XDG_CONFIG_HOME would take precedence over HOME and lead the program to the
    // user's own settings.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BAUMDEMO_EXECUTABLE), arguments);
    program.waitForFinished(30000);
    return QString::fromLocal8Bit(program.readAllStandardOutput());
  };
  // English in spite of LANGUAGE=de can come only from the remembered setting. The next call
  // leaves that setting at "en" and still gets German, so --sprache outranks it.
  EXPECT_TRUE(help({QStringLiteral("--help")}).contains(QStringLiteral("Writes the picture")));
  EXPECT_TRUE(help({QStringLiteral("--sprache"), QStringLiteral("de"), QStringLiteral("--help")})
                  .contains(QStringLiteral("Schreibt das Bild")));
}

INSTANTIATE_TEST_SUITE_P(Window, Language, testing::Values(TLanguage::German, TLanguage::English),
                         [](const testing::TestParamInfo<TLanguage>& info) {
                           // The name ends the test's full name, as in
                           // Window/Language.DialogsSpeakIt/German, where the default would be an
                           // index.
                           return info.param == TLanguage::German ? "German" : "English";
                         });

}  // namespace
