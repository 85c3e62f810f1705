#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "U_OrderedTree.h"
#include "core/TreeTestSupport.h"

// The practice tests' tree: 50 ( 30 ( 20 ( 10, - ), 40 ( 35, 45 ) ), 70 ( 60, 80 ) ), with 10 below
// 20 for a key with one child.
inline const std::vector<std::int32_t> kLesson = {50, 30, 70, 20, 40, 60, 80, 35, 45, 10};

inline std::unique_ptr<TOrderedTree> TreeOf(const std::vector<std::int32_t>& keys) {
  auto tree = std::make_unique<TOrderedTree>();
  InsertAll(*tree, keys);
  return tree;
}
