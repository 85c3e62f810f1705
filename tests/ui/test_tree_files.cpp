// Trees in files, from the window: opening, saving, dropping, and bad files.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "U_Course.h"
#include "U_TreeAccessible.h"
#include "U_TreeFile.h"
#include "WindowFixture.h"

namespace {

// Drives the window through its actions, dialog answers and drag events, and checks what loading,
// saving and bulk inserting do to the tree, the picture, the warnings and the announcements. A
// typical test writes a file into a temporary folder, names it as the file dialog's answer and
// triggers the action. It then reads the result from the window and from the lists gathered by the
// base fixture. Trees are compared as the text the tree file writer makes of them. Announcements
// are read only after pending events have run.
class TreeFiles : public WindowTest {
 protected:
  // Returns the full path, ready for Open. The file is flushed and closed when the local QFile
  // goes out of scope, so the content is on disk before the caller uses it. Content holding zero
  // bytes needs a QByteArray with an explicit length, since conversion from a plain literal stops
  // at the first zero.
  QString Write(const char* name, const QByteArray& content) {
    const QString path = folder.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  // The text in brackets stands in when the writer returns no value.
  std::string Shape() { return WriteTreeFile(window->Tree()->GetRoot()).value_or("(kein Text)"); }
  // The answer has to be in place before the action runs, because the action asks for the file
  // while it is being triggered.
  void Open(const QString& path) {
    fileToChoose = path;
    Trigger("BaumOeffnen");
  }

  // GoogleTest builds a new fixture for each test, so file names cannot clash between tests; the
  // folder is removed with it.
  QTemporaryDir folder;
};

TEST_F(TreeFiles, SaveAndOpenGiveBackTheSameTreeAndKind) {
  for (const char* key : {"50", "30", "70"})
    Insert(key);
  Trigger("String1");
  Insert("Grüße");
  const std::string saved = Shape();
  const QString path = folder.filePath("baum.txt");
  fileToChoose = path;
  Trigger("BaumSpeichern");
  ASSERT_TRUE(QFile::exists(path));

  // Makes the tree, the key kind and the picture differ from what was saved. Without this, an open
  // that did nothing would still pass the checks below.
  Command("MI_Loeschen", {true, "Grüße"});
  Trigger("Integer1");
  Open(path);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(Shape(), saved);
  EXPECT_EQ(window->Kind(), TKeyKind::String);  // the kind of the last key read
  EXPECT_FALSE(IsBlank());
  // Three integers and one text key.
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 4);
}

TEST_F(TreeFiles, BadFilesChangeNothingAndSayWhy) {
  for (const char* key : {"50", "30"})
    Insert(key);
  const std::string before = Shape();
  struct Case {
    QString path;
    const char* warning;
  };
  // The files are written while this table is built; fehlt.txt is only named, so it does not
  // exist. Both binary contents are 10 bytes with zeros inside, hence the explicit length. The
  // UTF-16 literal is split because "\xFE" followed by 1, or "\0" followed by 2, would be read as
  // one longer escape.
  const Case cases[] = {
      {folder.filePath("fehlt.txt"), "Die Datei „fehlt.txt“ gibt es nicht."},
      {Write("zahl.txt", "1\n2\nzwei\n"),
       "Die Datei „zahl.txt“ wurde nicht geöffnet, der Baum bleibt, wie er war.\n"
       "Zeile 3: „zwei“ ist keine ganze Zahl."},
      {Write("bild.png", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)),
       "Die Datei „bild.png“ wurde nicht geöffnet, der Baum bleibt, wie er war.\n"
       "keine Textdatei."},
      {Write("utf16.txt", QByteArray("\xFF\xFE"
                                     "1\0\n\0"
                                     "2\0\n\0",
                                     10)),
       "Die Datei „utf16.txt“ wurde nicht geöffnet, der Baum bleibt, wie er war.\n"
       "kein UTF-8-Text."},
      {Write("latin1.txt", "#Texte\nK\xF6ln\n"),
       "Die Datei „latin1.txt“ wurde nicht geöffnet, der Baum bleibt, wie er war.\n"
       "Zeile 2: kein UTF-8-Text."},
  };
  for (const Case& c : cases) {
    // The list keeps growing across opens, so it is emptied for the count below to belong to this
    // case alone.
    warnings.clear();
    Open(c.path);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front(), QString::fromUtf8(c.warning));
    // Compared with the tree from before the first case, so even a partial load, such as the valid
    // 1 and 2 of zahl.txt, would show.
    EXPECT_EQ(Shape(), before);
  }
  // An empty file is fine: the tree is empty now, and the program says so.
  warnings.clear();
  Open(Write("leer.txt", ""));
  EXPECT_EQ(window->Tree()->GetRoot(), nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(
      warnings.front(),
      QString::fromUtf8("Die Datei „leer.txt“ enthält keinen Schlüssel: der Baum ist jetzt leer."));
}

