#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "U_OrderedTree.h"

// Keys of the two kinds are immutable. Each kind compares with its own kind as described by its
// class; across kinds one fixed order holds, so a tree that holds both stays a search tree:
// every integer key comes before every text key, and no integer key equals a text key.

// The two kinds of key: whole numbers and texts. The values are those the window's kind field
// holds.
enum class TKeyKind : std::int32_t { Integer = 0, String = 1 };

// A whole-number key, ordered as a signed 32-bit integer.
class TIntegerObjekt : public TItem {
 public:
  explicit TIntegerObjekt(std::int32_t value) : FValue(value) {}

  std::int32_t GetValue() const { return FValue; }

  bool Equal(const TItem& other) const override;
  bool Less(const TItem& other) const override;
  bool Greater(const TItem& other) const override;

 private:
  const std::int32_t FValue;
};

// A text key: Windows-1252 bytes, any byte allowed (NUL included), ordered byte by byte as
// unsigned codes, a shorter text before every longer one it begins.
class TStringObjekt : public TItem {
 public:
  explicit TStringObjekt(std::string text) : FText(std::move(text)) {}

  std::string GetText() const { return FText; }

  bool Equal(const TItem& other) const override;
  bool Less(const TItem& other) const override;
  bool Greater(const TItem& other) const override;

 private:
  // The descent compares two plain text keys once, reading their texts in place.
  friend TDescentStep DescentStep(const TItem& stored, const TItem& key);

  const std::string FText;
};

// The text by which an item is shown: an integer key in decimal, a text key as it stands, and the
// empty text for anything else (also for no item at all).
std::string KeyText(const TObject* item);
// The value of an integer key (of the class TIntegerObjekt or one derived from it); none for
// anything else.
std::optional<std::int32_t> IntegerValue(const TObject* item);
// A new key of the same kind with the same value or text, for keeping a key apart from the tree
// that holds it.
std::unique_ptr<TItem> CopyKey(const TItem& key);
// Whether the item is a text key (of the class TStringObjekt or one derived from it).
bool IsTextKey(const TObject* item);
// The kind of a key: String for a text key, Integer for every other.
inline TKeyKind KindOf(const TObject* item) {
  return IsTextKey(item) ? TKeyKind::String : TKeyKind::Integer;
}
