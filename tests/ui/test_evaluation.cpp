// A class's results: saved beside every result for a program to read, read together in the
// window ("Ergebnisse auswerten …") and on the command line (--auswerten), a file that is not a
// result refused by name and line.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "PdfTools.h"
#include "U_PracticeMode.h"
#include "U_PracticeRecord.h"
#include "U_PracticeView.h"
#include "U_ResultFiles.h"
#include "WindowFixture.h"

namespace {

// A file that cannot be opened reads as empty, so a comparison with an expected text fails instead
// of stopping the program.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& text) {
  QFile file(path);
  // A failed assertion leaves only this helper; the test that called it goes on, already marked as
  // failed.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

class Evaluation : public WindowTest {
 protected:
  // SetUp has installed this type; with other dialogs in the window the cast to a reference would
  // throw std::bad_cast.
  TAnsweredDialogs& Dialogs() { return dynamic_cast<TAnsweredDialogs&>(window->Dialogs()); }
  // Needs a view to exist, so the tests call it only after Practising().Start.
  TPracticeView& View() { return *window->Practising().View(); }
};

TEST_F(Evaluation, SavedResultsAreReadTogetherInTheWindow) {
  QTemporaryDir folder;
  // Two students: one stops at once, one answers the first question's first step.
  QStringList companions;
  for (const int student : {1, 2}) {
    // Both students get the number 4711 and so the same questions, which lets the evaluation count
    // them together in one row.
    window->Practising().Start(4711, {{TQuestionKind::Search}});
    if (student == 2) QTest::keyClick(&View().Picture(), Qt::Key_Left);
    // At most 200 rounds: a set that does not come to its end fails the assertion below instead of
    // hanging. The picture takes the focus back in each round, before the keys are pressed.
    for (int i = 0; i < 200 && !View().IsShowingResult(); ++i) {
      View().Picture().setFocus();
      QTest::keyClick(&View().Picture(), Qt::Key_Return);
      QTest::keyClick(&View().Picture(), Qt::Key_Return);
    }
    ASSERT_TRUE(View().IsShowingResult());
    const QString result = folder.filePath(QStringLiteral("schueler%1.txt").arg(student));
    // Set anew for each student, since the file dialog uses the name up.
    fileToChoose = result;
    View().SaveResult();
    companions.push_back(folder.filePath(QStringLiteral("schueler%1.tsv").arg(student)));
    // The companion: the header, then a line a step of the set's.
    std::string expected;
    // The companion must hold exactly the lines that RecordLines gives for the set on view, each
    // ended by a line feed.
    for (const std::string& line : RecordLines(*View().Set()))
      expected += line + "\n";
    EXPECT_EQ(Read(companions.back()).toStdString(), expected);
    EXPECT_FALSE(Read(result).startsWith("baumdemo-ergebnis"));
    View().LeaveAsked();
    // Lets waiting events run before the next student starts.
    QTest::qWait(20);
  }

  Dialogs().ResultFilesAnswer = companions;
  Dialogs().SaveTableAnswer = true;
  const QString table = folder.filePath(QStringLiteral("tabelle.tsv"));
  fileToChoose = table;
  Trigger("Auswerten");
  ASSERT_GE(Dialogs().TableShown.size(), 3);
  EXPECT_EQ(Dialogs().TableShown[0], QStringLiteral("Auswertung von 2 Ergebnissen"));
  EXPECT_EQ(Dialogs().TableShown[1], QStringLiteral("Aufgabe\tFrage\tArt\trichtig\tvon"));
  // The fields follow the header above: task, question, kind, number right, number of results.
  // Neither student got question 1 right, so it reads 0 of 2.
  EXPECT_EQ(Dialogs().TableShown[2], QStringLiteral("4711 (Vorgänger)\t1\tSuchen\t0\t2"));
  QString refusal;
  // The same files evaluated directly, without the window; the saved table must match this byte
  // for byte.
  const auto evaluation = EvaluateFiles(companions, refusal);
  ASSERT_TRUE(evaluation.has_value()) << refusal.toStdString();
  EXPECT_EQ(Read(table), TableText(*evaluation));
  EXPECT_TRUE(warnings.empty());

  // The text result is not the one to read: refused by its name and its first line.
  Dialogs().ResultFilesAnswer = {companions[0], folder.filePath(QStringLiteral("schueler2.txt"))};
  // The rows of the first evaluation are still stored; without clearing them the check for an
  // empty table would fail although nothing new was shown.
  Dialogs().TableShown.clear();
  Trigger("Auswerten");
  EXPECT_TRUE(Dialogs().TableShown.isEmpty());
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_TRUE(
      warnings[0].contains(QStringLiteral("schueler2.txt“, Zeile 1: das ist kein "
                                          "Übungsergebnis von baumdemo.")))
      << warnings[0].toStdString();
}

TEST_F(Evaluation, WeiterUebenFollowsTheSetWithItsMistakes) {
  window->Practising().Start(4711, {{TQuestionKind::Delete, TQuestionKind::Traversal}});
  // The same two keys for every question, whatever it asks, bring the set to its end with mistakes
  // in it, for the next set to follow up.
  for (int i = 0; i < 200 && !View().IsShowingResult(); ++i) {
    View().Picture().setFocus();
    QTest::keyClick(&View().Picture(), Qt::Key_Delete);
    QTest::keyClick(&View().Picture(), Qt::Key_Return);
  }
  ASSERT_TRUE(View().IsShowingResult());
  auto* followUp = View().findChild<QPushButton*>(QStringLiteral("WeiterUeben"));
  ASSERT_NE(followUp, nullptr);
  followUp->click();
  EXPECT_FALSE(View().IsShowingResult());
  // The follow-up keeps the number 4711 and counts as round 1, which the question's title shows as
  // "weiter 1".
  EXPECT_EQ(View().Set()->Round(), 1);
  EXPECT_TRUE(View().QuestionText().startsWith(
      QStringLiteral("Aufgabe 4711 (Vorgänger), weiter 1, Frage 1 von 10: ")))
      << View().QuestionText().toStdString();
}

// Ctrl+C during a question says what it did, as the demonstration always does.
TEST_F(Evaluation, CopyingDuringAQuestionCopiesItAndSaysSo) {
  window->Practising().Start(4711, {{TQuestionKind::Search}});
  // A spy of its own, because the fixture's spy listens to the main window's picture and not to
  // the one in the practice view.
  QSignalSpy said(&View().Picture(), &TTreePicture::Announced);
  QTest::keyClick(&View().Picture(), Qt::Key_Right);
  QTest::keyClick(&View().Picture(), Qt::Key_C, Qt::ControlModifier);
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith(View().QuestionText() + u'\n')) << copied.toStdString();
  EXPECT_TRUE(copied.contains(View().FeedbackText()));
  const QStringList texts = SaidTo(said);
  ASSERT_FALSE(texts.isEmpty());
  // Only the last sentence is compared, since the arrow key before it may have been announced as
  // well.
  EXPECT_EQ(texts.last(), QStringLiteral("Frage kopiert"));
}