// What opening says counts the keys the tree holds, and the lines that repeated one.
TEST_F(TreeFiles, AFileWithAKeyTwiceSaysSo) {
  QStringList said;
  QObject::connect(window->PaintBox().findChild<TTreeAccessibility*>(), &TTreeAccessibility::Said,
                   [&said](const QString& text) { said << text; });
  Open(Write("doppelt.txt", "1\n2\n1\n"));
  QCoreApplication::processEvents();
  EXPECT_EQ(said.back(), QString::fromUtf8("2 Schlüssel aus „doppelt.txt“ geladen; 1 Zeile "
                                           "wiederholte einen Schlüssel."));
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 2);
}

TEST_F(TreeFiles, ADroppedFileOpens) {
  const QString path = Write("gezogen.txt", "8\n4\n12\n");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  // Both events go straight to the window, so no real drag is needed; enter and drop share the
  // same mime data, which must outlive them.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  QCoreApplication::processEvents();
  // The first key in the file becomes the root.
  EXPECT_EQ(KeyText(TBinTree::GetItem(window->Tree()->GetRoot())), "8");
}

// The deepest tree a file may hold grows no deeper by an insert, so every saved tree opens again.
TEST_F(TreeFiles, AnInsertBelowTheDeepestLevelIsRefusedAndTheSavedTreeOpensAgain) {
  QByteArray chain;
  // Descending keys each hang left of the one before, giving 10000 levels. The 0 inserted below
  // would go under 1, on level 10001.
  for (int key = 10000; key >= 1; --key)
    chain += QByteArray::number(key) + '\n';
  Open(Write("kette.txt", chain));
  ASSERT_TRUE(warnings.empty());
  Insert("0");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings.front(), QString::fromUtf8("Nichts eingefügt: der Baum hätte 10001 Ebenen; "
                                                "gezeichnet werden höchstens 10000."));
  EXPECT_EQ(window->Tree()->Search(TIntegerObjekt(0)), nullptr);
  fileToChoose = folder.filePath("wieder.txt");
  Trigger("BaumSpeichern");
  // Drops the warning of the refused insert, so that only the reopening is judged.
  warnings.clear();
  Open(fileToChoose);
  EXPECT_TRUE(warnings.empty());
}

// A new empty tree is one step back; on an empty tree it is none and says so.
TEST_F(TreeFiles, ANewEmptyTreeIsOneStepOfTheHistory) {
  QStringList said;
  QObject::connect(window->PaintBox().findChild<TTreeAccessibility*>(), &TTreeAccessibility::Said,
                   [&said](const QString& text) { said << text; });
  Trigger("String1");
  Insert("b");
  Insert("a");
  const std::string before = Shape();
  Trigger("NeuerLeererBaum");
  QCoreApplication::processEvents();
  EXPECT_EQ(window->Tree()->GetRoot(), nullptr);
  EXPECT_EQ(window->Kind(), TKeyKind::String);
  EXPECT_EQ(said.back(), QString::fromUtf8("Der Baum ist jetzt leer."));
  // Sends the signal that opening the menu would send, so the undo text can be read without
  // showing a menu.
  emit window->PaintBox().ContextMenu()->aboutToShow();
  EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("Rueckgaengig"))->text(),
            QString::fromUtf8("&Rückgängig: Neuer leerer Baum"));
  Trigger("NeuerLeererBaum");
  QCoreApplication::processEvents();
  EXPECT_EQ(said.back(), QString::fromUtf8("Der Baum ist schon leer."));
  // A single undo must bring back both keys; had the second, needless emptying been recorded as a
  // step, this would only return to the empty tree.
  Trigger("Rueckgaengig");
  EXPECT_EQ(Shape(), before);
}

