#include "U_TreeDocument.h"
#include "U_Tr.h"

#include <utility>

#include <QCoreApplication>

TTreeDocument::TTreeDocument(QObject* parent) : QObject(parent) {}

void TTreeDocument::Apply(std::unique_ptr<TTreeCommand> command, TTreeChange change) {
  FHistory.push(command.release());  // the history owns it, or drops it where it changed nothing
  emit Changed(change);
}

void TTreeDocument::Undo() {
  if (!FHistory.canUndo()) {
    emit Refused(Tr(words::kNothingToUndo));
    return;
  }
  FHistory.undo();
}

void TTreeDocument::Redo() {
  if (!FHistory.canRedo()) {
    emit Refused(Tr(words::kNothingToRedo));
    return;
  }
  FHistory.redo();
}

const TTreeCommand* TTreeDocument::Command(int index) const {
  return static_cast<const TTreeCommand*>(FHistory.command(index));
}

QString TTreeDocument::UndoText() const {
  if (!FHistory.canUndo()) return Tr(words::kUndo);
  return Tr(words::kUndoNamed).arg(Command(FHistory.index() - 1)->Name());
}

QString TTreeDocument::RedoText() const {
  if (!FHistory.canRedo()) return Tr(words::kRedo);
  return Tr(words::kRedoNamed).arg(Command(FHistory.index())->Name());
}

void TTreeCommand::redo() {
  if (!FDone) {
    FDone = true;
    // Dropped by the history, unchanged, where there was nothing to change.
    if (!Do()) setObsolete(true);
    return;
  }
  const std::optional<TCourseKey> focus = Redone();
  FDocument.Tell({std::nullopt, focus, Tr(words::kRedone).arg(Name()), KindAfterRedo()});
}

void TTreeCommand::undo() {
  const std::optional<TCourseKey> focus = Undone();
  FDocument.Tell({std::nullopt, focus, Tr(words::kUndone).arg(Name()), KindAfterUndo()});
}
