#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "U_BinTree.h"
#include "U_list.h"

// The abstract key. The tree orders its keys through these comparisons alone, always asking the
// stored key about the key that is passed in: `stored.Greater(key)` reads "stored > key".
class TItem : public TObject {
 public:
  virtual bool Equal(const TItem& other) const = 0;
  virtual bool Less(const TItem& other) const = 0;
  virtual bool Greater(const TItem& other) const = 0;
};

// Where a descent goes from a node: the stored key equals the key passed in, or is greater (on
// to the left), or neither (on to the right).
enum class TDescentStep { Found, Left, Right };

// How a delete takes its key out, in the order the tree tests the cases.
enum class TDeleteCase {
  Leaf,            // no child: the place stays empty
  OnlyLeftChild,   // the left child moves up
  OnlyRightChild,  // the right child moves up
  TwoChildren,     // a key of a subtree moves up, as the rule says
};

// Which key takes the place of a deleted key with two children: the greatest key of its left
// subtree (the tree's own rule), or the smallest of its right subtree (many textbooks' rule).
enum class TDeleteRule { Predecessor, Successor };

// Where a delete took its key out: enough to put the key back into exactly the shape it left.
// The ancestors of the deleted key keep their places, so the key's link is found again by
// following its own descent `depth` links down.
struct TRemoval {
  TDeleteCase deleteCase = TDeleteCase::Leaf;
  std::int32_t depth = 0;  // links followed from the root to the deleted key's link
  // Two children: the links from the left child along right links to the greatest key, or
  // from the right child along left links to the smallest, as the rule says.
  std::int32_t spine = 0;
  TDeleteRule rule = TDeleteRule::Predecessor;
};

// Asks the stored key Equal about the key passed in and, only if that fails, Greater. Defined
// with the key kinds (U_Items.cpp): two keys of exactly the integer kind answer both questions
// in one comparison of their values; every other key is asked exactly so.
TDescentStep DescentStep(const TItem& stored, const TItem& key);

// A node of an ordered binary tree, and the recursive operations on the subtree below a node.
// Every node of such a tree is a TMyOrderedTree and every item a TItem. A recursive operation
// takes the subtree it works on and returns the subtree's new root, which the caller stores back
// into the link it took the subtree from.
class TMyOrderedTree : public TBinTree {
 public:
  using TBinTree::TBinTree;
  using TNode = std::unique_ptr<TBinTree>;

  // Stores the key in a new leaf unless an Equal key is present; then `key` keeps it, and the
  // caller's pointer releases it. The key is handed down by reference, so that only the new leaf
  // takes it over.
  static TNode Insert(TNode node, std::unique_ptr<TItem>&& key);
  // The stored key that is Equal to the probe, or null.
  static const TItem* Search(const TBinTree* node, const TItem& probe);
  // Removes the node whose key is Equal to the probe, if there is one.
  static TNode Delete(TNode node, const TItem& probe);
  // Delete, noting where the key was taken out; no removal where no key is Equal to the probe.
  // A key with two children gives way to the key the rule names.
  static TNode DeleteNoting(TNode node, const TItem& probe, std::optional<TRemoval>& removal,
                            TDeleteRule rule = TDeleteRule::Predecessor);
  // Puts a deleted key back where `removal` says it was taken out, in the tree as that delete
  // left it: afterwards the tree has exactly the shape it had before the delete.
  static TNode Undelete(TNode node, std::unique_ptr<TItem> key, const TRemoval& removal);
  // A new list of the subtree's keys in ascending order with its cursor on the last cell; null
  // for the empty subtree.
  static std::unique_ptr<TLinList> SortedList(const TBinTree* node);

 protected:
  // The link in the subtree under `root` that holds the node with the key Equal to `key`, or
  // the empty link where such a node would go; `root` itself where that is the one.
  static TNode& LinkFor(TNode& root, const TItem& key);

  // The two virtual operations take over the node they run on (`self` owns `this`), so that they
  // can hand it on or release it.

  // Detaches the node with the subtree's greatest key into `max` and returns the rest.
  virtual TNode RemoveMax(TNode self, TNode& max);
  // Releases this node and returns the subtree that takes its place; with two children that is
  // the in-order predecessor, moved up with its key.
  virtual TNode RemoveRoot(TNode self);
};

// The holder of one ordered tree. It owns the nodes and, through them, the keys.
class TOrderedTree {
 public:
  TOrderedTree() = default;
  TOrderedTree(const TOrderedTree&) = delete;
  TOrderedTree& operator=(const TOrderedTree&) = delete;
  virtual ~TOrderedTree() = default;

  virtual void Insert(std::unique_ptr<TItem> key);
  virtual void Delete(const TItem& probe);
  // Delete, and where it took the key out, for putting it back; none where nothing was deleted.
  std::optional<TRemoval> DeleteNoting(const TItem& probe,
                                       TDeleteRule rule = TDeleteRule::Predecessor);
  void Undelete(std::unique_ptr<TItem> key, const TRemoval& removal);
  // Stores the key unless an Equal key is present; then `key` keeps it. Whether it was stored.
  bool InsertNoting(std::unique_ptr<TItem>& key);
  const TItem* Search(const TItem& probe) const;
  std::unique_ptr<TLinList> SortedList() const;
  const TBinTree* GetRoot() const { return FRoot.get(); }

 private:
  std::unique_ptr<TBinTree> FRoot;
};
