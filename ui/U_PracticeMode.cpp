#include "U_PracticeMode.h"

#include <QCoreApplication>
#include <QMainWindow>

#include "U_PracticeView.h"
#include "U_Random.h"
#include "U_TreePicture.h"
#include "U_Win1252.h"

namespace {

constexpr TQuestionKind kKinds[] = {TQuestionKind::Insert, TQuestionKind::Search,
                                    TQuestionKind::Delete, TQuestionKind::Traversal};

QString tr(const char* text) {
  return QCoreApplication::translate("TPracticeMode", text);
}

}  // namespace

void TPracticeMode::PracticeClick() {
  QStringList kinds;
  for (TQuestionKind kind : kKinds) {
    kinds.push_back(QStringLiteral("&") + FromWin1252(QuestionKindName(kind)));
  }
  if (!Context().Dialogs().AskPractice(kinds, kMaxSetNumber, FAnswer)) return;
  TPracticeChoice choice;
  for (std::size_t i = 0; i < std::size(kKinds) && i < FAnswer.kinds.size(); ++i) {
    if (FAnswer.kinds[i]) choice.kinds.push_back(kKinds[i]);
  }
  choice.keys = FAnswer.texts ? TKeyKind::String : TKeyKind::Integer;
  const std::uint32_t number = FAnswer.number;
  FAnswer.number = 0;  // the next set a new one, unless a number is given again
  Start(number, choice);
}

void TPracticeMode::Start(std::uint32_t number, const TPracticeChoice& choice) {
  if (number == 0) number = static_cast<std::uint32_t>(Random(kMaxSetNumber)) + 1;
  TPracticeChoice withRule = choice;
  withRule.rule =
      Context().Settings().SuccessorDelete() ? TDeleteRule::Successor : TDeleteRule::Predecessor;
  if (!FView) {
    // The demonstration waits; its picture steps aside, whole, kept as a hidden child of the
    // window, so that it goes with the window in any case.
    Context().PauseDemonstration(true);
    QMainWindow& window = Context().Window();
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
  FView->Start(number, withRule);
}

void TPracticeMode::End() {
  if (!FView) return;
  RestoreDemonstration();
  Context().PaintBox().setFocus(Qt::OtherFocusReason);
  Context().PaintBox().Tell(tr("Üben beendet."));
}

void TPracticeMode::RestoreDemonstration() {
  // The view may be the one that asked to leave: it goes once its event is over.
  QMainWindow& window = Context().Window();
  QWidget* practice = window.takeCentralWidget();
  practice->setParent(&window);
  practice->hide();
  practice->deleteLater();
  FView = nullptr;
  window.setCentralWidget(&Context().PaintBox());
  Context().PaintBox().show();
  Context().PauseDemonstration(false);
}

TPracticeMode::~TPracticeMode() {
  if (FView) RestoreDemonstration();
}

TActionTable TPracticeMode::Rows() {
  return {
      ActionRow(
          "Ueben", tr("Üben …"), kPictureMenu, {QKeySequence(Qt::CTRL | Qt::Key_U)},
          [this] { PracticeClick(); },
          tr("zehn Fragen auf eigenen Bäumen: jeden Schritt vorhersagen, das Programm "
             "prüft ihn sofort und nennt den Fehler; eine Nummer gibt dieselben Fragen "
             "wieder.")),
      KeyRow("UebenWeg", tr("Pfeil links, Pfeil rechts, Eingabetaste"),
             tr("beim Üben von Einfügen und Suchen: ein Schritt abwärts, „hier endet der Weg“; "
                "freie Plätze erhalten den Fokus.")),
      KeyRow("UebenAntwort", tr("Eingabetaste, Entf"),
             tr("beim Üben von Löschen: der Schlüssel, der nachrückt, oder keiner; beim "
                "Durchlauf der nächste Schlüssel; nach einer Frage weiter.")),
      KeyRow("UebenTasten", tr("F, Esc"), tr("beim Üben: die Frage noch einmal, Üben beenden.")),
  };
}
