#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "U_Items.h"
#include "U_OrderedTree.h"

// An integer key that tells a shared counter when it is released, so a test can see exactly
// which keys the tree let go of.
class TCountedInteger : public TIntegerObjekt {
 public:
  TCountedInteger(std::int32_t value, int& released) : TIntegerObjekt(value), FReleased(released) {}
  ~TCountedInteger() override { ++FReleased; }

 private:
  int& FReleased;
};

inline std::unique_ptr<TItem> Int(std::int32_t value) {
  return std::make_unique<TIntegerObjekt>(value);
}

inline std::unique_ptr<TItem> Str(std::string text) {
  return std::make_unique<TStringObjekt>(std::move(text));
}

// The shape of a tree in one line: "key(left,right)", a leaf as its bare key, an empty child
// as "-". For example 50(30(20,-),70).
inline std::string Shape(const TBinTree* node) {
  if (TBinTree::IsEmpty(node)) return "-";
  std::string text = KeyText(TBinTree::GetItem(node));
  const TBinTree* left = TBinTree::GetLeft(node);
  const TBinTree* right = TBinTree::GetRight(node);
  if (left || right) text += "(" + Shape(left) + "," + Shape(right) + ")";
  return text;
}

// Reads a listing from its first cell to the end, the way the window does.
inline std::vector<const TItem*> ReadAll(TLinList& list) {
  std::vector<const TItem*> items;
  list.First();
  while (!list.IsAtEnd()) {
    items.push_back(list.GetItem());
    list.Next();
  }
  return items;
}

inline void InsertAll(TOrderedTree& tree, const std::vector<std::int32_t>& values) {
  for (std::int32_t value : values)
    tree.Insert(Int(value));
}

// A chain of the integer keys 1 to length, each the right child of the one before, built link by
// link: inserting a long chain key by key takes quadratic time.
inline std::unique_ptr<TBinTree> Chain(std::int32_t length) {
  auto root = std::make_unique<TMyOrderedTree>(std::make_unique<TIntegerObjekt>(1));
  TBinTree* tip = root.get();
  for (std::int32_t key = 2; key <= length; ++key) {
    auto node = std::make_unique<TMyOrderedTree>(std::make_unique<TIntegerObjekt>(key));
    TBinTree* next = node.get();
    TBinTree::SetRight(tip, std::move(node));
    tip = next;
  }
  return root;
}

// A key as the tables write it: a text after an apostrophe ("'Z"), else a whole number ("-7").
inline std::unique_ptr<TItem> KeyFrom(const std::string& written) {
  if (!written.empty() && written[0] == '\'') return Str(written.substr(1));
  return Int(std::stoi(written));
}
