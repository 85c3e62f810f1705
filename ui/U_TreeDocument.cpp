/*
 * Passes each change to FHistory and tells the window by signals. New steps end in Made, undo and
 * redo in Moved, so the tree is already changed when Changed goes out. After a step that was kept
 * or moved, HistoryChanged follows.
 */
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
  // A replacement counts as kept whatever the trees hold.
  Made(true, std::move(change));
}

void TTreeDocument::Undo() {
  const std::optional<THistoryMove> move = FHistory.Undo();
  Moved(move, UndoneSentence(move));
}

void TTreeDocument::Redo() {
  const std::optional<THistoryMove> move = FHistory.Redo();
  Moved(move, RedoneSentence(move));
}

void TTreeDocument::Moved(const std::optional<THistoryMove>& move, const std::string& said) {
  if (!move) {
    // Nothing has moved, so neither of the other signals is sent.
    emit Refused(FromUtf8(said));
    return;
  }
  // An undo or redo has no course: its sentence is said instead, and the focus and kind come from
  // the move.
  emit Changed({std::nullopt, move->focus, FromUtf8(said), move->kind});
  emit HistoryChanged();
}

QString TTreeDocument::UndoText() const {
  return FromUtf8(FHistory.UndoText());
}

QString TTreeDocument::RedoText() const {
  return FromUtf8(FHistory.RedoText());
}

void TTreeDocument::ClearHistory() {
  FHistory.Clear();
  // Sent without Changed, as there is nothing to draw anew.
  emit HistoryChanged();
}
