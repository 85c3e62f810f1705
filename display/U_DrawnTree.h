#pragma once

#include <string>
#include <vector>

#include "U_Baumausgabe.h"

// The keys of one drawn picture and what can be said of them: where each key stands, its parent
// and children, and the German words a screen reader and the clipboard give them. Like the keys,
// every text here is Windows-1252.
class TDrawnTree {
 public:
  // Where DrawTree puts the keys of the tree under `root` on this paint box.
  TDrawnTree(const TBinTree* root, const TPaintBox& paintBox);

  // In drawing order: the root first, then each left subtree before the right one.
  const std::vector<TDrawnKey>& Keys() const { return FKeys; }
  int Count() const { return static_cast<int>(FKeys.size()); }
  bool Contains(int index) const { return index >= 0 && index < Count(); }
  const TDrawnKey& Key(int index) const { return FKeys[static_cast<std::size_t>(index)]; }
  int Levels() const { return FLevels; }

  bool IsLeftChild(int index) const;
  // Whether the key is a text key (both kinds may share a tree).
  bool IsText(int index) const { return FIsText[static_cast<std::size_t>(index)]; }
  // The key whose text box holds the point; where boxes overlap, the one drawn last, which lies
  // on top. -1 where there is none.
  int KeyAt(int x, int y) const;
  // The key with this text and kind, or -1.
  int Find(const std::string& text, bool isText) const;

  // "5 Schlüssel, 3 Ebenen", or "leer" for the empty tree.
  std::string Summary() const;
  // "Ebene 2 von 3, linkes Kind von 50, Kinder: 20 und 40".
  std::string KeyDescription(int index) const;
  // One key a line, indented two spaces a level and marked with its side:
  // "Wurzel: 50", "  links: 30", ... Below kMaxIndentedLevel the indentation stops growing and
  // the line names its level instead, so a long chain gives a text of linear size.
  std::string Outline() const;

  static constexpr std::int32_t kMaxIndentedLevel = 40;

 private:
  std::vector<TDrawnKey> FKeys;
  std::vector<bool> FIsText;
  int FLevels = 0;
};

// What a picture says of itself while nothing is drawn on it.
inline constexpr const char* kNotDrawnSummary = "nicht gezeichnet";
