// Practice from the window: it stands in the picture's place and gives the demonstration back as
// it was; questions are answered by keys and clicks, the free places take the focus, every
// answer is shown and said, and the result is saved and copied.
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>

#include "U_AlgorithmPanel.h"
#include "U_Baumausgabe.h"
#include "U_LessonTools.h"
#include "U_PracticeMode.h"
#include "U_PracticeView.h"
#include "U_Tr.h"
#include "U_TreeDocument.h"
#include "U_Win1252.h"
#include "WindowFixture.h"

namespace {

bool Blank(TTreePicture& picture) {
  const QImage image = picture.Picture();
  const QRgb background = picture.BackgroundColor().rgb();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) return false;
    }
  }
  return true;
}

class Practice : public WindowTest {
 protected:
  TAnsweredDialogs& Dialogs() { return dynamic_cast<TAnsweredDialogs&>(window->Dialogs()); }

  TPracticeView& View() {
    TPracticeView* view = window->Practising().View();
    if (!view) throw std::runtime_error("not practising");
    return *view;
  }
  TTreePicture& Picture() { return View().Picture(); }
  TQuestion& Question() {
    return const_cast<TPracticeSet*>(View().Set())->Question(View().QuestionIndex());
  }

  void Start(std::uint32_t number, std::vector<TQuestionKind> kinds) {
    window->Practising().Start(number,
                               {std::move(kinds), TKeyKind::Integer, TDeleteRule::Predecessor});
    practiceSaid = std::make_unique<QSignalSpy>(&Picture(), &TTreePicture::Announced);
  }

  // What the practice picture has said since the last call.
  QStringList PracticeSaid() { return SaidTo(*practiceSaid); }

  void Press(Qt::Key key) { QTest::keyClick(&Picture(), key); }
  void Click(int item) {
    ASSERT_GE(item, 0);
    QTest::mouseClick(&Picture(), Qt::LeftButton, {}, Picture().ItemRect(item).center());
  }
  int ItemOfKey(const std::string& text) { return Picture().Drawn().Find(text, TKeyKind::Integer); }
  QString Focused() { return Picture().ItemName(Picture().FocusedItem()); }

  // Enter on the key, or Del for none.
  void PressOnKey(const std::optional<std::string>& key) {
    if (!key) return Press(Qt::Key_Delete);
    Picture().FocusItem(ItemOfKey(*key));
    Press(Qt::Key_Return);
  }

  // Answers the question shown with the keys, as it should be answered, and goes on.
  void AnswerRightByKeys() {
    TQuestion& question = Question();
    switch (question.Kind()) {
      case TQuestionKind::Insert:
      case TQuestionKind::Search:
        for (const TComparison& comparison : question.Course().comparisons) {
          if (comparison.step != TDescentStep::Found)
            Press(comparison.step == TDescentStep::Left ? Qt::Key_Left : Qt::Key_Right);
        }
        Press(Qt::Key_Return);
        break;
      case TQuestionKind::Delete:
        PressOnKey(question.Course().replacement
                       ? std::optional(question.Course().replacement->Text())
                       : std::nullopt);
        if (question.AsksOldPlace()) {
          // The child of the key that moved up, on the side away from the deleted key.
          const TDrawnTree& drawn = Picture().Drawn();
          const int up = ItemOfKey(question.Course().replacement->Text());
          std::optional<std::string> child;
          for (int i = 0; i < drawn.Count(); ++i) {
            if (drawn.Key(i).parent == up && drawn.IsLeftChild(i)) child = drawn.Key(i).text;
          }
          PressOnKey(child);
        }
        break;
      case TQuestionKind::Traversal:
      case TQuestionKind::InsertOrder:
        // Pre-order puts every parent before its children, as an order of inserts must.
        for (const std::string& key : std::vector<std::string>(question.Expected()))
          PressOnKey(key);
        break;
      case TQuestionKind::SearchTreeCheck:
        PressOnKey(question.Breaking());
        break;
      case TQuestionKind::MaxComparisons:
        Press(static_cast<Qt::Key>(Qt::Key_0 + TreeHeight(question.Shown())));
        break;
    }
    EXPECT_TRUE(question.Right()) << View().FeedbackText().toStdString();
    Press(Qt::Key_Return);
  }

