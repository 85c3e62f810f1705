// libFuzzer target: reads its input as a sequence of insert, delete, search and listing steps on
// integer and text keys, runs them on the ordered tree and on std::set side by side, and checks
// after every step that they agree: membership, the stored object that a search returns, and
// the listing's order. Nodes, keys and cells all come from the object arena, so the sanitizers
// watch it through every step; at the end every object must be back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "FuzzInput.h"
#include "U_Items.h"
#include "U_OrderedTree.h"

namespace {

// Integers before texts, texts by unsigned bytes: the order the keys define.
using TModelKey = std::variant<std::int32_t, std::string>;

using TInput = TFuzzInput;

TModelKey ReadKey(TInput& input, bool text) {
  if (text) {
    // Short texts over few characters meet often; a high byte now and then.
    std::string key(input.Byte() % 5, 'a');
    for (char& c : key) {
      const std::uint8_t byte = input.Byte();
      c = static_cast<char>(byte < 200 ? 'a' + byte % 4 : byte);
    }
    return key;
  }
  const std::uint8_t width = input.Byte();
  if (width % 8 != 0) return static_cast<std::int32_t>(static_cast<std::int8_t>(input.Byte()));
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value = value << 8 | input.Byte();
  return static_cast<std::int32_t>(value);
}

std::unique_ptr<TItem> MakeKey(const TModelKey& key) {
  if (const auto* number = std::get_if<std::int32_t>(&key))
    return std::make_unique<TIntegerObjekt>(*number);
  return std::make_unique<TStringObjekt>(std::get<std::string>(key));
}

bool Same(const TItem* item, const TModelKey& key) {
  if (const auto* number = std::get_if<std::int32_t>(&key)) {
    const auto* stored = dynamic_cast<const TIntegerObjekt*>(item);
    return stored && stored->GetValue() == *number;
  }
  const auto* stored = dynamic_cast<const TStringObjekt*>(item);
  return stored && stored->GetText() == std::get<std::string>(key);
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;  // a chain of that many keys is deep enough
  const std::size_t liveBefore = ObjectArena().LiveObjects();
  {
    TInput input(data, size);
    TOrderedTree tree;
    std::set<TModelKey> model;
    while (!input.Empty()) {
      const std::uint8_t step = input.Byte();
      const TModelKey key = ReadKey(input, step & 4);
      switch (step % 4) {
        case 0: {
          std::unique_ptr<TItem> item = MakeKey(key);
          const TItem* made = item.get();
          const bool isNew = model.insert(key).second;
          tree.Insert(std::move(item));
          const TItem* found = tree.Search(*MakeKey(key));
          Check(Same(found, key));
          Check(isNew == (found == made));
          break;
        }
        case 1:
          tree.Delete(*MakeKey(key));
          model.erase(key);
          Check(tree.Search(*MakeKey(key)) == nullptr);
          break;
        case 2: {
          const TItem* found = tree.Search(*MakeKey(key));
          Check((found != nullptr) == model.contains(key));
          if (found) Check(Same(found, key));
          break;
        }
        default: {
          const std::unique_ptr<TLinList> list = tree.SortedList();
          Check((list == nullptr) == model.empty());
          if (!list) break;
          auto expected = model.begin();
          for (list->First(); !list->IsAtEnd(); list->Next(), ++expected)
            Check(expected != model.end() && Same(list->GetItem(), *expected));
          Check(expected == model.end());
          break;
        }
      }
    }
  }
  Check(ObjectArena().LiveObjects() == liveBefore);
  return 0;
}
