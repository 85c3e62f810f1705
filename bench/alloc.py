#!/usr/bin/env python3
"""Runs bench_alloc_arena and bench_alloc_plain in pairs, alternating strictly, and prints the CPU
time of every benchmark in every run as JSON."""
import json
import subprocess
import sys

from alternate import alternate


def run(executable):
    output = subprocess.run([executable, "--benchmark_format=json", "--benchmark_min_time=0.3"],
                            check=True, capture_output=True, text=True).stdout
    return {bench["name"]: bench["cpu_time"] for bench in json.loads(output)["benchmarks"]}


def main() -> None:
    arena, plain, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    runs = alternate(lambda: run(arena), lambda: run(plain), pairs)
    print(json.dumps({"pairs": [{"arena": ours, "plain": base} for ours, base in runs]}))


if __name__ == "__main__":
    main()
