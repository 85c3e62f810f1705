#include "U_TreeDocument.h"

#include <utility>

#include "U_Tr.h"

TTreeDocument::TTreeDocument(QObject* parent) : QObject(parent) {}

void TTreeDocument::Made(bool kept, TTreeChange change) {
  emit Changed(change);
  if (kept) emit HistoryChanged();
}

void TTreeDocument::Insert(std::unique_ptr<TItem> key, TTreeChange change) {
  Made(FHistory.Insert(std::move(key)), std::move(change));
}

void TTreeDocument::Delete(const TItem& probe, TDeleteRule rule, TTreeChange change) {
  Made(FHistory.Delete(probe, rule), std::move(change));
}

void TTreeDocument::InsertMany(std::vector<std::unique_ptr<TItem>> keys, TTreeChange change) {
  Made(FHistory.InsertMany(std::move(keys)), std::move(change));
}

void TTreeDocument::Replace(std::unique_ptr<TOrderedTree> tree, const QString& name,
                            TKeyKind kindBefore, TKeyKind kindAfter, TTreeChange change) {
  FHistory.Replace(std::move(tree), name.toStdString(), kindBefore, kindAfter);
  Made(true, std::move(change));
}

void TTreeDocument::Undo() {
  Moved(FHistory.Undo(), words::kUndone, words::kNothingToUndo);
}

void TTreeDocument::Redo() {
  Moved(FHistory.Redo(), words::kRedone, words::kNothingToRedo);
}

void TTreeDocument::Moved(const std::optional<THistoryMove>& move, const TPhrase& said,
                          const TPhrase& nothing) {
  if (!move) {
    emit Refused(Tr(nothing));
    return;
  }
  emit Changed({std::nullopt, move->focus, Tr(said).arg(FromUtf8(move->name)), move->kind});
  emit HistoryChanged();
}

QString TTreeDocument::UndoText() const {
  if (!FHistory.CanUndo()) return Tr(words::kUndo);
  return Tr(words::kUndoNamed).arg(FromUtf8(FHistory.UndoName()));
}

QString TTreeDocument::RedoText() const {
  if (!FHistory.CanRedo()) return Tr(words::kRedo);
  return Tr(words::kRedoNamed).arg(FromUtf8(FHistory.RedoName()));
}

void TTreeDocument::ClearHistory() {
  FHistory.Clear();
  emit HistoryChanged();
}
