#include "U_Baumausgabe.h"

#include <algorithm>
#include <utility>

#include "U_Items.h"

namespace {

// From level 29 on the divisor 2^(level + 2) leaves 32-bit arithmetic, and it is larger than any
// width: the spread is 0 there, children stand straight below their parent.
constexpr std::int32_t kLastLevelWithSpread = 28;

}  // namespace

std::int32_t Spread(std::int32_t width, std::int32_t level) {
  if (level > kLastLevelWithSpread) return 0;
  return width / Power(2, level + 2);
}

namespace {

// Draws the tree under `root` with its key centred at x on row 0, in pre-order: each key's line
// from the foot of its parent's, its text, then its left subtree and its right one, the pen put
// back to the foot of the key before each child (the left subtree moves it). The walk keeps its
// own stack of what is still to do, so that a chain of any length draws in constant machine
// stack: a browser gives WebAssembly too little for one call a level.
void DrawSubtrees(const TBinTree* root, TCanvas& canvas, std::int32_t width, std::int32_t x,
                  std::int32_t levelHeight) {
  struct TToDo {
    // Draw the subtree under `node` (nothing where it is empty) with its key at (x, y), or put
    // the pen back to the foot of `node`'s key at (x, y).
    bool penToFoot;
    const TBinTree* node;
    std::int32_t x;
    std::int32_t y;
    std::int32_t level;
  };
  std::vector<TToDo> toDo{{false, root, x, 0, 0}};
  while (!toDo.empty()) {
    const TToDo next = toDo.back();
    toDo.pop_back();
    if (next.penToFoot) {
      const std::string text = KeyText(TBinTree::GetItem(next.node));
      canvas.MoveTo(next.x, next.y + canvas.TextHeight(text));
      continue;
    }
    if (TBinTree::IsEmpty(next.node)) continue;
    if (next.level > 0) canvas.LineTo(next.x, next.y);
    const std::string text = KeyText(TBinTree::GetItem(next.node));
    canvas.TextOut(next.x - canvas.TextWidth(text) / 2, next.y, text);

    const std::int32_t spread = Spread(width, next.level);
    const std::int32_t below = (next.level + 1) * levelHeight;
    // Done in the reverse order of pushing: the pen to the foot, the left subtree, the pen to the
    // foot again, the right subtree.
    toDo.push_back({false, TBinTree::GetRight(next.node), next.x + spread, below, next.level + 1});
    toDo.push_back({true, next.node, next.x, next.y, next.level});
    toDo.push_back({false, TBinTree::GetLeft(next.node), next.x - spread, below, next.level + 1});
    toDo.push_back({true, next.node, next.x, next.y, next.level});
  }
}

}  // namespace

void DrawTree(const TBinTree* tree, TPaintBox& paintBox) {
  paintBox.Refresh();
  const std::int32_t levels = TreeHeight(tree);
  if (levels <= 0) return;
  const std::int32_t width = paintBox.Width();
  const std::int32_t levelHeight = paintBox.Height() / levels;
  paintBox.Draw(
      [&](TCanvas& canvas) { DrawSubtrees(tree, canvas, width, width / 2, levelHeight); });
}

std::int32_t TreeHeight(const TBinTree* tree) {
  // Every node with its level, on a stack of its own rather than one call a level.
  std::int32_t height = 0;
  std::vector<std::pair<const TBinTree*, std::int32_t>> pending{{tree, 1}};
  while (!pending.empty()) {
    const auto [node, level] = pending.back();
    pending.pop_back();
    if (TBinTree::IsEmpty(node)) continue;
    height = std::max(height, level);
    pending.emplace_back(TBinTree::GetLeft(node), level + 1);
    pending.emplace_back(TBinTree::GetRight(node), level + 1);
  }
  return height;
}

std::int32_t Power(std::int32_t base, std::int32_t exponent) {
  std::int32_t result = 1;
  for (; exponent > 0; --exponent)
    result *= base;
  return result;
}

std::vector<TDrawnKey> LayoutTree(const TBinTree* tree, const TPaintBox& paintBox) {
  std::vector<TDrawnKey> layout;
  const std::int32_t levels = TreeHeight(tree);
  if (levels <= 0) return layout;
  const std::int32_t width = paintBox.Width();
  const std::int32_t levelHeight = paintBox.Height() / levels;
  const TCanvas& metrics = paintBox.Canvas();

  // The same walk as the drawing's, kept on a stack of its own so that no chain is too deep.
  struct TPending {
    const TBinTree* node;
    std::int32_t x;
    std::int32_t level;
    int parent;
    bool isLeft;
  };
  std::vector<TPending> pending{{tree, width / 2, 0, -1, false}};
  while (!pending.empty()) {
    const TPending next = pending.back();
    pending.pop_back();
    if (TBinTree::IsEmpty(next.node)) continue;

    TDrawnKey key;
    key.node = next.node;
    key.text = KeyText(TBinTree::GetItem(next.node));
    key.width = metrics.TextWidth(key.text);
    key.height = metrics.TextHeight(key.text);
    key.x = next.x - key.width / 2;
    key.y = next.level * levelHeight;
    key.level = next.level;
    key.parent = next.parent;
    const int index = static_cast<int>(layout.size());
    if (next.parent >= 0) {
      TDrawnKey& parent = layout[static_cast<std::size_t>(next.parent)];
      (next.isLeft ? parent.leftChild : parent.rightChild) = index;
    }
    layout.push_back(std::move(key));

    const std::int32_t spread = Spread(width, next.level);
    pending.push_back(
        {TBinTree::GetRight(next.node), next.x + spread, next.level + 1, index, false});
    pending.push_back({TBinTree::GetLeft(next.node), next.x - spread, next.level + 1, index, true});
  }
  return layout;
}
