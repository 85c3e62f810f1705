#!/usr/bin/env python3
"""Compares what a screen reader heard with the transcript heard last.

  scripts/compare-transcript.py EXPECTED HEARD

Prints "as heard last" and exits 0 where they agree line by line, else the lines that differ as
a unified diff and exits 1. What differs from run to run without the program saying anything
else is left out of the comparison: the insert dialog's random suggestion ("255", "25
ausgewählt.", "Eingabefeld 813 ausgewählt.") and Orca's echo of it, Orca's words on a selection
("Auswahl gelöscht."), which of its two readings of a dialog's title it gives ("baumdemo.",
"baumdemo Überschrift Ebene 2."), and a key it says again that it has just said (its name, level
and description) before the program's sentence; and where the page lies on the machine, as the
address bar reads it.
"""
import difflib
import re
import sys

NUMBER_ALONE = re.compile(r"^\s*-?\d+$")
SELECTED_NUMBER = re.compile(r"-?\d+( ausgewählt)")
ORCA_SELECTION = re.compile(r"^\s*(Auswahl gelöscht\.|ausgewählt|das gesamte Dokument ist ausgewählt)$")
# Where the page lies on this machine, as the address bar reads it.
PAGE_ADDRESS = re.compile(r"file://\S*")
DIALOG_TITLE = re.compile(r"^(\s*)baumdemo( Überschrift Ebene 2)?\.$")
KEY_NAME = re.compile(r"^\s*\S+\.$")
KEY_LEVEL = re.compile(r"^\s*Baumebene \d+\.$")
KEY_DESCRIPTION = re.compile(r"^\s*Ebene \d+ von \d+")


def key_said(lines, at):
    """How many lines from `at` name a key as Orca says it (name, level, description), or 0."""
    if not KEY_NAME.match(lines[at]):
        return 0
    size = 1
    if at + size < len(lines) and KEY_LEVEL.match(lines[at + size]):
        size += 1
    return size + 1 if at + size < len(lines) and KEY_DESCRIPTION.match(lines[at + size]) else 0


def comparable(lines):
    kept = []
    for line in lines:
        line = line.rstrip("\n")
        if NUMBER_ALONE.match(line) or ORCA_SELECTION.match(line):
            continue
        line = SELECTED_NUMBER.sub(r"<Vorschlag>\1", line)
        line = PAGE_ADDRESS.sub("file://…/baumdemo.html", line)
        kept.append(DIALOG_TITLE.sub(r"\1baumdemo.", line))
    # A key said again as it was said last: its name, its level on the page, its description.
    result = []
    last_key = None
    i = 0
    while i < len(kept):
        size = key_said(kept, i)
        if not size:
            result.append(kept[i])
            i += 1
            continue
        key = [line.strip() for line in kept[i : i + size]]
        if key != last_key:
            result.extend(kept[i : i + size])
        last_key = key
        i += size
    return result


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    expected_path, heard_path = sys.argv[1], sys.argv[2]
    with open(expected_path, encoding="utf-8") as file:
        expected = comparable(file)
    with open(heard_path, encoding="utf-8", errors="replace") as file:
        heard = comparable(file)
    if expected == heard:
        print(f"as heard last: {expected_path}")
        return 0
    sys.stdout.writelines(
        line + "\n"
        for line in difflib.unified_diff(
            expected, heard, expected_path, "heard now", lineterm=""
        )
    )
    print(f"heard otherwise than {expected_path}; what was heard now is {heard_path}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
