/*
 * Runs the main window through its menu commands, called by their object names, and looks at what
 * comes out: the questions collected in asked, the texts in messages and errors, and the drawn
 * picture. Many tests trigger Integer1 or String1 just because both blank the picture and keep the
 * tree; whether it is still blank afterwards tells whether the command under test redrew it. The
 * tests of the first activation and of the restored geometry build a TF_Baum of their own, since
 * they must control how the window is first shown.
 */
#include <algorithm>
#include <cctype>
#include <ostream>

#include <QMenu>
#include <QMenuBar>

#include "TestSupport.h"
#include "U_SysUtils.h"
#include "WindowFixture.h"

namespace {

using test_support::PrintTo;

TEST_F(WindowTest, StartsBlankWithIntegerKeysAndTheCaption) {
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Der Binärbaum - Grafische Demonstration"));
  EXPECT_EQ(window->Kind(), TKeyKind::Integer);
  EXPECT_EQ(window->Tree()->GetRoot(), nullptr);
  EXPECT_TRUE(IsBlank());
}

TEST_F(WindowTest, InsertOffersANumberAndDrawsTheTree) {
  Command("MI_Einfuegen", {true, {}, /*keepOffered=*/true});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].caption, QString::fromUtf8("Einfügen"));
  EXPECT_EQ(asked[0].prompt, "Geben Sie die Zahl an:");
  // No particular number is expected, only one from 0 to 999. Turned back into text it must give
  // the same characters, which rules out an offer such as 007.
  const std::int32_t offered = StrToInt(asked[0].offered);
  EXPECT_GE(offered, 0);
  EXPECT_LE(offered, 999);
  EXPECT_EQ(IntToStr(offered), asked[0].offered);
  ASSERT_NE(window->Tree()->GetRoot(), nullptr);
  EXPECT_EQ(KeyText(TBinTree::GetItem(window->Tree()->GetRoot())), asked[0].offered);
  EXPECT_FALSE(IsBlank());
}

TEST_F(WindowTest, StringKindOffersThreeLowerCaseLetters) {
  Trigger("String1");
  // Each prompt is cancelled, so the tree stays empty while twenty offers collect in asked for the
  // loop below.
  for (int i = 0; i < 20; ++i)
    Command("MI_Einfuegen", {false, {}});
  for (const Asked& question : asked) {
    EXPECT_EQ(question.prompt, "Geben Sie die Zeichenkette an:");
    ASSERT_EQ(question.offered.size(), 3u);
    EXPECT_TRUE(std::all_of(question.offered.begin(), question.offered.end(), [](char c) {
      return c >= 'a' && c <= 'z';
    })) << question.offered;
  }
}

struct PromptCase {
  const char* action;
  bool stringKind;
  const char* caption;
  const char* prompt;
};

void PrintTo(const PromptCase& c, std::ostream* out) {
  *out << c.action << (c.stringKind ? " string" : " integer");
}

// WindowTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in testing::Test a second time.
class Prompts : public WindowTest, public testing::WithParamInterface<PromptCase> {};

TEST_P(Prompts, DeleteAndSearchAskWithAnEmptyLine) {
  const PromptCase& c = GetParam();
  // The wording of the prompt depends on the kind, so the switch has to come before the command.
  // Without it the window keeps the integer kind it starts with.
  if (c.stringKind) Trigger("String1");
  Command(c.action, {false, {}});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].caption, QString::fromUtf8(c.caption));
  EXPECT_EQ(asked[0].prompt, QString::fromUtf8(c.prompt));
  EXPECT_EQ(asked[0].offered, "");
}

