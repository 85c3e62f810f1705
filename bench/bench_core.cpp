// The tree and the sorted listing against std::set, on the same keys in the same run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "U_Items.h"
#include "U_OrderedTree.h"

namespace {

std::int32_t RandomKey(std::mt19937& random, std::int32_t*) {
  return static_cast<std::int32_t>(random());
}

std::string RandomKey(std::mt19937& random, std::string*) {
  std::string key(8, 'a');
  for (char& c : key)
    c = static_cast<char>('a' + random() % 26);
  return key;
}

// `count` distinct random keys of one kind: 32-bit integers or texts of 8 lower-case letters.
template <typename Key>
std::vector<Key> Distinct(std::size_t count, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::set<Key> seen;
  std::vector<Key> keys;
  keys.reserve(count);
  while (keys.size() < count) {
    Key key = RandomKey(random, static_cast<Key*>(nullptr));
    if (seen.insert(key).second) keys.push_back(std::move(key));
  }
  return keys;
}

template <typename Key>
std::vector<Key> Keys(std::size_t count) {
  return Distinct<Key>(count, 1);
}

// Keys with the same distribution as the stored ones, none of them stored.
template <typename Key>
std::vector<Key> Absent(const std::vector<Key>& present, std::uint32_t seed) {
  const std::set<Key> stored(present.begin(), present.end());
  std::vector<Key> keys;
  for (Key& key : Distinct<Key>(present.size() * 2, seed)) {
    if (!stored.count(key) && keys.size() < present.size()) keys.push_back(std::move(key));
  }
  return keys;
}

std::unique_ptr<TItem> MakeKey(std::int32_t value) {
  return std::make_unique<TIntegerObjekt>(value);
}
std::unique_ptr<TItem> MakeKey(const std::string& text) {
  return std::make_unique<TStringObjekt>(text);
}
template <typename Key>
std::vector<std::unique_ptr<TItem>> Probes(const std::vector<Key>& keys) {
  std::vector<std::unique_ptr<TItem>> probes;
  probes.reserve(keys.size());
  for (const Key& key : keys)
    probes.push_back(MakeKey(key));
  return probes;
}

template <typename Key>
std::vector<Key> Shuffled(std::vector<Key> keys) {
  std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
  return keys;
}

template <typename Key>
std::unique_ptr<TOrderedTree> TreeOf(const std::vector<Key>& keys) {
  auto tree = std::make_unique<TOrderedTree>();
  for (const Key& key : keys)
    tree->Insert(MakeKey(key));
  return tree;
}

std::size_t BytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// ---- memory: what storing the keys takes from the heap, allocator overhead and the pool's
// reserve included. These run first, before anything else in the process has used the heap.

template <typename Key>
void TreeMemory(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const std::size_t before = BytesInUse();
    const auto tree = TreeOf(keys);
    state.counters["bytes_per_key"] =
        static_cast<double>(BytesInUse() - before) / static_cast<double>(keys.size());
  }
}

template <typename Key>
void SetMemory(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const std::size_t before = BytesInUse();
    const std::set<Key> set(keys.begin(), keys.end());
    state.counters["bytes_per_key"] =
        static_cast<double>(BytesInUse() - before) / static_cast<double>(keys.size());
  }
}

// ---- the tree

