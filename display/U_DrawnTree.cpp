#include "U_DrawnTree.h"

#include <algorithm>

#include "U_Items.h"
#include "U_Words.h"

namespace {

// "1 Ebene", "3 Ebenen".
std::string Counted(int number, const char* one, const char* many) {
  return std::to_string(number) + ' ' + (number == 1 ? one : many);
}

}  // namespace

TDrawnTree::TDrawnTree(const TBinTree* root, const TPaintBox& paintBox)
    : FKeys(LayoutTree(root, paintBox)) {
  FIsText.reserve(FKeys.size());
  for (const TDrawnKey& key : FKeys) {
    FIsText.push_back(dynamic_cast<const TStringObjekt*>(TBinTree::GetItem(key.node)) != nullptr);
    FLevels = std::max(FLevels, static_cast<int>(key.level) + 1);
  }
}

bool TDrawnTree::IsLeftChild(int index) const {
  const int parent = Key(index).parent;
  return parent >= 0 && Key(parent).leftChild == index;
}

int TDrawnTree::KeyAt(int x, int y) const {
  for (int i = Count(); i-- > 0;) {
    const TDrawnKey& key = Key(i);
    if (x >= key.x && x < key.x + key.width && y >= key.y && y < key.y + key.height) return i;
  }
  return -1;
}

int TDrawnTree::Find(const std::string& text, bool isText) const {
  for (int i = 0; i < Count(); ++i) {
    if (Key(i).text == text && IsText(i) == isText) return i;
  }
  return -1;
}

std::string TDrawnTree::Summary() const {
  if (FKeys.empty()) return "leer";
  // "Schlüssel" is the same in the singular.
  return std::to_string(Count()) + Win1252(" Schlüssel, ") + Counted(FLevels, "Ebene", "Ebenen");
}

std::string TDrawnTree::KeyDescription(int index) const {
  if (!Contains(index)) return {};
  const TDrawnKey& key = Key(index);
  std::string description =
      "Ebene " + std::to_string(key.level + 1) + " von " + std::to_string(FLevels) + ", ";
  if (key.parent < 0) {
    description += "Wurzel";
  } else {
    description +=
        (IsLeftChild(index) ? "linkes Kind von " : "rechtes Kind von ") + Key(key.parent).text;
  }
  if (key.leftChild >= 0 && key.rightChild >= 0) {
    description += ", Kinder: " + Key(key.leftChild).text + " und " + Key(key.rightChild).text;
  } else if (key.leftChild >= 0) {
    description += ", linkes Kind: " + Key(key.leftChild).text;
  } else if (key.rightChild >= 0) {
    description += ", rechtes Kind: " + Key(key.rightChild).text;
  } else {
    description += ", keine Kinder";
  }
  return description;
}

std::string TDrawnTree::Outline() const {
  std::string outline;
  for (int i = 0; i < Count(); ++i) {
    const TDrawnKey& key = Key(i);
    outline.append(2 * static_cast<std::size_t>(std::min(key.level, kMaxIndentedLevel)), ' ');
    if (key.level > kMaxIndentedLevel) outline += "(Ebene " + std::to_string(key.level + 1) + ") ";
    if (key.parent < 0) {
      outline += "Wurzel: ";
    } else {
      outline += IsLeftChild(i) ? "links: " : "rechts: ";
    }
    outline += key.text + '\n';
  }
  return outline;
}
