#include "Io.h"

#include <optional>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTimer>

#include "U_Baumausgabe.h"
#include "U_CodePage.h"
#include "U_CommandTable.h"
#include "U_Demonstration.h"
#include "U_ElementCommands.h"
#include "U_Items.h"
#include "U_LessonTools.h"
#include "U_PracticeMode.h"
#include "U_Random.h"
#include "U_Settings.h"
#include "U_SysUtils.h"
#include "U_Tr.h"
#include "U_TreeAccessible.h"
#include "U_TreeDocument.h"
#include "U_TreeFiles.h"
#include "U_TreePicture.h"
#include "U_WindowDialogs.h"

namespace {

// The restored window's place and outer size, its frame included.
constexpr QRect kRestoredFrame(224, 266, 744, 489);

}  // namespace

TF_Baum::TF_Baum(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(Tr(words::kWindowTitle));
  // Where the window goes when the user restores it from maximised. The frame is not known
  // before the window is on screen, so the size is the inner one until FitRestoredFrame.
  move(kRestoredFrame.topLeft());
  resize(kRestoredFrame.size());

  FSettings = new TSettings(this);
  PB_Baum = new TTreePicture(this);
  PB_Baum->setObjectName(QStringLiteral("PB_Baum"));
  PB_Baum->SetSettings(*FSettings);
  setCentralWidget(PB_Baum);
  new TTreeAccessibility(*PB_Baum);  // a child of the picture
  FormCreate();

  TFeatureContext& context = *this;
  FDemonstration = std::make_unique<TDemonstration>(context);
  FFiles = std::make_unique<TTreeFiles>(context);
  FLesson = std::make_unique<TLessonTools>(context);
  FPractice = std::make_unique<TPracticeMode>(context);
  menuBar()->setObjectName(QStringLiteral("MM_Baum"));
  FActions = MakeActionTable();
  const TGuard guard = [this](const std::function<void()>& handler) { Guarded(handler); };
  CreateActions(FActions, *this, *menuBar(), guard);
  for (const TActionRow& row : FActions) {
    const TCommandRow* command = CommandNamed(row.name);
    if (auto* action = findChild<QAction*>(QString::fromLatin1(row.name)); action && command)
      FCommandActions.emplace_back(action, command);
  }
  FDemonstration->ActionsMade();
  UpdateEnabled();
  PB_Baum->SetContextMenu([this, guard] {
    QMenu* menu = CreatePictureMenu(FActions, *this, guard);
    // The items name their commands once the menu opens; a command itself only greys them.
    connect(menu, &QMenu::aboutToShow, this, [this] { FDemonstration->UpdateUndoTexts(); });
    return menu;
  });
  setAcceptDrops(true);
}

TF_Baum::~TF_Baum() {
  FPractice.reset();  // the picture back in its place
  // The picture lets go of the tree before it goes, quietly: nobody listens any more.
  const QSignalBlocker quiet(PB_Baum);
  PB_Baum->Blank();
  FTree.reset();  // while the features it tells are still there
}

const TOrderedTree* TF_Baum::Tree() const {
  return FTree ? &FTree->Tree() : nullptr;
}

void TF_Baum::HilfeClick() {
  // Every row of the table is the window's, with its keys.
  const auto every = [](const TCommandRow&) { return true; };
  FDialogs->ShowInformation(FromUtf8(HelpText({every, every, &words::kHelpFoot})));
}

void TF_Baum::Guarded(const std::function<void()>& handler) noexcept {
  ::Guarded(handler, [this](const std::exception& error) { FDialogs->ShowException(error); });
}

void TF_Baum::PauseDemonstration(bool paused) {
  FPaused = paused;
  UpdateEnabled();
  FLesson->PauseAlgorithm(paused);
}

void TF_Baum::UpdateEnabled() {
  const TCommandState state{FPaused, FTree && FTree->CanUndo(), FTree && FTree->CanRedo()};
  for (const auto& [action, command] : FCommandActions) {
    if (action) action->setEnabled(IsEnabled(*command, state));
  }
}

void TF_Baum::FitRestoredFrame() {
  if (FRestoredFrameFitted || (windowState() & ~Qt::WindowActive) != Qt::WindowNoState) return;
  // Only the size the window was made with is fitted, never one the user chose.
  if (size() != kRestoredFrame.size()) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame == QSize(0, 0)) return;  // not known yet, or a window without a frame
  FRestoredFrameFitted = true;
  resize(kRestoredFrame.size() - frame);
}

