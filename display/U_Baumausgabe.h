#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "U_BinTree.h"
#include "U_Canvas.h"

// Draws a tree onto a paint box, one row per level: the box is cleared, every key is centred on
// its node's x with its top on its level's row, and a line runs from the foot of each key to the
// top of each child's key. A child stands left or right of its parent by a spread that halves
// from level to level: a quarter of the width below the root, an eighth below the next level.
// The empty tree leaves the box blank.
void DrawTree(const TBinTree* tree, TPaintBox& paintBox);

// The number of levels: 0 for the empty tree, 1 for a single node.
std::int32_t TreeHeight(const TBinTree* tree);

// How far left or right of a key on `level` (0 for the root) its children stand, on a box
// `width` wide: a quarter of the width below the root, half as far on each level below.
std::int32_t Spread(std::int32_t width, std::int32_t level);

// base to the power exponent; 1 for an exponent of 0 or less. The result must fit in 32 bits.
std::int32_t Power(std::int32_t base, std::int32_t exponent);

// One key as DrawTree places it: the box its text covers and its links to the other drawn keys.
struct TDrawnKey {
  const TBinTree* node = nullptr;
  std::string text;
  int x = 0;  // the text box's top-left corner
  int y = 0;
  int width = 0;
  int height = 0;
  std::int32_t level = 0;  // 0 for the root
  // Indexes into the layout; -1 where there is none.
  int parent = -1;
  int leftChild = -1;
  int rightChild = -1;
};

// Where DrawTree puts every key of the tree on this paint box, in the order it draws them
// (pre-order, so the root comes first). Empty for the empty tree.
std::vector<TDrawnKey> LayoutTree(const TBinTree* tree, const TPaintBox& paintBox);
