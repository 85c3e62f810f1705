#include "U_Items.h"

bool TIntegerObjekt::Equal(const TItem& other) const {
  const auto* number = dynamic_cast<const TIntegerObjekt*>(&other);
  return number && FValue == number->FValue;
}

bool TIntegerObjekt::Greater(const TItem& other) const {
  // An integer key is greater than no key of another kind.
  const auto* number = dynamic_cast<const TIntegerObjekt*>(&other);
  return number && FValue > number->FValue;
}

bool TIntegerObjekt::Less(const TItem& other) const {
  return !Equal(other) && !Greater(other);
}

bool TStringObjekt::Equal(const TItem& other) const {
  const auto* text = dynamic_cast<const TStringObjekt*>(&other);
  return text && FText == text->FText;
}

bool TStringObjekt::Greater(const TItem& other) const {
  // A text key is greater than every key of another kind. std::string compares its bytes as
  // unsigned char and then by length, which is exactly the ordinal order.
  const auto* text = dynamic_cast<const TStringObjekt*>(&other);
  return !text || FText > text->FText;
}

bool TStringObjekt::Less(const TItem& other) const {
  return !Equal(other) && !Greater(other);
}

std::string KeyText(const TObject* item) {
  if (const auto* number = dynamic_cast<const TIntegerObjekt*>(item)) {
    return std::to_string(number->GetValue());
  }
  if (const auto* text = dynamic_cast<const TStringObjekt*>(item))
    return text->GetText();
  return {};
}