TEST(CommandLineEvaluation, CountsAClassWithoutADisplayAndRefusesAForeignFile) {
  QTemporaryDir folder;
  QStringList files;
  for (int student = 1; student <= 3; ++student) {
    // All three sets are made from the number 27, so their questions agree and can be counted
    // together.
    TPracticeSet set(27, {});
    // Student n answers the first n questions "is a search tree", "none", or "here".
    for (int i = 0; i < student; ++i) {
      TQuestion& question = set.Question(i);
      // Stops after 20 answers at the latest, so a question that these answers do not finish
      // cannot hold up the test.
      while (!question.Done() && question.Answers().size() < 20) {
        if (question.Standing() || question.FreePlace()) {
          question.Stop();
        } else if (question.Kind() == TQuestionKind::MaxComparisons) {
          question.Count(3);
        } else if (question.Kind() == TQuestionKind::Traversal ||
                   question.Kind() == TQuestionKind::InsertOrder) {
          // The number of values given so far is the index of the next expected one, so these
          // questions are answered correctly value by value.
          question.Give(question.Expected()[question.Given().size()]);
        } else {
          question.Choose(std::nullopt);
        }
      }
    }
    QByteArray text;
    for (const std::string& line : RecordLines(set))
      text += QByteArray::fromStdString(line) + '\n';
    files.push_back(folder.filePath(QStringLiteral("s%1.tsv").arg(student)));
    Write(files.back(), text);
  }
  // Runs the built program with the temporary folder as its home and returns exit code, output and
  // error text, in that order. Waiting for at most 30 seconds keeps a stuck program from hanging
  // the test.
  const auto run = [&](const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay(folder.path()));
    program.start(QStringLiteral(BAUMDEMO_EXECUTABLE), arguments);
    EXPECT_TRUE(program.waitForFinished(30000));
    return std::tuple(program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
                      QString::fromLocal8Bit(program.readAllStandardError()));
  };
  const auto [done, table, said] = run(QStringList{QStringLiteral("--auswerten")} + files);
  EXPECT_EQ(done, 0) << said.toStdString();
  EXPECT_TRUE(table.startsWith(QStringLiteral("Auswertung von 3 Ergebnissen\n")));
  // The saved file must equal what the program printed, and the error output names it.
  EXPECT_EQ(Read(folder.filePath(QStringLiteral("auswertung.txt"))), table.toUtf8());
  EXPECT_TRUE(said.contains(QStringLiteral("auswertung.txt")));

  // Run again on the folder's *.tsv: the table saved beside them is not among them.
  const auto [again, tableAgain, saidAgain] =
      run(QStringList{QStringLiteral("--auswerten")} +
          QDir(folder.path())
              .entryList({QStringLiteral("*.tsv")}, QDir::Files)
              .replaceInStrings(QRegularExpression(QStringLiteral("^")), folder.path() + u'/'));
  EXPECT_EQ(again, 0) << saidAgain.toStdString();
  // The table counts three results as before, so the evaluation saved by the first run has not
  // been read as a fourth.
  EXPECT_EQ(tableAgain, table);

  Write(folder.filePath(QStringLiteral("fremd.tsv")), "baumdemo-ergebnis\t1\nwas anderes\n");
  const auto [refused, nothing, why] =
      run({QStringLiteral("--auswerten"), files[0], folder.filePath(QStringLiteral("fremd.tsv"))});
  EXPECT_EQ(refused, 1);
  // One foreign file stops the whole evaluation: files[0] is a good result, yet nothing is printed
  // for it.
  EXPECT_TRUE(nothing.isEmpty());
  EXPECT_TRUE(why.contains(QStringLiteral("fremd.tsv“, Zeile 2: das ist kein Übungsergebnis")))
      << why.toStdString();
}

}  // namespace
