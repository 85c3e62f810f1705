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

TNode TMyOrderedTree::DeleteNoting(TNode node, const TItem& probe, std::optional<TRemoval>& removal,
                                   TDeleteRule rule) {
  removal.reset();
  TNode* link = &node;
  std::int32_t depth = 0;
  while (!IsEmpty(link->get())) {
    const TDescentStep step = StepAt(link->get(), probe);
    if (step == TDescentStep::Found) break;
    link = step == TDescentStep::Left ? &LeftLink(**link) : &RightLink(**link);
    ++depth;
  }
  if (IsEmpty(link->get())) return node;
  const TBinTree* found = link->get();
  TRemoval noted{TDeleteCase::Leaf, depth, 0, rule};
  // The cases in the order RemoveRoot tests them.
  if (IsEmpty(GetRight(found))) {
    noted.deleteCase = IsEmpty(GetLeft(found)) ? TDeleteCase::Leaf : TDeleteCase::OnlyLeftChild;
  } else if (IsEmpty(GetLeft(found))) {
    noted.deleteCase = TDeleteCase::OnlyRightChild;
  } else {
    noted.deleteCase = TDeleteCase::TwoChildren;
    if (rule == TDeleteRule::Predecessor) {
      for (const TBinTree* greatest = GetLeft(found); !IsEmpty(GetRight(greatest));
           greatest = GetRight(greatest))
        ++noted.spine;
    } else {
      for (const TBinTree* smallest = GetRight(found); !IsEmpty(GetLeft(smallest));
           smallest = GetLeft(smallest))
        ++noted.spine;
    }
  }
  removal = noted;
  if (noted.deleteCase == TDeleteCase::TwoChildren && rule == TDeleteRule::Successor) {
    // The smallest key on the right leaves its place to its right subtree and takes the
    // deleted key's children.
    TNode* place = &RightLink(**link);
    while (!IsEmpty(GetLeft(place->get())))
      place = &LeftLink(**place);
    TNode smallest = std::move(*place);
    *place = TakeRight(smallest.get());
    LeftLink(*smallest) = TakeLeft(link->get());
    RightLink(*smallest) = TakeRight(link->get());
    link->swap(smallest);  // `smallest` now holds the deleted node alone
    return node;
  }
  auto& foundNode = static_cast<TMyOrderedTree&>(**link);
  *link = foundNode.RemoveRoot(std::move(*link));
  return node;
}

TNode TMyOrderedTree::Undelete(TNode node, std::unique_ptr<TItem> key, const TRemoval& removal) {
  // The deleted key's ancestors are where they were and send it the same way as before.
  TNode* link = &node;
  for (std::int32_t level = 0; level < removal.depth && !IsEmpty(link->get()); ++level)
    link = StepAt(link->get(), *key) == TDescentStep::Left ? &LeftLink(**link) : &RightLink(**link);

  auto restored = std::make_unique<TMyOrderedTree>(std::move(key));
  switch (removal.deleteCase) {
    case TDeleteCase::Leaf:
      break;
    case TDeleteCase::OnlyLeftChild:
      LeftLink(*restored) = std::move(*link);
      break;
    case TDeleteCase::OnlyRightChild:
      RightLink(*restored) = std::move(*link);
      break;
    case TDeleteCase::TwoChildren: {
      // The key that moved up stands in the link with the deleted key's children; it goes back
      // to the end of the spine it came from, above the subtree that took its place: the greatest
      // key to the right spine of the left subtree, the smallest to the left spine of the right.
      TNode moved = std::move(*link);
      if (IsEmpty(moved.get())) break;  // not the tree the delete left
      LeftLink(*restored) = TakeLeft(moved.get());
      RightLink(*restored) = TakeRight(moved.get());
      const bool greatest = removal.rule == TDeleteRule::Predecessor;
      TNode* place = greatest ? &LeftLink(*restored) : &RightLink(*restored);
      for (std::int32_t step = 0; step < removal.spine && !IsEmpty(place->get()); ++step)
        place = greatest ? &RightLink(**place) : &LeftLink(**place);
      (greatest ? LeftLink(*moved) : RightLink(*moved)) = std::move(*place);
      *place = std::move(moved);
      break;
    }
  }
  *link = std::move(restored);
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

std::optional<TRemoval> TOrderedTree::DeleteNoting(const TItem& probe, TDeleteRule rule) {
  std::optional<TRemoval> removal;
  FRoot = TMyOrderedTree::DeleteNoting(std::move(FRoot), probe, removal, rule);
  return removal;
}

void TOrderedTree::Undelete(std::unique_ptr<TItem> key, const TRemoval& removal) {
  FRoot = TMyOrderedTree::Undelete(std::move(FRoot), std::move(key), removal);
}

bool TOrderedTree::InsertNoting(std::unique_ptr<TItem>& key) {
  FRoot = TMyOrderedTree::Insert(std::move(FRoot), std::move(key));
  return !key;
}

const TItem* TOrderedTree::Search(const TItem& probe) const {
  return TMyOrderedTree::Search(FRoot.get(), probe);
}

std::unique_ptr<TLinList> TOrderedTree::SortedList() const {
  return TMyOrderedTree::SortedList(FRoot.get());
}
