#!/usr/bin/env python3
"""Makes the page one file: the markup with its style, the compiled module (its WebAssembly
inside it) and the page's script (its modules bundled into one), under a content security policy
that allows exactly these inline parts and nothing from anywhere else.

    assemble.py PAGE_DIR SCRIPT_JS MODULE_JS OUTPUT_HTML HANDBOOK_DE HANDBOOK_EN

The handbook's bodies (docs/handbuch, made into HTML) go into the page as templates, shown by the
page's "Handbuch" dialog.
"""
import base64
import hashlib
import sys
from pathlib import Path


def digest(text: str) -> str:
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def main() -> None:
    page, script_js, module, output, handbook_de, handbook_en = (
        Path(argument) for argument in sys.argv[1:7])
    html = (page / "baumdemo.html").read_text(encoding="utf-8")
    style = (page / "page.css").read_text(encoding="utf-8")
    script = script_js.read_text(encoding="utf-8")
    compiled = module.read_text(encoding="utf-8")
    handbooks = {language: path.read_text(encoding="utf-8")
                 for language, path in (("DE", handbook_de), ("EN", handbook_en))}
    for language, text in handbooks.items():
        if "</template" in text.lower() or "<script" in text.lower() or "<style" in text.lower():
            sys.exit(f"assemble.py: the handbook ({language}) holds what a template cannot")
    for name, part in (("style", style), ("script", script), ("module", compiled)):
        if "</" + name in part.lower() or "</script" in part.lower() or "</style" in part.lower():
            sys.exit(f"assemble.py: the {name} holds a closing tag")
    policy = "; ".join([
        "default-src 'none'",
        f"script-src {digest(compiled)} {digest(script)} 'wasm-unsafe-eval'",
        f"style-src {digest(style)}",
        "img-src blob: data:",
        # The module reads its own WebAssembly from the data: address it carries inside it.
        "connect-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    for marker, part in (("@CSP@", policy), ("@STYLE@", style), ("@MODULE@", compiled),
                         ("@SCRIPT@", script), ("@HANDBOOK_DE@", handbooks["DE"]),
                         ("@HANDBOOK_EN@", handbooks["EN"])):
        if html.count(marker) != 1:
            sys.exit(f"assemble.py: {marker} must stand once in the page")
        html = html.replace(marker, part)
    output.write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()
