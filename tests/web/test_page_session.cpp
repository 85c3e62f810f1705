// The program as the page runs it, without a browser: the commands with the desktop's rules and
// sentences, the picture as SVG with its ARIA tree, the walk, the history and the tree file.

#include <algorithm>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "U_Language.h"
#include "U_PageSession.h"
#include "U_PracticeRun.h"
#include "U_TreeFile.h"
#include "U_TreeGenerator.h"

namespace {

// Every character 7 pixels wide, as a fixed-pitch font would measure it.
TTextMetrics FixedMetrics() {
  // The widths come from the length alone, 14 for "50", and from no installed font, so the layout
  // is the same on each machine.
  return {[](std::string_view text) { return static_cast<int>(7 * text.size()); }, 13, 15, 12};
}

class PageSession : public ::testing::Test {
 protected:
  // The language is set through a free function and not on the session, so it is fixed here for
  // each test; the expected sentences below are German.
  PageSession() : session(FixedMetrics()) {
    SetLanguage(TLanguage::German);
    session.SetSize(600, 400);
  }

  TPageReply Insert(const std::string& text) { return session.Run(TCommand::Insert, text); }
  // The order of the keys shapes the tree. The replies are dropped, so a key that was refused
  // shows up only in a later check.
  void InsertAll(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
      Insert(key);
  }
  // The items of the picture's ARIA tree: their names, in drawing order.
  std::vector<std::string> ItemNames() {
    // Kept in a variable because the regex iterator points into the string; a temporary would be
    // gone before the loop reads it.
    const std::string svg = session.Svg();
    static const std::regex item("role=\"treeitem\" aria-level=\"(\\d+)\" aria-label=\"([^\"]*)\"");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), item); it != std::sregex_iterator();
         ++it) {
      // Group 2 is the key and group 1 its level, so the key 30 on the second level becomes
      // "30@2".
      names.push_back((*it)[2].str() + "@" + (*it)[1].str());
    }
    return names;
  }

  TPageSession session;
};

// Inserted in this order, 50 is the root, 30 and 70 are its children, and 20 and 40 hang below 30:
// three levels.
const std::vector<std::string> kFive = {"50", "30", "70", "20", "40"};

}  // namespace

TEST_F(PageSession, CommandsSayTheDesktopsSentences) {
  InsertAll(kFive);
  struct Case {
    TCommand command;
    const char* input;
    const char* said;
    const char* message;  // the message box's text; empty for none
  };
  // The cases build on one another, so their order matters. Inserting 35 passes 50, 30 and 40,
  // hence three comparisons and level 4. Deleting 30, which has two children, moves its
  // predecessor 20 up; 35 is then reached by 50, 20, 40 and 35, hence four comparisons. Only the
  // successful search has a message box text.
  const Case cases[] = {
      {TCommand::Insert, "35", "35 eingefügt: Ebene 4, linkes Kind von 40. 3 Vergleiche.", ""},
      {TCommand::Insert, "40", "40 ist schon im Baum: nichts eingefügt. 3 Vergleiche.", ""},
      {TCommand::Search, "40", "40 gefunden: Ebene 3. 3 Vergleiche.", "40"},
      {TCommand::Search, "99", "99 nicht gefunden. 2 Vergleiche.", ""},
      {TCommand::Delete, "30", "30 gelöscht; 20 rückt an seine Stelle. 2 Vergleiche.", ""},
      {TCommand::Delete, "35", "35 gelöscht. 4 Vergleiche.", ""},
      {TCommand::Delete, "99", "99 nicht im Baum: nichts gelöscht. 2 Vergleiche.", ""},
  };
  for (const Case& c : cases) {
    const TPageReply reply = session.Run(c.command, c.input);
    EXPECT_EQ(reply.said, c.said) << c.input;
    EXPECT_EQ(reply.message, c.message) << c.input;
    EXPECT_EQ(reply.error, "") << c.input;
  }
  EXPECT_EQ(session.Sorted().message, "Sortiert: 20 | 40 | 50 | 70 | ");
}