  std::unique_ptr<QSignalSpy> practiceSaid;
};

TEST_F(Practice, LeavingBringsBackTheDemonstrationAsItWas) {
  Insert("50");
  Insert("30");
  window->PaintBox().SetPathShown(true);
  const QImage before = window->PaintBox().ShownPicture();
  const int steps = window->Document()->Steps();
  Said();

  Dialogs().PracticeAnswer = TPracticeAnswer{4711, {true, true, true, true}, false, false};
  Trigger("Ueben");
  EXPECT_EQ(Dialogs().KindsOffered,
            QStringList({"&Einfügen", "&Suchen", "&Löschen", "&Durchlauf", "&Ist das ein Suchbaum?",
                         "&Reihenfolge beim Einfügen", "&Vergleiche höchstens"}));
  ASSERT_NE(window->Practising().View(), nullptr);
  EXPECT_EQ(window->centralWidget(), window->Practising().View());
  EXPECT_FALSE(window->PaintBox().isVisible());
  // The demonstration's commands wait; ending the program and F1 do not.
  for (const char* name : {"MI_Einfuegen", "Rueckgaengig", "Kopieren", "BaumOeffnen", "Ueben"})
    EXPECT_FALSE(Action(name)->isEnabled()) << name;
  for (const char* name : {"MI_Beenden", "Hilfe"})
    EXPECT_TRUE(Action(name)->isEnabled()) << name;
  // The first question of set 4711, as the set writes it out.
  EXPECT_EQ(View().QuestionText(),
            QStringLiteral("Aufgabe 4711 (Vorgänger), Frage 1 von 10: Levelorder: welcher "
                           "Schlüssel kommt als Nächstes?"));

  QTest::keyClick(&View().Picture(), Qt::Key_Escape);
  QTest::qWait(20);  // the view goes once its key event is over
  EXPECT_EQ(window->Practising().View(), nullptr);
  EXPECT_EQ(window->centralWidget(), &window->PaintBox());
  EXPECT_TRUE(window->PaintBox().isVisible());
  EXPECT_EQ(Sorted(), "Sortiert: 30 | 50 | ");
  EXPECT_EQ(window->Document()->Steps(), steps);
  EXPECT_TRUE(Action("Rueckgaengig")->isEnabled());
  EXPECT_FALSE(Action("Wiederholen")->isEnabled());
  EXPECT_EQ(window->PaintBox().ShownPicture(), before);
  EXPECT_TRUE(Said().contains(QStringLiteral("Üben beendet.")));
  // Cancelling the dialog starts nothing.
  Dialogs().PracticeAnswer.reset();
  Trigger("Ueben");
  EXPECT_EQ(window->Practising().View(), nullptr);
}

TEST_F(Practice, ClosingTheWindowWhilePractisingEndsCleanly) {
  Insert("50");
  Start(7, {});
  Press(Qt::Key_Return);
  const QPointer<TPracticeView> practice = window->Practising().View();
  const QPointer<TTreePicture> demonstration = &window->PaintBox();
  window->close();  // the tree and its history go first, then the window with the practice
  EXPECT_EQ(window->Document(), nullptr);
  window.reset();
  // Both the practice and the demonstration's picture, set aside, went with the window.
  EXPECT_TRUE(practice.isNull());
  EXPECT_TRUE(demonstration.isNull());
}

