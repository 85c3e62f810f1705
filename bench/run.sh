#!/usr/bin/env bash
# Builds optimised, runs the core, allocation, course, drawing (with the tactile layout), history,
# practice and start-up benchmarks, then the web page's (its core under node against the
# desktop's, its commands, a class's results and a learning package, and its start in Chromium) and
# a learning package from the command line, and prints one table of ratios. Every ratio compares two things
# measured in pairs, one right after the other on the same data, in alternating order; the table
# gives the median of the pairs' ratios and their spread (lowest to highest).
#
#   bench/run.sh         the rows that have a goal: about ten minutes on an idle two-core machine
#   bench/run.sh --all   also the small trees and the ascending chains, shown without goals
set -euo pipefail
cd "$(dirname "$0")/.."
everything=
case "${1:-}" in
  "") ;;
  --all) everything=--all ;;
  *) echo "usage: bench/run.sh [--all]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default

out=build/bench-results
rm -rf "$out"
mkdir -p "$out"
bin=build/default/bench
export QT_QPA_PLATFORM=offscreen
pairs=7

# The load on the machine while the run starts (and, by bench/report.py, when it ends).
cat /proc/loadavg >"$out/load-before.txt"

# Memory, each in a process of its own, so that no earlier benchmark has filled the heap.
for name in 'TreeMemory<std::int32_t>' 'SetMemory<std::int32_t>' \
            'TreeMemory<std::string>' 'SetMemory<std::string>'; do
  file="$out/memory-${name//[^A-Za-z0-9]/_}.json"
  "$bin/bench_core" --benchmark_filter="^$name/" --benchmark_format=json >"$file"
done

if [ -n "$everything" ]; then
  core='^(Insert|Search|Delete|SortedWalk|InsertAscending)'
else
  core='^(Insert|Search|Delete|SortedWalk)<.*>/(100000|1000000)/'
fi
"$bin/bench_core" --benchmark_filter="$core" \
  --benchmark_repetitions=$pairs --benchmark_format=json >"$out/core.json"
python3 bench/alloc.py "$bin/bench_alloc_arena" "$bin/bench_alloc_plain" $pairs >"$out/alloc.json"
"$bin/bench_course" --benchmark_repetitions=$pairs --benchmark_format=json >"$out/course.json"
"$bin/bench_draw" --benchmark_repetitions=$pairs --benchmark_format=json >"$out/draw.json"
"$bin/bench_history" --benchmark_filter='^HistoryMemory' --benchmark_format=json \
  >"$out/memory-history.json"
"$bin/bench_history" --benchmark_filter='ToPaint' --benchmark_format=json >"$out/paint.json"
"$bin/bench_history" --benchmark_filter='^((Undo|Redo)(Insert|Delete)|CommandRedraw)' \
  --benchmark_repetitions=$pairs --benchmark_format=json >"$out/history.json"
"$bin/bench_practice" --benchmark_format=json >"$out/practice.json"
python3 bench/startup.py "$bin/startup_baumdemo" "$bin/startup_floor" 31 >"$out/startup.json"

# The web page: built, its test driver (which the benchmark shares) from the lock file.
cmake --preset web >/dev/null
cmake --build --preset web
npm ci --prefix web/tests --no-audit --no-fund --loglevel=error
python3 bench/web_core.py "$bin/core_timing" build/web/web/core_timing_web.js $pairs \
  >"$out/web-core.json"
# A class's 30 results, as the practice benchmark makes them, for the page to evaluate.
class="$out/class"
mkdir -p "$class"
"$bin/class_results" "$class"
node bench/web_page.mjs build/web/baumdemo.html build/web/web/baumdemo_module.js 15 "$class" \
  >"$out/web-page.json"
# A learning package made from the command line, a process each time.
python3 bench/package.py build/default/ui/baumdemo "$PWD/build/web/baumdemo.html" $pairs \
  >"$out/package.json"
# The same command on 1,000 and 10,000 random keys in each engine (WebKit's browser on Xvfb), a
# file of 150,000 keys opened there and by the desktop program, and the page ready against a
# blank page with the same module.
BAUMDEMO_PAGE=$PWD/build/web/baumdemo.html xvfb-run -a node bench/web_engines.mjs 7 5 \
  build/default/ui/baumdemo 15 build/web/web/baumdemo_module.js >"$out/web-engines.json"

cat /proc/loadavg >"$out/load-after.txt"
python3 bench/report.py "$out" $everything
