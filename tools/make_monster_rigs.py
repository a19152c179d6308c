#!/usr/bin/env python3
# Writes every monster rig data/Monsters/<Rig>.json, the level table
# data/Common/monster_transform_table.json and the names data/Common/monster_names.json from the
# roster in tools/monster_roster.py (the builder itself is tools/monster_kit.py). Edit a monster
# there and run this rather than editing the JSON; CI runs it again and fails when the output
# differs from what is committed.
#
#   python3 tools/make_monster_rigs.py
#
# The hatch and max thresholds and the base scale of each key are tuned by hand in the level table;
# a run keeps whatever the table already says for them and only gives new keys a default.
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import monster_roster  # noqa: E402
from monster_names import NAMES  # noqa: E402

DATA = os.path.join(HERE, "..", "data")
RIGS = os.path.join(DATA, "Monsters")
TABLE = os.path.join(DATA, "Common", "monster_transform_table.json")
NAMES_FILE = os.path.join(DATA, "Common", "monster_names.json")

DEFAULT_HATCH = 20
DEFAULT_MAX = 200
DEFAULT_SCALE = 1.0
# A hatchling should not look tiny on the play screen: the table's base scale stays as tuned, and the
# level-step growth is on the rig's own "grow" bone.


def dump(obj, file):
    with open(file, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    old = {}
    if os.path.exists(TABLE):
        with open(TABLE, encoding="utf-8") as f:
            for e in json.load(f).get("MonsterTransformEntries", []):
                old[e["MonsterName"]] = e
    entries, seen_rigs = [], set()
    for rig_name, keys, fn in monster_roster.TEMPLATES:
        assert rig_name not in seen_rigs, rig_name
        seen_rigs.add(rig_name)
        rig, steps = fn()
        assert rig.name == rig_name, (rig.name, rig_name)
        assert set(steps) == set(keys), (rig_name, sorted(steps), keys)
        dump(rig.write_json(), os.path.join(RIGS, rig_name + ".json"))
        for key in keys:
            prev = old.get(key, {})
            entries.append({
                "MonsterName": key,
                "BaseScale": prev.get("BaseScale", DEFAULT_SCALE),
                "HatchThreshold": prev.get("HatchThreshold", DEFAULT_HATCH),
                "MaxThreshold": prev.get("MaxThreshold", DEFAULT_MAX),
                "TransformEntries": [{"Skin": skin, "Bone": "grow", "Scale": grow} for skin, grow in steps[key]],
            })
    # Keys the roster does not draw (yet) keep their entries rather than vanish from the table.
    drawn = {e["MonsterName"] for e in entries}
    entries += [e for k, e in old.items() if k not in drawn]
    dump({"MonsterTransformEntries": entries}, TABLE)
    missing = [e["MonsterName"] for e in entries if e["MonsterName"] not in NAMES]
    assert not missing, "names missing for " + ", ".join(missing)
    dump({"MonsterNameEntries": [{"Key": k, "en": NAMES[k][0], "jp": NAMES[k][1]} for k in NAMES]}, NAMES_FILE)
    print("wrote %d rigs, %d level entries, %d names" % (len(seen_rigs), len(entries), len(NAMES)))


if __name__ == "__main__":
    main()