TEST_F(PageSession, ABadKeyChangesNothing) {
  InsertAll(kFive);
  const std::string before = session.Svg();
  struct Case {
    TCommand command;
    std::string input;
    std::string error;
  };
  // The last input is no integer either, yet the error names the character: whether Windows-1252
  // has each character is checked before the number is read.
  const Case cases[] = {
      {TCommand::Insert, "x7y", "'x7y' is not a valid integer value."},
      {TCommand::Delete, "", "'' is not a valid integer value."},
      {TCommand::Search, "99999999999", "'99999999999' is not a valid integer value."},
      {TCommand::Insert, "7\xC5\x82", "\xC5\x82 gibt es in Windows-1252 nicht"},  // ł
  };
  for (const Case& c : cases) {
    const TPageReply reply = session.Run(c.command, c.input);
    EXPECT_EQ(reply.error, c.error) << c.input;
    EXPECT_EQ(reply.said, "") << c.input;
  }
  // The whole SVG text is compared, so a refused key may not move the focus mark or anything else
  // that is drawn.
  EXPECT_EQ(session.Svg(), before);
  EXPECT_EQ(session.Sorted().message, "Sortiert: 20 | 30 | 40 | 50 | 70 | ");
}

TEST_F(PageSession, TextKeysTakeWindows1252AndAreCutAsTheDialogCutsThem) {
  session.NewTree(TKeyKind::String);
  EXPECT_EQ(session.Dialog(TCommand::Insert).prompt, "Geben Sie die Zeichenkette an:");
  // An empty refusal means the key would be accepted. Asking does not insert it; the next line
  // does.
  EXPECT_EQ(session.Refusal("Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC"), "");  // Grüß €
  Insert("Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC");
  Insert("<a&b>");
  // 300 letters go in and the listing below expects 255: a key that is too long is cut, not
  // refused.
  Insert(std::string(300, 'z'));
  EXPECT_EQ(session.Sorted().message,
            "Sortiert: <a&b> | Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC | " + std::string(255, 'z') + " | ");
  // In the picture the keys are text, never markup.
  const std::string svg = session.Svg();
  EXPECT_NE(svg.find(">&lt;a&amp;b&gt;</text>"), std::string::npos);
  EXPECT_EQ(svg.find("<a&b>"), std::string::npos);
}

// A search that finds the empty text shows its box, empty; the sentences name the empty key.
TEST_F(PageSession, TheEmptyTextIsFoundAndNamedInWords) {
  session.NewTree(TKeyKind::String);
  EXPECT_EQ(Insert("").said, "(leerer Text) eingefügt als Wurzel.");
  const TPageReply found = session.Run(TCommand::Search, "");
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.message, "");
  EXPECT_EQ(found.said, "(leerer Text) gefunden: Ebene 1. 1 Vergleich.");
  EXPECT_FALSE(session.Run(TCommand::Search, "x").found);
  EXPECT_EQ(Insert("a").said, "a eingefügt: Ebene 2, rechtes Kind von (leerer Text). 1 Vergleich.");
}

