// The core's insert, search and delete of 100,000 random integer keys, timed with the standard
// clock and printed as one line of JSON: built natively and as WebAssembly, so that the page's
// core can be set against the desktop's (bench/web_core.py runs the two in pairs). The work is
// done three times and the last is printed, once node has compiled the module fully, as it has
// on a page that has been in use for a moment.
#include <chrono>
#include <cstdio>
#include <memory>

#include "Keys.h"
#include "U_Items.h"
#include "U_OrderedTree.h"

namespace {

constexpr std::size_t kKeys = 100000;
constexpr int kRounds = 3;

template <typename Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main() {
  const auto keys = bench::Keys<std::int32_t>(kKeys);
  double insert = 0;
  double search = 0;
  double erase = 0;
  std::size_t found = 0;
  for (int round = 0; round < kRounds; ++round) {
    TOrderedTree tree;
    insert = Milliseconds([&] {
      for (const std::int32_t key : keys)
        tree.Insert(bench::MakeKey(key));
    });
    found = 0;
    search = Milliseconds([&] {
      for (const std::int32_t key : keys)
        found += tree.Search(TIntegerObjekt(key)) != nullptr;
    });
    erase = Milliseconds([&] {
      for (const std::int32_t key : keys)
        tree.Delete(TIntegerObjekt(key));
    });
  }
  std::printf("{\"insert_ms\": %.3f, \"search_ms\": %.3f, \"delete_ms\": %.3f, \"found\": %zu}\n",
              insert, search, erase, found);
  return found == kKeys ? 0 : 1;
}
