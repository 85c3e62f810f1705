// Working out a command's course against the search it repeats: both follow one path down the
// same tree for the same keys; the course also notes the text of each key on the way. And
// opening a tree file against inserting its keys through the tree alone; and the tools for the
// lesson (the keys of a generated tree, the tree's measures) against one sorted walk of the
// same tree.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Keys.h"
#include "Paired.h"
#include "U_Course.h"
#include "U_TreeFile.h"
#include "U_TreeGenerator.h"
#include "U_TreeMeasures.h"

namespace {

using namespace bench;

template <typename Key>
void CourseAgainstSearch(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const auto tree = TreeOf(keys);
  const auto probes = Probes(Shuffled(keys));
  RunPaired(
      state,
      [&] {
        return CpuTimed([&] {
          for (const auto& probe : probes)
            benchmark::DoNotOptimize(WorkOutCourse(TCommand::Search, tree->GetRoot(), *probe));
        });
      },
      [&] {
        return CpuTimed([&] {
          for (const auto& probe : probes)
            benchmark::DoNotOptimize(tree->Search(*probe));
        });
      });
}

// Reading the file's text (keys made from its lines, checked, inserted) against making the same
// keys and inserting them.
template <typename Key>
void OpenFileAgainstInsert(benchmark::State& state) {
  const auto keys = Keys<Key>(static_cast<std::size_t>(state.range(0)));
  const std::string text = *WriteTreeFile(TreeOf(keys)->GetRoot());
  const std::vector<Key> order = [&] {
    // The order the file holds them in, so that both build the very same tree.
    std::vector<Key> inOrder;
    const auto read = ReadTreeFile(text);
    std::vector<const TBinTree*> pending{read.tree->GetRoot()};
    while (!pending.empty()) {
      const TBinTree* node = pending.back();
      pending.pop_back();
      if constexpr (std::is_same_v<Key, std::string>) {
        inOrder.push_back(KeyText(TBinTree::GetItem(node)));
      } else {
        inOrder.push_back(*IntegerValue(TBinTree::GetItem(node)));
      }
      if (const TBinTree* right = TBinTree::GetRight(node)) pending.push_back(right);
      if (const TBinTree* left = TBinTree::GetLeft(node)) pending.push_back(left);
    }
    return inOrder;
  }();
  RunPaired(
      state,
      [&] {
        std::unique_ptr<TOrderedTree> tree;
        const double time = CpuTimed([&] { tree = ReadTreeFile(text).tree; });
        return time;
      },
      [&] {
        TOrderedTree tree;
        return CpuTimed([&] {
          for (const Key& key : order)
            tree.Insert(MakeKey(key));
        });
      });
}

// The sorted walk: the tree's keys listed in order and read once.
double SortedWalkTime(const TOrderedTree& tree) {
  return CpuTimed([&] {
    const std::unique_ptr<TLinList> list = tree.SortedList();
    for (list->First(); !list->IsAtEnd(); list->Next())
      benchmark::DoNotOptimize(list->GetItem());
  });
}

// Generating the keys of a random tree, each time from another number.
void GenerateAgainstSortedWalk(benchmark::State& state) {
  const auto count = static_cast<std::int32_t>(state.range(0));
  const auto tree = GenerateTree({TTreeShape::Random, count, TKeyKind::Integer, 4711});
  std::uint32_t number = 0;
  RunPaired(
      state,
      [&] {
        ++number;
        return CpuTimed([&] {
          benchmark::DoNotOptimize(
              GenerateKeys({TTreeShape::Random, count, TKeyKind::Integer, number}));
        });
      },
      [&] { return SortedWalkTime(*tree); });
}

void MeasuresAgainstSortedWalk(benchmark::State& state) {
  const auto keys = Keys<std::int32_t>(static_cast<std::size_t>(state.range(0)));
  const auto tree = TreeOf(keys);
  RunPaired(
      state,
      [&] { return CpuTimed([&] { benchmark::DoNotOptimize(MeasureTree(tree->GetRoot())); }); },
      [&] { return SortedWalkTime(*tree); });
}

BENCHMARK(GenerateAgainstSortedWalk)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(MeasuresAgainstSortedWalk)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFileAgainstInsert<std::int32_t>)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFileAgainstInsert<std::string>)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(CourseAgainstSearch<std::int32_t>)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CourseAgainstSearch<std::string>)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
