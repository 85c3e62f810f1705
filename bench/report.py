#!/usr/bin/env python3
"""Prints the benchmark ratios of one bench/run.sh as a Markdown table: for every measure the
medians of ours and of the baseline, the median of the pairs' ratios and their spread, and the
goal. Usage: report.py FOLDER [--all]; with --all the rows without a goal are expected too. A
measure that the run should have made and did not is an error, never a row left out."""
import glob
import json
import os
import re
import statistics
import sys


def load(path):
    with open(path) as handle:
        return json.load(handle)


def pairs_by_name(path):
    """Every repetition of a paired Google Benchmark run, by benchmark name."""
    result = {}
    for bench in load(path)["benchmarks"]:
        if bench.get("run_type") != "iteration":
            continue
        name = re.sub(r"/iterations:\d+", "", bench["run_name"].removesuffix("/manual_time"))
        result.setdefault(name, []).append(bench)
    return result


def expect(results, name):
    """The results of one benchmark; stops the report if the run made none."""
    runs = results.get(name)
    if not runs:
        sys.exit(f"bench/report.py: the run has no results for {name}")
    return runs


def fmt(value, unit):
    return f"{value:.3g} {unit}"


def row(what, ours, baseline, ratios, unit, goal=None, within_spread=False):
    ratio = statistics.median(ratios)
    spread = f"{min(ratios):.2f}–{max(ratios):.2f}"
    if goal is None:
        verdict = ""
        goal_text = ""
    else:
        best = min(ratios) if within_spread else ratio
        verdict = "met" if best <= goal else "missed"
        goal_text = f"≤ {goal}"
    return (f"| {what} | {fmt(ours, unit)} | {fmt(baseline, unit)} | {ratio:.2f} | {spread} "
            f"| {goal_text} | {verdict} |")


def paired_row(what, runs, unit_scale, unit, goal=None):
    ours = statistics.median(r["ours_ns"] for r in runs) / unit_scale
    base = statistics.median(r["baseline_ns"] for r in runs) / unit_scale
    return row(what, ours, base, [r["ratio"] for r in runs], unit, goal)