// Every way the tree changes keeps it to what a file can hold again, and a new empty tree is a
// step of its own.
TEST_F(PageSession, TheTreeStaysOneThatItsFileGivesBack) {
  std::string chain;
  for (int key = 10000; key >= 1; --key)
    chain += std::to_string(key) + "\n";
  ASSERT_EQ(session.Open("kette.txt", chain).warning, "");
  const TPageReply refused = Insert("0");
  EXPECT_EQ(refused.warning,
            "Nichts eingefügt: der Baum hätte 10001 Ebenen; gezeichnet werden höchstens 10000.");
  EXPECT_EQ(refused.said, "");
  EXPECT_EQ(session.Tree().Search(TIntegerObjekt(0)), nullptr);
  EXPECT_EQ(session.Open("wieder.txt", session.Save().file).warning, "");

  EXPECT_EQ(session.NewEmptyTree().said, "Der Baum ist jetzt leer.");
  EXPECT_EQ(session.Tree().GetRoot(), nullptr);
  EXPECT_EQ(session.UndoText(), "Rückgängig: Neuer leerer Baum");
  const TPageReply again = session.NewEmptyTree();
  EXPECT_TRUE(again.beep);
  EXPECT_EQ(again.said, "Der Baum ist schon leer.");
  session.Undo();
  EXPECT_EQ(session.Description(), "10000 Schlüssel, 10000 Ebenen");

  // The page hands over a file's bytes as they are: another encoding is refused as a whole.
  const TPageReply utf16 = session.Open("utf16.txt", std::string("\xFF\xFE"
                                                                 "1\0\n\0",
                                                                 6));
  EXPECT_EQ(utf16.warning,
            "Die Datei „utf16.txt“ wurde nicht geöffnet, der Baum bleibt, wie er war.\n"
            "kein UTF-8-Text.");
}

TEST_F(PageSession, ThePictureIsAnAriaTreeWithTheDesktopsNames) {
  EXPECT_EQ(session.Description(), "nicht gezeichnet");
  EXPECT_TRUE(ItemNames().empty());
  InsertAll(kFive);
  EXPECT_EQ(session.Description(), "5 Schlüssel, 3 Ebenen");
  // Drawing order is preorder: a key comes before its children and the left subtree before the
  // right one.
  EXPECT_EQ(ItemNames(), (std::vector<std::string>{"50@1", "30@2", "20@3", "40@3", "70@2"}));
  const std::string svg = session.Svg();
  EXPECT_NE(svg.find("aria-label=\"30\" aria-description=\"Ebene 2 von 3, linkes Kind von 50, "
                     "Kinder: 20 und 40\""),
            std::string::npos);
  // One line from each key to each child.
  const std::string lines = svg.substr(svg.find("class=\"lines\""));
  // Each line begins with an SVG move command M, so five keys give four of them. The count stops
  // at the end of this element, since a later M would belong to something else.
  EXPECT_EQ(std::count(lines.begin(), lines.begin() + lines.find("/>"), 'M'), 4);

  // Datei → Neu blanks the picture; the tree and its history stay, as on the desktop.
  session.NewTree(TKeyKind::Integer);
  EXPECT_TRUE(ItemNames().empty());
  EXPECT_EQ(session.Description(), "nicht gezeichnet");
  // The next command draws the whole tree again, so the five old keys are back together with 60.
  Insert("60");
  EXPECT_EQ(ItemNames().size(), 6u);
}

TEST_F(PageSession, TheFocusWalksAndFollowsTheCommands) {
  InsertAll(kFive);
  Insert("35");
  // The focus is on the key the command ended at.
  EXPECT_EQ(session.FocusedItem(), 4);  // 50 30 20 40 35 70: the fifth drawn
  EXPECT_EQ(session.PictureKey(TCommandId::SayPath).said, "Weg: 50, 30, 40, 35");
  EXPECT_EQ(session.PictureKey(TCommandId::MoveParent).said, "");
  EXPECT_EQ(session.FocusedItem(), 3);
  const TPageReply refused = session.PictureKey(TCommandId::MoveRight);
  EXPECT_TRUE(refused.beep);
  EXPECT_FALSE(refused.said.empty());
  session.PictureKey(TCommandId::MoveRoot);
  EXPECT_EQ(session.FocusedItem(), 0);
  EXPECT_TRUE(session.PictureKey(TCommandId::MoveParent).beep);
}

