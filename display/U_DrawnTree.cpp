/*
 * Lays out a tree once and answers questions about the picture from that layout. The constructor
 * fills two parallel lists, the drawn keys and their kinds, and the other methods only read them,
 * so an object describes the tree as it stood then. Indexes link the keys, with a negative index
 * for a missing parent or child, and the sentences are composed from one another: a description or
 * a path names its keys through KeyLabel. The width search at the end works on the tree itself and
 * needs no layout.
 */
#include "U_DrawnTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "U_CodePage.h"
#include "U_Items.h"
#include "U_KeyWords.h"
#include "U_Words.h"

TDrawnTree::TDrawnTree(const TBinTree* root, const TPaintBox& paintBox)
    : FKeys(LayoutTree(root, paintBox)) {
  FKinds.reserve(FKeys.size());
  for (const TDrawnKey& key : FKeys) {
    // Pushed in the order of FKeys, so one index serves both lists.
    FKinds.push_back(KindOf(TBinTree::GetItem(key.node)));
    // Levels in the layout count from 0, so the deepest key's level plus 1 is the number of
    // levels; an empty tree leaves it 0.
    FLevels = std::max(FLevels, static_cast<int>(key.level) + 1);
  }
  FHasBothKinds = std::find(FKinds.begin(), FKinds.end(), TKeyKind::String) != FKinds.end() &&
                  std::find(FKinds.begin(), FKinds.end(), TKeyKind::Integer) != FKinds.end();
}

std::string TDrawnTree::KeyLabel(int index) const {
  if (!Contains(index)) return {};
  const std::string text = KeyWords(Key(index).text);
  if (!FHasBothKinds) return text;
  return Fill(Kind(index) == TKeyKind::String ? words::kTextKey : words::kNumberKey, {text});
}

std::vector<int> TDrawnTree::Traverse(TTraversal order) const {
  // Hands the general traversal a start index and a way to get both children; -1 stands for no
  // node, so an empty picture starts at -1 and yields nothing.
  return ::Traverse(Count() > 0 ? 0 : -1, -1, order, [this](int index) {
    return std::pair(Key(index).leftChild, Key(index).rightChild);
  });
}

std::string TDrawnTree::TraversalText(TTraversal order) const {
  // The name is UTF-8 and is converted before the keys are appended, because the keys are already
  // Windows-1252 and one string must not mix the two.
  std::string text = Win1252(TraversalName(order)) + ": ";
  for (int index : Traverse(order))
    text += Key(index).text + " | ";
  return text;
}

std::vector<TFreePlace> TDrawnTree::FreePlaces() const {
  std::vector<TFreePlace> places;
  for (int i = 0; i < Count(); ++i) {
    if (Key(i).leftChild < 0) places.push_back({i, true});
    if (Key(i).rightChild < 0) places.push_back({i, false});
  }
  return places;
}

std::string TDrawnTree::FreePlaceName(const TFreePlace& place) const {
  if (!Contains(place.key)) return {};
  return Fill(place.left ? words::kFreePlaceLeft : words::kFreePlaceRight, {KeyLabel(place.key)});
}

std::vector<int> TDrawnTree::PathTo(int index) const {
  std::vector<int> path;
  // An index outside the picture starts at -1 and gives an empty path. Otherwise the parent links
  // are climbed until the root's negative parent, which collects the keys bottom up; hence the
  // reversal.
  for (int node = Contains(index) ? index : -1; node >= 0; node = Key(node).parent)
    path.push_back(node);
  std::reverse(path.begin(), path.end());
  return path;
}

std::string TDrawnTree::PathText(int index) const {
  std::string keys;
  const std::vector<int> path = PathTo(index);
  for (std::size_t i = 0; i < path.size(); ++i)
    keys += (i > 0 ? ", " : "") + KeyLabel(path[i]);
  return Fill(words::kWay, {keys});
}

std::string_view TraversalName(TTraversal order) {
  switch (order) {
    case TTraversal::Preorder:
      return Say(words::kPreorder);
    case TTraversal::Inorder:
      return Say(words::kInorder);
    case TTraversal::Postorder:
      return Say(words::kPostorder);
    case TTraversal::Levelorder:
      // Levelorder leaves the switch for the return below, so that every path returns a name.
      break;
  }
  return Say(words::kLevelorder);
}

// The index must be a drawn key. The root gives false as well, so false means a right child only
// once a parent is known to exist; the callers here test for the root first.
bool TDrawnTree::IsLeftChild(int index) const {
  const int parent = Key(index).parent;
  return parent >= 0 && Key(parent).leftChild == index;
}

int TDrawnTree::KeyAt(int x, int y) const {
  // Counts down from the key drawn last, so the topmost box wins. The right and bottom edges are
  // exclusive: a box at x 100 with width 20 holds 100 to 119.
  for (int i = Count(); i-- > 0;) {
    const TDrawnKey& key = Key(i);
    if (x >= key.x && x < key.x + key.width && y >= key.y && y < key.y + key.height) return i;
  }
  return -1;
}

int TDrawnTree::Find(const std::string& text, TKeyKind kind) const {
  for (int i = 0; i < Count(); ++i) {
    // Text alone is not enough: an integer 5 and a text "5" can both be drawn.
    if (Key(i).text == text && Kind(i) == kind) return i;
  }
  return -1;
}

