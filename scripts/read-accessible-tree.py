#!/usr/bin/python3
"""Reads the running baumdemo's accessible tree over AT-SPI, as a screen reader does, and prints
the drawn tree: its name and description, then every key with its description and extents."""
import sys
import time

import pyatspi


def find(accessible, predicate, depth=0):
    if predicate(accessible):
        return accessible
    if depth > 12:
        return None
    for i in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(i), predicate, depth + 1)
        if found:
            return found
    return None


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(50):
        app = find(desktop, lambda a: a.getRoleName() == "application" and "baumdemo" in (a.name or ""))
        if app:
            break
        time.sleep(0.2)
    else:
        sys.exit("baumdemo is not on the accessibility bus")
    tree = find(app, lambda a: a.name == "Binärbaum")
    if not tree:
        sys.exit("no accessible object named Binärbaum")
    print(f"{tree.getRoleName()} '{tree.name}': {tree.description} ({tree.childCount} keys)")
    for i in range(tree.childCount):
        key = tree.getChildAtIndex(i)
        extents = key.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        states = key.getState()
        focused = " [focused]" if states.contains(pyatspi.STATE_FOCUSED) else ""
        print(f"  {key.getRoleName()} '{key.name}': {key.description} "
              f"at {extents.x},{extents.y} {extents.width}x{extents.height}{focused}")


if __name__ == "__main__":
    main()
