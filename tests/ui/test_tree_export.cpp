// The picture out of the window: PNG, SVG, PDF, paper and the command line's --export.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "PdfTools.h"
#include "U_TreeExport.h"
#include "WindowFixture.h"

namespace {

// Returns the texts in document order, which lets a test check the order in which the keys were
// drawn, not just their presence.
QStringList SvgTexts(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  QStringList texts;
  // atEnd is also true after a parse error, so a malformed file ends the loop. hasError then tells
  // that apart from a proper end.
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"text") {
      // Reads on to the closing tag. A child element inside the text would be an error here and
      // show up in the check below.
      texts << svg.readElementText().trimmed();
    }
  }
  EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  return texts;
}

// Each test starts with 50 at the root, 30 and 70 below it, and 20 and 40 below 30: five keys on
// three levels.
class TreeExport : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    for (const char* key : {"50", "30", "70", "20", "40"})
      Insert(key);
  }
  // The ending of the name picks the format. The path is returned even when the export fails; the
  // failure is recorded with the reason, and the test goes on.
  QString Export(const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QString error;
    EXPECT_TRUE(ExportPicture(window->PaintBox(), path, error)) << error.toStdString();
    return path;
  }
  // Every test gets a fresh directory, which is removed with its files when the fixture goes.
  QTemporaryDir folder;
};

TEST_F(TreeExport, PngAtOneHundredPercentIsTheRetainedPicture) {
  const QImage picture = window->PaintBox().Picture();
  const QImage png(Export("baum.png"));
  // The format of a loaded PNG can differ from that of the picture in memory, so it is converted
  // before the pixels are compared.
  EXPECT_EQ(png.convertToFormat(picture.format()), picture);
}

TEST_F(TreeExport, SvgAndPdfHoldTheKeysAsText) {
  const QString svg = Export("baum.svg");
  EXPECT_TRUE(QSvgRenderer(svg).isValid());
  // A node comes before its left subtree and that before the right one: 50, then 30 with 20 and
  // 40, then 70.
  EXPECT_EQ(SvgTexts(svg), QStringList({"50", "30", "20", "40", "70"}));

  const QString pdf = Export("baum.pdf");
  EXPECT_EQ(PdfPages(pdf), 1);
  const QString text = PdfText(pdf);
  // For the PDF only the presence of the keys is checked, not their order.
  for (const char* key : {"50", "30", "20", "40", "70"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(key))) << key;

  // The path goes with it while it is shown, at any zoom.
  window->PaintBox().SetPathShown(true);
  window->PaintBox().SetZoom(200);
  // 35 is compared with 50, 30 and 40 and becomes the left child of 40. These are the three
  // comparisons and the level 4 of the expected sentence.
  Insert("35");
  EXPECT_TRUE(
      SvgTexts(Export("weg.svg"))
          .contains(QString::fromUtf8("35 eingefügt: Ebene 4, linkes Kind von 40. 3 Vergleiche.")));
  QString error;
  // An ending that is not supported gives false and a reason that names the file without its
  // folder.
  EXPECT_FALSE(ExportPicture(window->PaintBox(), folder.filePath("baum.gif"), error));
  EXPECT_EQ(error, QString::fromUtf8("„baum.gif“: nur PNG, SVG und PDF lassen sich schreiben"));
}

TEST_F(TreeExport, PrintsOnePageThroughQPrinter) {
  const QString path = folder.filePath("druck.pdf");
  QString error;
  ASSERT_TRUE(PrintToPdf(window->PaintBox(), path, error)) << error.toStdString();
  EXPECT_EQ(PdfPages(path), 1);
  EXPECT_TRUE(PdfText(path).contains(QStringLiteral("40")));
}

TEST_F(TreeExport, PdfPageHasThePictureSizeInPoints) {
  // The page takes its size from the widget as it is at the moment of the export, so the resize
  // has to come first.
  window->PaintBox().resize(768, 432);
  const QString pdf = Export("baum.pdf");
  // 96 pixels to the inch, 72 points: 768 x 432 pixels are 576 x 324 points.
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Page size:")), QStringLiteral("576 x 324 pts"));
}

