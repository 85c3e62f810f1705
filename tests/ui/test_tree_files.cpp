// Trees in files, from the window: opening, saving, dropping, and bad files.
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "U_Course.h"
#include "U_TreeAccessible.h"
#include "U_TreeFile.h"
#include "WindowFixture.h"

namespace {

class TreeFiles : public WindowTest {
 protected:
  // The file is closed when it goes out of scope, so the content is on disk before the window
  // opens the returned path.
  QString Write(const char* name, const QByteArray& content) {
    const QString path = folder.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  // Compares trees by the text they would be saved as, with a fixed text in place of a missing
  // one.
  std::string Shape() { return WriteTreeFile(window->Tree()->GetRoot()).value_or("(kein Text)"); }
  // The file is set before the command runs, because the file dialog is answered during Trigger.
  void Open(const QString& path) {
    fileToChoose = path;
    Trigger("BaumOeffnen");
  }

  QTemporaryDir folder;
};

TEST_F(TreeFiles, SaveAndOpenGiveBackTheSameTreeAndKind) {
  for (const char* key : {"50", "30", "70"})
    Insert(key);
  // The tree now mixes both kinds: three whole numbers and then a string, so the file has to keep
  // the kind of each key.
  Trigger("String1");
  Insert("Grüße");
  const std::string saved = Shape();
  const QString path = folder.filePath("baum.txt");
  fileToChoose = path;
  Trigger("BaumSpeichern");
  ASSERT_TRUE(QFile::exists(path));

  // Tree and kind are both changed after saving. Opening must bring back both, or the comparisons
  // would pass without reading anything.
  Command("MI_Loeschen", {true, "Grüße"});
  Trigger("Integer1");
  Open(path);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(Shape(), saved);
  EXPECT_EQ(window->Kind(), TKeyKind::String);  // the kind of the last key read
  EXPECT_FALSE(IsBlank());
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
  // Write runs while the array is built, so these files exist before the loop; fehlt.txt is only
  // named. The PNG bytes need their length of 10, because they contain zeros at which a C string
  // would end.
  const Case cases[] = {
      {folder.filePath("fehlt.txt"), "Die Datei „fehlt.txt“ gibt es nicht."},
      {Write("zahl.txt", "1\n2\nzwei\n"),
       "Die Datei „zahl.txt“ wurde nicht geöffnet, der Baum bleibt, wie er war.\n"
       "Zeile 3: „zwei“ ist keine ganze Zahl."},
      {Write("bild.png", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)),
       "Die Datei „bild.png“ wurde nicht geöffnet, der Baum bleibt, wie er war.\n"
       "keine Textdatei."},
  };
  for (const Case& c : cases) {
    // Warnings add up over a test, so they are cleared for each case to make the count of one
    // hold.
    warnings.clear();
    Open(c.path);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front(), QString::fromUtf8(c.warning));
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

TEST_F(TreeFiles, ADroppedFileOpens) {
  const QString path = Write("gezogen.txt", "8\n4\n12\n");
  QMimeData data;
  // A dragged file arrives as a list of URLs. data must outlive both events, which hold only a
  // pointer to it.
  data.setUrls({QUrl::fromLocalFile(path)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  // Lets whatever the drop has queued run before the tree is read.
  QCoreApplication::processEvents();
  // The first line of the file becomes the root, so 8 shows that the file was read in its own
  // order.
  EXPECT_EQ(KeyText(TBinTree::GetItem(window->Tree()->GetRoot())), "8");
}

TEST_F(TreeFiles, CancelledDialogsDoNothing) {
  Insert("5");
  const std::string before = Shape();
  // No file is chosen before either command, which stands for a user who cancels the dialog.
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

  // Comma, semicolon, blank and line break all separate keys. These are 12 numbers, of which 50 is
  // in the tree already: 11 are inserted, and the tree has 12 keys.
  linesAnswer = QStringLiteral("30, 70; 20\n40 50 60 80 10 25 35 45 55");
  Trigger("MehrereEinfuegen");
  QCoreApplication::processEvents();
  EXPECT_EQ(said.back(), QString::fromUtf8("11 Schlüssel eingefügt, 1 war schon im Baum"));
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 12);
  EXPECT_EQ(Sorted(), "Sortiert: 10 | 20 | 25 | 30 | 35 | 40 | 45 | 50 | 55 | 60 | 70 | 80 | ");

  // One bad key: nothing at all is inserted, and the first bad one is named.
  linesAnswer = QStringLiteral("90 91 neun 92");
  Trigger("MehrereEinfuegen");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings.back(),
            QString::fromUtf8("Nichts eingefügt: der 3. Schlüssel: „neun“ ist keine ganze Zahl."));
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 12);

  Trigger("String1");
  // The line break at the end does not make a third, empty key: 12 keys become 14.
  linesAnswer = QStringLiteral("Apfel\nBirne\n");
  Trigger("MehrereEinfuegen");
  EXPECT_EQ(linesPrompts.back(), "Geben Sie die Zeichenketten an, eine je Zeile:");
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 14);
  Trigger("MehrereEinfuegen");  // cancelled: nothing changes
  EXPECT_EQ(window->PaintBox().Drawn().Count(), 14);
}

// F1 tells what the picture offers, since none of it is in the main menu.
TEST_F(TreeFiles, F1ShowsWhatThePictureOffers) {
  QTest::keyClick(window.get(), Qt::Key_F1);
  ASSERT_EQ(informations.size(), 1u);
  // Looks for one phrase per topic, so the help text can be reworded around them; a failure prints
  // the phrase and the whole text.
  for (const char* part : {"Pfeil hoch", "Weg zeigen", "Schritt für Schritt", "Durchlauf",
                           "Baum öffnen", "Strg+C", "baumdemo DATEI"})
    EXPECT_TRUE(informations.front().contains(QString::fromUtf8(part)))
        << part << "\n"
        << informations.front().toStdString();
}

}  // namespace