template <typename Key>
void TreeInsert(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto tree = std::make_unique<TOrderedTree>();
    for (const Key& key : keys)
      tree->Insert(MakeKey(key));
    state.PauseTiming();
    tree.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

template <typename Key, bool kHits>
void TreeSearch(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const auto tree = TreeOf(keys);
  const auto probes = Probes(kHits ? Shuffled(keys) : Absent(keys, 99));
  for (auto _ : state) {
    for (const auto& probe : probes)
      benchmark::DoNotOptimize(tree->Search(*probe));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(probes.size()));
}

template <typename Key>
void TreeDelete(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const auto probes = Probes(Shuffled(keys));
  for (auto _ : state) {
    state.PauseTiming();
    auto tree = TreeOf(keys);
    state.ResumeTiming();
    for (const auto& probe : probes)
      tree->Delete(*probe);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(probes.size()));
}

template <typename Key>
void TreeSortedWalk(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const auto tree = TreeOf(keys);
  for (auto _ : state) {
    const std::unique_ptr<TLinList> list = tree->SortedList();
    for (list->First(); !list->IsAtEnd(); list->Next())
      benchmark::DoNotOptimize(list->GetItem());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

// ---- std::set on the same keys

template <typename Key>
void SetInsert(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto set = std::make_unique<std::set<Key>>();
    for (const Key& key : keys)
      set->insert(key);
    state.PauseTiming();
    set.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

template <typename Key, bool kHits>
void SetSearch(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const std::set<Key> set(keys.begin(), keys.end());
  const std::vector<Key> wanted = kHits ? Shuffled(keys) : Absent(keys, 99);
  for (auto _ : state) {
    for (const Key& key : wanted)
      benchmark::DoNotOptimize(set.find(key));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(wanted.size()));
}

template <typename Key>
void SetDelete(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const std::vector<Key> order = Shuffled(keys);
  for (auto _ : state) {
    state.PauseTiming();
    std::set<Key> set(keys.begin(), keys.end());
    state.ResumeTiming();
    for (const Key& key : order)
      set.erase(key);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(order.size()));
}

template <typename Key>
void SetSortedWalk(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const std::set<Key> set(keys.begin(), keys.end());
  for (auto _ : state) {
    for (const Key& key : set)
      benchmark::DoNotOptimize(&key);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

// ---- the degenerate chain: ascending keys, quadratic by design

void TreeInsertAscending(benchmark::State& state) {
  const auto count = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    TOrderedTree tree;
    for (std::int32_t key = 0; key < count; ++key)
      tree.Insert(MakeKey(key));
  }
  state.SetComplexityN(state.range(0));
}

void SetInsertAscending(benchmark::State& state) {
  const auto count = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    std::set<std::int32_t> set;
    for (std::int32_t key = 0; key < count; ++key)
      set.insert(key);
  }
  state.SetComplexityN(state.range(0));
}

#define SIZES RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
#define ONCE Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)

BENCHMARK(TreeMemory<std::int32_t>)->ONCE;
BENCHMARK(SetMemory<std::int32_t>)->ONCE;
BENCHMARK(TreeMemory<std::string>)->ONCE;
BENCHMARK(SetMemory<std::string>)->ONCE;

BENCHMARK(TreeInsert<std::int32_t>)->SIZES;
BENCHMARK(SetInsert<std::int32_t>)->SIZES;
BENCHMARK(TreeSearch<std::int32_t, true>)->SIZES;
BENCHMARK(SetSearch<std::int32_t, true>)->SIZES;
BENCHMARK(TreeSearch<std::int32_t, false>)->SIZES;
BENCHMARK(SetSearch<std::int32_t, false>)->SIZES;
BENCHMARK(TreeDelete<std::int32_t>)->SIZES;
BENCHMARK(SetDelete<std::int32_t>)->SIZES;
BENCHMARK(TreeSortedWalk<std::int32_t>)->SIZES;
BENCHMARK(SetSortedWalk<std::int32_t>)->SIZES;

BENCHMARK(TreeInsert<std::string>)->SIZES;
BENCHMARK(SetInsert<std::string>)->SIZES;
BENCHMARK(TreeSearch<std::string, true>)->SIZES;
BENCHMARK(SetSearch<std::string, true>)->SIZES;
BENCHMARK(TreeSearch<std::string, false>)->SIZES;
BENCHMARK(SetSearch<std::string, false>)->SIZES;
BENCHMARK(TreeDelete<std::string>)->SIZES;
BENCHMARK(SetDelete<std::string>)->SIZES;
BENCHMARK(TreeSortedWalk<std::string>)->SIZES;
BENCHMARK(SetSortedWalk<std::string>)->SIZES;

BENCHMARK(TreeInsertAscending)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SetInsertAscending)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
