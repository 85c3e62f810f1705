#pragma once

#include <memory>
#include <utility>

#include "U_Pool.h"

// The root of everything a tree node can carry. A node never looks inside its item; code that
// needs to know what an item is asks its class at run time.
class TObject {
 public:
  BAUMDEMO_ARENA_ALLOCATED

  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// A plain binary tree node. A null node pointer is the empty tree, so every accessor is a static
// function that accepts null. Each node owns its item and both of its subtrees.
class TBinTree {
 public:
  BAUMDEMO_ARENA_ALLOCATED

  explicit TBinTree(std::unique_ptr<TObject> item);
  TBinTree(const TBinTree&) = delete;
  TBinTree& operator=(const TBinTree&) = delete;
  // Releases the subtrees without recursing per level, so a degenerate chain of any length
  // cannot exhaust the stack.
  virtual ~TBinTree();

  static bool IsEmpty(const TBinTree* node) { return node == nullptr; }
  static const TObject* GetItem(const TBinTree* node) { return node ? node->FItem.get() : nullptr; }
  // Reading gives read-only children: only the owner of a node can change its links.
  static const TBinTree* GetLeft(const TBinTree* node) {
    return node ? node->FLeft.get() : nullptr;
  }
  static const TBinTree* GetRight(const TBinTree* node) {
    return node ? node->FRight.get() : nullptr;
  }

  // Store a subtree in a link. On a null node there is no link to store it in, and the subtree
  // is released.
  static void SetLeft(TBinTree* node, std::unique_ptr<TBinTree> subtree) {
    if (node) node->FLeft = std::move(subtree);
  }
  static void SetRight(TBinTree* node, std::unique_ptr<TBinTree> subtree) {
    if (node) node->FRight = std::move(subtree);
  }

  // Detach a subtree, leaving the link null: the counterpart of Set for code that rebuilds links.
  static std::unique_ptr<TBinTree> TakeLeft(TBinTree* node) {
    return node ? std::move(node->FLeft) : nullptr;
  }
  static std::unique_ptr<TBinTree> TakeRight(TBinTree* node) {
    return node ? std::move(node->FRight) : nullptr;
  }

 protected:
  // The links themselves, for descents that change only the link where they end.
  static std::unique_ptr<TBinTree>& LeftLink(TBinTree& node) { return node.FLeft; }
  static std::unique_ptr<TBinTree>& RightLink(TBinTree& node) { return node.FRight; }

 private:
  std::unique_ptr<TBinTree> FLeft;
  std::unique_ptr<TBinTree> FRight;
  std::unique_ptr<TObject> FItem;
};