TEST_F(PageSession, UndoAndRedoAreSaidAndNamed) {
  EXPECT_EQ(session.UndoText(), "Rückgängig");
  EXPECT_EQ(session.Undo().said, "Nichts rückgängig zu machen.");
  // 44 becomes the root with 22 as its left child. Deleting 44 and undoing that must put it back
  // at the root, which is why the focus is at item 0 afterwards.
  InsertAll({"44", "22"});
  session.Run(TCommand::Delete, "44");
  EXPECT_EQ(session.UndoText(), "Rückgängig: Löschen von 44");
  EXPECT_EQ(session.Undo().said, "Rückgängig: Löschen von 44.");
  EXPECT_EQ(session.Sorted().message, "Sortiert: 22 | 44 | ");
  EXPECT_EQ(session.FocusedItem(), 0);  // on 44 again
  EXPECT_EQ(session.RedoText(), "Wiederholen: Löschen von 44");
  EXPECT_EQ(session.Redo().said, "Wiederholt: Löschen von 44.");
  EXPECT_EQ(session.Sorted().message, "Sortiert: 22 | ");
  EXPECT_TRUE(session.Redo().beep);
}

TEST_F(PageSession, TheCourseIsShownStepByStep) {
  InsertAll(kFive);
  session.SetPathShown(true);
  session.SetStepwise(true);
  Insert("35");
  EXPECT_EQ(session.Svg().find("class=\"badge\""), std::string::npos);
  EXPECT_EQ(session.PictureKey(TCommandId::NextStep).said.substr(0, 12), "Schritt 1 vo");
  EXPECT_NE(session.Svg().find("class=\"badge\""), std::string::npos);
  EXPECT_FALSE(session.PictureKey(TCommandId::PreviousStep).beep);
  EXPECT_TRUE(
      session.PictureKey(TCommandId::PreviousStep).beep);  // before the first step there is none
  EXPECT_EQ(session.Traversal(TTraversal::Preorder).message,
            "Preorder: 50 | 30 | 20 | 40 | 35 | 70 | ");
}

TEST_F(PageSession, TheTreeFileGoesRoundAndABadOneIsRefused) {
  InsertAll(kFive);
  const TPageReply saved = session.Save();
  EXPECT_EQ(saved.warning, "");
  const std::string text = saved.file;
  const std::string outline = session.Outline();

  TPageSession other(FixedMetrics());
  other.SetSize(600, 400);
  EXPECT_EQ(other.Open("baum.txt", text).said, "5 Schlüssel aus „baum.txt“ geladen.");
  EXPECT_EQ(other.Outline(), outline);
  // Opening a file is a single step in the history, named after the file.
  EXPECT_EQ(other.UndoText(), "Rückgängig: Öffnen von baum.txt");

  // The third line is no number. The warning has to name the file and contain a 3, and the tree
  // opened before has to stay.
  const TPageReply bad = other.Open("kaputt.txt", "1\n2\nzwei\n");
  EXPECT_NE(bad.warning.find("„kaputt.txt“"), std::string::npos);
  EXPECT_NE(bad.warning.find("3"), std::string::npos);
  EXPECT_EQ(other.Outline(), outline);

  // A file deeper than any tree may grow is refused as a whole.
  std::string chain;
  // Rising keys each become the right child of the one before, so the tree would be a chain of
  // 10001 levels.
  for (int key = 1; key <= 10001; ++key)
    chain += std::to_string(key) + "\n";
  EXPECT_FALSE(other.Open("kette.txt", chain).warning.empty());
  EXPECT_EQ(other.Outline(), outline);
}

