#!/usr/bin/env bash
# Builds optimised, runs the core, drawing and start-up benchmarks, and prints one table of the
# ratios. Every ratio compares two things measured in the same run. Takes about half an hour.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default

out=build/bench-results
mkdir -p "$out"
bin=build/default/bench
export QT_QPA_PLATFORM=offscreen

# Memory, each in a process of its own, so that no earlier benchmark has filled the heap or the
# node pool.
for name in 'TreeMemory<std::int32_t>' 'SetMemory<std::int32_t>' \
            'TreeMemory<std::string>' 'SetMemory<std::string>'; do
  file="$out/memory-${name//[^A-Za-z0-9]/_}.json"
  "$bin/bench_core" --benchmark_filter="^$name/" --benchmark_format=json >"$file"
done

# Time: repetitions in random interleaving, so that a slow phase of this shared machine does
# not fall on one side of a ratio only.
"$bin/bench_core" --benchmark_filter='^(Tree|Set)(Insert|Search|Delete|SortedWalk)' \
  --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/core.json"
"$bin/bench_draw" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/draw.json"
python3 bench/startup.py "$bin/startup_baumdemo" "$bin/startup_floor" 31 >"$out/startup.json"

python3 bench/report.py "$out"
