#pragma once

// An ordered tree written the plain way, beside the real one: nodes by value in a vector, keys
// as std::variant (integers before texts, texts by unsigned bytes), delete by the greatest key
// on the left or the smallest on the right. An undo history of its states, kept whole, is the model
// that the tree's edits are checked against step by step.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "U_BinTree.h"
#include "U_Items.h"
#include "U_OrderedTree.h"

using TModelKey = std::variant<std::int32_t, std::string>;

inline std::string ModelKeyText(const TModelKey& key) {
  if (const auto* number = std::get_if<std::int32_t>(&key)) return std::to_string(*number);
  return "'" + std::get<std::string>(key);
}

inline std::unique_ptr<TItem> MakeItem(const TModelKey& key) {
  if (const auto* number = std::get_if<std::int32_t>(&key))
    return std::make_unique<TIntegerObjekt>(*number);
  return std::make_unique<TStringObjekt>(std::get<std::string>(key));
}

class TModelTree {
 public:
  bool Insert(const TModelKey& key) {
    int* link = &FRoot;
    while (*link >= 0) {
      TNode& node = FNodes[static_cast<std::size_t>(*link)];
      if (node.key == key) return false;
      link = key < node.key ? &node.left : &node.right;
    }
    *link = static_cast<int>(FNodes.size());
    FNodes.push_back({key, -1, -1});
    return true;
  }

  bool Delete(const TModelKey& key, TDeleteRule rule = TDeleteRule::Predecessor) {
    int* link = &FRoot;
    while (*link >= 0 && Node(*link).key != key)
      link = key < Node(*link).key ? &Node(*link).left : &Node(*link).right;
    if (*link < 0) return false;
    TNode& found = Node(*link);
    if (found.right < 0) {
      *link = found.left;
    } else if (found.left < 0) {
      *link = found.right;
    } else if (rule == TDeleteRule::Predecessor) {
      int* greatest = &found.left;
      while (Node(*greatest).right >= 0)
        greatest = &Node(*greatest).right;
      const int moved = *greatest;
      *greatest = Node(moved).left;
      Node(moved).left = found.left;
      Node(moved).right = found.right;
      *link = moved;
    } else {
      int* smallest = &found.right;
      while (Node(*smallest).left >= 0)
        smallest = &Node(*smallest).left;
      const int moved = *smallest;
      *smallest = Node(moved).right;
      Node(moved).left = found.left;
      Node(moved).right = found.right;
      *link = moved;
    }
    return true;
  }

  // "key(left,right)", a leaf as its bare key, an empty child as "-"; texts after an apostrophe.
  std::string Shape() const { return ShapeOf(FRoot); }

 private:
  struct TNode {
    TModelKey key;
    int left;
    int right;
  };
  TNode& Node(int index) { return FNodes[static_cast<std::size_t>(index)]; }
  std::string ShapeOf(int index) const {
    if (index < 0) return "-";
    const TNode& node = FNodes[static_cast<std::size_t>(index)];
    std::string text = ModelKeyText(node.key);
    if (node.left >= 0 || node.right >= 0)
      text += "(" + ShapeOf(node.left) + "," + ShapeOf(node.right) + ")";
    return text;
  }

  std::vector<TNode> FNodes;
  int FRoot = -1;
};

// The real tree's shape in the model's notation.
inline std::string EditShape(const TBinTree* node) {
  if (TBinTree::IsEmpty(node)) return "-";
  const TObject* item = TBinTree::GetItem(node);
  std::string text = IsTextKey(item) ? "'" + KeyText(item) : KeyText(item);
  const TBinTree* left = TBinTree::GetLeft(node);
  const TBinTree* right = TBinTree::GetRight(node);
  if (left || right) text += "(" + EditShape(left) + "," + EditShape(right) + ")";
  return text;
}

// An undo history of whole model states: `current` indexes the state shown.
struct TModelHistory {
  std::vector<TModelTree> states{TModelTree{}};
  std::size_t current = 0;

