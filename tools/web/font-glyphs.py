#!/usr/bin/env python3
"""Writes the characters the game can show, for subsetting its fonts in the browser build.

usage: font-glyphs.py OUT_JAPANESE OUT_LATIN DIR...

Both faces get the same list. Every character of the data tables and of the string literals in the sources counts, plus printable
ASCII, Latin-1 and all of hiragana and katakana: a player's name is typed freely, and kana are the
names a child types. Kanji outside the game's own texts are left out; they are most of the face.
"""
import pathlib
import re
import sys

LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def characters(path: pathlib.Path) -> set[str]:
    text = path.read_text(encoding="utf-8", errors="ignore")
    if path.suffix in (".cpp", ".h"):
        text = "".join(LITERAL.findall(text))
    return set(text)


def main() -> int:
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    found: set[str] = set()
    for folder in sys.argv[3:]:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in (".json", ".cpp", ".h") and path.is_file():
                found |= characters(path)
    base = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    kana = {chr(c) for c in range(0x3040, 0x3100)} | {chr(c) for c in range(0x30A0, 0x3100)}
    punctuation = {chr(c) for c in range(0x2010, 0x2070)} | {chr(c) for c in range(0x3000, 0x3040)}
    fullwidth = {chr(c) for c in range(0xFF01, 0xFF5F)}
    japanese = {c for c in found | base | kana | punctuation | fullwidth if c.isprintable() or c == " "}
    # The Latin face also stands in for signs the Japanese face lacks (the minus sign), so it gets
    # the same list; pyftsubset keeps only what the face has.
    latin = japanese
    for out, chars in ((sys.argv[1], japanese), (sys.argv[2], latin)):
        pathlib.Path(out).write_text("".join(sorted(chars)), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