std::string TDrawnTree::Summary() const {
  if (FKeys.empty()) return std::string(Say(words::kEmpty));
  return Counted(Count(), words::kOneKey, words::kKeys) + ", " +
         Counted(FLevels, words::kOneLevel, words::kLevels);
}

std::string TDrawnTree::KeyDescription(int index) const {
  if (!Contains(index)) return {};
  const TDrawnKey& key = Key(index);
  std::string description;
  if (FHasBothKinds)
    description.append(Say(Kind(index) == TKeyKind::String ? words::kTextKind : words::kNumberKind))
        .append(", ");
  // Three parts, each a phrase of its own: the level, the place, the children.
  description += Fill(words::kLevelOf, {std::to_string(key.level + 1), std::to_string(FLevels)});
  description += ", ";
  if (key.parent < 0) {
    description += Say(words::kRoot);
  } else {
    description += Fill(IsLeftChild(index) ? words::kLeftChildOf : words::kRightChildOf,
                        {KeyLabel(key.parent)});
  }
  description += ", ";
  if (key.leftChild >= 0 && key.rightChild >= 0) {
    description += Fill(words::kTwoChildren, {KeyLabel(key.leftChild), KeyLabel(key.rightChild)});
  } else if (key.leftChild >= 0) {
    description += Fill(words::kOnlyLeftChild, {KeyLabel(key.leftChild)});
  } else if (key.rightChild >= 0) {
    description += Fill(words::kOnlyRightChild, {KeyLabel(key.rightChild)});
  } else {
    description += Say(words::kNoChildren);
  }
  return description;
}

std::string TDrawnTree::Outline(std::int32_t maxIndentedLevel) const {
  std::string outline;
  for (int i = 0; i < Count(); ++i) {
    const TDrawnKey& key = Key(i);
    // The root has level 0 and no indentation, and each level adds two spaces up to the limit.
    // With a limit of 40, the key at level 41 still gets 80 spaces, and its line names level 42,
    // counted from 1.
    outline.append(2 * static_cast<std::size_t>(std::min(key.level, maxIndentedLevel)), ' ');
    if (key.level > maxIndentedLevel)
      outline += Fill(words::kOutlineLevel, {std::to_string(key.level + 1)});
    const TPhrase& place = key.parent < 0   ? words::kOutlineRoot
                           : IsLeftChild(i) ? words::kOutlineLeft
                                            : words::kOutlineRight;
    outline += Fill(place, {KeyLabel(i)}) + '\n';
  }
  return outline;
}

// Walks the tree in order with a stack of its own, so a long chain cannot exhaust the call stack.
// For each level it remembers the key last met and raises the needed width wherever the next key
// on that level would come too close. An empty tree gives 0.
std::int32_t WidthKeepingKeysApart(const TBinTree* root, const TCanvas& canvas, std::int32_t gap,
                                   std::int32_t most) {
  // Keys of level d stand at width * (2 * slot + 1) / 2^(d + 1), so neighbours `apart` slots
  // apart stand width * apart / 2^d apart. In order, the keys of each level come left to right.
  constexpr std::int32_t kDeepestSpread = 28;
  struct TLast {
    std::uint64_t slot;
    std::int32_t width;
  };
  std::vector<std::optional<TLast>> last;
  double needed = 0;
  struct TAt {
    const TBinTree* node;
    std::int32_t level;
    std::uint64_t slot;
  };
  // Nodes whose left subtree is still being walked, each with its own level and slot, so going
  // back up restores both.
  std::vector<TAt> pending;
  TAt at{root, 0, 0};
  while ((at.node || !pending.empty()) && needed <= most) {
    for (; at.node; at = {TBinTree::GetLeft(at.node), at.level + 1, at.slot * 2})
      pending.push_back(at);
    at = pending.back();
    pending.pop_back();
    // Deeper nodes are walked but not measured. Their slot numbers may wrap around in 64 bits,
    // which does no harm because they are not used.
    if (at.level <= kDeepestSpread) {
      // The walk meets the deepest left key first, so the list may have to grow by several levels
      // at once.
      if (last.size() <= static_cast<std::size_t>(at.level)) last.resize(at.level + 1);
      const std::int32_t width = canvas.TextWidth(KeyText(TBinTree::GetItem(at.node)));
      std::optional<TLast>& before = last[static_cast<std::size_t>(at.level)];
      if (before) {
        const double apart = static_cast<double>(at.slot - before->slot);
        const double between = (before->width + width) / 2.0 + gap;
        // Solves the spacing formula for the width. Two neighbours on level 1 with widths 20 and
        // 30 and a gap of 10 need 25 + 10 = 35 pixels between centres; times 2, over 1 slot, that
        // asks for a width of 70.
        needed = std::max(needed, std::ldexp(between, at.level) / apart);
      }
      before = TLast{at.slot, width};
    }
    at = {TBinTree::GetRight(at.node), at.level + 1, at.slot * 2 + 1};
  }
  // Rounded up, since a fraction less would break the gap. The cap just above `most` keeps a huge
  // result from deep levels out of the integer conversion, yet still tells the caller that `most`
  // was not enough.
  return static_cast<std::int32_t>(std::min<double>(std::ceil(needed), most + 1.0));
}
