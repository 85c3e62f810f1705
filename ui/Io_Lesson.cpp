// The tools for the lesson: a tree made in one step, the tree's measures, the algorithm beside
// the picture.
#include <algorithm>
#include <iterator>

#include <QApplication>

#include "Io.h"
#include "U_AlgorithmPanel.h"
#include "U_Random.h"
#include "U_TreeCommands.h"
#include "U_TreeDocument.h"
#include "U_TreeGenerator.h"
#include "U_TreeMeasures.h"
#include "U_TreePicture.h"
#include "U_Win1252.h"
#include "U_Words.h"

namespace {

// The numbers a teacher can give to have the same random tree again.
constexpr std::uint32_t kMaxTreeNumber = 99999;

// The shapes in the order the dialog offers them.
constexpr TTreeShape kShapes[] = {TTreeShape::Random, TTreeShape::Ascending, TTreeShape::Descending,
                                  TTreeShape::Balanced, TTreeShape::Reshuffled};

}  // namespace

void TF_Baum::BaumErzeugenClick() {
  const QStringList shapes = {tr("zufällig"), tr("aufsteigend"), tr("absteigend"), tr("ausgewogen"),
                              tr("dieselben Schlüssel neu gemischt")};
  TGenerateAnswer answer = FGenerateAnswer;
  if (!FDialogs->AskTreeToGenerate(shapes, kMaxGenerated, kMaxTreeNumber, answer)) return;
  FGenerateAnswer = answer;
  FGenerateAnswer.number = 0;  // the next tree a new one, unless a number is given again
  const TTreeShape shape =
      kShapes[std::clamp(answer.shape, 0, static_cast<int>(std::size(kShapes)) - 1)];
  const TBinTree* current = FTree->Tree().GetRoot();
  if (shape == TTreeShape::Reshuffled && !current) {
    QApplication::beep();
    PB_Baum->Tell(tr("Der Baum ist leer: nichts neu zu mischen."));
    return;
  }
  const bool random = shape == TTreeShape::Random || shape == TTreeShape::Reshuffled;
  const std::uint32_t number =
      answer.number != 0 ? answer.number : static_cast<std::uint32_t>(Random(kMaxTreeNumber)) + 1;
  std::unique_ptr<TOrderedTree> tree = GenerateTree({shape, answer.count, FKind, number}, current);
  const TTreeMeasures measures = MeasureTree(tree->GetRoot());
  const QString levels = FromWin1252(Counted(measures.levels, "Ebene", "Ebenen"));
  QString outcome = shape == TTreeShape::Reshuffled
                        ? tr("%1 Schlüssel neu gemischt: %2.").arg(measures.keys).arg(levels)
                        : tr("%1 Schlüssel %2 erzeugt: %3.")
                              .arg(measures.keys)
                              .arg(QString::fromUtf8(ShapeName(shape)), levels);
  if (random) outcome += tr(" Nummer %1.").arg(number);
  FTree->Apply(std::make_unique<TReplaceTreeCommand>(*FTree, std::move(tree), tr("Baum erzeugen"),
                                                     FKind, FKind),
               SaidChange(outcome));
}

void TF_Baum::KennzahlenClick() {
  const std::string measures = MeasuresText(MeasureTree(FTree->Tree().GetRoot()));
  FDialogs->ShowMessage(measures);
  // Said as well once the box has closed: a screen reader reads a long box's text only on
  // request.
  PB_Baum->Tell(FromWin1252(measures));
}

void TF_Baum::SetAlgorithmShown(bool shown) {
  FSettings.SetAlgorithmShown(shown);
  if (shown && !FAlgorithm) {
    FAlgorithm = new TAlgorithmPanel(*PB_Baum, this);
    addDockWidget(Qt::RightDockWidgetArea, FAlgorithm);
  }
  if (FAlgorithm) FAlgorithm->setVisible(shown);
}
