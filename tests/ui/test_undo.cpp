// Undo and redo from the window: each tree given back exactly, the menu naming the command, the
// outcome said, and commands that changed nothing kept out of the history.
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "U_TreeDocument.h"
#include "WindowFixture.h"
#include "core/TreeTestSupport.h"

namespace {

// Drives the main window with key clicks, triggered actions and prepared dialog answers, then
// compares the tree, the focused key, the menu texts and the messages said. The tests start from
// an empty tree, and the helpers read the window's state afresh on each call. A tree is compared
// as text, key(left,right), where "-" is an empty place and a leaf stands alone: "22(-,66)" is 22
// with only a right child.
class Undo : public WindowTest {
 protected:
  std::string TreeShape() { return Shape(window->Tree()->GetRoot()); }
  QString Focused() {
    const int index = window->PaintBox().FocusedKey();
    return index < 0 ? QString() : window->PaintBox().KeyName(index);
  }
  // The click goes to the window, not the picture, so it tests the window's shortcuts. The
  // argument replaces the Ctrl default, so Ctrl+Shift+Z must pass both modifiers.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(window.get(), key, modifiers);
  }
  // Counts the steps that can be undone; undone steps that a new command drops no longer count.
  int Steps() { return window->Document()->Steps(); }
  // An item's text as the picture's menu shows it, without its access key's mark.
  QString MenuText(const char* name) {
    // Sent by hand, the signal runs what opening the menu would run, without a popup. It must come
    // before the text is read.
    emit window->PaintBox().ContextMenu()->aboutToShow();
    return Action(name)->text().remove(u'&');
  }
};

TEST_F(Undo, GivesBackEachTreeAndRedoMakesItAgain) {
  for (const char* key : {"44", "22", "66"})
    Insert(key);
  Command("MI_Loeschen", {true, "44"});
  EXPECT_EQ(TreeShape(), "22(-,66)");
  EXPECT_EQ(MenuText("Rueckgaengig"), QStringLiteral("Rückgängig: Löschen von 44"));
  // Drops the messages of the commands so far, so that the next check sees the undo's alone.
  Said();

  Press(Qt::Key_Z);
  EXPECT_EQ(TreeShape(), "44(22,66)");  // the key that moved up is back below
  EXPECT_EQ(Said(), QStringList{QStringLiteral("Rückgängig: Löschen von 44.")});
  EXPECT_EQ(Focused(), QStringLiteral("44"));
  Press(Qt::Key_Z);
  EXPECT_EQ(TreeShape(), "44(22,-)");
  EXPECT_EQ(Said(), QStringList{QStringLiteral("Rückgängig: Einfügen von 66.")});
  EXPECT_EQ(Focused(), QStringLiteral("44"));  // the parent of the key taken back
  EXPECT_EQ(MenuText("Wiederholen"), QStringLiteral("Wiederholen: Einfügen von 66"));

  Press(Qt::Key_Y);
  EXPECT_EQ(TreeShape(), "44(22,66)");
  EXPECT_EQ(Said(), QStringList{QStringLiteral("Wiederholt: Einfügen von 66.")});
  EXPECT_EQ(Focused(), QStringLiteral("66"));
  Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(TreeShape(), "22(-,66)");
  EXPECT_EQ(Said(), QStringList{QStringLiteral("Wiederholt: Löschen von 44.")});
  EXPECT_EQ(Focused(), QStringLiteral("22"));  // the key that took its place
  EXPECT_FALSE(IsBlank());
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 2);
}

TEST_F(Undo, CommandsThatChangeNothingAreNoStep) {
  EXPECT_FALSE(Action("Rueckgaengig")->isEnabled());
  EXPECT_FALSE(Action("Wiederholen")->isEnabled());
  EXPECT_EQ(MenuText("Rueckgaengig"), QStringLiteral("Rückgängig"));
  // Both items are disabled, yet their keys still answer with a message.
  Press(Qt::Key_Z);
  Press(Qt::Key_Y);
  EXPECT_EQ(Said(), (QStringList{QStringLiteral("Nichts rückgängig zu machen."),
                                 QStringLiteral("Nichts zu wiederholen.")}));

  Insert("50");
  Insert("50");                          // already there
  Command("MI_Loeschen", {true, "99"});  // not there
  Command("Suchen1", {true, "50"});      // a search changes nothing
  Command("MI_Loeschen", {false, ""});   // cancelled
  Trigger("String1");                    // a kind is no change of the tree
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(Action("Rueckgaengig")->isEnabled());
  EXPECT_EQ(MenuText("Rueckgaengig"), QStringLiteral("Rückgängig: Einfügen von 50"));
  Trigger("Rueckgaengig");
  EXPECT_EQ(TreeShape(), "-");
  // Undoing the insertion leaves the chosen kind alone, since choosing it was no step.
  EXPECT_EQ(window->Kind(), TKeyKind::String);
}

