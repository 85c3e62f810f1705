#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "U_OrderedTree.h"

// Changes of an ordered tree that can be taken back and made again. Each keeps what it needs to
// go back exactly, never a copy of the tree: the key (a copy of its own, so that the tree may
// release its key), and for a delete where the key that moved up stood. Undo and Redo expect the
// tree exactly as the change, or its undo, left it: changes are taken back in the reverse order
// they were made, as an undo history does.

// An insert that stored its key. Undone, the key is a leaf again and leaves by a plain delete.
class TInsertEdit {
 public:
  // Inserts the key; none, and the tree unchanged, where an Equal key is already there.
  static std::optional<TInsertEdit> Do(TOrderedTree& tree, std::unique_ptr<TItem> key);
  void Undo(TOrderedTree& tree) const;
  void Redo(TOrderedTree& tree) const;
  const TItem& Key() const { return *FKey; }

 private:
  explicit TInsertEdit(std::unique_ptr<TItem> key) : FKey(std::move(key)) {}
  std::unique_ptr<TItem> FKey;
};

// A delete that found its key.
class TDeleteEdit {
 public:
  // Deletes the key Equal to the probe by the rule; none, and the tree unchanged, where there is
  // none. Redo deletes by the same rule.
  static std::optional<TDeleteEdit> Do(TOrderedTree& tree, const TItem& probe,
                                       TDeleteRule rule = TDeleteRule::Predecessor);
  void Undo(TOrderedTree& tree) const;
  void Redo(TOrderedTree& tree) const;
  const TItem& Key() const { return *FKey; }
  const TRemoval& Removal() const { return FRemoval; }

 private:
  TDeleteEdit(std::unique_ptr<TItem> key, TRemoval removal)
      : FKey(std::move(key)), FRemoval(removal) {}
  std::unique_ptr<TItem> FKey;
  TRemoval FRemoval;
};

// Many keys inserted in order; the keys already there are skipped.
class TInsertManyEdit {
 public:
  // None, and the tree unchanged, where every key is already there.
  static std::optional<TInsertManyEdit> Do(TOrderedTree& tree,
                                           std::vector<std::unique_ptr<TItem>> keys);
  // Taken out in the reverse order, each key is a leaf when its turn comes.
  void Undo(TOrderedTree& tree) const;
  void Redo(TOrderedTree& tree) const;
  // The keys that were stored, in the order they were inserted.
  const std::vector<std::unique_ptr<TItem>>& Inserted() const { return FInserted; }

 private:
  explicit TInsertManyEdit(std::vector<std::unique_ptr<TItem>> inserted)
      : FInserted(std::move(inserted)) {}
  std::vector<std::unique_ptr<TItem>> FInserted;
};

// A whole tree in place of another (a tree read from a file, or made in one step): the edit
// keeps the tree that is not shown, so either comes back node for node.
class TReplaceEdit {
 public:
  // Puts `other` in place of `tree` and keeps the tree it replaced.
  static TReplaceEdit Do(std::unique_ptr<TOrderedTree>& tree, std::unique_ptr<TOrderedTree> other);
  void Undo(std::unique_ptr<TOrderedTree>& tree) { tree.swap(FOther); }
  void Redo(std::unique_ptr<TOrderedTree>& tree) { tree.swap(FOther); }

 private:
  explicit TReplaceEdit(std::unique_ptr<TOrderedTree> other) : FOther(std::move(other)) {}
  std::unique_ptr<TOrderedTree> FOther;
};
