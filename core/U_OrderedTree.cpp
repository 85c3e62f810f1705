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

TDescentStep StepAt(const TBinTree* node, const TItem& key) {
  return DescentStep(KeyOf(node), key);
}

}  // namespace

// The descents below follow one path down and change only the link where they end: every link
// above it would be given back the very subtree it already holds. They loop instead of
// recursing, so a chain of any length is walked in constant stack.

TNode& TMyOrderedTree::LinkFor(TNode& root, const TItem& key) {
  TNode* link = &root;
  while (!IsEmpty(link->get())) {
    switch (StepAt(link->get(), key)) {
      case TDescentStep::Found:
        return *link;
      case TDescentStep::Left:
        link = &LeftLink(**link);
        break;
      case TDescentStep::Right:
        link = &RightLink(**link);
        break;
    }
  }
  return *link;
}

TNode TMyOrderedTree::Insert(TNode node, std::unique_ptr<TItem>&& key) {
  TNode& link = LinkFor(node, *key);
  if (IsEmpty(link.get())) link = std::make_unique<TMyOrderedTree>(std::move(key));
  return node;
}

const TItem* TMyOrderedTree::Search(const TBinTree* node, const TItem& probe) {
  while (!IsEmpty(node)) {
    switch (StepAt(node, probe)) {
      case TDescentStep::Found:
        return &KeyOf(node);
      case TDescentStep::Left:
        node = GetLeft(node);
        break;
      case TDescentStep::Right:
        node = GetRight(node);
        break;
    }
  }
  return nullptr;
}

TNode TMyOrderedTree::Delete(TNode node, const TItem& probe) {
  TNode& link = LinkFor(node, probe);
  if (!IsEmpty(link.get())) {
    auto& found = static_cast<TMyOrderedTree&>(*link);
    link = found.RemoveRoot(std::move(link));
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