TEST_F(Practice, AWalkIsCheckedStepByStepAndEndsOnAFreePlace) {
  Start(4711, {TQuestionKind::Insert});
  const TCourse course = Question().Course();
  ASSERT_GE(course.Comparisons(), 2);
  // The question's tree is drawn, every key of it.
  EXPECT_FALSE(Blank(Picture()));
  EXPECT_EQ(static_cast<std::size_t>(Picture().Drawn().Count()), Question().Expected().size());
  // The question is said, after the set's number.
  EXPECT_TRUE(PracticeSaid().join(' ').startsWith(
      QStringLiteral("Aufgabe 4711 (Vorgänger). Frage 1 von 10: ") + FromUtf8(Question().Text())));
  EXPECT_EQ(Focused(), FromWin1252(course.comparisons[0].stored.Text()));

  // The wrong way first: named, counted, and the right step taken for the student.
  const bool left = course.comparisons[0].step == TDescentStep::Left;
  Press(left ? Qt::Key_Right : Qt::Key_Left);
  EXPECT_TRUE(View().FeedbackText().startsWith(QStringLiteral("Falsch: ")));
  EXPECT_TRUE(View().FeedbackText().contains(left ? QStringLiteral("rechts abgebogen, obwohl")
                                                  : QStringLiteral("links abgebogen, obwohl")));
  EXPECT_TRUE(PracticeSaid().contains(View().FeedbackText()));
  EXPECT_EQ(Focused(), FromWin1252(course.comparisons[1].stored.Text()));
  // Up is no step of the way.
  Press(Qt::Key_Up);
  EXPECT_TRUE(PracticeSaid().contains(QStringLiteral("Der Weg geht nur abwärts.")));

  for (int i = 1; i < course.Comparisons(); ++i) {
    Press(course.comparisons[static_cast<std::size_t>(i)].step == TDescentStep::Left
              ? Qt::Key_Left
              : Qt::Key_Right);
    EXPECT_TRUE(View().FeedbackText().startsWith(QStringLiteral("Richtig: "))) << i;
  }
  // The way ends on the free place where the key goes, which has the focus and its name.
  const QString side = course.isLeftChild ? QStringLiteral("links") : QStringLiteral("rechts");
  EXPECT_EQ(Focused(),
            QStringLiteral("freier Platz %1 von %2").arg(side, FromWin1252(course.parent->Text())));
  EXPECT_TRUE(Picture().FreePlaceOf(Picture().FocusedItem()).has_value());
  Press(Qt::Key_Left);  // nothing below a free place
  EXPECT_FALSE(Question().Done());
  Press(Qt::Key_Return);
  EXPECT_TRUE(View().FeedbackText().startsWith(QStringLiteral("Richtig: ")));
  EXPECT_TRUE(View().FeedbackText().endsWith(QStringLiteral("Weiter mit der Eingabetaste.")));
  EXPECT_TRUE(Question().Done());
  EXPECT_FALSE(Question().Right());
  Press(Qt::Key_Return);
  EXPECT_EQ(View().QuestionIndex(), 1);
}

TEST_F(Practice, EveryFreePlaceHasARectOfItsOwnToClick) {
  Start(2, {TQuestionKind::Insert});
  for (int question = 0; question < kQuestionsPerSet; ++question) {
    const int keys = Picture().Drawn().Count();
    ASSERT_GT(Picture().ItemCount(), keys);
    for (int item = keys; item < Picture().ItemCount(); ++item) {
      const QRect rect = Picture().ItemRect(item);
      EXPECT_EQ(Picture().ItemAt(rect.center()), item) << question << " " << item;
      for (int other = item + 1; other < Picture().ItemCount(); ++other)
        EXPECT_FALSE(rect.intersects(Picture().ItemRect(other))) << question << " " << item;
    }
    AnswerRightByKeys();
  }
}

TEST_F(Practice, TheAlgorithmPanelWaitsWithTheDemonstration) {
  window->Lesson().SetAlgorithmShown(true);
  ASSERT_NE(window->Lesson().AlgorithmPanel(), nullptr);
  Start(3, {});
  EXPECT_FALSE(window->Lesson().AlgorithmPanel()->isVisible());
  window->Practising().End();
  EXPECT_TRUE(window->Lesson().AlgorithmPanel()->isVisible());
  EXPECT_TRUE(window->Lesson().IsAlgorithmShown());
}

