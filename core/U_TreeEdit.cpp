/*
 * Makes changes to an ordered tree and returns edits that can reverse them. The key edits come
 * back empty when nothing changed. Undo and Redo then alternate; where they insert, they hand the
 * tree a fresh copy, so the edit's own key survives repeated rounds.
 */
#include "U_TreeEdit.h"

#include <utility>

#include "U_Items.h"

std::optional<TInsertEdit> TInsertEdit::Do(TOrderedTree& tree, std::unique_ptr<TItem> key) {
  if (!key) return std::nullopt;
  std::unique_ptr<TItem> copy = CopyKey(*key);
  // A key that cannot be kept apart could not be put back: it is not inserted at all.
  if (!copy || !tree.InsertNoting(key)) return std::nullopt;
  return TInsertEdit(std::move(copy));
}

void TInsertEdit::Undo(TOrderedTree& tree) const {
  tree.Delete(*FKey);
}

void TInsertEdit::Redo(TOrderedTree& tree) const {
  tree.Insert(CopyKey(*FKey));
}

std::optional<TDeleteEdit> TDeleteEdit::Do(TOrderedTree& tree, const TItem& probe,
                                           TDeleteRule rule) {
  // Copied before the delete, so a probe that cannot be copied leaves the tree untouched.
  std::unique_ptr<TItem> copy = CopyKey(probe);
  if (!copy) return std::nullopt;
  const std::optional<TRemoval> removal = tree.DeleteNoting(probe, rule);
  if (!removal) return std::nullopt;
  return TDeleteEdit(std::move(copy), *removal);
}

void TDeleteEdit::Undo(TOrderedTree& tree) const {
  tree.Undelete(CopyKey(*FKey), FRemoval);
}

void TDeleteEdit::Redo(TOrderedTree& tree) const {
  // The result is dropped, as FRemoval already describes this delete on the same tree.
  tree.DeleteNoting(*FKey, FRemoval.rule);
}

std::optional<TInsertManyEdit> TInsertManyEdit::Do(TOrderedTree& tree,
                                                   std::vector<std::unique_ptr<TItem>> keys) {
  std::vector<std::unique_ptr<TItem>> inserted;
  for (std::unique_ptr<TItem>& key : keys) {
    if (!key) continue;
    std::unique_ptr<TItem> copy = CopyKey(*key);
    if (copy && tree.InsertNoting(key)) inserted.push_back(std::move(copy));
  }
  if (inserted.empty()) return std::nullopt;
  inserted.shrink_to_fit();
  return TInsertManyEdit(std::move(inserted));
}

void TInsertManyEdit::Undo(TOrderedTree& tree) const {
  // With 5, 3, 5 put into an empty tree, FInserted holds 5 and 3; deleting 5 first would take out
  // a node that still has a child.
  for (auto key = FInserted.rbegin(); key != FInserted.rend(); ++key)
    tree.Delete(**key);
}

void TInsertManyEdit::Redo(TOrderedTree& tree) const {
  for (const std::unique_ptr<TItem>& key : FInserted)
    tree.Insert(CopyKey(*key));
}

TReplaceEdit TReplaceEdit::Do(std::unique_ptr<TOrderedTree>& tree,
                              std::unique_ptr<TOrderedTree> other) {
  // Now other holds the replaced tree, which the edit takes over.
  tree.swap(other);
  return TReplaceEdit(std::move(other));
}