INSTANTIATE_TEST_SUITE_P(
    Window, Prompts,
    testing::Values(PromptCase{"MI_Loeschen", false, "Löschen", "Geben Sie die Wurzel an:"},
                    PromptCase{"Suchen1", false, "Suchen", "Geben Sie die Wurzel an:"},
                    PromptCase{"MI_Loeschen", true, "Löschen", "Geben Sie die Zeichenkette an:"},
                    PromptCase{"Suchen1", true, "Suchen", "Geben Sie die Zeichenkette an:"}),
    [](const auto& info) {
      // Each action stands twice in the list and gtest wants unique names, so the kind is
      // appended: Suchen1 becomes Suchen1Integer and Suchen1String.
      return std::string(info.param.action) + (info.param.stringKind ? "String" : "Integer");
    });

TEST_F(WindowTest, CancelChangesNothingAndDrawsAgain) {
  Insert("5");
  Trigger("Integer1");  // blanks the picture
  ASSERT_TRUE(IsBlank());
  for (const char* command : {"MI_Einfuegen", "MI_Loeschen", "Suchen1"}) {
    // The command before has redrawn the picture. Unless it is blanked again, the check below
    // would pass without a redraw.
    Trigger("Integer1");
    Command(command, {false, "9"});
    EXPECT_FALSE(IsBlank()) << command;
  }
  EXPECT_EQ(Sorted(), "Sortiert: 5 | ");
  // The one message is the listing that Sorted() has just brought up, so the cancelled commands
  // showed none.
  EXPECT_TRUE(messages.size() == 1 && errors.empty());
}

TEST_F(WindowTest, DuplicateInsertChangesNothing) {
  Insert("5");
  const TBinTree* root = window->Tree()->GetRoot();
  // Read as a number, 005 is 5 and so a duplicate: the root stays the same node and gets no child
  // on either side.
  Insert("005");
  EXPECT_EQ(window->Tree()->GetRoot(), root);
  EXPECT_EQ(TBinTree::GetLeft(root), nullptr);
  EXPECT_EQ(TBinTree::GetRight(root), nullptr);
  EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, SearchShowsTheStoredKeyAndThenRedraws) {
  Insert("7");
  Trigger("Integer1");
  // Typed as 007, shown as 7: the message takes the key from the tree, not the input.
  Command("Suchen1", {true, "007"});
  ASSERT_EQ(messages, std::vector<std::string>{"7"});
  EXPECT_TRUE(blankWhenMessageShown[0]);  // the message came before the redraw
  EXPECT_FALSE(IsBlank());

  Command("Suchen1", {true, "8"});
  EXPECT_EQ(messages.size(), 1u);  // nothing found, nothing shown
}

TEST_F(WindowTest, SearchForTheEmptyTextShowsAnEmptyMessage) {
  Trigger("String1");
  Insert("");
  Insert(" a ");
  Command("Suchen1", {true, ""});
  Command("Suchen1", {true, " a "});
  // Blanks are part of a text key. The bare letter is not in the tree, so this third search adds
  // no message to the two before it.
  Command("Suchen1", {true, "a"});
  EXPECT_EQ(messages, (std::vector<std::string>{"", " a "}));
}

TEST_F(WindowTest, DeleteRemovesTheKey) {
  // This order puts 50 at the root with 30 and 70 below it, so the first deletion takes a key with
  // two children. The second, 99, is not in the tree and removes nothing.
  for (const char* key : {"50", "30", "70"})
    Insert(key);
  Command("MI_Loeschen", {true, "50"});
  Command("MI_Loeschen", {true, "99"});
  EXPECT_EQ(Sorted(), "Sortiert: 30 | 70 | ");
  EXPECT_FALSE(IsBlank());
}

TEST_F(WindowTest, SortedListsEveryKeyWithASeparatorAndDoesNotRedraw) {
  EXPECT_EQ(Sorted(), "Sortiert: ");  // the empty tree
  for (const char* key : {"5", "3", "8"})
    Insert(key);
  Trigger("Integer1");
  EXPECT_EQ(Sorted(), "Sortiert: 3 | 5 | 8 | ");
  EXPECT_TRUE(IsBlank());
}