TEST_F(TreeFiles, CancelledDialogsDoNothing) {
  Insert("5");
  const std::string before = Shape();
  // No file was chosen beforehand, which stands for a cancelled dialog.
  Trigger("BaumOeffnen");
  Trigger("BaumSpeichern");
  EXPECT_EQ(Shape(), before);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(TreeFiles, ManyKeysAtOnceWithOneRedrawAndOneSentence) {
  Insert("50");
  QStringList said;
  QObject::connect(window->PaintBox().findChild<TTreeAccessibility*>(), &TTreeAccessibility::Said,
                   [&said](const QString& text) { said << text; });

  // Twelve integers parted by commas, semicolons, blanks and a line break. As 50 is already there,
  // 11 are new and the tree ends with 12.
  linesAnswer = QStringLiteral("30, 70; 20\n40 50 60 80 10 25 35 45 55");
  Trigger("MehrereEinfuegen");
  QCoreApplication::processEvents();
  EXPECT_EQ(said.back(), QString::fromUtf8("11 Schlüssel eingefügt, 1 war schon im Baum."));
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 12);
  EXPECT_EQ(Sorted(), "Sortiert: 10 | 20 | 25 | 30 | 35 | 40 | 45 | 50 | 55 | 60 | 70 | 80 | ");

  // One bad key: nothing at all is inserted, and the first bad one is named.
  linesAnswer = QStringLiteral("90 91 neun 92");
  Trigger("MehrereEinfuegen");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings.back(),
            QString::fromUtf8("Nichts eingefügt: der 3. Schlüssel: „neun“ ist keine ganze Zahl."));
  // 90 and 91 are valid and come before the bad key, yet they are not inserted either.
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 12);

  Trigger("String1");
  linesAnswer = QStringLiteral("Apfel\nBirne\n");
  Trigger("MehrereEinfuegen");
  EXPECT_EQ(linesPrompts.back(), "Geben Sie die Zeichenketten an, eine je Zeile:");
  // Text keys are taken one per line, and the final line break adds none: 12 + 2 = 14.
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 14);
  Trigger("MehrereEinfuegen");  // cancelled: nothing changes
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 14);

  // Nothing but blank lines: no key, no step, and it says so.
  linesAnswer = QStringLiteral("\n  \n\t\n");
  emit window->PaintBox().ContextMenu()->aboutToShow();
  const QString undo = window->findChild<QAction*>(QStringLiteral("Rueckgaengig"))->text();
  Trigger("MehrereEinfuegen");
  QCoreApplication::processEvents();
  emit window->PaintBox().ContextMenu()->aboutToShow();
  EXPECT_EQ(said.back(), QString::fromUtf8("Keine Schlüssel angegeben: nichts eingefügt."));
  // An unchanged undo text shows that no step was recorded.
  EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("Rueckgaengig"))->text(), undo);
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 14);
}

// F1 tells what the picture offers, since none of it is in the main menu.
TEST_F(TreeFiles, F1ShowsWhatThePictureOffers) {
  QTest::keyClick(window.get(), Qt::Key_F1);
  ASSERT_EQ(informations.size(), 1u);
  // Checks for key phrases only, so the rest of the help can be reworded; a failure prints the
  // phrase and the whole text.
  for (const char* part : {"Pfeil hoch", "Weg zeigen", "Schritt für Schritt", "Durchlauf",
                           "Baum öffnen", "Strg+C", "baumdemo DATEI"})
    EXPECT_TRUE(informations.front().contains(QString::fromUtf8(part)))
        << part << "\n"
        << informations.front().toStdString();
}

}  // namespace
