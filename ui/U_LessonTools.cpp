#include "U_LessonTools.h"

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QMainWindow>

#include "U_AlgorithmPanel.h"
#include "U_Dialogs.h"
#include "U_Random.h"
#include "U_Settings.h"
#include "U_TreeCommands.h"
#include "U_TreeDocument.h"
#include "U_TreeGenerator.h"
#include "U_TreeMeasures.h"
#include "U_TreePicture.h"
#include "U_Win1252.h"
#include "U_Words.h"

namespace {

QString tr(const char* text) {
  return QCoreApplication::translate("TLessonTools", text);
}

// The numbers a teacher can give to have the same random tree again.
constexpr std::uint32_t kMaxTreeNumber = 99999;

// The shapes in the order the dialog offers them.
constexpr TTreeShape kShapes[] = {TTreeShape::Random, TTreeShape::Ascending, TTreeShape::Descending,
                                  TTreeShape::Balanced, TTreeShape::Reshuffled};

}  // namespace

TActionTable TLessonTools::Rows() {
  const char* baum = "MenueBaum";
  TSettings& settings = Context().Settings();
  return {
      ActionRow(
          "BaumErzeugen", tr("Baum erzeugen …"), baum, {}, [this] { GenerateClick(); },
          tr("einen Baum in einem Schritt: zufällig, aufsteigend, absteigend, ausgewogen "
             "oder dieselben Schlüssel neu gemischt.")),
      ActionRow(
          "Kennzahlen", tr("Kennzahlen"), baum, {QKeySequence(Qt::CTRL | Qt::Key_K)},
          [this] { MeasuresClick(); },
          tr("Schlüssel, Ebenen, Blätter und Vergleiche im Mittel, neben einem "
             "ausgewogenen Baum.")),
      ToggleRow(
          "LoeschenMitNachfolger", tr("Löschen mit Nachfolger"), baum,
          [&settings] { return settings.SuccessorDelete(); },
          [&settings](bool successor) { settings.SetSuccessorDelete(successor); },
          tr("beim Löschen eines Schlüssels mit zwei Kindern rückt der kleinste Schlüssel "
             "rechts nach, nicht der größte links.")),
      ToggleRow(
          "AlgorithmusZeigen", tr("Algorithmus zeigen"), "MenueBild",
          [this] { return IsAlgorithmShown(); }, [this](bool shown) { SetAlgorithmShown(shown); },
          tr("neben dem Bild den Algorithmus des letzten Befehls, die Zeile des Schritts "
             "markiert.")),
  };
}

void TLessonTools::GenerateClick() {
  const QStringList shapes = {tr("zufällig"), tr("aufsteigend"), tr("absteigend"), tr("ausgewogen"),
                              tr("dieselben Schlüssel neu gemischt")};
  TGenerateAnswer answer = FGenerateAnswer;
  if (!Context().Dialogs().AskTreeToGenerate(shapes, kMaxGenerated, kMaxTreeNumber, answer)) return;
  FGenerateAnswer = answer;
  FGenerateAnswer.number = 0;  // the next tree a new one, unless a number is given again
  const TTreeShape shape =
      kShapes[std::clamp(answer.shape, 0, static_cast<int>(std::size(kShapes)) - 1)];
  const TBinTree* current = Context().TreeDocument().Tree().GetRoot();
  if (shape == TTreeShape::Reshuffled && !current) {
    QApplication::beep();
    Context().PaintBox().Tell(tr("Der Baum ist leer: nichts neu zu mischen."));
    return;
  }
  const bool random = shape == TTreeShape::Random || shape == TTreeShape::Reshuffled;
  const std::uint32_t number =
      answer.number != 0 ? answer.number : static_cast<std::uint32_t>(Random(kMaxTreeNumber)) + 1;
  std::unique_ptr<TOrderedTree> tree =
      GenerateTree({shape, answer.count, Context().Kind(), number}, current);
  const TTreeMeasures measures = MeasureTree(tree->GetRoot());
  const QString levels = FromWin1252(Counted(measures.levels, "Ebene", "Ebenen"));
  QString outcome = shape == TTreeShape::Reshuffled
                        ? tr("%1 Schlüssel neu gemischt: %2.").arg(measures.keys).arg(levels)
                        : tr("%1 Schlüssel %2 erzeugt: %3.")
                              .arg(measures.keys)
                              .arg(QString::fromUtf8(ShapeName(shape)), levels);
  if (random) outcome += tr(" Nummer %1.").arg(number);
  Context().TreeDocument().Apply(std::make_unique<TReplaceTreeCommand>(
                                     Context().TreeDocument(), std::move(tree), tr("Baum erzeugen"),
                                     Context().Kind(), Context().Kind()),
                                 SaidChange(outcome));
}

void TLessonTools::MeasuresClick() {
  const std::string measures = MeasuresText(MeasureTree(Context().TreeDocument().Tree().GetRoot()));
  Context().Dialogs().ShowMessage(measures);
  // Said as well once the box has closed: a screen reader reads a long box's text only on
  // request.
  Context().PaintBox().Tell(FromWin1252(measures));
}

void TLessonTools::SetAlgorithmShown(bool shown) {
  Context().Settings().SetAlgorithmShown(shown);
  if (shown && !FAlgorithm) {
    FAlgorithm = new TAlgorithmPanel(Context().PaintBox(), &Context().Window());
    Context().Window().addDockWidget(Qt::RightDockWidgetArea, FAlgorithm);
  }
  if (FAlgorithm) FAlgorithm->setVisible(shown);
}

bool TLessonTools::IsAlgorithmShown() {
  return Context().Settings().AlgorithmShown();
}

void TLessonTools::PauseAlgorithm(bool paused) {
  if (FAlgorithm) FAlgorithm->setVisible(!paused && IsAlgorithmShown());
}