TEST_F(WindowTest, BothKindsInOneTreeListInOrder) {
  Insert("5");
  Trigger("String1");
  Insert("a");
  Insert("5");  // the text "5", not the number
  // The kind in force decides how an input is read, not what the tree may hold. The number 5 and
  // the text "5" are two keys, so the listing has 5 twice until one of them is deleted.
  Trigger("Integer1");
  Insert("-3");
  EXPECT_EQ(Sorted(), "Sortiert: -3 | 5 | 5 | a | ");
  Command("MI_Loeschen", {true, "5"});
  EXPECT_EQ(Sorted(), "Sortiert: -3 | 5 | a | ");
}

struct BadIntegerCase {
  const char* name;
  const char* text;
};

class BadInteger : public WindowTest, public testing::WithParamInterface<BadIntegerCase> {};

TEST_P(BadInteger, ShowsTheErrorAndLeavesTreeAndPicture) {
  const std::string text = GetParam().text;
  Insert("5");
  // A copy of its own: QImage shares pixels only until one side is painted on, so later drawing in
  // the window cannot change it and hide a redraw.
  const QImage before = window->PaintBox().Picture();
  Command("MI_Einfuegen", {true, text});
  ASSERT_EQ(errors.size(), 1u);
  // The input is quoted exactly as typed, so a tab or a trailing blank stands in the message too.
  EXPECT_EQ(errors[0], "'" + text + "' is not a valid integer value.");
  EXPECT_EQ(window->PaintBox().Picture(), before);

  // Not redrawn: a blanked picture stays blank.
  Trigger("Integer1");
  Command("MI_Loeschen", {true, text});
  EXPECT_TRUE(IsBlank());
  EXPECT_EQ(Sorted(), "Sortiert: 5 | ");
}

// 2147483648 is one more than the largest signed 32-bit integer. Blanks and tabs are not trimmed,
// so "42 " is refused although its digits alone would do.
INSTANTIATE_TEST_SUITE_P(Window, BadInteger,
                         testing::Values(BadIntegerCase{"InnerBlank", "4 2"},
                                         BadIntegerCase{"TrailingLetter", "42a"},
                                         BadIntegerCase{"Empty", ""},
                                         BadIntegerCase{"LeadingTab", "\t42"},
                                         BadIntegerCase{"TrailingBlank", "42 "},
                                         BadIntegerCase{"AboveTheRange", "2147483648"}),
                         test_support::CaseName());

TEST_F(WindowTest, KindCommandsBlankThePictureAndKeepTheTree) {
  Insert("1");
  Trigger("String1");
  EXPECT_TRUE(IsBlank());
  EXPECT_EQ(window->Kind(), TKeyKind::String);
  // A cancelled prompt redraws the picture. That makes the blank after the second String1 the work
  // of that command and not a leftover of the first.
  Command("MI_Loeschen", {false, {}});
  EXPECT_FALSE(IsBlank());
  Trigger("String1");  // the kind in force: blanks all the same
  EXPECT_TRUE(IsBlank());
  Trigger("Integer1");
  EXPECT_EQ(window->Kind(), TKeyKind::Integer);
  EXPECT_EQ(Sorted(), "Sortiert: 1 | ");
}

TEST_F(WindowTest, PictureFollowsTheWindowSizeUnlessBlanked) {
  Insert("1");
  window->resize(640, 480);
  // Lets the pending resize events be handled before the picture is looked at.
  QTest::qWait(0);
  EXPECT_FALSE(IsBlank());
  EXPECT_EQ(window->PaintBox().Picture().width(), window->PaintBox().width());
  Trigger("Integer1");
  window->resize(700, 500);
  QTest::qWait(0);
  EXPECT_TRUE(IsBlank());
}

