#!/usr/bin/env python3
"""Times two start-up executables as whole processes, alternating runs, and prints the medians."""
import json
import os
import statistics
import subprocess
import sys
import time


def main() -> None:
    program, floor, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 21
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    times = {program: [], floor: []}
    for _ in range(runs):
        for executable in (program, floor):
            start = time.perf_counter()
            subprocess.run([executable], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times[executable].append(time.perf_counter() - start)
    print(json.dumps({"program_ms": statistics.median(times[program]) * 1000,
                      "floor_ms": statistics.median(times[floor]) * 1000,
                      "runs": runs}))


if __name__ == "__main__":
    main()
