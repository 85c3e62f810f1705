#include "U_Baumausgabe.h"

#include <string>

#include "U_Items.h"

namespace {

// From level 29 on the divisor 2^(level + 2) leaves 32-bit arithmetic, and it is larger than any
// width: the spread is 0 there, children stand straight below their parent.
constexpr std::int32_t kLastLevelWithSpread = 28;

std::int32_t Spread(std::int32_t width, std::int32_t level) {
  if (level > kLastLevelWithSpread) return 0;
  return width / Power(2, level + 2);
}

}  // namespace

void DrawTree(const TBinTree* tree, TPaintBox& paintBox) {
  paintBox.Refresh();
  const std::int32_t levels = TreeHeight(tree);
  if (levels <= 0) return;
  const std::int32_t levelHeight = paintBox.Height() / levels;
  DrawSubtree(tree, paintBox, paintBox.Width() / 2, 0, levelHeight);
}

std::int32_t TreeHeight(const TBinTree* tree) {
  if (TBinTree::IsEmpty(tree)) return 0;
  const std::int32_t left = TreeHeight(TBinTree::GetLeft(tree));
  const std::int32_t right = TreeHeight(TBinTree::GetRight(tree));
  return (right >= left ? right : left) + 1;
}

void DrawSubtree(const TBinTree* node, TPaintBox& paintBox, std::int32_t x, std::int32_t level,
                 std::int32_t levelHeight) {
  if (TBinTree::IsEmpty(node)) return;
  TCanvas& canvas = paintBox.Canvas();
  const std::int32_t y = level * levelHeight;
  if (level > 0) canvas.LineTo(x, y);

  const std::string text = KeyText(TBinTree::GetItem(node));
  canvas.TextOut(x - canvas.TextWidth(text) / 2, y, text);

  // The pen goes back to the foot of this key before each child, since the left subtree moves it.
  canvas.MoveTo(x, y + canvas.TextHeight(text));
  DrawSubtree(TBinTree::GetLeft(node), paintBox, x - Spread(paintBox.Width(), level), level + 1,
              levelHeight);
  canvas.MoveTo(x, y + canvas.TextHeight(text));
  DrawSubtree(TBinTree::GetRight(node), paintBox, x + Spread(paintBox.Width(), level), level + 1,
              levelHeight);
}

std::int32_t Power(std::int32_t base, std::int32_t exponent) {
  std::int32_t result = 1;
  for (; exponent > 0; --exponent)
    result *= base;
  return result;
}