TEST_F(WindowTest, ShortcutsFireOnlyWithoutModifiers) {
  QTest::keyClick(window.get(), Qt::Key_F4, Qt::ShiftModifier);
  QTest::keyClick(window.get(), Qt::Key_F4, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_TRUE(asked.empty());
  // One cancelled answer for each of the three keys, queued beforehand because the key press
  // itself opens the dialog. The presses with modifiers came earlier and had to ask nothing.
  answers = {{false, {}}, {false, {}}, {false, {}}};
  QTest::keyClick(window.get(), Qt::Key_F4);
  QTest::keyClick(window.get(), Qt::Key_F3);
  QTest::keyClick(window.get(), Qt::Key_F5);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].caption, QString::fromUtf8("Einfügen"));
  EXPECT_EQ(asked[1].caption, QString::fromUtf8("Löschen"));
  EXPECT_EQ(asked[2].caption, "Suchen");
}

TEST_F(WindowTest, MenuHasItsCaptionsAccessKeysAndShortcuts) {
  QStringList bar;
  for (QAction* action : window->menuBar()->actions())
    bar << action->text();
  EXPECT_EQ(bar, QStringList({"&Datei", "&Element", "&Ausgabe"}));

  auto items = [this](const char* menu) {
    QStringList texts;
    for (QAction* action : window->findChild<QMenu*>(menu)->actions()) {
      texts << (action->isSeparator() ? "-" : action->text());
      // A tab sets the shortcut off from the caption, as in "&Einfügen\tF4". toString() gives the
      // portable spelling by default, so the result does not depend on the system's language.
      if (!action->shortcut().isEmpty()) texts.back() += "\t" + action->shortcut().toString();
    }
    return texts;
  };
  EXPECT_EQ(items("MI_Datei"), QStringList({"&Neu", "-", "&Beenden"}));
  EXPECT_EQ(items("MI_Neu"), QStringList({"&Integer", "&String"}));
  EXPECT_EQ(items("MI_Element"), QStringList({QString::fromUtf8("&Einfügen\tF4"),
                                              QString::fromUtf8("&Löschen\tF3"), "&Suchen\tF5"}));
  EXPECT_EQ(items("Ausgabe1"), QStringList({"&Sortiert"}));
}

TEST_F(WindowTest, BeendenClosesTheWindowAndReleasesTheTree) {
  Insert("1");
  Trigger("MI_Beenden");
  EXPECT_FALSE(window->isVisible());
  // The window object outlives its closing, but its tree does not: whatever runs after the close
  // has to reckon with a null Tree().
  EXPECT_EQ(window->Tree(), nullptr);
}

TEST_F(WindowTest, LaterActivationsKeepTheChosenKind) {
  Trigger("String1");
  // Another window takes the focus and gives it back, as a dialog or another application does.
  QWidget other;
  other.show();
  other.activateWindow();
  // Activation arrives through the event loop. Without this wait the window might not have lost
  // the focus yet, and its second activation would not be tested.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(window->Kind(), TKeyKind::String);
}

}  // namespace

namespace {

TEST(WindowStart, FirstActivationSeedsAndSetsIntegerKeys) {
  TF_Baum window;
  // Sets the string kind too early on purpose: the first activation puts integer keys in its
  // place, while later activations leave the kind alone.
  window.String1Click();  // before the window was ever active
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(window.Kind(), TKeyKind::Integer);
}

}  // namespace

namespace {

// Restored from maximised, the window stands where it was designed to, its frame included in
// its size (the offscreen platform gives windows a frame of its own).
TEST(WindowStart, RestoredWindowHasItsPlaceAndOuterSize) {
  TF_Baum window;
  window.showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.showNormal();
  const QRect designed(224, 266, 744, 489);
  // The new geometry may arrive some events later, so it is polled for. The comparison after it
  // prints the actual rectangle on a failure, which the wait's plain false would not.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == designed; }));
  EXPECT_EQ(window.frameGeometry(), designed);
  EXPECT_LT(window.width(), designed.width());  // the frame is not counted twice
}

}  // namespace
