#include "U_Baumausgabe.h"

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

// Draws the subtree under `node` with its key centred at x on row `level` (the root is on level
// 0), in pre-order. The pen must stand at the foot of the parent's key.
void DrawSubtree(const TBinTree* node, TCanvas& canvas, std::int32_t width, std::int32_t x,
                 std::int32_t level, std::int32_t levelHeight) {
  if (TBinTree::IsEmpty(node)) return;
  const std::int32_t y = level * levelHeight;
  if (level > 0) canvas.LineTo(x, y);

  const std::string text = KeyText(TBinTree::GetItem(node));
  canvas.TextOut(x - canvas.TextWidth(text) / 2, y, text);

  // The pen goes back to the foot of this key before each child, since the left subtree moves it.
  canvas.MoveTo(x, y + canvas.TextHeight(text));
  DrawSubtree(TBinTree::GetLeft(node), canvas, width, x - Spread(width, level), level + 1,
              levelHeight);
  canvas.MoveTo(x, y + canvas.TextHeight(text));
  DrawSubtree(TBinTree::GetRight(node), canvas, width, x + Spread(width, level), level + 1,
              levelHeight);
}

}  // namespace

void DrawTree(const TBinTree* tree, TPaintBox& paintBox) {
  paintBox.Refresh();
  const std::int32_t levels = TreeHeight(tree);
  if (levels <= 0) return;
  const std::int32_t width = paintBox.Width();
  const std::int32_t levelHeight = paintBox.Height() / levels;
  paintBox.Draw(
      [&](TCanvas& canvas) { DrawSubtree(tree, canvas, width, width / 2, 0, levelHeight); });
}

std::int32_t TreeHeight(const TBinTree* tree) {
  if (TBinTree::IsEmpty(tree)) return 0;
  const std::int32_t left = TreeHeight(TBinTree::GetLeft(tree));
  const std::int32_t right = TreeHeight(TBinTree::GetRight(tree));
  return (right >= left ? right : left) + 1;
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
