#!/usr/bin/env bash
# Fails when the data made by the generators in tools/ differs from what is committed: someone
# edited a generated file by hand, or changed a generator without re-running it. The generators run
# on a copy of tools/ and data/, so the working tree is never touched.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/tools" "$root/data" "$work/"
for gen in gen_question_tables.py make_kanji_grade.py make_monster_rigs.py make_egg_rig.py; do
  python3 "$work/tools/$gen" > /dev/null
done
if ! diff -ru "$root/data" "$work/data"; then
  echo "Generated data drifted from tools/: re-run the generators above and commit their output." >&2
  exit 1
fi
