#!/usr/bin/env python3
"""Times two start-up executables as whole processes, in pairs, alternating strictly between the
program and the floor; each run of the program is paired with the run of the floor after it. The
time of a run is the CPU time of its process from its start to the first paint, which each
executable prints as it ends. Prints every pair and the medians as JSON."""
import json
import os
import statistics
import subprocess
import sys

from alternate import alternate


def cpu_ms(executable, env):
    output = subprocess.run([executable], env=env, check=True, capture_output=True, text=True)
    return float(output.stdout.split()[-1])


def main() -> None:
    program, floor, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 21
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    runs = [{"ours_ms": ours, "baseline_ms": base, "ratio": ours / base}
            for ours, base in alternate(lambda: cpu_ms(program, env), lambda: cpu_ms(floor, env),
                                        pairs)]
    print(json.dumps({
        "pairs": runs,
        "program_ms": statistics.median(r["ours_ms"] for r in runs),
        "floor_ms": statistics.median(r["baseline_ms"] for r in runs),
    }))


if __name__ == "__main__":
    main()
