#include "U_CanvasPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "U_CodePage.h"

namespace {

// How far past its box a key's drawing may reach (its text's antialiasing), and a line past its
// ends; what is drawn anew reaches this far around what changed.
constexpr int kKeyMargin = 2;
constexpr int kLineMargin = 1;
// More changed parts than this are drawn anew as one.
constexpr std::size_t kMostClips = 32;

struct TRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom outside

  bool Meets(const TRect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  TRect JoinedWith(const TRect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  std::int64_t Area() const { return std::int64_t{right - left} * (bottom - top); }
};

TRect Bounds(const TCanvasLine& line) {
  // A one-pixel line through the pixels' middles covers its ends' pixels.
  return {std::min(line.x1, line.x2) - kLineMargin, std::min(line.y1, line.y2) - kLineMargin,
          std::max(line.x1, line.x2) + 1 + kLineMargin,
          std::max(line.y1, line.y2) + 1 + kLineMargin};
}

TRect Bounds(const TCanvasKey& key) {
  return {key.x - kKeyMargin, key.y - kKeyMargin, key.x + key.width + kKeyMargin,
          key.y + key.height + kKeyMargin};
}

// How many of two sequences' elements are the same at the front, and then at the back.
std::pair<std::size_t, std::size_t> Unchanged(
    std::size_t before, std::size_t after,
    const std::function<bool(std::size_t, std::size_t)>& same) {
  const std::size_t most = std::min(before, after);
  std::size_t front = 0;
  while (front < most && same(front, front))
    ++front;
  std::size_t back = 0;
  while (back < most - front && same(before - 1 - back, after - 1 - back))
    ++back;
  return {front, back};
}

template <typename T>
std::pair<std::size_t, std::size_t> Unchanged(const std::vector<T>& before,
                                              const std::vector<T>& after) {
  return Unchanged(before.size(), after.size(),
                   [&](std::size_t b, std::size_t a) { return before[b] == after[a]; });
}

// Whether two keys (by index, -1 for none) of two drawings are the same for what an item says.
bool SameKey(const TCanvasDrawing& before, int b, const TCanvasDrawing& after, int a) {
  if (b < 0 || a < 0) return b < 0 && a < 0;
  const auto beforeKey = static_cast<std::size_t>(b), afterKey = static_cast<std::size_t>(a);
  return before.keys[beforeKey].text == after.keys[afterKey].text &&
         before.items[beforeKey].kind == after.items[afterKey].kind;
}

// Whether item `b` of `before` says what item `a` of `after` says.
bool SameItem(const TCanvasDrawing& before, std::size_t b, const TCanvasDrawing& after,
              std::size_t a) {
  const TCanvasItem& was = before.items[b];
  const TCanvasItem& is = after.items[a];
  return was.level == is.level && was.leftChild == is.leftChild &&
         SameKey(before, static_cast<int>(b), after, static_cast<int>(a)) &&
         SameKey(before, was.parent, after, is.parent) &&
         SameKey(before, was.left, after, is.left) && SameKey(before, was.right, after, is.right);
}

// The bounds of what changed from `before` to `after`: the elements between the unchanged front
// and back, in both.
template <typename T>
void AddChanged(const std::vector<T>& before, const std::vector<T>& after,
                std::vector<TRect>& changed) {
  const auto [front, back] = Unchanged(before, after);
  for (std::size_t i = front; i + back < before.size(); ++i)
    changed.push_back(Bounds(before[i]));
  for (std::size_t i = front; i + back < after.size(); ++i)
    changed.push_back(Bounds(after[i]));
}

}  // namespace

TCanvasDrawing CanvasDrawing(const TRecordingPaintBox& box, const TDrawnTree& drawn) {
  TCanvasDrawing drawing;
  drawing.width = box.Width();
  drawing.height = box.Height();
  drawing.bothKinds = drawn.HasBothKinds();
  drawing.language = Language();
  drawing.lines.reserve(box.Lines().size());
  for (const auto& line : box.Lines())
    drawing.lines.push_back({line.x1, line.y1, line.x2, line.y2});
  const int ascent = static_cast<int>(std::lround(box.Metrics().ascent * box.Scale()));
  drawing.keys.reserve(box.Texts().size());
  drawing.items.reserve(box.Texts().size());
  for (std::size_t i = 0; i < box.Texts().size(); ++i) {
    const auto& text = box.Texts()[i];
    const int index = static_cast<int>(i);
    const bool known = drawn.Contains(index);
    drawing.keys.push_back({text.x, text.y, known ? drawn.Key(index).width : 0,
                            known ? drawn.Key(index).height : 0, text.y + ascent,
                            Utf8FromWin1252(text.text)});
    if (!known) continue;
    const TDrawnKey& key = drawn.Key(index);
    drawing.items.push_back({key.level, drawn.Kind(index), drawn.IsLeftChild(index), key.parent,
                             key.leftChild, key.rightChild});
    drawing.levels = std::max(drawing.levels, key.level + 1);
  }
  return drawing;
}

std::vector<bool> SeenKeys(const std::vector<TCanvasKey>& keys) {
  std::vector<bool> seen(keys.size(), true);
  // Per row (a box's top and height), the run of the row that the keys after this one cover;
  // a row's keys come from left to right, so one run is all it takes.
  struct TCovered {
    int from = 0, to = 0;
  };
  std::unordered_map<std::int64_t, TCovered> rows;
  for (std::size_t i = keys.size(); i-- > 0;) {
    const TCanvasKey& key = keys[i];
    if (key.width <= 0 || key.height <= 0) continue;
    const std::int64_t row = (std::int64_t{key.y} << 32) | static_cast<std::uint32_t>(key.height);
    const int from = key.x;
    const int to = key.x + key.width;
    const auto [place, first] = rows.try_emplace(row, TCovered{from, to});
    if (first) continue;
    TCovered& covered = place->second;
    if (covered.from <= from && to <= covered.to) {
      seen[i] = false;
    } else if (to >= covered.from && from <= covered.to) {
      covered = {std::min(from, covered.from), std::max(to, covered.to)};
    } else {
      covered = {from, to};
    }
  }
  return seen;
}

TCanvasChange CanvasChange(const TCanvasDrawing& before, const TCanvasDrawing& after,
                           const std::function<std::string(int item)>& itemAttributes,
                           TCanvasHeld held) {
  TCanvasChange change;
  const std::size_t itemsHeld = held.items ? before.items.size() : 0;
  // Every item names the tree's levels, and all are in one language.
  const bool sameTree = before.levels == after.levels && before.bothKinds == after.bothKinds &&
                        before.language == after.language;
  const auto [front, back] =
      sameTree
          ? Unchanged(itemsHeld, after.items.size(),
                      [&](std::size_t b, std::size_t a) { return SameItem(before, b, after, a); })
          : std::pair<std::size_t, std::size_t>{0, 0};
  change.itemsFrom = static_cast<int>(front);
  change.itemsRemoved = static_cast<int>(itemsHeld - front - back);
  for (std::size_t i = front; i + back < after.items.size(); ++i)
    change.items += "<div id=\"item-" + std::to_string(i) + "\"" +
                    itemAttributes(static_cast<int>(i)) + "></div>";

  std::vector<TRect> clips;
  change.whole = !held.drawing || before.width != after.width || before.height != after.height;
  if (!change.whole) {
    AddChanged(before.lines, after.lines, clips);
    AddChanged(before.keys, after.keys, clips);
    if (clips.size() > kMostClips) {
      TRect all = clips.front();
      for (const TRect& clip : clips)
        all = all.JoinedWith(clip);
      clips = {all};
    }
    std::int64_t area = 0;
    for (const TRect& clip : clips)
      area += clip.Area();
    // Drawn anew where most of it would be anyway.
    change.whole = 4 * area > std::int64_t{after.width} * after.height;
  }
  if (change.whole) clips.clear();
  for (const TRect& clip : clips)
    change.clips.insert(change.clips.end(),
                        {clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top});
  if (!change.whole && clips.empty()) return change;

  TRect reach = clips.empty() ? TRect{} : clips.front();
  for (const TRect& clip : clips)
    reach = reach.JoinedWith(clip);
  const auto drawnAnew = [&](const TRect& bounds) {
    return change.whole ||
           (bounds.Meets(reach) && std::any_of(clips.begin(), clips.end(), [&](const TRect& clip) {
              return bounds.Meets(clip);
            }));
  };
  for (const TCanvasLine& line : after.lines)
    if (drawnAnew(Bounds(line)))
      change.lines.insert(change.lines.end(), {line.x1, line.y1, line.x2, line.y2});
  const std::vector<bool> seen = SeenKeys(after.keys);
  for (std::size_t i = 0; i < after.keys.size(); ++i) {
    const TCanvasKey& key = after.keys[i];
    if (!seen[i] || !drawnAnew(Bounds(key))) continue;
    change.boxes.insert(change.boxes.end(), {key.x, key.y, key.width, key.height, key.baseline});
    change.texts.push_back(key.text);
  }
  return change;
}
