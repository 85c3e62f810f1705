/*
 * Carries out the practice commands: a dialog's answer becomes a set number and a choice of
 * questions, which is then practised in the window, saved as a package or printed. Practising
 * swaps the window's central widget for a practice view and pauses the demonstration. A non-null
 * FView marks that state, and both End and the destructor leave it through RestoreDemonstration.
 * Evaluating result files runs beside this and touches neither the view nor the demonstration.
 */
#include "U_PracticeMode.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>

#include "U_LearningPackageFile.h"
#include "U_PracticeRun.h"
#include "U_PracticeView.h"
#include "U_Quoted.h"
#include "U_ResultFiles.h"
#include "U_Tr.h"
#include "U_TreePicture.h"
#include "U_Win1252.h"
#include "U_Worksheet.h"

void TPracticeMode::PracticeClick() {
  QStringList kinds;
  for (TQuestionKind kind : kQuestionKinds) {
    kinds.push_back(QStringLiteral("&") + FromUtf8(QuestionKindName(kind)));
  }
  if (!Context().Dialogs().AskPractice(kinds, kMaxSetNumber, FAnswer)) return;
  TPracticeChoice choice;
  // Ticks and kinds are matched by position, in the order the dialog was given them; an answer
  // with fewer ticks than there are kinds leaves the rest unchosen.
  for (std::size_t i = 0; i < std::size(kQuestionKinds) && i < FAnswer.kinds.size(); ++i) {
    if (FAnswer.kinds[i]) choice.kinds.push_back(kQuestionKinds[i]);
  }
  choice.keys = FAnswer.texts ? TKeyKind::String : TKeyKind::Integer;
  // The set's own rule, whatever the demonstration deletes with: the number means one rule.
  choice.rule = FAnswer.successor ? TDeleteRule::Successor : TDeleteRule::Predecessor;
  // Copied before the reset below: a typed 42 still starts set 42, while the dialog opens with 0
  // the next time.
  std::uint32_t number = FAnswer.number;
  FAnswer.number = 0;  // the next set a new one, unless a number is given again
  switch (FAnswer.use) {
    case TPracticeAnswer::TUse::Practise:
      return Start(number, choice);
    case TPracticeAnswer::TUse::Package:
      // A 0 is settled here, before the call, because the suggested file name and the package must
      // carry the same number. Start settles its own.
      return SavePackage(SetNumberOrNew(number), choice);
    case TPracticeAnswer::TUse::Worksheet: {
      QString error;
      if (!PrintWorksheetWithPreview(&Context().Window(),
                                     TPracticeSet(SetNumberOrNew(number), choice), error))
        Context().Dialogs().ShowWarning(error);
      return;
    }
  }
}

void TPracticeMode::SavePackage(std::uint32_t number, const TPracticeChoice& choice) {
  TDialogs& dialogs = Context().Dialogs();
  if (!dialogs.AskMastery(FMastery)) return;
  QString path = dialogs.GetPackageFileName(Tr(words::kSavePackage),
                                            QStringLiteral("aufgabe-%1.zip").arg(number));
  if (path.isEmpty()) return;
  // Only a name without an ending gets one: "woche1" becomes "woche1.zip", "woche1.txt" stays as
  // it is.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".zip");
  QString error;
  if (!WriteLearningPackage(path, {number, choice, FMastery}, error))
    return dialogs.ShowWarning(error);
  Context().PaintBox().Tell(Tr(words::kPackageSaved).arg(QuotedFileName(path)));
}

void TPracticeMode::EvaluateClick() {
  TDialogs& dialogs = Context().Dialogs();
  const QStringList paths = dialogs.GetResultFileNames(Tr(words::kOpenResults));
  if (paths.isEmpty()) return;
  QString refusal;
  const std::optional<TEvaluation> evaluation = EvaluateFiles(paths, refusal);
  // All or nothing: one file that cannot be used means no table at all, only the refusal.
  if (!evaluation) return dialogs.ShowWarning(refusal);
  QStringList rows;
  for (const std::string& line : evaluation->TableLines())
    rows.push_back(FromUtf8(line));
  Context().PaintBox().Tell(rows.value(0));
  // Saving follows only where the table's dialog returns true; otherwise the evaluation is dropped
  // here.
  if (!dialogs.ShowTable(Tr(words::kEvaluation), rows)) return;
  const QString path = dialogs.GetTextFileName(Tr(words::kSaveEvaluation));
  if (path.isEmpty()) return;
  QString error;
  if (!WriteTable(path, *evaluation, error)) return dialogs.ShowWarning(error);
  Context().PaintBox().Tell(Tr(words::kEvaluationSaved).arg(QuotedFileName(path)));
}

void TPracticeMode::Start(std::uint32_t number, const TPracticeChoice& choice) {
  number = SetNumberOrNew(number);
  // A set asked for during practice reuses the view already in place, so the swap and the
  // connections below are made once for each view.
  if (!FView) {
    // The demonstration waits; its picture steps aside, whole, kept as a hidden child of the
    // window, so that it goes with the window in any case.
    Context().PauseDemonstration(true);
    QMainWindow& window = Context().Window();
    // Taken out first because setCentralWidget would delete the widget it replaces, and the
    // picture has to survive the practice.
    QWidget* picture = window.takeCentralWidget();
    picture->setParent(&window);
    picture->hide();
    FView = new TPracticeView(Context().Dialogs(), &window);
    FView->Picture().SetSettings(Context().Settings());
    QObject::connect(FView, &TPracticeView::LeaveAsked, &window,
                     [this] { Context().Guarded([this] { End(); }); });
    QObject::connect(FView, &TPracticeView::NewSetAsked, &window,
                     [this] { Context().Guarded([this] { PracticeClick(); }); });
    window.setCentralWidget(FView);
    // Shown now, not once the layout gets round to it, so that its picture takes the focus.
    FView->show();
  }
  FView->Start(number, choice);
}

void TPracticeMode::End() {
  // Ending without a practice running does nothing, so the command may come at any time.
  if (!FView) return;
  RestoreDemonstration();
  Context().PaintBox().setFocus(Qt::OtherFocusReason);
  Context().PaintBox().Tell(Tr(words::kPracticeEnded));
}

void TPracticeMode::RestoreDemonstration() {
  // The view may be the one that asked to leave: it goes once its event is over.
  QMainWindow& window = Context().Window();
  QWidget* practice = window.takeCentralWidget();
  practice->setParent(&window);
  practice->hide();
  practice->deleteLater();
  // Cleared at once, although the widget lives on until the event loop deletes it: a second End
  // then finds nothing to do, and a new Start makes a fresh view.
  FView = nullptr;
  window.setCentralWidget(&Context().PaintBox());
  Context().PaintBox().show();
  Context().PauseDemonstration(false);
}

// Brings the picture back where practice is still on, without the focus change and the message
// that End adds.
TPracticeMode::~TPracticeMode() {
  if (FView) RestoreDemonstration();
}

TActionTable TPracticeMode::Rows() {
  return {
      ActionRow("Ueben", [this] { PracticeClick(); }),
      ActionRow("Auswerten", [this] { EvaluateClick(); }),
      ActionRow("UebenBeenden", [this] { End(); }),
  };
}
