#!/usr/bin/env python3
"""Checks the layers from the sources and the built tests: which folder may include which, that
no module's includes run in a loop, that the Qt-free folders include no Qt header and that their
test executables load no Qt library.

Usage: check-layers.py SOURCE_DIR QT_FREE_EXECUTABLE..."""
import pathlib
import re
import subprocess
import sys

# The folders and the folders each may include from (besides itself).
ALLOWED = {
    "core": set(),
    "platform": set(),
    "words": set(),
    "display": {"core", "platform", "words"},
    "front": {"core", "platform", "words", "display"},
    "platform/qt": {"platform", "words"},
    "ui": {"core", "platform", "platform/qt", "words", "display", "front"},
    "web/session": {"core", "platform", "words", "display", "front"},
    "web": {"core", "platform", "words", "display", "front", "web/session"},
}
QT_FREE = {"core", "platform", "words", "display", "front", "web/session", "web"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def main() -> int:
    source = pathlib.Path(sys.argv[1])
    problems = []

    # Every module (a .h with its .cpp) and the folder it lives in.
    files = {folder: sorted(p for p in (source / folder).glob("*") if p.suffix in (".h", ".cpp"))
             for folder in ALLOWED}
    folder_of = {p.name: folder for folder, paths in files.items() for p in paths}

    depends = {}
    for folder, paths in files.items():
        for path in paths:
            module = (folder, path.stem)
            for kind, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
                if kind == "<":
                    if folder in QT_FREE and re.match(r"Q[A-Z]|Qt", name):
                        problems.append(f"{path.relative_to(source)} includes the Qt header <{name}>")
                    continue
                target = folder_of.get(name)
                if target is None:
                    continue  # generated or from outside the layers
                if target != folder and target not in ALLOWED[folder]:
                    problems.append(f"{path.relative_to(source)} includes {target}/{name}")
                other = (target, pathlib.Path(name).stem)
                if other != module:
                    depends.setdefault(module, set()).add(other)

    # A loop in the include graph of the modules.
    state = {}

    def visit(module, trail):
        if state.get(module) == "done":
            return
        if state.get(module) == "open":
            loop = trail[trail.index(module):] + [module]
            problems.append("include loop: " + " -> ".join(f"{f}/{m}" for f, m in loop))
            return
        state[module] = "open"
        for other in sorted(depends.get(module, ())):
            visit(other, trail + [module])
        state[module] = "done"

    for module in sorted(depends):
        visit(module, [])

    for executable in sys.argv[2:]:
        needed = subprocess.run(["readelf", "-d", executable], check=True, capture_output=True,
                                text=True).stdout
        if "libQt" in needed:
            problems.append(f"{executable} loads a Qt library")

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