// A file read a part at a time: how far it is grows to 1, and a cancel leaves the tree as it was.
TEST_F(PageSession, AFileReadInPartsCanBeCancelled) {
  InsertAll(kFive);
  const std::string outline = session.Outline();
  std::string keys;
  for (int key = 1; key <= 20000; ++key)
    keys += std::to_string(key * 7919 % 20011) + "\n";
  session.BeginOpen("viele.txt", keys);
  EXPECT_EQ(session.OpenProgressText(), "Der Baum aus „viele.txt“ wird gebaut …");
  double last = session.OpenProgress();
  ASSERT_TRUE(session.ContinueOpen());
  EXPECT_GT(session.OpenProgress(), last);
  EXPECT_LT(session.OpenProgress(), 1);
  session.CancelOpen();
  EXPECT_FALSE(session.ContinueOpen());
  EXPECT_EQ(session.EndOpen().said, "");
  EXPECT_EQ(session.Outline(), outline);
  EXPECT_EQ(session.UndoText(), "Rückgängig: Einfügen von 40");

  session.BeginOpen("viele.txt", keys);
  int parts = 0;
  for (last = 0; session.ContinueOpen(); ++parts) {
    EXPECT_GE(session.OpenProgress(), last);
    last = session.OpenProgress();
  }
  EXPECT_GT(parts, 2);
  EXPECT_EQ(session.EndOpen().said, "20000 Schlüssel aus „viele.txt“ geladen.");
}

TEST_F(PageSession, NamesTheFilesItSaves) {
  EXPECT_EQ(session.FileName(TPageSession::TFile::Tree), "baum.txt");
  EXPECT_EQ(session.FileName(TPageSession::TFile::Png), "baum.png");
  session.StartPracticeNamed("4711");
  EXPECT_EQ(session.FileName(TPageSession::TFile::Result), "aufgabe-4711.txt");
  EXPECT_EQ(session.FileName(TPageSession::TFile::Record), "aufgabe-4711.tsv");
}

TEST_F(PageSession, MadeTreesAreTheDesktopsTrees) {
  const TPageReply made = session.Generate(0, 15, 4711);
  // rfind with position 0 looks at the very beginning only, so this asks whether the sentence
  // starts with these words.
  EXPECT_EQ(made.said.rfind("15 Schlüssel zufällig erzeugt: ", 0), 0u);
  EXPECT_NE(made.said.find("Nummer 4711."), std::string::npos);
  // The same tree as the generator makes from the same number, read from its file.
  const std::unique_ptr<TOrderedTree> tree =
      GenerateTree({TTreeShape::Random, 15, TKeyKind::Integer, 4711});
  TPageSession other(FixedMetrics());
  other.SetSize(600, 400);
  other.Open("x", *WriteTreeFile(tree->GetRoot()));
  EXPECT_EQ(session.Outline(), other.Outline());
  EXPECT_EQ(session.UndoText(), "Rückgängig: Baum erzeugen");

  // This blanks the picture but keeps the tree; it takes the undo below to remove the generated
  // keys.
  session.NewTree(TKeyKind::Integer);
  session.Undo();
  session.Undo();
  EXPECT_TRUE(session.Generate(4, 0, 0).beep);  // nothing to reshuffle in the empty tree
}

TEST_F(PageSession, ManyKeysAtOnce) {
  InsertAll({"50"});
  EXPECT_EQ(session.InsertMany("10 20, 50; 30\n").said,
            "3 Schlüssel eingefügt, 1 war schon im Baum.");
  EXPECT_EQ(session.InsertMany(" ,\n;").said, "Keine Schlüssel angegeben: nichts eingefügt.");
  EXPECT_EQ(session.UndoText(), "Rückgängig: 3 Schlüssel einfügen");
  EXPECT_EQ(session.InsertMany("1 neun").warning,
            "Nichts eingefügt: der 2. Schlüssel: „neun“ ist keine ganze Zahl.");
  EXPECT_EQ(session.Sorted().message, "Sortiert: 10 | 20 | 30 | 50 | ");
  session.NewTree(TKeyKind::String);
  EXPECT_EQ(session.InsertMany("a\n" + std::string(256, 'x')).warning,
            "Nichts eingefügt: der 2. Schlüssel: länger als 255 Zeichen.");
}

