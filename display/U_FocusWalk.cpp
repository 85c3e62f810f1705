/*
 * Keeps a keyboard focus on a drawn tree and moves it between keys and the free places below them.
 * Both are numbered as items: the drawn keys first, under their own indexes, then the free places.
 * The focus is remembered as a key's text and kind plus an optional side, which outlast a redraw,
 * while its index and the list of free places are worked out on demand and dropped whenever the
 * drawing changes. Moves and clicks both end in item numbers.
 */
#include "U_FocusWalk.h"

#include <algorithm>
#include <cmath>

#include "U_KeyWords.h"
#include "U_Words.h"

// The drawing is borrowed and must live until another is set. The remembered key and side stay,
// and only what depended on the old indexes is dropped.
void TFocusWalk::SetDrawn(const TDrawnTree* drawn) {
  FDrawn = drawn;
  FFocusIndex.reset();
  FFreePlaces.reset();
}

void TFocusWalk::SetFreePlacesShown(bool shown) {
  FFreePlacesShown = shown;
  FFreePlaces.reset();
  if (!shown) FSide.reset();
}

// The key need not be drawn yet. Set the new drawing before asking for the focus, though: asked
// while the old one without the key is still set, the focus falls back to the root and the key is
// forgotten.
void TFocusWalk::Keep(const TKeyIdentity& key) {
  FFocus = key;
  FFocusIndex.reset();
  FSide.reset();
}

void TFocusWalk::Forget() {
  FFocus.reset();
  FFocusIndex.reset();
  FSide.reset();
}

const std::vector<TFreePlace>& TFocusWalk::FreePlaces() const {
  if (!FFreePlaces) {
    FFreePlaces.emplace();
    if (FFreePlacesShown && FDrawn) *FFreePlaces = FDrawn->FreePlaces();
  }
  return *FFreePlaces;
}

int TFocusWalk::ItemCount() const {
  return (FDrawn ? FDrawn->Count() : 0) + static_cast<int>(FreePlaces().size());
}

std::optional<TFreePlace> TFocusWalk::FreePlaceOf(int item) const {
  // With 5 keys drawn, item 6 is the free place with index 1, and items 0 to 4 come out negative,
  // being keys.
  const int place = item - (FDrawn ? FDrawn->Count() : 0);
  if (item < 0 || place < 0 || place >= static_cast<int>(FreePlaces().size())) return std::nullopt;
  return FreePlaces()[static_cast<std::size_t>(place)];
}

int TFocusWalk::ItemOf(const TFreePlace& place) const {
  const auto found = std::find(FreePlaces().begin(), FreePlaces().end(), place);
  if (found == FreePlaces().end()) return -1;
  // A place can be found only when a tree is drawn, since the list is empty otherwise; so FDrawn
  // is set here.
  return FDrawn->Count() + static_cast<int>(found - FreePlaces().begin());
}

std::string TFocusWalk::ItemName(int item) const {
  if (const std::optional<TFreePlace> place = FreePlaceOf(item))
    return FDrawn->FreePlaceName(*place);
  return FDrawn && FDrawn->Contains(item) ? KeyWords(FDrawn->Key(item).text) : std::string();
}

std::string TFocusWalk::ItemDescription(int item) const {
  if (FreePlaceOf(item) || !FDrawn || !FDrawn->Contains(item)) return {};
  return FDrawn->KeyDescription(item);
}

int TFocusWalk::FocusKeyIndex() {
  if (!FFocusIndex) {
    // The focus stays on its key if that is still drawn, else it goes to the root. Nothing drawn
    // keeps the key in mind for the next drawing.
    FFocusIndex = FFocus && FDrawn ? FDrawn->Find(FFocus->text, FFocus->kind) : -1;
    // FocusKey overwrites both the remembered key and the index, so from here on the root is the
    // focus.
    if (FFocus && *FFocusIndex < 0 && FDrawn && FDrawn->Count() > 0) FocusKey(0);
  }
  return *FFocusIndex;
}

std::optional<std::string> TFocusWalk::PathText() {
  const int key = FocusKeyIndex();
  if (key < 0) return std::nullopt;
  return FDrawn->PathText(key);
}

int TFocusWalk::FocusedKey() {
  // On a free place no key counts as focused, whereas PathText still gives the way to the key
  // above it.
  return FSide ? -1 : FocusKeyIndex();
}

int TFocusWalk::FocusedItem() {
  const int key = FocusKeyIndex();
  if (key < 0 || !FSide) return key;
  const int place = ItemOf(TFreePlace{key, *FSide});
  // The remembered place may have been filled or hidden since; the focus then shows on the key it
  // belonged to.
  return place >= 0 ? place : key;
}

void TFocusWalk::FocusKey(int index) {
  FFocusIndex = index;
  FSide.reset();
  if (index < 0) {
    FFocus.reset();
  } else {
    FFocus = TKeyIdentity{FDrawn->Key(index).text, FDrawn->Kind(index)};
  }
}

void TFocusWalk::Focus(int item) {
  if (const std::optional<TFreePlace> place = FreePlaceOf(item)) {
    FocusKey(place->key);
    // Set after FocusKey, which clears the side.
    FSide = place->left;
  } else if (FDrawn && FDrawn->Contains(item)) {
    FocusKey(item);
  }
}

