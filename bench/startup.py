#!/usr/bin/env python3
"""Times two start-up executables as whole processes, in pairs, alternating strictly between the
program and the floor; each run of the program is paired with the run of the floor after it. The
time of a run is the CPU time of its process from its start to the first paint, which each
executable prints as it ends. The CPU time moves with whatever else the machine does (on one commit
it read 0.84 and 1.34 in two runs); so each executable is also run once under callgrind, whose
count of the instructions it carries out from its first to its last is the same run after run.
Prints every pair, the medians and the two counts as JSON."""
import json
import os
import statistics
import subprocess
import sys

from alternate import alternate


def cpu_ms(executable, env):
    output = subprocess.run([executable], env=env, check=True, capture_output=True, text=True)
    return float(output.stdout.split()[-1])


def instructions(executable, env):
    """The instructions the whole process carries out, as callgrind counts them."""
    output = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                             executable], env=env, check=True, capture_output=True, text=True)
    for line in output.stderr.splitlines():
        if "Collected :" in line:
            return int(line.split()[-1])
    raise RuntimeError("callgrind gave no count:\n" + output.stderr)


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
        "program_instructions": instructions(program, env),
        "floor_instructions": instructions(floor, env),
    }))


if __name__ == "__main__":
    main()