def main() -> None:
    folder = sys.argv[1]
    everything = "--all" in sys.argv[2:]
    core = pairs_by_name(os.path.join(folder, "core.json"))
    course = pairs_by_name(os.path.join(folder, "course.json"))
    draw = pairs_by_name(os.path.join(folder, "draw.json"))
    alloc = load(os.path.join(folder, "alloc.json"))["pairs"]
    startup = load(os.path.join(folder, "startup.json"))
    history = pairs_by_name(os.path.join(folder, "history.json"))
    memory = {}
    history_memory = {}
    for path in glob.glob(os.path.join(folder, "memory-*.json")):
        for bench in load(path)["benchmarks"]:
            if "bytes_per_step" in bench:
                history_memory[bench["run_name"].split("/")[1]] = bench
            else:
                memory[bench["run_name"].split("/")[0]] = bench["bytes_per_key"]

    print("| measure | ours | baseline | ratio | spread | goal | |")
    print("|---|---|---|---|---|---|---|")
    kinds = [("std::int32_t", "integer"), ("std::string", "text")]
    operations = [("Insert<{}>", "insert all", 1.5), ("Search<{}, true>", "search, hits", 1.5),
                  ("Search<{}, false>", "search, misses", 1.5), ("Delete<{}>", "delete all", 1.5),
                  ("SortedWalk<{}>", "SortedList and its walk", 1.2)]
    for key, label in kinds:
        for n in (1000, 10000, 100000, 1000000) if everything else (100000, 1000000):
            for pattern, what, goal in operations:
                runs = expect(core, f"{pattern.format(key)}/{n}")
                print(paired_row(f"{label} keys, n = {n:,}: {what}", runs, 1e6, "ms",
                                 goal if n >= 100000 else None))
        tree_bytes = expect(memory, f"TreeMemory<{key}>")
        set_bytes = expect(memory, f"SetMemory<{key}>")
        print(row(f"{label} keys, n = 1,000,000: bytes per key", tree_bytes, set_bytes,
                  [tree_bytes / set_bytes], "B", 1.1))
    for n in (1000, 10000) if everything else ():
        runs = expect(core, f"InsertAscending/{n}")
        print(paired_row(f"ascending keys, n = {n:,}: insert all (a chain)", runs, 1e6, "ms"))

    names = sorted(alloc[0]["arena"], key=lambda name: (name.split("/")[0], int(name.split("/")[1])))
    if not names:
        sys.exit("bench/report.py: the run has no results of the arena")
    for name in names:
        arena = [pair["arena"][name] for pair in alloc]
        plain = [pair["plain"][name] for pair in alloc]
        ratios = [a / p for a, p in zip(arena, plain)]
        function, n = name.split("/")
        print(row(f"arena against plain new/delete, n = {int(n):,}: {function}",
                  statistics.median(arena) / 1000, statistics.median(plain) / 1000, ratios, "ms",
                  1.0, within_spread=True))

    # A command's course is one descent that notes the keys it passes: at most one more search.
    for key, label in kinds:
        for n in (10000, 100000):
            runs = expect(course, f"CourseAgainstSearch<{key}>/{n}")
            print(paired_row(f"{label} keys, n = {n:,}: a command's course against its search", runs,
                             1e6, "ms", 2.0 if n >= 100000 else None))

    # Opening a tree file: its lines read and checked, on top of inserting the keys.
    for key, label in kinds:
        runs = expect(course, f"OpenFileAgainstInsert<{key}>/100000")
        print(paired_row(f"{label} keys, n = 100,000: opening a tree file against inserting its keys",
                         runs, 1e6, "ms", 1.3))

    for n in (15, 100, 1000, 10000, 100000):
        runs = expect(draw, f"DrawTreeAgainstReplay/{n}")
        print(paired_row(f"DrawTree, {n:,} keys, 1920 × 1080", runs, 1e3, "µs",
                         1.15 if n <= 10000 else None))
    small = expect(draw, "DrawTreeAgainstReplay/10000")
    large = expect(draw, "DrawTreeAgainstReplay/100000")
    per_key = [l["ours_ns_per_key"] / s["ours_ns_per_key"] for s, l in zip(small, large)]
    print(row("DrawTree, cost per key: 100,000 keys against 10,000",
              statistics.median(l["ours_ns_per_key"] for l in large) / 1e3,
              statistics.median(s["ours_ns_per_key"] for s in small) / 1e3, per_key, "µs", 1.3))

    # The tactile picture's pages of 1,000 keys against the screen's layout of the same tree: with
    # the Braille and the widths known from before, and the first time, liblouis translating.
    runs = expect(draw, "TactileAgainstScreenLayout/1000")
    print(paired_row("tactile layout (A4 pages), 1,000 keys, against the screen's layout", runs,
                     1e3, "µs", 1.3))
    runs = expect(draw, "FirstTactileAgainstScreenLayout/1000")
    print(paired_row("the same the first time: every key translated by liblouis, every text "
                     "measured", runs, 1e3, "µs"))

    # Undo and redo of 1,000 commands on a tree of 100,000 keys, against the commands.
    for name, what in (("UndoInsert", "undo of an insert"), ("RedoInsert", "redo of an insert"),
                       ("UndoDelete", "undo of a delete"), ("RedoDelete", "redo of a delete")):
        runs = expect(history, name)
        print(paired_row(f"integer keys, n = 100,000: {what} against the command", runs, 1e6, "ms",
                         1.5))
    steps = expect(history_memory, "10000")
    allowed = 64 + steps["key_bytes"]
    print(row("history of 10,000 inserts: bytes a step beyond the tree, against 64 B and the key",
              steps["bytes_per_step"], allowed, [steps["bytes_per_step"] / allowed], "B", 1.0))
    for n in (15, 1000, 10000):
        runs = expect(history, f"CommandRedraw/{n}")
        print(paired_row(f"a command's redraw, {n:,} keys, through the history against in place",
                         runs, 1e3, "µs", 1.05))

    # What a person feels: a command on a generated tree of 1,000 keys until it is painted, CPU
    # time against one frame at 60 Hz.
    paint = {bench["run_name"]: bench for bench in load(os.path.join(folder, "paint.json"))["benchmarks"]}
    for name, what in (("InsertToPaint", "an insert"), ("DeleteToPaint", "a delete of the root"),
                       ("UndoToPaint", "an undo")):
        for on, label in ((0, "path and panel off"), (1, "path and panel on")):
            bench = expect(paint, f"{name}/{on}/iterations:50/manual_time")
            ms = bench["cpu_ms"]
            verdict = "met" if ms <= 1000 / 60 else "**missed**"
            print(f"| {what} on 1,000 generated keys to the painted picture, {label} | {ms:.2f} ms "
                  f"| | | | ≤ 16.7 ms | {verdict} |")

    # The tools for the lesson against one sorted walk of the same tree.
    runs = expect(course, "GenerateAgainstSortedWalk/1000")
    print(paired_row("generating 1,000 random keys against a sorted walk", runs, 1e3, "µs", 1.3))
    runs = expect(course, "MeasuresAgainstSortedWalk/100000")
    print(paired_row("the measures of 100,000 keys against a sorted walk", runs, 1e6, "ms", 1.3))

    # Practice: a set made, an answer checked, against a millisecond.
    practice = {bench["run_name"]: bench
                for bench in load(os.path.join(folder, "practice.json"))["benchmarks"]}
    for name, what in (("MakeSet/{}/manual_time", "making a set of ten questions"),
                       ("CheckAnswer/{}/iterations:2000/manual_time", "checking one answer")):
        for arg, keys in ((0, "integers"), (1, "texts")):
            ms = expect(practice, name.format(arg))["cpu_ms"]
            verdict = "met" if ms < 1 else "**missed**"
            print(f"| practice: {what}, {keys} | {ms * 1e3:.2f} µs | | | | < 1 ms | {verdict} |")
    # A class's 30 results read and counted together, against 100 ms.
    ms = expect(practice, "EvaluateClass/manual_time")["cpu_ms"]
    verdict = "met" if ms < 100 else "**missed**"
    print(f"| practice: evaluating 30 results | {ms:.2f} ms | | | | < 100 ms | {verdict} |")

    print(row("start-up to the first paint (CPU)", startup["program_ms"], startup["floor_ms"],
              [pair["ratio"] for pair in startup["pairs"]], "ms", 1.05))
    # Counted, not timed: the same on every run, so the goal is judged by this row.
    program, floor = startup["program_instructions"], startup["floor_instructions"]
    print(row("start-up to the first paint (instructions, callgrind)", program / 1e6, floor / 1e6,
              [program / floor], "M", 1.05))
    # The web page: its core under node against the desktop's, in pairs; a command on 1,000 keys
    # in Chromium from its key to the painted picture; its start against a blank page with the
    # same module; the file's size.
    web_core = load(os.path.join(folder, "web-core.json"))["pairs"]
    for step, what in (("insert", "insert"), ("search", "search"), ("delete", "delete")):
        key = f"{step}_ms"
        print(row(f"the page's core (WebAssembly, node): {what} of 100,000 keys, against the "
                  "desktop's", statistics.median(p["wasm"][key] for p in web_core),
                  statistics.median(p["native"][key] for p in web_core),
                  [p["wasm"][key] / p["native"][key] for p in web_core], "ms", 1.5))
    web_page = load(os.path.join(folder, "web-page.json"))
    for name, what in (("insert", "an insert"), ("undo", "an undo")):
        ms = statistics.median(web_page[name])
        verdict = "met" if ms <= 1000 / 60 else "**missed**"
        print(f"| the page: {what} on 1,000 keys, key to painted picture (Chromium, median of "
              f"{len(web_page[name])}; {min(web_page[name]):.1f}–{max(web_page[name]):.1f}) "
              f"| {ms:.2f} ms | | | | ≤ 16.7 ms | {verdict} |")
    # A class's 30 results evaluated on the page, and a learning package made there and by the
    # program from the command line.
    for name, what, goal in (("evaluate", "the page: evaluating 30 results, files chosen to the table "
                              "shown (Chromium", 100),
                             ("packaged", "the page: making a learning package, OK to the download "
                              "(Chromium", 1000)):
        times = web_page[name]
        ms = statistics.median(times)
        verdict = "met" if ms <= goal else "**missed**"
        print(f"| {what}, median of {len(times)}; {min(times):.1f}–{max(times):.1f}) | {ms:.1f} ms "
              f"| | | | ≤ {goal} ms | {verdict} |")
    package = load(os.path.join(folder, "package.json"))["ms"]
    ms = statistics.median(package)
    print(f"| making a learning package, `baumdemo --lernpaket` start to end (median of "
          f"{len(package)}; {min(package):.0f}–{max(package):.0f}) | {ms:.0f} ms | | | | ≤ 1000 ms "
          f"| {'met' if ms <= 1000 else '**missed**'} |")
    engines_file = os.path.join(folder, "web-engines.json")
    if os.path.exists(engines_file):
        for engine, sizes in load(engines_file).items():
            opened = sizes.get("opening", [])
            if opened:
                print(row(f"the page in {engine}: opening 150,000 random keys, the file chosen to "
                          "the picture painted, against the desktop reading and drawing it",
                          statistics.median(o["page"] for o in opened),
                          statistics.median(o["desktop"] for o in opened),
                          [o["page"] / o["desktop"] for o in opened], "ms", 2.0))
                print(row(f"the page in {engine}: the same, to the items of its ARIA tree put in "
                          "after the picture", statistics.median(o["items"] for o in opened),
                          statistics.median(o["desktop"] for o in opened),
                          [o["items"] / o["desktop"] for o in opened], "ms"))
            ready = sizes.get("ready", [])
            if ready:
                print(row(f"the page in {engine}: ready from its file, against a blank page with the "
                          "same module", statistics.median(p["page"] for p in ready),
                          statistics.median(p["blank"] for p in ready),
                          [p["page"] / p["blank"] for p in ready], "ms", 1.5))
            for keys, goal in (("1000", 1000 / 60), ("10000", 2000 / 60)):
                times = sizes[keys]
                ms = statistics.median(times)
                verdict = "met" if ms <= goal else "**missed**"
                print(f"| the page in {engine}: an insert on {int(keys):,} random keys, key to painted "
                      f"picture (median of {len(times)}; {min(times):.1f}–{max(times):.1f}) "
                      f"| {ms:.1f} ms | | | | ≤ {goal:.1f} ms | {verdict} |")
    ready = web_page["ready"]
    print(row("the page ready from its file, against a blank page with the same module",
              statistics.median(p["page"] for p in ready), statistics.median(p["blank"] for p in ready),
              [p["page"] / p["blank"] for p in ready], "ms", 1.5))
    mib = web_page["size"] / (1 << 20)
    print(f"| the page's file (HTML, style, script and WebAssembly in one) | {mib:.2f} MiB | | | "
          f"| ≤ 1.5 MiB | {'met' if mib <= 1.5 else '**missed**'} |")

    for moment in ("before", "after"):
        path = os.path.join(folder, f"load-{moment}.txt")
        if os.path.exists(path):
            with open(path) as handle:
                print(f"\nLoad average {moment} the run: {handle.read().split()[:3]}")


if __name__ == "__main__":
    main()
