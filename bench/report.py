#!/usr/bin/env python3
"""Prints the benchmark ratios of one run as a Markdown table, with the goal for each."""
import glob
import json
import os
import sys


def medians(path):
    with open(path) as handle:
        data = json.load(handle)
    result = {}
    for bench in data["benchmarks"]:
        name = bench["run_name"]
        if bench.get("aggregate_name", "median") == "median":
            result[name] = bench
    return result


def row(what, ours, floor, unit, goal=None):
    ratio = ours / floor
    if goal is None:
        return f"| {what} | {ours:.3g} {unit} | {floor:.3g} {unit} | {ratio:.2f} | | |"
    verdict = "met" if ratio <= goal else "missed"
    return f"| {what} | {ours:.3g} {unit} | {floor:.3g} {unit} | {ratio:.2f} | ≤ {goal} | {verdict} |"


def main() -> None:
    folder = sys.argv[1]
    core = medians(os.path.join(folder, "core.json"))
    draw = medians(os.path.join(folder, "draw.json"))
    memory = {}
    for path in glob.glob(os.path.join(folder, "memory-*.json")):
        for name, bench in medians(path).items():
            memory[name.split("/")[0]] = bench["bytes_per_key"]
    with open(os.path.join(folder, "startup.json")) as handle:
        startup = json.load(handle)

    print("| measure | ours | baseline | ratio | goal | |")
    print("|---|---|---|---|---|---|")
    kinds = [("std::int32_t", "integer", 1.5), ("std::string", "text", 1.5)]
    operations = [("Insert", "insert all"), ("Search", "search, hits"),
                  ("Search", "search, misses"), ("Delete", "delete all"),
                  ("SortedWalk", "SortedList and its walk")]
    for key, label, goal in kinds:
        for n in (1000, 10000, 100000, 1000000):
            for operation, what in operations:
                suffix = ""
                if operation == "Search":
                    suffix = ", true>" if "hits" in what else ", false>"
                else:
                    suffix = ">"
                tree = core.get(f"Tree{operation}<{key}{suffix}/{n}")
                std = core.get(f"Set{operation}<{key}{suffix}/{n}")
                if not tree or not std:
                    continue
                this_goal = 2.0 if operation == "SortedWalk" and key == "std::int32_t" else goal
                if n < 100000:
                    this_goal = None  # shown for the reading, no goal
                print(row(f"{label} keys, n = {n:,}: {what}", tree["real_time"], std["real_time"],
                          tree["time_unit"], this_goal))
        tree_bytes = memory.get(f"TreeMemory<{key}>")
        set_bytes = memory.get(f"SetMemory<{key}>")
        if tree_bytes and set_bytes:
            print(row(f"{label} keys, n = 1,000,000: bytes per key", tree_bytes, set_bytes, "B",
                      1.5))
    for n in (1000, 10000):
        tree, std = core.get(f"TreeInsertAscending/{n}"), core.get(f"SetInsertAscending/{n}")
        if tree and std:
            print(row(f"ascending keys, n = {n:,}: insert all (a chain, no goal)",
                      tree["real_time"], std["real_time"], tree["time_unit"]))
    small, large = core.get("TreeInsertAscending/1000"), core.get("TreeInsertAscending/10000")
    if small and large:
        print(row("ascending keys: insert 10,000 against 1,000 (n² gives 100)",
                  large["real_time"], small["real_time"], large["time_unit"]))
    for n in (15, 100, 1000, 10000):
        ours = draw[f"DrawTreeOnPaintBox/{n}"]
        floor = draw[f"ReplayOnQPainter/{n}"]
        print(row(f"DrawTree, {n:,} keys, 1920 × 1080", ours["real_time"], floor["real_time"],
                  ours["time_unit"], 1.15))
    print(row("start-up to the first paint", startup["program_ms"], startup["floor_ms"], "ms", 1.1))


if __name__ == "__main__":
    main()
