// The object arena against the general heap, on the trees people really draw: the same program
// is built twice, as bench_alloc_arena and bench_alloc_plain (plain new and delete for nodes,
// keys and cells), and bench/run.sh runs the two in alternation and pairs their runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Keys.h"
#include "U_Items.h"
#include "U_OrderedTree.h"

namespace {

using namespace bench;

// A tree built key by key and taken apart again, in random order.
template <typename Key>
void BuildAndDelete(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const auto probes = Probes(Shuffled(keys));
  for (auto _ : state) {
    TOrderedTree tree;
    for (const Key& key : keys)
      tree.Insert(MakeKey(key));
    for (const auto& probe : probes)
      tree.Delete(*probe);
  }
}

template <typename Key>
void SearchHits(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const auto tree = TreeOf(keys);
  const auto probes = Probes(Shuffled(keys));
  for (auto _ : state) {
    for (const auto& probe : probes)
      benchmark::DoNotOptimize(tree->Search(*probe));
  }
}

template <typename Key>
void SortedWalk(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const auto tree = TreeOf(keys);
  for (auto _ : state) {
    const std::unique_ptr<TLinList> list = tree->SortedList();
    for (list->First(); !list->IsAtEnd(); list->Next())
      benchmark::DoNotOptimize(list->GetItem());
  }
}

#define SMALL Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)

BENCHMARK(BuildAndDelete<std::int32_t>)->SMALL;
BENCHMARK(SearchHits<std::int32_t>)->SMALL;
BENCHMARK(SortedWalk<std::int32_t>)->SMALL;
BENCHMARK(BuildAndDelete<std::string>)->SMALL;
BENCHMARK(SearchHits<std::string>)->SMALL;

}  // namespace

BENCHMARK_MAIN();
