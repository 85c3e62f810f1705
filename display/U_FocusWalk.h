#pragma once

#include <optional>
#include <string>
#include <vector>

#include "U_DrawnTree.h"

// Where the keyboard focus stands in a drawn picture and how the arrow keys walk it: from a key to
// its parent and children and Home to the root, and, where free places are shown, onto the empty
// place below a key. The items of a picture are its keys in drawing order, then its free places.
//
// The focus is kept by key, not by index, so that it stays on its key across redraws; a key that
// is no longer drawn gives the focus to the root.
class TFocusWalk {
 public:
  enum class TMove { Parent, LeftChild, RightChild, Root };
  // Why a move goes nowhere.
  enum class TRefusal { None, NoTree, NoParent, NoLeftChild, NoRightChild, BelowFreePlace };

  // The picture has been drawn anew (null for none): indexes from before are void.
  void SetDrawn(const TDrawnTree* drawn);
  const TDrawnTree* Drawn() const { return FDrawn; }
  // Free places as items of their own, after the keys. Off by default.
  void SetFreePlacesShown(bool shown);
  bool IsFreePlacesShown() const { return FFreePlacesShown; }

  // The key the focus goes to at the next drawing, by its text and kind.
  void Keep(const TKeyIdentity& key);
  void Forget();
  bool HasFocus() const { return FFocus.has_value(); }

  int ItemCount() const;
  // The free place an item stands for; none for a key.
  std::optional<TFreePlace> FreePlaceOf(int item) const;
  // The item of a free place, or -1 where free places are not shown.
  int ItemOf(const TFreePlace& place) const;
  const std::vector<TFreePlace>& FreePlaces() const;
  // What assistive technology calls an item: a key's text, "freier Platz links von 33"; and how
  // it describes it ("Ebene 2 von 3, …"; nothing for a free place). UTF-8.
  std::string ItemName(int item) const;
  std::string ItemDescription(int item) const;

  // The key the focus is on or below, or -1.
  int FocusKeyIndex();
  // The key with the focus, or -1 (also while a free place has it).
  int FocusedKey();
  // The item with the focus, or -1.
  int FocusedItem();
  void Focus(int item);

  // "Weg: 50, 30, 40": the way from the root to the focused key (on a free place, to the key
  // above it); none without a focused key.
  std::optional<std::string> PathText();
  // Moves the focus; the item it went to, or why there is none.
  TRefusal Move(TMove move);

 private:
  void FocusKey(int index);

  const TDrawnTree* FDrawn = nullptr;
  std::optional<TKeyIdentity> FFocus;
  // Worked out when first asked for after a drawing.
  std::optional<int> FFocusIndex;
  // The focus is on the free place on this side (true for left) of its key.
  std::optional<bool> FSide;
  bool FFreePlacesShown = false;
  mutable std::optional<std::vector<TFreePlace>> FFreePlaces;
};

// Where a free place is drawn below its key, at `scale` (1 for 100 %) in a picture `width` wide:
// a ring at the end of a dashed stub from the key's foot, and around it the square that a click
// hits and the focus frame surrounds. Deep in a narrow picture the stub leans less far aside, so
// that the places below neighbouring keys (which stand four spreads apart) keep apart.
struct TPlaceGeometry {
  int footX = 0, footY = 0;      // where the stub leaves the key
  int centreX = 0, centreY = 0;  // the ring's centre
  int radius = 0;                // the ring's
  int half = 0;                  // half the side of the square, without its centre pixel
};
TPlaceGeometry FreePlaceGeometry(const TDrawnKey& key, bool left, double scale, int width);

// The item at a point of a picture `width` wide drawn at `scale`: a key, or the free place whose
// square holds the point (where free places are shown), or -1. A face for fingers may make each
// place's square larger: at least `reach` pixels from its centre each way.
int ItemAt(const TFocusWalk& walk, const TDrawnTree& drawn, int x, int y, double scale, int width,
           int reach = 0);

// Why a move goes nowhere, in a few words a screen reader can say (UTF-8).
std::string RefusalText(TFocusWalk::TRefusal refusal);
