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
  // it describes it ("Ebene 2 von 3, …"; nothing for a free place). Windows-1252.
  std::string ItemName(int item) const;
  std::string ItemDescription(int item) const;

  // The key the focus is on or below, or -1.
  int FocusKeyIndex();
  // The key with the focus, or -1 (also while a free place has it).
  int FocusedKey();
  // The item with the focus, or -1.
  int FocusedItem();
  void Focus(int item);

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

// Why a move goes nowhere, in a few words a screen reader can say (Windows-1252).
std::string RefusalText(TFocusWalk::TRefusal refusal);