bool TF_Baum::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowStateChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      FitRestoredFrame();
      break;
    default:
      break;
  }

  // The window's first activation starts a session; later ones (after a dialog, or coming back
  // from another application) keep the key kind the user has chosen.
  if (event->type() == QEvent::WindowActivate && !FActivated) {
    FActivated = true;
    Guarded([this] { FormActivate(); });
    // A file named on the command line opens after the start, which sets the kind of key.
    if (!FOpenAtStart.isEmpty()) {
      QTimer::singleShot(0, this, [this] {
        Guarded([this] { FFiles->OpenTreeFile(std::exchange(FOpenAtStart, {})); });
      });
    }
    // A set asked for on the command line starts once the window is up (and a file named with
    // it is open, waiting for the end of practice).
    if (FPracticeAtStart) {
      QTimer::singleShot(0, this, [this] {
        Guarded([this] {
          const TSetName name = *std::exchange(FPracticeAtStart, std::nullopt);
          TPracticeChoice choice;
          choice.rule = name.rule;
          FPractice->Start(name.number, choice);
        });
      });
    }
  }
  return QMainWindow::event(event);
}

void TF_Baum::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

void TF_Baum::FormCreate() {
  FTree = std::make_unique<TTreeDocument>();
  connect(FTree.get(), &TTreeDocument::Changed, this,
          [this](const TTreeChange& change) { TreeChanged(change); });
  connect(FTree.get(), &TTreeDocument::Refused, this, [this](const QString& why) {
    QApplication::beep();
    PB_Baum->Tell(why);
  });
  connect(FTree.get(), &TTreeDocument::HistoryChanged, this, [this] { UpdateEnabled(); });
}

void TF_Baum::FormActivate() {
  Randomize();
  FKind = TKeyKind::Integer;
  // The panel as it was left, once the window is up.
  if (FLesson->IsAlgorithmShown()) FLesson->SetAlgorithmShown(true);
}

void TF_Baum::FormClose() {
  PB_Baum->Blank();  // nothing is left to draw again
  FTree.reset();     // the tree with its history
}

void TF_Baum::Integer1Click() {
  PB_Baum->Blank();
  FKind = TKeyKind::Integer;
}

void TF_Baum::String1Click() {
  PB_Baum->Blank();
  FKind = TKeyKind::String;
}

void TF_Baum::MI_BeendenClick() {
  close();
}

void TF_Baum::MI_EinfuegenClick() {
  RunElementCommand(TCommand::Insert, InsertSuggestion(FKind));
}

void TF_Baum::MI_LoeschenClick() {
  RunElementCommand(TCommand::Delete, {});
}

void TF_Baum::Suchen1Click() {
  RunElementCommand(TCommand::Search, {});
}

void TF_Baum::Sortiert1Click() {
  FDialogs->ShowMessage(SortedText(FTree->Tree()));
}

void TF_Baum::RunElementCommand(TCommand command, std::string initialInput) {
  const TElementDialog dialog = ElementDialog(command, FKind);
  if (!FDialogs->InputQuery(FromUtf8(dialog.caption), FromUtf8(dialog.prompt), initialInput)) {
    PB_Baum->ShowTree(FTree->Tree().GetRoot());
    return;
  }
  const TDeleteRule rule =
      FSettings->SuccessorDelete() ? TDeleteRule::Successor : TDeleteRule::Predecessor;
  // A text that is no whole number ends the command here, before the redraw.
  const TTreeReply reply = FTree->Session().Element(command, initialInput, FKind, rule);
  if (!reply.warning.empty()) FDialogs->ShowWarning(FromUtf8(reply.warning));
  // The found key's box comes before the picture is drawn again.
  if (reply.found) FDialogs->ShowMessage(*reply.found);
  FTree->Show(reply);
}

void TF_Baum::TreeChanged(const TTreeChange& change) {
  if (change.kind) FKind = *change.kind;
  PB_Baum->ShowTree(FTree->Tree().GetRoot(), change.course ? &*change.course : nullptr,
                    change.focus);
  // A course brings its own outcome; every other change says its sentence.
  if (!change.course && !change.outcome.isEmpty()) PB_Baum->Tell(change.outcome);
}

void TF_Baum::dragEnterEvent(QDragEnterEvent* event) {
  // A tree for the demonstration waits until the student has finished practising.
  if (FPractice->View()) return;
  if (!TTreeFiles::DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TF_Baum::dropEvent(QDropEvent* event) {
  const QString path = TTreeFiles::DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop is over, so that no dialog runs inside the drag and drop.
  QTimer::singleShot(0, this,
                     [this, path] { Guarded([this, &path] { FFiles->OpenTreeFile(path); }); });
}
