#!/usr/bin/env python3
"""Compares what a screen reader heard with the transcript heard last.

  scripts/compare-transcript.py EXPECTED HEARD

Prints "as heard last" and exits 0 where they agree line by line, else the lines that differ as
a unified diff and exits 1. The insert dialog's random suggestion ("255", "25 ausgewählt.",
"Eingabefeld 813 ausgewählt.") differs from run to run and is left out of the comparison.
"""
import difflib
import re
import sys

NUMBER_ALONE = re.compile(r"^(\s*)-?\d+$")
SELECTED_NUMBER = re.compile(r"-?\d+( ausgewählt)")


def comparable(line):
    line = line.rstrip("\n")
    line = NUMBER_ALONE.sub(r"\1<Vorschlag>", line)
    return SELECTED_NUMBER.sub(r"<Vorschlag>\1", line)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    expected_path, heard_path = sys.argv[1], sys.argv[2]
    with open(expected_path, encoding="utf-8") as file:
        expected = [comparable(line) for line in file]
    with open(heard_path, encoding="utf-8", errors="replace") as file:
        heard = [comparable(line) for line in file]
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
