#!/usr/bin/env python3
"""Times two start-up executables as whole processes, in pairs: the runs alternate strictly
between the program and the floor, so that every run follows a run of the other one (a process
that follows one of its own kind starts measurably faster), and each run of the program is
paired with the run of the floor after it. The time of a run is the CPU time of its process from
its start to the first paint, which each executable prints as it ends. Prints every pair and the
medians as JSON."""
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
    cpu_ms(program, env)  # warms the file cache; the first measured run follows the floor
    cpu_ms(floor, env)
    runs = []
    for _ in range(pairs):
        ours = cpu_ms(program, env)
        base = cpu_ms(floor, env)
        runs.append({"ours_ms": ours, "baseline_ms": base, "ratio": ours / base})
    print(json.dumps({
        "pairs": runs,
        "program_ms": statistics.median(r["ours_ms"] for r in runs),
        "floor_ms": statistics.median(r["baseline_ms"] for r in runs),
    }))


if __name__ == "__main__":
    main()
