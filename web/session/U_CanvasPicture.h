#pragma once

#include <functional>
#include <string>
#include <vector>

#include "U_DrawnTree.h"
#include "U_Language.h"
#include "U_SvgPicture.h"

// A big tree's picture as the page's canvas draws it, where its SVG would take the page too long:
// the lines under the keys, each key's box (in the page's paper colour) and text, and the keys as
// plain items of the ARIA tree, which a canvas cannot hold.
struct TCanvasLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const TCanvasLine&) const = default;
};

struct TCanvasKey {
  int x = 0, y = 0, width = 0, height = 0;
  int baseline = 0;
  std::string text;  // UTF-8
  bool operator==(const TCanvasKey&) const = default;
};

// What a key's item of the ARIA tree says depends on: its level, kind and place, and its parent
// and children (by index, -1 for none); the tree's levels, whether both kinds are drawn, and the
// language.
struct TCanvasItem {
  int level = 0;
  TKeyKind kind = TKeyKind::Integer;
  bool leftChild = false;
  int parent = -1, left = -1, right = -1;
};

struct TCanvasDrawing {
  int width = 0, height = 0;
  std::vector<TCanvasLine> lines;
  std::vector<TCanvasKey> keys;    // in drawing order: the n-th is the picture's item n
  std::vector<TCanvasItem> items;  // the first keys' (all but the texts of no key)
  int levels = 0;
  bool bothKinds = false;
  TLanguage language = TLanguage::German;
};

TCanvasDrawing CanvasDrawing(const TRecordingPaintBox& box, const TDrawnTree& drawn);

// What the canvas draws anew from one drawing to the next, and which of its items change: a
// command changes a few keys of a big tree, and drawing all of them again would take the page
// longer than a frame.
struct TCanvasChange {
  bool whole = true;       // the whole canvas drawn anew
  std::vector<int> clips;  // otherwise the parts drawn anew: x, y, width and height each
  // What is drawn there, in drawing order: lines x1, y1, x2, y2; keys x, y, width, height and
  // baseline, and their texts. A key that later keys of its row cover is left out.
  std::vector<int> lines;
  std::vector<int> boxes;
  std::vector<std::string> texts;
  // The items from `itemsFrom` on: `itemsRemoved` of those the page holds give way to `items`
  // (markup, with ids "item-N" from `itemsFrom`).
  int itemsFrom = 0;
  int itemsRemoved = 0;
  std::string items;
};

// What the page holds of the drawing it was given last: its items, and its canvas as drawn (a
// canvas made anew, of another size or to be drawn in other colours holds nothing).
struct TCanvasHeld {
  bool items = true;
  bool drawing = true;
};

// From `before` to `after`, whose item n has the attributes `itemAttributes(n)`: only the items
// that changed are made.
TCanvasChange CanvasChange(const TCanvasDrawing& before, const TCanvasDrawing& after,
                           const std::function<std::string(int item)>& itemAttributes,
                           TCanvasHeld held = {});

// Which keys are seen at all: false for a key whose box the boxes of later keys on its row
// cover, as a dense row's keys cover each other.
std::vector<bool> SeenKeys(const std::vector<TCanvasKey>& keys);
