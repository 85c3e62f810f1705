// A set on paper: the worksheet's questions and the solution's answers read back from the PDF,
// from the command line without a display as a teacher makes it the evening before.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "PdfTools.h"
#include "U_PracticeSet.h"
#include "U_Tr.h"
#include "U_Worksheet.h"

namespace {

// pdftotext breaks long lines where the page does: words alone are compared.
QString Words(const QString& text) {
  return QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

TEST(Worksheet, EveryQuestionWithItsTreeAndTheSolutionOnPagesOfItsOwn) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("blatt.pdf"));
  TPracticeChoice choice;
  const TPracticeSet set(4711, choice);
  QString error;
  ASSERT_TRUE(WriteWorksheet(path, set, error)) << error.toStdString();
  const QString text = Words(PdfText(path));
  const qsizetype solution = text.indexOf(QStringLiteral("Lösung: Aufgabe 4711 (Vorgänger)"));
  ASSERT_GT(solution, 0);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Arbeitsblatt: Aufgabe 4711 (Vorgänger)")));
  qsizetype at = 0;
  for (int i = 0; i < set.Count(); ++i) {
    const TQuestion& question = set.Question(i);
    const QString asked = QStringLiteral("%1. %2").arg(i + 1).arg(FromUtf8(question.Text()));
    // Asked on the sheet, in order, before the solution; answered in the solution.
    at = text.indexOf(asked, at);
    EXPECT_TRUE(at >= 0 && at < solution) << asked.toStdString();
    EXPECT_GT(text.indexOf(Words(FromUtf8(question.ModelAnswer())), solution), solution)
        << question.ModelAnswer();
    // The tree's keys are drawn as text on the sheet.
    EXPECT_TRUE(text.left(solution).contains(FromUtf8(question.Key()))) << question.Key();
  }
  // Two questions a page, then the solution's own page.
  EXPECT_EQ(PdfPages(path), 6);
}

TEST(Worksheet, PrintedAsAPrinterWouldItHasTheSamePagesAndWords) {
  QTemporaryDir folder;
  const QString written = folder.filePath(QStringLiteral("blatt.pdf"));
  const QString printed = folder.filePath(QStringLiteral("gedruckt.pdf"));
  const TPracticeSet set(4711, {});
  QString error;
  ASSERT_TRUE(WriteWorksheet(written, set, error)) << error.toStdString();
  // At the printer's resolution (1200 dpi), the pages laid out as on the screen's.
  ASSERT_TRUE(PrintWorksheetToPdf(printed, set, error)) << error.toStdString();
  EXPECT_EQ(PdfPages(printed), PdfPages(written));
  EXPECT_EQ(Words(PdfText(printed)), Words(PdfText(written)));
}

TEST(Worksheet, FromTheCommandLineWithoutADisplay) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("blatt.pdf"));
  const auto run = [&folder](const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay(folder.path()));
    program.start(QStringLiteral(BAUMDEMO_EXECUTABLE), arguments);
    EXPECT_TRUE(program.waitForFinished(30000));
    return program.exitCode();
  };
  EXPECT_EQ(run({QStringLiteral("--arbeitsblatt"), QStringLiteral("4711N"), path}), 0);
  EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Lösung: Aufgabe 4711 (Nachfolger)")));
  EXPECT_EQ(run({QStringLiteral("--arbeitsblatt"), QStringLiteral("abc"), path}), 1);
  EXPECT_EQ(run({QStringLiteral("--arbeitsblatt"), QStringLiteral("4711")}), 1);
}

}  // namespace