TEST_F(Practice, AClickAnswersAsMovingThereAndEnterWould) {
  Start(4711, {TQuestionKind::Insert, TQuestionKind::Search});
  // Clicking the place where the way ends answers the whole way at once.
  for (int i = 0; i < 4; ++i) {
    TQuestion& question = Question();
    const TCourse& course = question.Course();
    const int end =
        course.found
            ? ItemOfKey(course.comparisons.back().stored.Text())
            : Picture().ItemOf(TFreePlace{ItemOfKey(course.parent->Text()), course.isLeftChild});
    Click(end);
    EXPECT_TRUE(question.Right()) << i << View().FeedbackText().toStdString();
    Click(end);  // once answered, a click goes on
    EXPECT_EQ(View().QuestionIndex(), i + 1);
  }
  // Clicking the root's child stops there although the way goes on.
  TQuestion& question = Question();
  const TCourse& course = question.Course();
  ASSERT_GE(course.Comparisons(), 2);
  Click(ItemOfKey(course.comparisons[1].stored.Text()));
  EXPECT_EQ(question.Answers().back().mistake, TMistake::StoppedEarly);
  EXPECT_TRUE(View().FeedbackText().contains(
      QStringLiteral("stehen geblieben, obwohl der Weg weitergeht")));
}

TEST_F(Practice, DeletesAndTraversalsAreAnsweredOnTheKeys) {
  Start(1, {TQuestionKind::Delete, TQuestionKind::Traversal});
  for (int i = 0; i < 4; ++i) {
    TQuestion& question = Question();
    if (question.Kind() == TQuestionKind::Delete) {
      // The focus starts on the key deleted; Entf says none moves up.
      EXPECT_EQ(Focused(), FromWin1252(question.Key()));
      Press(Qt::Key_Delete);
      EXPECT_TRUE(PracticeSaid().join(' ').contains(View().FeedbackText()));
      if (question.Course().replacement) {
        // On the key that moves up; where it leaves a place of its own, that is asked next.
        EXPECT_EQ(Focused(), FromWin1252(question.Course().replacement->Text()));
        if (question.AsksOldPlace()) {
          EXPECT_EQ(View().QuestionText().section(QStringLiteral(": "), 1),
                    FromUtf8(question.Text()));
          Press(Qt::Key_Delete);
        }
      }
      ASSERT_TRUE(question.Done());
      EXPECT_EQ(question.Right(), !question.Course().replacement);
      // The tree the delete leaves is drawn.
      EXPECT_EQ(ItemOfKey(question.Key()), -1);
    } else {
      // The first key by Enter, then the same key again, then the rest by clicks.
      const std::string first = question.Expected().front();
      Picture().FocusItem(ItemOfKey(first));
      Press(Qt::Key_Return);
      Press(Qt::Key_Return);  // the same key again
      EXPECT_EQ(question.Answers().back().mistake, TMistake::AlreadyGiven);
      while (!question.Done()) {
        Click(ItemOfKey(question.Expected()[question.Given().size()]));
      }
      EXPECT_EQ(question.Given(), question.Expected());
    }
    Press(Qt::Key_Return);
  }
}

