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
  const std::optional<THistoryMove> move = FHistory.Undo();
  if (!move) {
    emit Refused(Tr(words::kNothingToUndo));
    return;
  }
  emit Changed(
      {std::nullopt, move->focus, Tr(words::kUndone).arg(FromUtf8(move->name)), move->kind});
  emit HistoryChanged();
}

void TTreeDocument::Redo() {
  const std::optional<THistoryMove> move = FHistory.Redo();
  if (!move) {
    emit Refused(Tr(words::kNothingToRedo));
    return;
  }
  emit Changed(
      {std::nullopt, move->focus, Tr(words::kRedone).arg(FromUtf8(move->name)), move->kind});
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
