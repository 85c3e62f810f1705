/*
 * Connects the lesson's commands to the dialogs, the settings and the tree document. The state
 * kept here is the last answer for a generated tree and the algorithm panel, which is created on
 * first showing and afterwards only shown or hidden.
 */
#include "U_LessonTools.h"

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QMainWindow>

#include "U_AlgorithmPanel.h"
#include "U_CodePage.h"
#include "U_Random.h"
#include "U_Settings.h"
#include "U_Tr.h"
#include "U_TreeDocument.h"
#include "U_TreeGenerator.h"
#include "U_TreeMeasures.h"
#include "U_TreePicture.h"
#include "U_Win1252.h"
#include "U_WindowDialogs.h"
#include "U_Words.h"

namespace {}  // namespace

TActionTable TLessonTools::Rows() {
  // Two handlers keep this reference, so the settings must outlive the actions.
  TSettings& settings = Context().Settings();
  return {
      ActionRow("BaumErzeugen", [this] { GenerateClick(); }),
      ActionRow("Kennzahlen", [this] { MeasuresClick(); }),
      ToggleRow(
          "LoeschenMitNachfolger", [&settings] { return settings.SuccessorDelete(); },
          [&settings](bool successor) { settings.SetSuccessorDelete(successor); }),
      ToggleRow(
          "AlgorithmusZeigen", [this] { return IsAlgorithmShown(); },
          [this](bool shown) { SetAlgorithmShown(shown); }),
  };
}

void TLessonTools::GenerateClick() {
  QStringList shapes;
  for (const TTreeShape shape : kOfferedShapes)
    shapes << FromUtf8(OfferedShapeName(shape));
  // The dialog works on a copy, so cancelling leaves the remembered answer as it was.
  TGenerateAnswer answer = FGenerateAnswer;
  if (!Context().Dialogs().AskTreeToGenerate(shapes, kMaxGenerated, kMaxTreeNumber, answer)) return;
  FGenerateAnswer = answer;
  FGenerateAnswer.number = 0;  // the next tree a new one, unless a number is given again
  // The index is clamped to the offered shapes: -1 picks the first, and one past the end picks the
  // last.
  const TTreeShape shape =
      kOfferedShapes[std::clamp(answer.shape, 0, static_cast<int>(std::size(kOfferedShapes)) - 1)];
  TTreeDocument& document = Context().TreeDocument();
  document.Show(document.Session().Generate(shape, answer.count, answer.number, Context().Kind()));
}

void TLessonTools::MeasuresClick() {
  const std::string measures = MeasuresText(MeasureTree(Context().TreeDocument().Tree().GetRoot()));
  Context().Dialogs().ShowMessage(Win1252(measures));
  // Said as well once the box has closed: a screen reader reads a long box's text only on
  // request.
  Context().PaintBox().Tell(FromUtf8(measures));
}

// The setting is stored first, even when no panel exists. Hiding a panel that was never shown
// creates nothing.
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

// The setting stays untouched, which is how the end of a pause knows whether to show the panel
// again.
void TLessonTools::PauseAlgorithm(bool paused) {
  if (FAlgorithm) FAlgorithm->setVisible(!paused && IsAlgorithmShown());
}
