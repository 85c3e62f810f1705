// The tools for the lesson from the window: a tree made in one step and taken back, the other
// textbooks' delete, the measures, and the algorithm's panel following the steps.
#include <QDockWidget>
#include <QSettings>
#include <QSignalSpy>

#include "U_AlgorithmPanel.h"
#include "U_LessonTools.h"
#include "U_TreeDocument.h"
#include "U_TreeMeasures.h"
#include "U_Win1252.h"
#include "WindowFixture.h"
#include "core/TreeTestSupport.h"

namespace {

class Lesson : public WindowTest {
 protected:
  std::string TreeShape() { return Shape(window->Tree()->GetRoot()); }
  TAnsweredDialogs& Dialogs() { return dynamic_cast<TAnsweredDialogs&>(window->Dialogs()); }
  void Generate(int count, int shape, std::uint32_t number) {
    Dialogs().GenerateAnswer = TGenerateAnswer{count, shape, number};
    Trigger("BaumErzeugen");
  }
  void Press(Qt::Key key) { QTest::keyClick(&window->PaintBox(), key); }
};

TEST_F(Lesson, ATreeMadeInOneStepIsOneStepBack) {
  Insert("50");
  Said();
  Generate(15, 3, 0);  // ausgewogen
  EXPECT_EQ(Dialogs().ShapesOffered,
            QStringList({"zufällig", "aufsteigend", "absteigend", "ausgewogen",
                         "dieselben Schlüssel neu gemischt"}));
  const TTreeMeasures balanced = MeasureTree(window->Tree()->GetRoot());
  EXPECT_EQ(balanced.keys, 15);
  EXPECT_EQ(balanced.levels, 4);
  EXPECT_TRUE(Said().contains(QStringLiteral("15 Schlüssel ausgewogen erzeugt: 4 Ebenen.")));

  // The same number, the same tree; it says its number, so that it can be made again.
  Generate(15, 0, 4711);
  const std::string random = TreeShape();
  EXPECT_TRUE(
      Said().contains(QStringLiteral("15 Schlüssel zufällig erzeugt: %1 Ebenen. Nummer 4711.")
                          .arg(MeasureTree(window->Tree()->GetRoot()).levels)));
  Generate(15, 0, 4711);
  EXPECT_EQ(TreeShape(), random);
  // The same keys in another order: another shape, the same sorted keys.
  const std::string sorted = Sorted();
  Generate(15, 4, 1);
  EXPECT_EQ(Sorted(), sorted);
  EXPECT_NE(TreeShape(), random);

  Trigger("Rueckgaengig");
  EXPECT_EQ(TreeShape(), random);
  Trigger("Rueckgaengig");
  Trigger("Rueckgaengig");
  Trigger("Rueckgaengig");
  EXPECT_EQ(TreeShape(), "50");
  Generate(1, 1, 0);
  EXPECT_TRUE(Said().contains(QStringLiteral("1 Schlüssel aufsteigend erzeugt: 1 Ebene.")));
  Trigger("Rueckgaengig");
  // Cancel changes nothing.
  Dialogs().GenerateAnswer.reset();
  Trigger("BaumErzeugen");
  EXPECT_EQ(TreeShape(), "50");
}

TEST_F(Lesson, NothingToShuffleInTheEmptyTree) {
  const int steps = window->Document()->Steps();
  Generate(15, 4, 0);
  EXPECT_EQ(window->Tree()->GetRoot(), nullptr);
  EXPECT_EQ(window->Document()->Steps(), steps);
  EXPECT_TRUE(Said().contains(QStringLiteral("Der Baum ist leer: nichts neu zu mischen.")));
}

// While "Löschen mit Nachfolger" is on, the smallest key on the right moves up: the tree, the
// spoken outcome and undo follow; a delete made so is made so again by redo, whatever is on then.
TEST_F(Lesson, DeleteWithTheSuccessorFollowsTheRuleInForce) {
  for (const char* key : {"50", "30", "70", "60", "80", "65"})
    Insert(key);
  EXPECT_FALSE(Action("LoeschenMitNachfolger")->isChecked());
  Trigger("LoeschenMitNachfolger");
  EXPECT_TRUE(QSettings().value(QStringLiteral("Baum/LoeschenMitNachfolger")).toBool());
  Said();
  Command("MI_Loeschen", {true, "50"});
  EXPECT_EQ(TreeShape(), "60(30,70(65,80))");
  EXPECT_TRUE(
      Said().contains(QStringLiteral("50 gelöscht; 60 rückt an seine Stelle. 1 Vergleich.")));
  Trigger("Rueckgaengig");
  EXPECT_EQ(TreeShape(), "50(30,70(60(-,65),80))");
  Trigger("LoeschenMitNachfolger");  // off again
  Trigger("Wiederholen");
  EXPECT_EQ(TreeShape(), "60(30,70(65,80))");
  Trigger("Rueckgaengig");
  Command("MI_Loeschen", {true, "50"});
  EXPECT_EQ(TreeShape(), "30(-,70(60(-,65),80))");
}

TEST_F(Lesson, MeasuresInABoxAndByKey) {
  for (const char* key : {"4", "2", "6", "1", "3", "5", "7"})
    Insert(key);
  Said();
  Trigger("Kennzahlen");
  const QString measures = QStringLiteral(
      "7 Schlüssel, 3 Ebenen (mindestens 3), 4 Blätter; Suche im Mittel 2,4 "
      "Vergleiche, erfolglos 3,0 (ausgewogen: 2,4 und 3,0).");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(FromWin1252(messages.back()), measures);
  // Said as well, for a screen reader that reads only a box's title and button.
  EXPECT_EQ(Said(), QStringList({measures}));
  EXPECT_EQ(Action("Kennzahlen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
}

// Off, there is no panel at all; on, it follows each step and step back, says the line after the
// step's sentence, and with the path shown at once marks every line the command went through.
TEST_F(Lesson, TheAlgorithmFollowsTheSteps) {
  EXPECT_EQ(window->findChild<QDockWidget*>(), nullptr);
  for (const char* key : {"50", "30", "70", "20", "40"})
    Insert(key);
  window->PaintBox().SetStepwise(true);
  Trigger("AlgorithmusZeigen");
  TAlgorithmPanel* panel = window->Lesson().AlgorithmPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  Insert("35");
  EXPECT_EQ(panel->Lines().front(), QStringLiteral("Einfügen(k):"));
  EXPECT_EQ(panel->CurrentLine(), -1);
  Said();
  window->PaintBox().setFocus();
  Press(Qt::Key_Space);  // 35 < 50: left
  EXPECT_EQ(panel->Lines()[panel->CurrentLine()].trimmed(),
            QStringLiteral("wenn p.Schlüssel > k: p := p.links"));
  // One sentence: a screen reader would cut the step off with its line.
  EXPECT_EQ(Said(),
            QStringList({QStringLiteral("Schritt 1 von 3: 35 ist kleiner als 50, weiter "
                                        "links. Zeile 5: wenn p.Schlüssel > k: p := p.links")}));
  Press(Qt::Key_Space);  // 35 > 30: right
  EXPECT_EQ(panel->Lines()[panel->CurrentLine()].trimmed(), QStringLiteral("sonst: p := p.rechts"));
  Press(Qt::Key_Backspace);
  EXPECT_EQ(panel->Lines()[panel->CurrentLine()].trimmed(),
            QStringLiteral("wenn p.Schlüssel > k: p := p.links"));
  Press(Qt::Key_Escape);  // all at once: every line gone through, the end's too
  EXPECT_TRUE(panel->LinesGoneThrough().contains(6));
  EXPECT_EQ(panel->Lines()[6].trimmed(),
            QStringLiteral("neuer Knoten mit k an der leeren Stelle p"));

  // A delete shows the rule in force.
  Trigger("LoeschenMitNachfolger");
  Command("MI_Loeschen", {true, "50"});
  EXPECT_TRUE(panel->Lines().contains(
      QStringLiteral("  zwei Kinder: m := kleinster Schlüssel rechts von p")));
  Trigger("AlgorithmusZeigen");
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(QSettings().value(QStringLiteral("Bild/AlgorithmusZeigen")).toBool());
}

}  // namespace
