#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "U_Course.h"
#include "U_OrderedTree.h"
#include "U_Practice.h"
#include "core/TreeTestSupport.h"

// The practice tests' tree: 50 ( 30 ( 20 ( 10, - ), 40 ( 35, 45 ) ), 70 ( 60, 80 ) ), with 10 below
// 20 for a key with one child.
inline const std::vector<std::int32_t> kLesson = {50, 30, 70, 20, 40, 60, 80, 35, 45, 10};

inline std::unique_ptr<TOrderedTree> TreeOf(const std::vector<std::int32_t>& keys) {
  auto tree = std::make_unique<TOrderedTree>();
  InsertAll(*tree, keys);
  return tree;
}

// The key that takes the old place of the key that moved up: its child away from the deleted
// key, if any.
inline std::optional<std::string> OldPlaceTaker(const TQuestion& question) {
  const bool successor = question.Rule() == TDeleteRule::Successor;
  const std::string up = question.Course().replacement->Text();
  const auto find = [&up](const auto& self, const TBinTree* at) -> const TBinTree* {
    if (!at || CourseKeyOf(TBinTree::GetItem(at)).Text() == up) return at;
    const TBinTree* left = self(self, TBinTree::GetLeft(at));
    return left ? left : self(self, TBinTree::GetRight(at));
  };
  const TBinTree* node = find(find, question.Shown());
  const TBinTree* child = successor ? TBinTree::GetRight(node) : TBinTree::GetLeft(node);
  if (!child) return std::nullopt;
  return CourseKeyOf(TBinTree::GetItem(child)).Text();
}
