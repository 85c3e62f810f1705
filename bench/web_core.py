#!/usr/bin/env python3
"""The page's core against the desktop's: the same program (bench/core_timing.cpp) built natively
and as WebAssembly, run under node, in pairs one right after the other in alternating order.

    web_core.py NATIVE WASM_JS PAIRS  ->  JSON on standard output
"""
import json
import subprocess
import sys


def run(command):
    return json.loads(subprocess.run(command, check=True, capture_output=True).stdout)


def main() -> None:
    native, wasm, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    results = []
    for index in range(pairs):
        if index % 2 == 0:
            ours, base = run(["node", wasm]), run([native])
        else:
            base, ours = run([native]), run(["node", wasm])
        results.append({"wasm": ours, "native": base})
    json.dump({"pairs": results}, sys.stdout)


if __name__ == "__main__":
    main()