  const TModelTree& Shown() const { return states[current]; }
  // A changed state becomes the newest; the states that could have been redone are dropped.
  void Push(TModelTree state) {
    states.resize(current + 1);
    states.push_back(std::move(state));
    ++current;
  }
  bool CanUndo() const { return current > 0; }
  bool CanRedo() const { return current + 1 < states.size(); }
};

#include <variant>

#include "U_TreeEdit.h"

// The real tree with its edits in an undo history, driven side by side with the model: every
// step returns whether both agree on the shape, kinds included.
class TEditRun {
 public:
  using TEdit = std::variant<TInsertEdit, TDeleteEdit, TInsertManyEdit, TReplaceEdit>;

  void Insert(const TModelKey& key) {
    TModelTree next = FModel.Shown();
    if (next.Insert(key)) FModel.Push(std::move(next));
    if (auto edit = TInsertEdit::Do(*FTree, MakeItem(key))) Push(std::move(*edit));
  }
  void Delete(const TModelKey& key, TDeleteRule rule = TDeleteRule::Predecessor) {
    TModelTree next = FModel.Shown();
    if (next.Delete(key, rule)) FModel.Push(std::move(next));
    if (auto edit = TDeleteEdit::Do(*FTree, *MakeItem(key), rule)) Push(std::move(*edit));
  }
  void InsertMany(const std::vector<TModelKey>& keys) {
    TModelTree next = FModel.Shown();
    bool changed = false;
    std::vector<std::unique_ptr<TItem>> items;
    for (const TModelKey& key : keys) {
      changed = next.Insert(key) || changed;
      items.push_back(MakeItem(key));
    }
    if (changed) FModel.Push(std::move(next));
    if (auto edit = TInsertManyEdit::Do(*FTree, std::move(items))) Push(std::move(*edit));
  }
  void Replace(const std::vector<TModelKey>& keys) {
    TModelTree next;
    auto tree = std::make_unique<TOrderedTree>();
    for (const TModelKey& key : keys) {
      next.Insert(key);
      tree->Insert(MakeItem(key));
    }
    FModel.Push(std::move(next));
    Push(TReplaceEdit::Do(FTree, std::move(tree)));
  }
  void Undo() {
    if (FModel.CanUndo()) --FModel.current;
    if (FCurrent == 0) return;
    --FCurrent;
    std::visit([this](auto& edit) { UndoEdit(edit); }, FEdits[FCurrent]);
  }
  void Redo() {
    if (FModel.CanRedo()) ++FModel.current;
    if (FCurrent == FEdits.size()) return;
    std::visit([this](auto& edit) { RedoEdit(edit); }, FEdits[FCurrent]);
    ++FCurrent;
  }

  std::string Shape() const { return EditShape(FTree->GetRoot()); }
  std::string ModelShape() const { return FModel.Shown().Shape(); }
  // Both histories hold as many steps and stand at the same one.
  bool HistoriesAgree() const {
    return FEdits.size() + 1 == FModel.states.size() && FCurrent == FModel.current;
  }

 private:
  void Push(TEdit edit) {
    FEdits.erase(FEdits.begin() + static_cast<std::ptrdiff_t>(FCurrent), FEdits.end());
    FEdits.push_back(std::move(edit));
    ++FCurrent;
  }
  void UndoEdit(TReplaceEdit& edit) { edit.Undo(FTree); }
  void RedoEdit(TReplaceEdit& edit) { edit.Redo(FTree); }
  template <typename TElementEdit>
  void UndoEdit(TElementEdit& edit) {
    edit.Undo(*FTree);
  }
  template <typename TElementEdit>
  void RedoEdit(TElementEdit& edit) {
    edit.Redo(*FTree);
  }

  std::unique_ptr<TOrderedTree> FTree = std::make_unique<TOrderedTree>();
  std::vector<TEdit> FEdits;
  std::size_t FCurrent = 0;
  TModelHistory FModel;
};