// --export draws at 100 % whatever zoom the window last used, or at the zoom it is given.
TEST(CommandLineExport, DrawsAtTheZoomAskedForNotTheRemembered) {
  QTemporaryDir folder;
  QFile file(folder.filePath("baum.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("50\n30\n70\n");
  file.close();
  // Opening a file for writing does not create its directories, so they are made beforehand.
  QDir(folder.path()).mkpath(QStringLiteral(".config/baumdemo"));
  QFile settings(folder.filePath(".config/baumdemo/baumdemo.conf"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  // The remembered zoom must be on disk before the program starts. It differs from 100, or the
  // test could not tell whether it was used.
  settings.write("[Bild]\nZoom=200\n");
  settings.close();

  // Runs the program once per picture. An empty zoom list leaves the option out altogether; a
  // picture that was not written comes back as a null image.
  const auto exported = [&](const char* name, QStringList zoom) {
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay(folder.path()));
    const QString picture = folder.filePath(QString::fromLatin1(name));
    program.start(
        QStringLiteral(BAUMDEMO_EXECUTABLE),
        QStringList{QStringLiteral("--export"), picture} + zoom + QStringList{file.fileName()});
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    return QImage(picture);
  };
  const QImage plain = exported("plain.png", {});
  const QImage hundred = exported("hundred.png", {QStringLiteral("--zoom"), QStringLiteral("100")});
  const QImage doubled = exported("doubled.png", {QStringLiteral("--zoom"), QStringLiteral("200")});
  // Two null images are equal, so the comparison below would prove nothing without this check.
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(plain, hundred);
  // Shows that --zoom has an effect at all; otherwise the equality above could hold by ignoring
  // every zoom.
  EXPECT_NE(plain, doubled);
}

TEST(CommandLine, RefusesAnUnknownOptionWithoutADisplay) {
  QTemporaryDir folder;
  QProcess program;
  program.setProcessEnvironment(WithoutDisplay(folder.path()));
  program.start(QStringLiteral(BAUMDEMO_EXECUTABLE), {QStringLiteral("--foo")});
  ASSERT_TRUE(program.waitForFinished(30000));
  // The exit code has a meaning only after a normal exit, so a crash must not pass for a refusal.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  // The last line; Qt may say something of the machine before it.
  const QString said = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
  // The newline in front makes sure that the message fills the last line from its start. The
  // second form covers a message that stands alone.
  EXPECT_TRUE(said.endsWith(QStringLiteral("\nbaumdemo: Unknown option 'foo'.")) ||
              said == QStringLiteral("baumdemo: Unknown option 'foo'."))
      << said.toStdString();
}

// --export writes the picture of a file without a window, also without a display, and says
// what is wrong with a bad file.
TEST(CommandLineExport, WritesWithoutAWindowAndFailsOnABadFile) {
  QTemporaryDir folder;
  const QString tree = folder.filePath("baum.txt");
  QFile file(tree);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("50\n30\n70\n");
  file.close();
  QProcess program;
  program.setProcessEnvironment(WithoutDisplay(folder.path()));
  const QString picture = folder.filePath("baum.svg");
  program.start(QStringLiteral(BAUMDEMO_EXECUTABLE),
                {QStringLiteral("--export"), picture, QStringLiteral("--width"),
                 QStringLiteral("400"), QStringLiteral("--height"), QStringLiteral("300"), tree});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  EXPECT_EQ(SvgTexts(picture), QStringList({"50", "30", "70"}));
  // The view box carries the width and height from the command line, not a default size.
  EXPECT_EQ(QSvgRenderer(picture).viewBox(), QRect(0, 0, 400, 300));

  // Opening for writing empties the file, so the same path now holds a good first line and a bad
  // second one.
  file.open(QIODevice::WriteOnly);
  file.write("50\nfünfzig\n");
  file.close();
  // The same QProcess can be started again because its first run has finished.
  program.start(QStringLiteral(BAUMDEMO_EXECUTABLE),
                {QStringLiteral("--export"), folder.filePath("schlecht.svg"), tree});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(QString::fromLocal8Bit(program.readAllStandardError())
                  .contains(QString::fromUtf8("Zeile 2: „fünfzig“ ist keine ganze Zahl.")));
  // Although 50 could be read, no partial picture is left behind.
  EXPECT_FALSE(QFile::exists(folder.filePath("schlecht.svg")));
}

}  // namespace
