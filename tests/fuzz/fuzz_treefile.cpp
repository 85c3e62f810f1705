// Any bytes as a tree file: the reader either builds a tree or names a bad line, never crashes,
// and a tree it builds is written and read back to the very same shape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "U_Items.h"
#include "U_TreeFile.h"

namespace {

bool SameShape(const TBinTree* a, const TBinTree* b) {
  if (!a || !b) return a == b;
  const TObject* x = TBinTree::GetItem(a);
  const TObject* y = TBinTree::GetItem(b);
  return KeyText(x) == KeyText(y) && IsTextKey(x) == IsTextKey(y) &&
         SameShape(TBinTree::GetLeft(a), TBinTree::GetLeft(b)) &&
         SameShape(TBinTree::GetRight(a), TBinTree::GetRight(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TTreeFileResult read =
      ReadTreeFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.tree) {
    if (read.error.empty()) std::abort();  // refused without a reason
    return 0;
  }
  const auto text = WriteTreeFile(read.tree->GetRoot());
  if (!text) return 0;  // a key no line can hold, refused with its reason
  const TTreeFileResult again = ReadTreeFile(*text);
  if (!again.tree || !SameShape(read.tree->GetRoot(), again.tree->GetRoot())) std::abort();
  return 0;
}
