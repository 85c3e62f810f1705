#include "U_OrderedTree.h"

#include <cstdint>
#include <typeinfo>
#include <utility>

#include "U_Items.h"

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

// A key of exactly the integer kind, not of a class derived from it; null otherwise. Comparing
// the addresses of the type identities may miss an equal pair, which then only takes the slower
// path, never a wrong one.
const TIntegerObjekt* AsPlainInteger(const TItem& key) {
  return &typeid(key) == &typeid(TIntegerObjekt) ? static_cast<const TIntegerObjekt*>(&key)
                                                 : nullptr;
}

enum class TStep { Found, Left, Right };

// The decision at each node of a descent for one key: the stored key is asked Equal, and only
// if that fails Greater, about the key passed in. Where both are plain integer keys, one
// comparison of their values gives what those two calls would answer; every other key, of
// another kind or of a derived class, is asked exactly as always.
class TDescent {
 public:
  explicit TDescent(const TItem& key) : FKey(key), FInteger(AsPlainInteger(key)) {}

  TStep At(const TBinTree* node) const {
    const TItem& stored = KeyOf(node);
    if (FInteger) {
      if (const TIntegerObjekt* number = AsPlainInteger(stored)) {
        const std::int32_t value = number->GetValue();
        const std::int32_t wanted = FInteger->GetValue();
        if (value == wanted) return TStep::Found;
        return value > wanted ? TStep::Left : TStep::Right;
      }
    }
    if (stored.Equal(FKey)) return TStep::Found;
    return stored.Greater(FKey) ? TStep::Left : TStep::Right;
  }

 private:
  const TItem& FKey;
  const TIntegerObjekt* FInteger;
};

}  // namespace

// The descents below follow one path down and change only the link where they end: every link
// above it would be given back the very subtree it already holds. They loop instead of
// recursing, so a chain of any length is walked in constant stack.

TNode TMyOrderedTree::Insert(TNode node, std::unique_ptr<TItem>&& key) {
  const TDescent descent(*key);
  TNode* link = &node;
  while (!IsEmpty(link->get())) {
    switch (descent.At(link->get())) {
      case TStep::Found:
        return node;
      case TStep::Left:
        link = &LeftLink(**link);
        break;
      case TStep::Right:
        link = &RightLink(**link);
        break;
    }
  }
  *link = std::make_unique<TMyOrderedTree>(std::move(key));
  return node;
}

const TItem* TMyOrderedTree::Search(const TBinTree* node, const TItem& probe) {
  const TDescent descent(probe);
  while (!IsEmpty(node)) {
    switch (descent.At(node)) {
      case TStep::Found:
        return &KeyOf(node);
      case TStep::Left:
        node = GetLeft(node);
        break;
      case TStep::Right:
        node = GetRight(node);
        break;
    }
  }
  return nullptr;
}

TNode TMyOrderedTree::Delete(TNode node, const TItem& probe) {
  const TDescent descent(probe);
  TNode* link = &node;
  while (!IsEmpty(link->get())) {
    switch (descent.At(link->get())) {
      case TStep::Found: {
        auto& root = static_cast<TMyOrderedTree&>(**link);
        *link = root.RemoveRoot(std::move(*link));
        return node;
      }
      case TStep::Left:
        link = &LeftLink(**link);
        break;
      case TStep::Right:
        link = &RightLink(**link);
        break;
    }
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
