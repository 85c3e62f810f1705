#include "U_Items.h"

#include <typeinfo>

namespace {

template <typename TKind>
[[gnu::noinline]] const TKind* AsDerivedKind(const TObject& object) {
  return dynamic_cast<const TKind*>(&object);
}

// The object as a key of the kind TKind (the class itself or one derived from it), or null.
// Comparisons run at every level of every descent and the key texts on every redraw, so the
// common cases, an object of exactly that class or of exactly the other kind (neither kind
// derives from the other), cost a comparison of type identities; only a class of its own pays
// for the full dynamic_cast. Comparing the identities' addresses may miss an equal pair, which
// then only takes the slower way.
template <typename TKind>
[[gnu::always_inline]] inline const TKind* AsKind(const TObject& object) {
  const std::type_info& type = typeid(object);
  if (type == typeid(TKind)) [[likely]] {
    return static_cast<const TKind*>(&object);
  }
  if (&type == &typeid(TIntegerObjekt) || &type == &typeid(TStringObjekt)) return nullptr;
  return AsDerivedKind<TKind>(object);
}

}  // namespace

bool TIntegerObjekt::Equal(const TItem& other) const {
  const auto* number = AsKind<TIntegerObjekt>(other);
  return number && FValue == number->FValue;
}

bool TIntegerObjekt::Greater(const TItem& other) const {
  // An integer key is greater than no key of another kind.
  const auto* number = AsKind<TIntegerObjekt>(other);
  return number && FValue > number->FValue;
}

bool TIntegerObjekt::Less(const TItem& other) const {
  return !Equal(other) && !Greater(other);
}

bool TStringObjekt::Equal(const TItem& other) const {
  const auto* text = AsKind<TStringObjekt>(other);
  return text && FText == text->FText;
}

bool TStringObjekt::Greater(const TItem& other) const {
  // A text key is greater than every key of another kind. std::string compares its bytes as
  // unsigned char and then by length, which is exactly the ordinal order.
  const auto* text = AsKind<TStringObjekt>(other);
  return !text || FText > text->FText;
}

bool TStringObjekt::Less(const TItem& other) const {
  return !Equal(other) && !Greater(other);
}

std::string KeyText(const TObject* item) {
  if (!item) return {};
  if (const auto* number = AsKind<TIntegerObjekt>(*item)) return std::to_string(number->GetValue());
  if (const auto* text = AsKind<TStringObjekt>(*item)) return text->GetText();
  return {};
}

std::optional<std::int32_t> IntegerValue(const TObject* item) {
  if (const auto* number = item ? AsKind<TIntegerObjekt>(*item) : nullptr)
    return number->GetValue();
  return std::nullopt;
}

std::unique_ptr<TItem> CopyKey(const TItem& key) {
  if (const auto* number = AsKind<TIntegerObjekt>(key))
    return std::make_unique<TIntegerObjekt>(number->GetValue());
  if (const auto* text = AsKind<TStringObjekt>(key))
    return std::make_unique<TStringObjekt>(text->GetText());
  return nullptr;
}

bool IsTextKey(const TObject* item) {
  return item && AsKind<TStringObjekt>(*item);
}

TDescentStep DescentStep(const TItem& stored, const TItem& key) {
  // Comparing the addresses of the type identities may miss an equal pair, which then only
  // takes the slower way, never a wrong one. A class derived from either kind may answer its
  // own way and is always asked.
  if (&typeid(stored) == &typeid(TIntegerObjekt) && &typeid(key) == &typeid(TIntegerObjekt)) {
    const std::int32_t value = static_cast<const TIntegerObjekt&>(stored).GetValue();
    const std::int32_t wanted = static_cast<const TIntegerObjekt&>(key).GetValue();
    if (value == wanted) return TDescentStep::Found;
    return value > wanted ? TDescentStep::Left : TDescentStep::Right;
  }
  // Two plain text keys likewise: one three-way comparison of their bytes, unsigned and then by
  // length, the very order Equal and Greater define.
  if (&typeid(stored) == &typeid(TStringObjekt) && &typeid(key) == &typeid(TStringObjekt)) {
    const int order = static_cast<const TStringObjekt&>(stored).FText.compare(
        static_cast<const TStringObjekt&>(key).FText);
    if (order == 0) return TDescentStep::Found;
    return order > 0 ? TDescentStep::Left : TDescentStep::Right;
  }
  if (stored.Equal(key)) return TDescentStep::Found;
  return stored.Greater(key) ? TDescentStep::Left : TDescentStep::Right;
}
