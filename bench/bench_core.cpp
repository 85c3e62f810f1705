// The tree and the sorted listing against std::set, on the same keys, each measurement paired
// with its baseline (Paired.h); and the memory either takes for its keys.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Keys.h"
#include "Paired.h"
#include "U_Items.h"
#include "U_OrderedTree.h"

namespace {

using namespace bench;

// Blocks large enough for malloc to map on their own count in hblkhd, not in uordblks, so only the
// sum covers both kinds.
std::size_t BytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// ---- memory: what storing the keys takes from the heap, allocator overhead and the arena's
// reserve included. These run first, before anything else in the process has used the heap.

template <typename Key>
void TreeMemory(benchmark::State& state) {
  // The key vector is made before the first reading, so its own storage stays out of the
  // difference.
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const std::size_t before = BytesInUse();
    const auto tree = TreeOf(keys);
    // Read while the tree is still alive, as it goes at the end of the loop body. If 1,000,000
    // keys raised the heap by 64,000,000 bytes, the counter would show 64. It is assigned, not
    // summed, so a further iteration would overwrite it.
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

// ---- the tree against std::set, paired

template <typename Key>
void Insert(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  RunPaired(
      state,
      [&] {
        // Declared outside the timed part: the time is taken before the tree is destroyed, so
        // tearing it down costs neither side anything.
        TOrderedTree tree;
        return CpuTimed([&] {
          // Making the key object belongs to the measured work, since the set likewise copies each
          // key into a node of its own.
          for (const Key& key : keys)
            tree.Insert(MakeKey(key));
        });
      },
      [&] {
        std::set<Key> set;
        return CpuTimed([&] {
          for (const Key& key : keys)
            set.insert(key);
        });
      });
}

// With kHits every key looked for is stored; without it none is, and each search runs until it has
// ruled the key out.
template <typename Key, bool kHits>
void Search(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const auto tree = TreeOf(keys);
  const std::set<Key> set(keys.begin(), keys.end());
  // Either way there are as many lookups as stored keys, in an order unrelated to the one they
  // were inserted in.
  const std::vector<Key> wanted = kHits ? Shuffled(keys) : Absent(keys, 99);
  // Made ahead of the timing, so that the tree's side pays for the search alone and not for
  // building its search keys.
  const auto probes = Probes(wanted);
  RunPaired(
      state,
      [&] {
        return CpuTimed([&] {
          for (const auto& probe : probes)
            benchmark::DoNotOptimize(tree->Search(*probe));
        });
      },
      [&] {
        return CpuTimed([&] {
          for (const Key& key : wanted)
            benchmark::DoNotOptimize(set.find(key));
        });
      });
}

template <typename Key>
void Delete(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const std::vector<Key> order = Shuffled(keys);
  const auto probes = Probes(order);
  RunPaired(
      state,
      [&] {
        // Built anew in every iteration, because the deletes leave it empty; the building stays
        // outside the timed part.
        const auto tree = TreeOf(keys);
        return CpuTimed([&] {
          for (const auto& probe : probes)
            tree->Delete(*probe);
        });
      },
      [&] {
        std::set<Key> set(keys.begin(), keys.end());
        return CpuTimed([&] {
          for (const Key& key : order)
            set.erase(key);
        });
      });
}

// The sorted listing, made and walked, against an in-order walk of the set.
template <typename Key>
void SortedWalk(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const auto tree = TreeOf(keys);
  const std::set<Key> set(keys.begin(), keys.end());
  RunPaired(
      state,
      [&] {
        // The list is created and released inside the timed part, so its whole cost counts and not
        // just the walk.
        return CpuTimed([&] {
          const std::unique_ptr<TLinList> list = tree->SortedList();
          for (list->First(); !list->IsAtEnd(); list->Next())
            benchmark::DoNotOptimize(list->GetItem());
        });
      },
      [&] {
        return CpuTimed([&] {
          for (const Key& key : set)
            benchmark::DoNotOptimize(&key);
        });
      });
}

// The degenerate chain: ascending keys, quadratic by design.
void InsertAscending(benchmark::State& state) {
  // If each insert passes every key before it, 1,000 keys take 499,500 steps and 10,000 take
  // 49,995,000.
  const auto count = static_cast<std::int32_t>(state.range(0));
  RunPaired(
      state,
      [&] {
        TOrderedTree tree;
        return CpuTimed([&] {
          for (std::int32_t key = 0; key < count; ++key)
            tree.Insert(MakeKey(key));
        });
      },
      [&] {
        std::set<std::int32_t> set;
        return CpuTimed([&] {
          for (std::int32_t key = 0; key < count; ++key)
            set.insert(key);
        });
      });
}

// Runs 1,000, 10,000, 100,000 and 1,000,000 keys. Manual time makes the library use what RunPaired
// sets per iteration, which leaves the preparation out.
#define SIZES \
  RangeMultiplier(10)->Range(1000, 1000000)->UseManualTime()->Unit(benchmark::kMillisecond)
// No manual time here, as the memory benchmarks never set an iteration time.
#define ONCE Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)

// Benchmarks run in the order they are registered, so these four must stay above the timed ones.
BENCHMARK(TreeMemory<std::int32_t>)->ONCE;
BENCHMARK(SetMemory<std::int32_t>)->ONCE;
BENCHMARK(TreeMemory<std::string>)->ONCE;
BENCHMARK(SetMemory<std::string>)->ONCE;

BENCHMARK(Insert<std::int32_t>)->SIZES;
BENCHMARK(Search<std::int32_t, true>)->SIZES;
BENCHMARK(Search<std::int32_t, false>)->SIZES;
BENCHMARK(Delete<std::int32_t>)->SIZES;
BENCHMARK(SortedWalk<std::int32_t>)->SIZES;

BENCHMARK(Insert<std::string>)->SIZES;
BENCHMARK(Search<std::string, true>)->SIZES;
BENCHMARK(Search<std::string, false>)->SIZES;
BENCHMARK(Delete<std::string>)->SIZES;
BENCHMARK(SortedWalk<std::string>)->SIZES;

// Kept off SIZES: at 1,000,000 ascending keys the quadratic chain would need some 500 billion
// steps.
BENCHMARK(InsertAscending)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
