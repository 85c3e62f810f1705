#!/usr/bin/env python3
"""Runs the desktop's and the page's build of the same program and fails, naming the first
differing line, unless both print exactly the same.

    compare_builds.py NATIVE_EXECUTABLE WASM_SCRIPT
"""
import subprocess
import sys


def main() -> int:
    native, wasm = sys.argv[1], sys.argv[2]
    try:
        desktop = subprocess.run([native], check=True, capture_output=True).stdout.decode()
    except FileNotFoundError:
        print(f"compare_builds.py: no desktop build at {native}; run ./test.sh, which builds it first")
        return 1
    page = subprocess.run(["node", wasm], check=True, capture_output=True).stdout.decode()
    desktop_lines, page_lines = desktop.splitlines(), page.splitlines()
    for number, (a, b) in enumerate(zip(desktop_lines, page_lines), 1):
        if a != b:
            print(f"line {number} differs:\n  desktop: {a}\n  page:    {b}")
            return 1
    if len(desktop_lines) != len(page_lines):
        print(f"the desktop wrote {len(desktop_lines)} lines, the page {len(page_lines)}")
        return 1
    sets = sum(1 for line in desktop_lines if line.startswith("set ")) // 10
    trees = sum(1 for line in desktop_lines if line.startswith("tree "))
    print(f"equal: {sets} sets of ten questions and {trees} trees, {len(desktop_lines)} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