TEST_F(PageSession, PracticeRunsTheSetOfItsNumberToTheResult) {
  for (const char* bad : {"0", "100000", "47a", ""}) {
    EXPECT_EQ(session.StartPracticeNamed(bad).error,
              "Die Nummer einer Aufgabe ist eine ganze Zahl von 1 bis 99999.")
        << bad;
  }
  EXPECT_FALSE(session.Practising());

  InsertAll(kFive);
  const TPageReply started = session.StartPracticeNamed("4711");
  const TPracticeRun same(4711, {});
  EXPECT_EQ(started.said, same.Spoken());
  EXPECT_EQ(session.QuestionTitle(), same.Title());

  // Keys answer until the result: every question ends, right or wrong, and the set says how
  // it went.
  const TPracticeRun::TKey keys[] = {TPracticeRun::TKey::Left, TPracticeRun::TKey::Enter,
                                     TPracticeRun::TKey::Right, TPracticeRun::TKey::Delete,
                                     TPracticeRun::TKey::Enter};
  // Where a key is not an answer, the page walks the picture with it, here in a drawn way.
  const TCommandId moves[] = {TCommandId::MoveLeft, TCommandId::MoveRight, TCommandId::MoveParent};
  std::minstd_rand walk(7);
  for (int press = 0; press < 2000 && !session.ShowingResult(); ++press) {
    const TPageReply reply = session.PracticeKey(keys[press % std::size(keys)]);
    if (reply.ignored || walk() % 2 == 0) session.PictureKey(moves[walk() % std::size(moves)]);
  }
  ASSERT_TRUE(session.ShowingResult());
  const std::vector<std::string> result = session.ResultLines("16.12.2026");
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(result.front().rfind("Aufgabe 4711 (Vorgänger): ", 0), 0u);

  EXPECT_EQ(session.EndPractice().said, "Üben beendet.");
  EXPECT_FALSE(session.Practising());
  EXPECT_EQ(session.Sorted().message, "Sortiert: 20 | 30 | 40 | 50 | 70 | ");
  EXPECT_EQ(ItemNames().size(), 5u);
}

TEST_F(PageSession, APackagesSetStartsInThePlatformAndItsResultNamesTheStudent) {
  EXPECT_EQ(session.StartPackage("4711.V.Z.9 6", {}).error,
            "Diese Seite trägt kein Lernpaket, das sie lesen kann: 4711.V.Z.9 6");
  EXPECT_FALSE(session.Practising());
  EXPECT_FALSE(session.InPlatform());

  const std::vector<std::string> read = {
      "Muster, Erika", "ab-initio", "not attempted", "normal", "", "", "0"};
  ASSERT_EQ(read.size(), TPageSession::PlatformReads().size());
  const TPageReply started = session.StartPackage("4711.N.Z.1234567 6", read);
  EXPECT_EQ(started.said,
            TPracticeRun(4711, {{}, TKeyKind::Integer, TDeleteRule::Successor}).Spoken());
  EXPECT_TRUE(session.InPlatform());
  const std::vector<std::string> first = session.PlatformDue();
  ASSERT_EQ(first.size() % 2, 0u);
  EXPECT_NE(std::find(first.begin(), first.end(), "cmi.core.lesson_status"), first.end());
  EXPECT_TRUE(session.PlatformDue().empty());
  const std::vector<std::string> leaving = session.PlatformLeaving(60);
  EXPECT_NE(std::find(leaving.begin(), leaving.end(), "suspend"), leaving.end());

  // Taps on the picture's items at random, a digit now and then, until the result.
  std::minstd_rand tap(3);
  for (int press = 0; press < 5000 && !session.ShowingResult(); ++press) {
    if (press % 7 == 0) session.PracticeDigit(static_cast<int>(tap() % 8));
    session.PracticeClick(static_cast<int>(tap() % 40));
    session.PlatformDue();  // as the page does after every answer
  }
  ASSERT_TRUE(session.ShowingResult());
  const std::vector<std::string> result = session.ResultLines("02.01.2027");
  ASSERT_GE(result.size(), 3u);
  EXPECT_EQ(result[1], "Name: Muster, Erika");
  EXPECT_EQ(result.back(),
            "Das Ergebnis hat die Lernplattform. „Weiter üben“ übt weiter; dort zählt es nicht "
            "mehr.");
  // Scored: only the time goes when the page is left.
  EXPECT_EQ(session.PlatformLeaving(60),
            (std::vector<std::string>{"cmi.core.session_time", "0000:01:00.00"}));
}

