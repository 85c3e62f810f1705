// Practice in the window: it takes the picture's place while a set runs and gives it back as it
// was.
#include <QAction>
#include <QTimer>

#include "Io.h"
#include "U_Actions.h"
#include "U_AlgorithmPanel.h"
#include "U_PracticeView.h"
#include "U_Random.h"
#include "U_TreePicture.h"
#include "U_Win1252.h"

namespace {

constexpr TQuestionKind kKinds[] = {TQuestionKind::Insert, TQuestionKind::Search,
                                    TQuestionKind::Delete, TQuestionKind::Traversal};

// The commands that still work while the student practises: ending the program, and F1.
bool KeptWhilePractising(const QString& name) {
  return name == QLatin1String("MI_Beenden") || name == QLatin1String("Hilfe");
}

}  // namespace

void TF_Baum::UebenClick() {
  QStringList kinds;
  for (TQuestionKind kind : kKinds) {
    kinds.push_back(QStringLiteral("&") + FromWin1252(QuestionKindName(kind)));
  }
  if (!FDialogs->AskPractice(kinds, kMaxSetNumber, FPracticeAnswer)) return;
  TPracticeChoice choice;
  for (std::size_t i = 0; i < std::size(kKinds) && i < FPracticeAnswer.kinds.size(); ++i) {
    if (FPracticeAnswer.kinds[i]) choice.kinds.push_back(kKinds[i]);
  }
  choice.keys = FPracticeAnswer.texts ? TKeyKind::String : TKeyKind::Integer;
  const std::uint32_t number = FPracticeAnswer.number;
  FPracticeAnswer.number = 0;  // the next set a new one, unless a number is given again
  StartPractice(number, choice);
}

void TF_Baum::StartPractice(std::uint32_t number, const TPracticeChoice& choice) {
  if (number == 0) number = static_cast<std::uint32_t>(Random(kMaxSetNumber)) + 1;
  TPracticeChoice withRule = choice;
  withRule.rule = DeleteRule();
  if (!FPractice) {
    // The demonstration's commands wait; the picture steps aside, whole.
    for (const TActionRow& row : FActions) {
      auto* action = findChild<QAction*>(QString::fromLatin1(row.name));
      if (action && action->isEnabled() && !KeptWhilePractising(action->objectName())) {
        action->setEnabled(false);
        FPaused.emplace_back(action);
      }
    }
    // The algorithm beside the picture belongs to the demonstration; it comes back with it.
    if (FAlgorithm) FAlgorithm->hide();
    // Kept as a hidden child of the window, so that it goes with the window in any case.
    QWidget* picture = takeCentralWidget();
    picture->setParent(this);
    picture->hide();
    FPractice = new TPracticeView(*FDialogs, this);
    connect(FPractice, &TPracticeView::LeaveAsked, this,
            [this] { Guarded([this] { EndPractice(); }); });
    connect(FPractice, &TPracticeView::NewSetAsked, this,
            [this] { Guarded([this] { UebenClick(); }); });
    setCentralWidget(FPractice);
    // Shown now, not once the layout gets round to it, so that its picture takes the focus.
    FPractice->show();
  }
  FPractice->Start(number, withRule);
}

void TF_Baum::EndPractice() {
  if (!FPractice) return;
  RestoreDemonstration();
  PB_Baum->setFocus(Qt::OtherFocusReason);
  PB_Baum->Tell(tr("Üben beendet."));
}

void TF_Baum::RestoreDemonstration() {
  // The view may be the one that asked to leave: it goes once its event is over.
  QWidget* practice = takeCentralWidget();
  practice->setParent(this);
  practice->hide();
  practice->deleteLater();
  FPractice = nullptr;
  setCentralWidget(PB_Baum);
  PB_Baum->show();
  if (FAlgorithm && IsAlgorithmShown()) FAlgorithm->show();
  for (const QPointer<QAction>& action : FPaused) {
    if (action) action->setEnabled(true);
  }
  FPaused.clear();
  UpdateUndoActions();
}

void TF_Baum::PracticeAtStart(std::uint32_t number) {
  FPracticeAtStart = number;
}
