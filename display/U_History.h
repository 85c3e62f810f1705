#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "U_Course.h"
#include "U_Items.h"
#include "U_OrderedTree.h"
#include "U_TreeEdit.h"

// What the window shows and says after an undo or a redo: the step's name, the key the focus
// goes to, and the kind of key the commands make from then on where the step sets it.
struct THistoryMove {
  std::string name;  // "Einfügen von 44" (UTF-8)
  std::optional<TCourseKey> focus;
  std::optional<TKeyKind> kind;
};

// The tree and the history of its changes, without Qt, for any front-end. Each change is one
// step that keeps only what it needs to go back exactly (the edits of U_TreeEdit): a step costs a
// few dozen bytes beside its key. Steps are taken back in the reverse order they were made; a new
// change drops the steps that could have been made again.
class TTreeHistory {
 public:
  const TOrderedTree& Tree() const { return *FTree; }

  // Each makes its change and keeps it as the newest step; false, with the tree and the history
  // as they were, where it changes nothing (the key already there, or missing).
  bool Insert(std::unique_ptr<TItem> key);
  bool Delete(const TItem& probe, TDeleteRule rule = TDeleteRule::Predecessor);
  bool InsertMany(std::vector<std::unique_ptr<TItem>> keys);
  // A whole tree in place of this one (read from a file, or made in one step); `name` is what
  // the menu calls the step, the kinds the key kinds before and after it.
  void Replace(std::unique_ptr<TOrderedTree> tree, std::string name, TKeyKind kindBefore,
               TKeyKind kindAfter);

  bool CanUndo() const { return FDone > 0; }
  bool CanRedo() const { return FDone < FSteps.size(); }
  // Takes back or makes again one step; nothing where there is none.
  std::optional<THistoryMove> Undo();
  std::optional<THistoryMove> Redo();
  // The name of the step an undo or a redo would take: "Löschen von 30", "12 Schlüssel
  // einfügen", "Öffnen von „baum.txt“"; empty where there is none.
  std::string UndoName() const;
  std::string RedoName() const;
  // What a menu calls undo and redo: "Rückgängig: Löschen von 30", or "Rückgängig" alone where
  // there is nothing to take back.
  std::string UndoText() const;
  std::string RedoText() const;

  std::size_t Steps() const { return FSteps.size(); }
  // Forgets every step; the tree stays.
  void Clear();

 private:
  struct TReplaceStep {
    TReplaceEdit edit;
    std::string name;
    TKeyKind kindBefore;
    TKeyKind kindAfter;
  };
  // A whole tree in place of another is rare: its step lies apart, so that the common steps
  // stay small.
  using TStep =
      std::variant<TInsertEdit, TDeleteEdit, TInsertManyEdit, std::unique_ptr<TReplaceStep>>;
  // A step's own room, its key apart; the history's goal is 64 bytes a step.
  static_assert(sizeof(TStep) <= 32);

  static std::string Name(const TStep& step);
  void Keep(TStep step);

  std::unique_ptr<TOrderedTree> FTree = std::make_unique<TOrderedTree>();
  // A deque: a step's room is taken in blocks, not doubled as a vector's is.
  std::deque<TStep> FSteps;
  std::size_t FDone = 0;  // the steps before this one are made; the others can be made again
};

// What an undo or a redo says: "Rückgängig: Löschen von 30.", "Wiederholt: Löschen von 30.", or,
// where there was no step to move, "Nichts rückgängig zu machen.".
std::string UndoneSentence(const std::optional<THistoryMove>& move);
std::string RedoneSentence(const std::optional<THistoryMove>& move);
