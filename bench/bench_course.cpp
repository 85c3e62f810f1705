// Working out a command's course against the search it repeats: both follow one path down the
// same tree for the same keys; the course also notes the text of each key on the way.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "Keys.h"
#include "Paired.h"
#include "U_Course.h"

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