TEST_F(PageSession, ABigTreeIsDrawnForACanvasWithTheSameItemsAsItsSvg) {
  InsertAll(kFive);
  EXPECT_FALSE(session.OnCanvas());  // a lesson's tree stays an SVG
  std::string keys;
  std::minstd_rand chance(5);
  for (int i = 0; i < TPageSession::kCanvasKeys; ++i)
    keys += std::to_string(100 + static_cast<int>(chance() % 900000)) + " ";
  session.InsertMany(keys);
  ASSERT_TRUE(session.OnCanvas());
  const std::size_t count = ItemNames().size();
  ASSERT_GE(count, static_cast<std::size_t>(TPageSession::kCanvasKeys));
  // A canvas that holds nothing is drawn whole: every parent a line to its child, every key a box
  // (x, y, width, height, baseline) and a text, unless later keys of its row cover it.
  const TCanvasChange& whole = session.CanvasUpdate({false, false});
  EXPECT_TRUE(whole.whole);
  EXPECT_EQ(whole.lines.size(), 4 * (count - 1));
  EXPECT_EQ(whole.boxes.size(), 5 * whole.texts.size());
  EXPECT_EQ(whole.texts.front(), "50");  // the root, alone on its row
  EXPECT_LE(whole.texts.size(), count);
  // The items a screen reader finds: the SVG's, name, level and description alike.
  static const std::regex item(
      "id=\"item-(\\d+)\" role=\"treeitem\" aria-level=\"(\\d+)\" "
      "aria-label=\"([^\"]*)\" aria-description=\"([^\"]*)\"");
  const auto all = [](const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
      found.push_back((*it).str());
    return found;
  };
  EXPECT_EQ(whole.itemsFrom, 0);
  EXPECT_EQ(whole.itemsRemoved, 0);
  const std::vector<std::string> onCanvas = all(whole.items, item);
  EXPECT_EQ(onCanvas.size(), count);
  EXPECT_EQ(onCanvas, all(session.Svg(), item));
  // The focused key's box is where the SVG draws it.
  EXPECT_EQ(session.FocusedBox().size(), 4u);
  // With the path over it, the picture is an SVG again: a canvas has no marks.
  session.SetPathShown(true);
  session.Run(TCommand::Search, "100");
  EXPECT_FALSE(session.OnCanvas());
}

TEST_F(PageSession, ThePracticeDialogsSetIsMadeIntoAPackageOfThisPage) {
  const std::string page = R"(<html><meta name="baumdemo-lernpaket" content=""></html>)";
  // Insert and search (the first two kinds), texts, the successor, 8 to pass.
  const std::vector<std::string> files = session.PackageFiles(page, 4711, 0b11, true, true, 8);
  const TLearningPackage package{
      4711,
      {{TQuestionKind::Insert, TQuestionKind::Search}, TKeyKind::String, TDeleteRule::Successor},
      8};
  EXPECT_EQ(files,
            (std::vector<std::string>{
                "aufgabe-4711.zip", "Lernpaket gespeichert: „aufgabe-4711.zip“", "imsmanifest.xml",
                PackageManifest(package), "baumdemo.html",
                R"(<html><meta name="baumdemo-lernpaket" content="4711.N.T.12 8"></html>)"}));
  // A new set gets a number of its own; a file that is no page of this program, no package.
  EXPECT_NE(session.PackageFiles(page, 0, 0, false, false, 6).front(), "aufgabe-0.zip");
  EXPECT_TRUE(session.PackageFiles("<html></html>", 4711, 0, false, false, 6).empty());
}

