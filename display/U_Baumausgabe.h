#pragma once

#include <cstdint>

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

// Draws the subtree under `node` with its key centred at x on row `level` (the root is on level
// 0), in pre-order. The pen must stand at the foot of the parent's key.
void DrawSubtree(const TBinTree* node, TPaintBox& paintBox, std::int32_t x, std::int32_t level,
                 std::int32_t levelHeight);

// base to the power exponent; 1 for an exponent of 0 or less. The result must fit in 32 bits.
std::int32_t Power(std::int32_t base, std::int32_t exponent);