TEST_F(Undo, ANewCommandDropsWhatCouldBeRedone) {
  Insert("5");
  Insert("7");
  Trigger("Rueckgaengig");
  // Commands that change nothing leave what could be redone.
  Insert("5");
  Command("MI_Loeschen", {true, "99"});
  // 5 is already in the tree, so this answer inserts nothing and 7 can still be redone.
  linesAnswer = QStringLiteral("5");
  Trigger("MehrereEinfuegen");
  EXPECT_TRUE(window->Document()->CanRedo());
  EXPECT_TRUE(Action("Wiederholen")->isEnabled());
  Trigger("Wiederholen");
  EXPECT_EQ(TreeShape(), "5(-,7)");
  Trigger("Rueckgaengig");
  Insert("3");
  EXPECT_FALSE(Action("Wiederholen")->isEnabled());
  // The steps are the insertions of 5 and 3; that of 7 is gone for good.
  EXPECT_EQ(Steps(), 2);
  Trigger("Rueckgaengig");
  Trigger("Rueckgaengig");
  EXPECT_EQ(TreeShape(), "-");
  Trigger("Wiederholen");
  Trigger("Wiederholen");
  EXPECT_EQ(TreeShape(), "5(3,-)");
}

TEST_F(Undo, ManyKeysAndAnOpenedFileAreOneStepEach) {
  Insert("50");
  // 50 is in the tree already and the second 30 is a duplicate, so only 30, 70 and 20 go in: the
  // menu counts 3.
  linesAnswer = QStringLiteral("30 70 50 30 20");
  Trigger("MehrereEinfuegen");
  EXPECT_EQ(TreeShape(), "50(30(20,-),70)");
  EXPECT_EQ(MenuText("Rueckgaengig"), QStringLiteral("Rückgängig: 3 Schlüssel einfügen"));

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("baum.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#Texte\nm\na\n");
  // Closing writes out the buffered text before the window reads the file.
  file.close();
  fileToChoose = path;
  Trigger("BaumOeffnen");
  EXPECT_EQ(TreeShape(), "m(a,-)");
  EXPECT_EQ(window->Kind(), TKeyKind::String);
  EXPECT_EQ(MenuText("Rueckgaengig"), QStringLiteral("Rückgängig: Öffnen von baum.txt"));

  Said();
  Trigger("Rueckgaengig");
  EXPECT_EQ(TreeShape(), "50(30(20,-),70)");
  EXPECT_EQ(window->Kind(), TKeyKind::Integer);  // as before the file was opened
  EXPECT_EQ(Said(), QStringList{QStringLiteral("Rückgängig: Öffnen von baum.txt.")});
  // One undo removes all three keys together.
  Trigger("Rueckgaengig");
  EXPECT_EQ(TreeShape(), "50");
  Trigger("Wiederholen");
  Trigger("Wiederholen");
  EXPECT_EQ(TreeShape(), "m(a,-)");
  EXPECT_EQ(window->Kind(), TKeyKind::String);
}

TEST_F(Undo, ManyKeysThatWouldMakeTheTreeTooDeepAreRefusedWhole) {
  Insert("0");
  QString ascending;
  // Ascending keys each become the right child of the one before: 0 and 1 to 10000 make 10001
  // levels, one too many.
  for (int key = 1; key <= 10000; ++key)
    ascending += QString::number(key) + u' ';
  linesAnswer = ascending;
  Trigger("MehrereEinfuegen");
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_EQ(warnings.front(), QString::fromUtf8("Nichts eingefügt: der Baum hätte 10001 Ebenen; "
                                                "gezeichnet werden höchstens 10000."));
  EXPECT_EQ(TreeShape(), "0");
  // The one step is the insertion of 0; the refused keys left neither a node nor a step.
  EXPECT_EQ(Steps(), 1);
}

}  // namespace
