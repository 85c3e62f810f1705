#!/usr/bin/env python3
"""Makes the handbook's Markdown into HTML (Python-Markdown, with its tables).

    make-html.py SOURCE.md OUTPUT.html           a whole page, its pictures beside it (../x.png)
    make-html.py --fragment SOURCE.md OUTPUT.html the body alone for the web page to carry, each
                                                  picture in its words, without its pixels

The language is the source's name (de.md, en.md); the title is its first heading.
"""
import html
import re
import sys
from pathlib import Path

import markdown

STYLE = """
body { font-family: sans-serif; line-height: 1.45; max-width: 50em; margin: 1em auto; padding: 0 1em; }
img { max-width: 100%; }
table { border-collapse: collapse; }
th, td { border: 1px solid #888; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
pre { overflow-x: auto; }
"""


def body_of(source: str, fragment: bool) -> str:
    body = markdown.markdown(source, extensions=["tables", "fenced_code"], output_format="html")
    if fragment:
        # A picture becomes its description: the page carries the words, not the pixels.
        body = re.sub(
            r'<img alt="([^"]*)" src="[^"]*"\s*/?>',
            lambda m: f'<span class="picture">[{m.group(1)}]</span>',
            body,
        )
    return body


def main() -> None:
    arguments = sys.argv[1:]
    fragment = arguments[:1] == ["--fragment"]
    if fragment:
        arguments = arguments[1:]
    if len(arguments) != 2:
        sys.exit(__doc__.strip())
    source_path, output = Path(arguments[0]), Path(arguments[1])
    source = source_path.read_text(encoding="utf-8")
    language = source_path.stem
    title = source.splitlines()[0].lstrip("# ").strip()
    body = body_of(source, fragment)
    if fragment:
        text = body
    else:
        text = (
            f'<!DOCTYPE html>\n<html lang="{language}">\n<head>\n<meta charset="utf-8">\n'
            f"<title>{html.escape(title)}</title>\n<style>{STYLE}</style>\n</head>\n"
            f"<body>\n{body}\n</body>\n</html>\n"
        )
    output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
