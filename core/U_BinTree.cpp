#include "U_BinTree.h"

#include <utility>

namespace {

// Releases a whole subtree in a loop: rotate right while the top node has a left child, and
// release the top node once it has none. Every node is released with both links null, so no
// destructor below this one does any work of its own.
void ReleaseSubtree(std::unique_ptr<TBinTree> top) {
  while (top) {
    if (std::unique_ptr<TBinTree> left = TBinTree::TakeLeft(top.get())) {
      TBinTree::SetLeft(top.get(), TBinTree::TakeRight(left.get()));
      TBinTree::SetRight(left.get(), std::move(top));
      top = std::move(left);
    } else {
      top = TBinTree::TakeRight(top.get());
    }
  }
}

}  // namespace

TBinTree::TBinTree(std::unique_ptr<TObject> item) : FItem(std::move(item)) {}

TBinTree::~TBinTree() {
  ReleaseSubtree(std::move(FLeft));
  ReleaseSubtree(std::move(FRight));
}
