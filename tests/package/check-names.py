#!/usr/bin/env python3
"""The desktop entry and the AppStream metadata give the same name, summary and keywords for the
same language. Usage: check-names.py DESKTOP METAINFO"""
import configparser
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main() -> int:
    desktop = configparser.RawConfigParser(delimiters=("=",))
    desktop.optionxform = str
    desktop.read(sys.argv[1], encoding="utf-8")
    entry = desktop["Desktop Entry"]
    component = ET.parse(sys.argv[2]).getroot()
    problems = []
    for language, suffix in (("", ""), ("de", "[de]")):
        def texts(tag):
            return [e.text.strip() for e in component.findall(tag) if e.get(LANG, "") == language]
        pairs = [("Name", texts("name")[:1]), ("Comment", texts("summary")[:1])]
        for key, expected in pairs:
            if [entry.get(key + suffix, "")] != expected:
                problems.append(f"{key}{suffix}: {entry.get(key + suffix)!r} against {expected!r}")
        keywords = [k for k in entry.get("Keywords" + suffix, "").split(";") if k]
        if sorted(keywords) != sorted(texts("keywords/keyword")):
            problems.append(f"Keywords{suffix}: {keywords} against {texts('keywords/keyword')}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
