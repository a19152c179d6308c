#!/usr/bin/env python3
"""Writes data/Questions/kanji_grade.json from a list of the kanji taught per school grade.

Input: one line per grade, "First:一右雨…" through "Sixth:…"; lines for other labels (such as the
list's source note) are skipped. The developer list of each grade is its first DEBUG_COUNT kanji, so a
development run walks a short list when it clears or totals the per-kanji records.

Usage: tools/make_kanji_grade.py [KANJI_LIST [OUTPUT]]
The committed list is tools/data/kanji_by_grade.txt, the default input.
"""
import json
import sys
from pathlib import Path

GRADES = ["First", "Second", "Third", "Fourth", "Fifth", "Sixth", "OverSeven"]
DEBUG_COUNT = 5


def main() -> int:
    if len(sys.argv) > 3:
        print(__doc__, file=sys.stderr)
        return 2
    here = Path(__file__).resolve().parent
    source = Path(sys.argv[1]) if len(sys.argv) >= 2 else here / "data/kanji_by_grade.txt"
    output = Path(sys.argv[2]) if len(sys.argv) == 3 else here.parent / "data/Questions/kanji_grade.json"

    letters = {}
    for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        label, sep, text = line.partition(":")
        if not sep or label not in GRADES:
            continue
        text = "".join(text.split())
        if label in letters:
            raise SystemExit(f"{source}:{number}: grade {label} listed twice")
        if len(set(text)) != len(text):
            raise SystemExit(f"{source}:{number}: a kanji is listed twice in grade {label}")
        letters[label] = text

    seen = {}
    for grade, text in letters.items():
        for ch in text:
            if ch in seen:
                raise SystemExit(f"{ch} is listed in both {seen[ch]} and {grade}")
            seen[ch] = grade

    entries = [{"Grade": g, "Letters": letters[g], "DebugLetters": letters[g][:DEBUG_COUNT]}
               for g in GRADES if g in letters]
    table = {"KanjiGradeEntries": entries}
    output.write_text(json.dumps(table, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
    print(f"{output}: {len(entries)} grades, {len(seen)} kanji")
    return 0


if __name__ == "__main__":
    sys.exit(main())
