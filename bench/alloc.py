#!/usr/bin/env python3
"""Runs bench_alloc_arena and bench_alloc_plain in pairs, alternating strictly so that every run
follows a run of the other program, and prints the CPU time of every benchmark in every run as
JSON."""
import json
import subprocess
import sys


def run(executable):
    output = subprocess.run([executable, "--benchmark_format=json", "--benchmark_min_time=0.3"],
                            check=True, capture_output=True, text=True).stdout
    return {bench["name"]: bench["cpu_time"] for bench in json.loads(output)["benchmarks"]}


def main() -> None:
    arena, plain, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    run(plain)  # the first measured run follows one of the other program
    runs = []
    for _ in range(pairs):
        ours = run(arena)
        base = run(plain)
        runs.append({"arena": ours, "plain": base})
    print(json.dumps({"pairs": runs}))


if __name__ == "__main__":
    main()
