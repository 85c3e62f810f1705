#include "U_OrderedTree.h"

#include <utility>

namespace {

using TNode = TMyOrderedTree::TNode;

const TItem& KeyOf(const TBinTree* node) {
  return static_cast<const TItem&>(*TBinTree::GetItem(node));
}

void AppendInOrder(const TBinTree* node, TLinList& list) {
  if (TBinTree::IsEmpty(node)) return;
  AppendInOrder(TBinTree::GetLeft(node), list);
  list.Insert(&KeyOf(node));
  list.Next();
  AppendInOrder(TBinTree::GetRight(node), list);
}

}  // namespace

TNode TMyOrderedTree::Insert(TNode node, std::unique_ptr<TItem>&& key) {
  if (IsEmpty(node.get())) return std::make_unique<TMyOrderedTree>(std::move(key));
  const TItem& stored = KeyOf(node.get());
  if (stored.Equal(*key)) return node;
  if (stored.Greater(*key)) {
    SetLeft(node.get(), Insert(TakeLeft(node.get()), std::move(key)));
  } else {
    SetRight(node.get(), Insert(TakeRight(node.get()), std::move(key)));
  }
  return node;
}

const TItem* TMyOrderedTree::Search(const TBinTree* node, const TItem& probe) {
  if (IsEmpty(node)) return nullptr;
  const TItem& stored = KeyOf(node);
  if (stored.Equal(probe)) return &stored;
  if (stored.Greater(probe)) return Search(GetLeft(node), probe);
  return Search(GetRight(node), probe);
}

TNode TMyOrderedTree::Delete(TNode node, const TItem& probe) {
  if (IsEmpty(node.get())) return nullptr;
  const TItem& stored = KeyOf(node.get());
  if (stored.Equal(probe)) {
    auto& root = static_cast<TMyOrderedTree&>(*node);
    return root.RemoveRoot(std::move(node));
  }
  if (stored.Greater(probe)) {
    SetLeft(node.get(), Delete(TakeLeft(node.get()), probe));
  } else {
    SetRight(node.get(), Delete(TakeRight(node.get()), probe));
  }
  return node;
}

std::unique_ptr<TLinList> TMyOrderedTree::SortedList(const TBinTree* node) {
  if (IsEmpty(node)) return nullptr;
  auto list = std::make_unique<TLinList>();
  AppendInOrder(node, *list);
  return list;
}

TNode TMyOrderedTree::RemoveMax(TNode self, TNode& max) {
  if (IsEmpty(GetRight(this))) {
    TNode rest = TakeLeft(this);
    max = std::move(self);
    return rest;
  }
  TNode right = TakeRight(this);
  auto& rightRoot = static_cast<TMyOrderedTree&>(*right);
  SetRight(this, rightRoot.RemoveMax(std::move(right), max));
  return self;
}

TNode TMyOrderedTree::RemoveRoot(TNode self) {
  TNode replacement;
  if (IsEmpty(GetRight(this))) {
    replacement = TakeLeft(this);
  } else if (IsEmpty(GetLeft(this))) {
    replacement = TakeRight(this);
  } else {
    TNode left = TakeLeft(this);
    auto& leftRoot = static_cast<TMyOrderedTree&>(*left);
    TNode max;
    TNode leftWithoutMax = leftRoot.RemoveMax(std::move(left), max);
    SetLeft(max.get(), std::move(leftWithoutMax));
    SetRight(max.get(), TakeRight(this));
    replacement = std::move(max);
  }
  // Both links are null by now, so this releases this node and its key and nothing else.
  self.reset();
  return replacement;
}

void TOrderedTree::Insert(std::unique_ptr<TItem> key) {
  FRoot = TMyOrderedTree::Insert(std::move(FRoot), std::move(key));
}

void TOrderedTree::Delete(const TItem& probe) {
  FRoot = TMyOrderedTree::Delete(std::move(FRoot), probe);
}

const TItem* TOrderedTree::Search(const TItem& probe) const {
  return TMyOrderedTree::Search(FRoot.get(), probe);
}

std::unique_ptr<TLinList> TOrderedTree::SortedList() const {
  return TMyOrderedTree::SortedList(FRoot.get());
}
