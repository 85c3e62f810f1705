#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <string>

// Paired measurements: each iteration runs our code and its baseline on the same data, one right
// after the other, and times each on this thread's CPU clock, so that a slow phase of a shared
// machine falls on both sides of a ratio. Which side goes first alternates from iteration to
// iteration and from repetition to repetition. Every repetition reports both times and their
// ratio as counters; bench/report.py takes the median and the spread of the ratios.

inline double CpuNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Times `work`, CPU nanoseconds.
template <typename TWork>
double CpuTimed(TWork&& work) {
  const double start = CpuNanoseconds();
  work();
  return CpuNanoseconds() - start;
}

// `ours` and `baseline` each do their own preparation and return the CPU nanoseconds of the part
// that is measured.
template <typename TOurs, typename TBaseline>
void RunPaired(benchmark::State& state, TOurs&& ours, TBaseline&& baseline) {
  static std::int64_t repetitions = 0;  // per instantiation: per pair of functions
  bool oursFirst = repetitions++ % 2 == 0;
  double oursTotal = 0;
  double baselineTotal = 0;
  for (auto _ : state) {
    double oursTime = 0;
    double baselineTime = 0;
    if (oursFirst) {
      oursTime = ours();
      baselineTime = baseline();
    } else {
      baselineTime = baseline();
      oursTime = ours();
    }
    oursFirst = !oursFirst;
    oursTotal += oursTime;
    baselineTotal += baselineTime;
    state.SetIterationTime((oursTime + baselineTime) / 1e9);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["ours_ns"] = oursTotal / iterations;
  state.counters["baseline_ns"] = baselineTotal / iterations;
  state.counters["ratio"] = oursTotal / baselineTotal;
}