TFocusWalk::TRefusal TFocusWalk::Move(TMove move) {
  const bool anyKey = FDrawn && FDrawn->Count() > 0;
  // Asking for the focused item also settles a lost focus on the root, so the move starts from an
  // item that is drawn.
  const std::optional<TFreePlace> place = FreePlaceOf(FocusedItem());
  int target = -1;
  // Without a focus, any move goes to the root first, whichever direction was asked for.
  if (move == TMove::Root || FocusKeyIndex() < 0) {
    target = anyKey ? 0 : -1;
  } else if (place) {
    // Nothing lies below a free place; up is its key.
    if (move != TMove::Parent) return TRefusal::BelowFreePlace;
    target = place->key;
  } else {
    // On the key itself (or on a free place below it that has been filled since).
    const int at = FocusKeyIndex();
    const TDrawnKey& key = FDrawn->Key(at);
    target = move == TMove::Parent      ? key.parent
             : move == TMove::LeftChild ? key.leftChild
                                        : key.rightChild;
    // A missing child leads to its free place. If places are hidden, ItemOf gives -1 and the move
    // is refused below.
    if (target < 0 && move != TMove::Parent)
      target = ItemOf(TFreePlace{at, move == TMove::LeftChild});
  }
  if (target < 0) {
    if (!anyKey) return TRefusal::NoTree;
    switch (move) {
      case TMove::Parent:
        return TRefusal::NoParent;
      case TMove::LeftChild:
        return TRefusal::NoLeftChild;
      case TMove::RightChild:
        return TRefusal::NoRightChild;
      // Not reached with a key drawn, since the target is then the root; the case completes the
      // switch.
      case TMove::Root:
        break;
    }
    return TRefusal::NoTree;
  }
  Focus(target);
  return TRefusal::None;
}

std::string RefusalText(TFocusWalk::TRefusal refusal) {
  switch (refusal) {
    case TFocusWalk::TRefusal::NoParent:
      return std::string(Say(words::kNoParent));
    case TFocusWalk::TRefusal::NoLeftChild:
      return std::string(Say(words::kNoLeftChild));
    case TFocusWalk::TRefusal::NoRightChild:
      return std::string(Say(words::kNoRightChild));
    case TFocusWalk::TRefusal::BelowFreePlace:
      return std::string(Say(words::kBelowFreePlace));
    case TFocusWalk::TRefusal::None:
    case TFocusWalk::TRefusal::NoTree:
      break;
  }
  return std::string(Say(words::kNoTreeDrawn));
}

namespace {

// At 100 %: the stub from the key's foot, the ring, and the margin around it that a click still
// hits.
constexpr int kPlaceStub = 24;
constexpr int kPlaceRadius = 4;
constexpr int kPlaceHitMargin = 6;

// Grows with the scale but never shrinks below the size at 100 %: 24 pixels become 36 at 1.5 and
// stay 24 at 0.5.
int Scaled(int pixels, double scale) {
  return std::max(pixels, static_cast<int>(std::lround(pixels * scale)));
}

}  // namespace

TPlaceGeometry FreePlaceGeometry(const TDrawnKey& key, bool left, double scale, int width) {
  TPlaceGeometry place;
  place.radius = Scaled(kPlaceRadius, scale);
  place.half = Scaled(kPlaceRadius + kPlaceHitMargin, scale);
  const int stub = Scaled(kPlaceStub, scale);
  // The sideways room shrinks with the level's spread. At 100 % the half box is 10 and the stub
  // 24: a spread of 40 leaves 69, cut to 24; a spread of 12 leaves 13; a spread of 5 leaves -1,
  // raised to 0, so both places stand straight below the key.
  const int room = 2 * static_cast<int>(Spread(width, key.level)) - place.half - 1;
  const int aside = std::clamp(room, 0, stub);
  place.footX = key.x + (key.width - 1) / 2;
  // The first row below the key's box, which KeyAt no longer counts as the key.
  place.footY = key.y + key.height;
  place.centreX = place.footX + (left ? -aside : aside);
  place.centreY = place.footY + stub;
  return place;
}

// `walk` must be set to the same drawing as `drawn`, because the places it returns are looked up
// there by index. Keys win over free places, and where two places overlap the lower item number
// wins.
int ItemAt(const TFocusWalk& walk, const TDrawnTree& drawn, int x, int y, double scale, int width,
           int reach) {
  const int key = drawn.KeyAt(x, y);
  if (key >= 0) return key;
  for (int item = drawn.Count(); item < walk.ItemCount(); ++item) {
    const TFreePlace place = *walk.FreePlaceOf(item);
    const TPlaceGeometry ring = FreePlaceGeometry(drawn.Key(place.key), place.left, scale, width);
    // `reach` can widen the target for a coarse pointer but never makes it smaller than the ring
    // with its margin.
    const int half = std::max(ring.half, reach);
    if (std::abs(x - ring.centreX) <= half && std::abs(y - ring.centreY) <= half) return item;
  }
  return -1;
}