TEST_F(PageSession, AWorksheetHasEveryQuestionWithItsTreeAndModelAnswer) {
  const std::vector<std::string> sheet = session.Worksheet(4711, 0, false, false);
  const TPracticeSet set(4711, {});
  ASSERT_EQ(sheet.size(), 3u + 3u * static_cast<std::size_t>(set.Count()));
  EXPECT_EQ(sheet[0], "Arbeitsblatt: Aufgabe 4711 (Vorgänger)");
  EXPECT_EQ(sheet[1], "Lösung: Aufgabe 4711 (Vorgänger)");
  EXPECT_EQ(sheet[2], "Antwort:");
  for (int i = 0; i < set.Count(); ++i) {
    const std::size_t at = 3 + 3 * static_cast<std::size_t>(i);
    EXPECT_EQ(sheet[at], std::to_string(i + 1) + ". " + set.Question(i).Text());
    EXPECT_EQ(sheet[at + 1].rfind("<svg", 0), 0u);
    // The question's own tree is drawn: its root's key first.
    const std::string root = CourseKeyOf(TBinTree::GetItem(set.Question(i).Shown())).Text();
    EXPECT_NE(sheet[at + 1].find(">" + root + "<"), std::string::npos) << root;
    // A drawing alone: none of the picture's item ids, which would stand twice in the page.
    EXPECT_EQ(sheet[at + 1].find("id=\"item-"), std::string::npos);
    EXPECT_EQ(sheet[at + 2], set.Question(i).ModelAnswer());
  }
}

TEST_F(PageSession, ASetOfTheStudentsOwnInAPackagesPageIsNotThePackages) {
  session.StartPackage("4711.V.Z.1234567 6", {"", "ab-initio", "", "", "", "", "0"});
  session.PlatformDue();
  session.StartPracticeNamed("12");
  for (int press = 0; press < 300 && !session.ShowingResult(); ++press) {
    session.PracticeClick(press % 17);
    EXPECT_TRUE(session.PlatformDue().empty());
  }
  EXPECT_EQ(session.PlatformLeaving(60),
            (std::vector<std::string>{"cmi.core.session_time", "0000:01:00.00"}));
  session.StartPackage("4711.V.Z.1234567 6", {"", "ab-initio", "", "", "", "", "0"});
  const std::vector<std::string> leaving = session.PlatformLeaving(60);
  EXPECT_NE(std::find(leaving.begin(), leaving.end(), "suspend"), leaving.end());
  session.EndPractice();
  EXPECT_EQ(session.PlatformLeaving(60),
            (std::vector<std::string>{"cmi.core.session_time", "0000:01:00.00"}));
}

namespace {

TEST_F(PageSession, AClassesResultsAreCountedAndAForeignFileAddsNothing) {
  const std::string step = "4711.V.Z.1234567.0\t1\tsuchen\tlinks\t1\t-\n";
  session.BeginEvaluation();
  EXPECT_EQ(session.AddResult("anna.tsv", "baumdemo-ergebnis\t1\n" + step), "");
  EXPECT_EQ(session.AddResult("notizen.tsv", "Milch\n" + step),
            "„notizen.tsv“, Zeile 1: das ist kein Übungsergebnis von baumdemo.");
  EXPECT_EQ(session.AddResult("ben.tsv", "baumdemo-ergebnis\t1\n" + step), "");
  const std::vector<std::string> lines = session.EvaluationLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Auswertung von 2 Ergebnissen");  // the foreign file counted nothing
  EXPECT_EQ(lines[2], "4711 (Vorgänger)\t1\tSuchen\t2\t2");
  EXPECT_EQ(session.EvaluationFile().rfind("Auswertung von 2 Ergebnissen\n", 0), 0u);
  EXPECT_EQ(session.FileName(TPageSession::TFile::Evaluation), "auswertung.txt");
  EXPECT_EQ(session.EvaluationSaved(), "Auswertung gespeichert: „auswertung.txt“");
  session.BeginEvaluation();
  EXPECT_EQ(session.EvaluationLines()[0], "Auswertung von 0 Ergebnissen");
}

}  // namespace
