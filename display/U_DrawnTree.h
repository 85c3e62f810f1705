#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "U_Baumausgabe.h"
#include "U_Items.h"
#include "U_Traversal.h"

// A key as it is known across redraws, where its index changes: its text and its kind.
struct TKeyIdentity {
  std::string text;
  TKeyKind kind = TKeyKind::Integer;
};

// The empty place below a drawn key on one side, where a key could go.
struct TFreePlace {
  int key = -1;
  bool left = false;
  bool operator==(const TFreePlace&) const = default;
};

// The keys of one drawn picture and what can be said of them: where each key stands, its parent
// and children, and the words a screen reader and the clipboard give them. A key's own text is
// Windows-1252, as the tree holds it; the sentences about it are UTF-8.
class TDrawnTree {
 public:
  // Where DrawTree puts the keys of the tree under `root` on this paint box.
  TDrawnTree(const TBinTree* root, const TPaintBox& paintBox);

  // Keys are numbered in drawing order: the root first, then each left subtree before the right.
  int Count() const { return static_cast<int>(FKeys.size()); }
  bool Contains(int index) const { return index >= 0 && index < Count(); }
  const TDrawnKey& Key(int index) const { return FKeys[static_cast<std::size_t>(index)]; }

  bool IsLeftChild(int index) const;
  // The key's kind (both kinds may share a tree).
  TKeyKind Kind(int index) const { return FKinds[static_cast<std::size_t>(index)]; }
  // The key whose text box holds the point; where boxes overlap, the one drawn last, which lies
  // on top. -1 where there is none.
  int KeyAt(int x, int y) const;
  // The key with this text and kind, or -1.
  int Find(const std::string& text, TKeyKind kind) const;

  // Whether keys of both kinds are drawn (after a change of kind): then the words say which kind
  // each key is, since an integer 5 and a text "5" look the same.
  bool HasBothKinds() const { return FHasBothKinds; }
  // The key's text as a sentence names it (UTF-8), with its kind where both kinds are drawn:
  // "5 (Zahl)", "5 (Text)". The other texts below are UTF-8 sentences too, but for
  // TraversalText, a message in the keys' own Windows-1252.
  std::string KeyLabel(int index) const;

  // The empty places below the keys, key by key in drawing order, the left one first.
  std::vector<TFreePlace> FreePlaces() const;
  // "freier Platz links von 33".
  std::string FreePlaceName(const TFreePlace& place) const;

  // The keys in the order of a traversal, as indexes.
  std::vector<int> Traverse(TTraversal order) const;
  // "Preorder: 50 | 30 | 20 | 40 | 70 | ", in the form of the sorted output.
  std::string TraversalText(TTraversal order) const;
  // The keys from the root down to the key, as indexes.
  std::vector<int> PathTo(int index) const;
  // "Weg: 50, 30, 40".
  std::string PathText(int index) const;

  // "5 Schlüssel, 3 Ebenen", or "leer" for the empty tree.
  std::string Summary() const;
  // "Ebene 2 von 3, linkes Kind von 50, Kinder: 20 und 40".
  std::string KeyDescription(int index) const;
  // One key a line, indented two spaces a level and marked with its side:
  // "Wurzel: 50", "  links: 30", ... Below kMaxIndentedLevel the indentation stops growing and
  // the line names its level instead, so a long chain gives a text of linear size.
  std::string Outline(std::int32_t maxIndentedLevel = kMaxIndentedLevel) const;

  static constexpr std::int32_t kMaxIndentedLevel = 40;

 private:
  std::vector<TDrawnKey> FKeys;
  std::vector<TKeyKind> FKinds;
  int FLevels = 0;
  bool FHasBothKinds = false;
};

// The width at which DrawTree sets no two keys of a level closer than `gap` pixels, on a canvas
// measuring as `canvas` does; a narrower width lets neighbours overlap. Where `most` is not enough
// (deep levels of a big tree would ask for more than any screen), some width above `most`: the
// walk stops there. Levels whose children stand straight below their parent (from the 29th on)
// are left out: no width keeps them apart.
std::int32_t WidthKeepingKeysApart(const TBinTree* root, const TCanvas& canvas, std::int32_t gap,
                                   std::int32_t most);

// "Preorder", "Inorder", "Postorder", "Levelorder".
std::string_view TraversalName(TTraversal order);