TEST_F(Practice, AWholeSetEndsInAResultToSaveAndCopy) {
  Start(4711, {});
  QSignalSpy resultSaid(&View(), &TPracticeView::ResultSaid);
  for (int i = 0; i < kQuestionsPerSet; ++i)
    AnswerRightByKeys();
  ASSERT_TRUE(View().IsShowingResult());
  // Said on the result page, where the picture is hidden.
  ASSERT_GE(resultSaid.size(), 1);
  EXPECT_EQ(resultSaid.at(0).at(0).toString(),
            QStringLiteral("Aufgabe 4711 (Vorgänger): 10 von 10 richtig. Keine Fehler."));
  const QStringList lines = View().ResultLines();
  ASSERT_GE(lines.size(), 5);
  EXPECT_EQ(lines[0], QStringLiteral("Aufgabe 4711 (Vorgänger): 10 von 10 richtig"));
  EXPECT_EQ(lines[2], QStringLiteral("Fragen: gemischt, Zahlen; Löschen mit Vorgänger"));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Datum: ")));

  QTest::keyClick(View().focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), lines.join(u'\n') + u'\n');
  EXPECT_EQ(resultSaid.last().at(0).toString(), QStringLiteral("Ergebnis kopiert"));

  QTemporaryDir folder;
  fileToChoose = folder.filePath(QStringLiteral("ergebnis.txt"));
  QTest::keyClick(View().focusWidget(), Qt::Key_S, Qt::ControlModifier);
  QFile file(folder.filePath(QStringLiteral("ergebnis.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), lines.join(u'\n') + u'\n');
  EXPECT_TRUE(warnings.empty());
}

TEST(PracticeAtStart, BeginsOnceTheWindowIsUp) {
  QSettings().clear();
  TF_Baum window;
  window.PracticeAtStart({4711, TDeleteRule::Successor});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTRY_VERIFY(window.Practising().View() != nullptr);
  EXPECT_EQ(window.Practising().View()->Set()->Number(), 4711U);
  EXPECT_EQ(window.Practising().View()->Set()->Choice().keys, TKeyKind::Integer);
  EXPECT_EQ(window.Practising().View()->Set()->Choice().kinds.size(), 7U);  // mixed
  EXPECT_EQ(window.Practising().View()->Set()->Choice().rule, TDeleteRule::Successor);
}

// The window's options are one object: a zoom chosen while practising is the demonstration's
// when it comes back, and the other way round.
TEST_F(Practice, OneZoomForBothPictures) {
  Insert("50");
  const QRect usual = window->PaintBox().KeyRect(0);
  Start(4711, {TQuestionKind::Search});
  QWheelEvent wheel(QPointF(5, 5), Picture().mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&Picture(), &wheel);
  EXPECT_EQ(Picture().Zoom(), 110);
  EXPECT_EQ(window->PaintBox().Zoom(), 110);
  window->Practising().End();
  EXPECT_GT(window->PaintBox().KeyRect(0).height(), usual.height());
  QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(window->PaintBox().KeyRect(0), usual);
}

// A set's number means one rule on every machine: the demonstration's "Löschen mit Nachfolger"
// does not reach practice; the dialog's choice does, and is shown with the number.
TEST_F(Practice, TheSetsRuleIsItsOwnWhateverTheDemonstrationDeletesWith) {
  Trigger("LoeschenMitNachfolger");
  Dialogs().PracticeAnswer = TPracticeAnswer{4711, {false, false, true}, false, false};
  Trigger("Ueben");
  EXPECT_EQ(View().Set()->Choice().rule, TDeleteRule::Predecessor);
  EXPECT_TRUE(View().QuestionText().startsWith(QStringLiteral("Aufgabe 4711 (Vorgänger),")));
  QTest::keyClick(&Picture(), Qt::Key_Escape);
  QTest::qWait(20);

  Dialogs().PracticeAnswer = TPracticeAnswer{4711, {false, false, true}, false, true};
  Trigger("Ueben");
  practiceSaid = std::make_unique<QSignalSpy>(&Picture(), &TTreePicture::Announced);
  EXPECT_TRUE(View().QuestionText().startsWith(QStringLiteral("Aufgabe 4711 (Nachfolger),")));
  for (int i = 0; i < View().Set()->Count(); ++i) {
    EXPECT_EQ(View().Set()->Question(i).Rule(), TDeleteRule::Successor);
    if (Question().Course().deleteCase == TDeleteCase::TwoChildren) {
      Picture().FocusItem(ItemOfKey(Question().Course().replacement->Text()));
      Press(Qt::Key_Return);
      EXPECT_TRUE(View().FeedbackText().startsWith(QStringLiteral("Richtig:")));
      EXPECT_TRUE(View().FeedbackText().contains(QString::fromUtf8("kleinste Schlüssel rechts")))
          << View().FeedbackText().toStdString();
      return;
    }
    Press(Qt::Key_Delete);
    Press(Qt::Key_Return);
  }
  ADD_FAILURE() << "no delete of a key with two children in the set";
}

}  // namespace
