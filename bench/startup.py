#!/usr/bin/env python3
"""Times two start-up executables as whole processes, in pairs: each run of the program beside a
run of the floor, the order alternating from pair to pair. The time of a run is the CPU time of
its process from its start to the first paint, which each executable prints as it ends. Prints
every pair and the medians as JSON."""
import json
import os
import statistics
import subprocess
import sys


def cpu_ms(executable, env):
    output = subprocess.run([executable], env=env, check=True, capture_output=True, text=True)
    return float(output.stdout.split()[-1])


def main() -> None:
    program, floor, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 21
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for executable in (program, floor):  # warm the file cache
        cpu_ms(executable, env)
    runs = []
    for index in range(pairs):
        if index % 2 == 0:
            ours = cpu_ms(program, env)
            base = cpu_ms(floor, env)
        else:
            base = cpu_ms(floor, env)
            ours = cpu_ms(program, env)
        runs.append({"ours_ms": ours, "baseline_ms": base, "ratio": ours / base})
    print(json.dumps({
        "pairs": runs,
        "program_ms": statistics.median(r["ours_ms"] for r in runs),
        "floor_ms": statistics.median(r["baseline_ms"] for r in runs),
    }))


if __name__ == "__main__":
    main()
