#pragma once

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

enum class TTraversal { Preorder, Inorder, Postorder, Levelorder };
// Every traversal, in the enum's order (a set draws its traversal questions' order from it).
inline constexpr std::array kAllOrders = {TTraversal::Preorder, TTraversal::Inorder,
                                          TTraversal::Postorder, TTraversal::Levelorder};

// The nodes of a binary tree in the order of a traversal, for any kind of node: `children(node)`
// gives a node's left and right child, `none` stands for a missing one. Without recursion, so
// that a chain as deep as the tree may grow is walked in the same little stack space.
template <typename TNode, typename TChildren>
std::vector<TNode> Traverse(TNode root, TNode none, TTraversal order, TChildren children) {
  std::vector<TNode> visited;
  if (root == none) return visited;
  std::vector<TNode> pending;
  // Each node before its children, the left one first or the right one first.
  const auto depthFirst = [&](bool leftFirst) {
    pending.push_back(root);
    while (!pending.empty()) {
      const TNode node = pending.back();
      pending.pop_back();
      visited.push_back(node);
      const auto [left, right] = children(node);
      const TNode first = leftFirst ? left : right;
      const TNode second = leftFirst ? right : left;
      if (second != none) pending.push_back(second);
      if (first != none) pending.push_back(first);
    }
  };
  switch (order) {
    case TTraversal::Preorder:
      depthFirst(true);
      break;
    case TTraversal::Inorder:
      for (TNode node = root; node != none || !pending.empty();) {
        for (; node != none; node = children(node).first)
          pending.push_back(node);
        node = pending.back();
        pending.pop_back();
        visited.push_back(node);
        node = children(node).second;
      }
      break;
    case TTraversal::Postorder:
      // Root, right, left, read backwards.
      depthFirst(false);
      std::reverse(visited.begin(), visited.end());
      break;
    case TTraversal::Levelorder:
      visited.push_back(root);
      for (std::size_t next = 0; next < visited.size(); ++next) {
        const auto [left, right] = children(visited[next]);
        if (left != none) visited.push_back(left);
        if (right != none) visited.push_back(right);
      }
      break;
  }
  return visited;
}
