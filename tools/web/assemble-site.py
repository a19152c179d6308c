#!/usr/bin/env python3
"""Puts the browser build's site together.

usage: assemble-site.py SITE PAGE_DIR FILE...

Copies the page's files (PAGE_DIR) and the built FILEs into SITE, then writes SITE/sw.js from the
page's template with this build's version (a hash of every file) and the list of files to keep
offline. sw.js is written last: its presence means the site is whole.
"""
import hashlib
import json
import pathlib
import shutil
import sys


def main() -> int:
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    site = pathlib.Path(sys.argv[1])
    page = pathlib.Path(sys.argv[2])
    site.mkdir(parents=True, exist_ok=True)
    (site / "sw.js").unlink(missing_ok=True)
    sources = [p for p in sorted(page.iterdir()) if p.is_file() and p.name != "sw.js"]
    sources += [pathlib.Path(f) for f in sys.argv[3:]]
    digest = hashlib.sha256()
    names = []
    for source in sources:
        shutil.copyfile(source, site / source.name)
        digest.update(source.name.encode() + b"\0" + source.read_bytes())
        names.append(source.name)
    template = (page / "sw.js").read_text(encoding="utf-8")
    digest.update(template.encode())
    version = digest.hexdigest()[:16]
    worker = template.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + names))
    (site / "version.txt").write_text(version + "\n", encoding="utf-8")
    (site / "sw.js").write_text(worker, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
