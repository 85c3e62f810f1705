#!/usr/bin/env python3
"""Runs bench_alloc_arena and bench_alloc_plain in pairs, the order alternating from pair to pair,
and prints the CPU time of every benchmark in every run as JSON."""
import json
import subprocess
import sys


def run(executable):
    output = subprocess.run([executable, "--benchmark_format=json", "--benchmark_min_time=0.3"],
                            check=True, capture_output=True, text=True).stdout
    return {bench["name"]: bench["cpu_time"] for bench in json.loads(output)["benchmarks"]}


def main() -> None:
    arena, plain, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    runs = []
    for index in range(pairs):
        if index % 2 == 0:
            ours, base = run(arena), run(plain)
        else:
            base, ours = run(plain), run(arena)
        runs.append({"arena": ours, "plain": base})
    print(json.dumps({"pairs": runs}))


if __name__ == "__main__":
    main()
