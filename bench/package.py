#!/usr/bin/env python3
"""Making a learning package from the command line, as a teacher does: the wall time of
`baumdemo --lernpaket 4711 FILE` from its start to its end, a process each, without a display.

    bench/package.py BAUMDEMO PAGE RUNS

JSON on standard output: {"ms": [...]}.
"""
import json
import os
import subprocess
import sys
import tempfile
import time


def main():
    program, page, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment["BAUMDEMO_PAGE"] = page
    times = []
    with tempfile.TemporaryDirectory() as folder:
        for run in range(runs):
            path = os.path.join(folder, f"paket-{run}.zip")
            start = time.perf_counter()
            subprocess.run([program, "--lernpaket", "4711", path], env=environment, check=True,
                           stderr=subprocess.DEVNULL)
            times.append((time.perf_counter() - start) * 1e3)
    json.dump({"ms": times}, sys.stdout)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
