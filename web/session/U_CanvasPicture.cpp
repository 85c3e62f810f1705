#include "U_CanvasPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
template <typename T>
std::pair<std::size_t, std::size_t> Unchanged(const std::vector<T>& before,
                                              const std::vector<T>& after) {
  const std::size_t most = std::min(before.size(), after.size());
  std::size_t front = 0;
  while (front < most && before[front] == after[front])
    ++front;
  std::size_t back = 0;
  while (back < most - front && before[before.size() - 1 - back] == after[after.size() - 1 - back])
    ++back;
  return {front, back};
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

TCanvasDrawing CanvasDrawing(const TRecordingPaintBox& box, const TDrawnTree& drawn,
                             const TFocusWalk& walk) {
  TCanvasDrawing drawing;
  drawing.width = box.Width();
  drawing.height = box.Height();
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
    if (known) drawing.items.push_back(ItemAttributes(walk, index, drawn.Key(index).level + 1));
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

TCanvasChange CanvasChange(const TCanvasDrawing& before, const TCanvasDrawing& after) {
  TCanvasChange change;
  const auto [front, back] = Unchanged(before.items, after.items);
  change.itemsFrom = static_cast<int>(front);
  change.itemsRemoved = static_cast<int>(before.items.size() - front - back);
  for (std::size_t i = front; i + back < after.items.size(); ++i)
    change.items += "<div id=\"item-" + std::to_string(i) + "\"" + after.items[i] + "></div>";

  std::vector<TRect> clips;
  change.whole = before.width != after.width || before.height != after.height;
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
