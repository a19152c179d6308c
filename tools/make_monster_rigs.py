#!/usr/bin/env python3
# Writes the monster rigs data/Monsters/<Rig>.json from the short descriptions below.
#
# Every monster shares the same frame: root -> body (breathes, scales from the ground) -> head, a face
# of shared parts (two eyes that blink, a mouth, cheeks), accessory slots that level steps fill, and
# an "Idle" loop of breathing, a blink and one trait motion. A new monster is a body drawing, a trait
# and its level skins; the helpers do the rest, so the whole set is quick to make. Run it after
# changing a monster and commit the JSON with it.
#
#   python3 tools/make_monster_rigs.py            # every rig
#   python3 tools/make_monster_rigs.py Slime Bat  # only these
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "Monsters")

IDLE = 4.0          # seconds of one idle loop: two breaths and one blink
BLINK_AT = 3.1      # within the loop
BLINK_LEN = 0.14

# [SECTION] Shape helpers (y down, degrees clockwise)


def ellipse(cx, cy, rx, ry, fill=None, outline=None, width=None):
    s = {"type": "ellipse", "cx": cx, "cy": cy, "rx": rx, "ry": ry}
    return paint(s, fill, outline, width)


def circle(cx, cy, r, fill=None, outline=None, width=None):
    return paint({"type": "circle", "cx": cx, "cy": cy, "r": r}, fill, outline, width)


def path(d, fill=None, outline=None, width=None, cap=None):
    s = paint({"type": "path", "d": d}, fill, outline, width)
    if cap:
        s["cap"] = cap
    return s


def poly(points, fill=None, outline=None, width=None):
    return paint({"type": "polygon", "points": points}, fill, outline, width)


def rrect(x, y, w, h, r, fill=None, outline=None, width=None):
    return paint({"type": "roundRect", "x": x, "y": y, "w": w, "h": h, "r": r}, fill, outline, width)


def paint(s, fill, outline, width):
    if fill:
        s["fill"] = fill
    if outline:
        s["outline"] = outline
    if width is not None:
        s["width"] = width
    return s


def part(name, x=0, y=0, scale=None, rotation=None, flip=False, shapes=None):
    a = {"part": name, "x": x, "y": y}
    if scale is not None:
        a["scale"] = scale
    if rotation is not None:
        a["rotation"] = rotation
    if flip:
        a["flipX"] = True
    if shapes:
        a["shapes"] = shapes
    return a


# [SECTION] Rig builder


class Rig:
    def __init__(self, name, palette):
        self.name = name
        self.palette = dict(palette)
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skins = {"default": {"attachments": {}}}
        self.anim_bones = {}
        self.anim_slots = {}

    def bone(self, name, parent, x=0, y=0, rotation=None, scale=None):
        b = {"name": name, "parent": parent, "x": x, "y": y}
        if rotation is not None:
            b["rotation"] = rotation
        if scale is not None:
            b["scale"] = scale
        self.bones.append(b)

    # A slot showing `attachment` (or nothing when None), with its drawing in the default skin.
    def slot(self, name, bone, attachment=None, drawing=None, color=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        if color:
            s["color"] = color
        self.slots.append(s)
        if drawing is not None:
            self.attach(name, attachment, drawing)

    def attach(self, slot, attachment, drawing, skin="default"):
        sk = self.skins.setdefault(skin, {"attachments": {}})
        sk.setdefault("attachments", {}).setdefault(slot, {})[attachment] = drawing

    # A level skin: palette changes and the accessory slots it shows.
    def skin(self, name, palette=None, show=None):
        sk = self.skins.setdefault(name, {"attachments": {}})
        if palette:
            sk["palette"] = palette
        if show:
            sk["setup"] = show

    def face(self, bone, eye_y, eye_dx, eye_scale=1.4, mouth_y=None, mouth="mouth_smile", cheeks=True,
             fangs=False, eye="eye_big"):
        """Eyes that blink, a mouth and cheeks, all on `bone`."""
        mouth_y = eye_y + 62 * eye_scale / 1.4 if mouth_y is None else mouth_y
        if cheeks:
            self.slot("cheekL", bone, "cheek", {"part": "cheek", "x": -eye_dx - 16, "y": eye_y + 38, "scale": 1.3})
            self.slot("cheekR", bone, "cheek", {"part": "cheek", "x": eye_dx + 16, "y": eye_y + 38, "scale": 1.3})
        for side, sx in (("eyeL", -eye_dx), ("eyeR", eye_dx)):
            self.slot(side, bone, "eye", {"part": eye, "x": sx, "y": eye_y, "scale": eye_scale})
            self.attach(side, "blink", {"part": "eye_closed", "x": sx, "y": eye_y + 6, "scale": eye_scale})
            self.anim_slots[side] = {"attachment": [{"t": 0, "name": "eye"}, {"t": BLINK_AT, "name": "blink"},
                                                    {"t": BLINK_AT + BLINK_LEN, "name": "eye"}]}
        self.slot("mouth", bone, "mouth", {"part": mouth, "x": 0, "y": mouth_y, "scale": 1.5})
        if fangs:
            self.slot("fangs", bone, "fangs", {"part": "fang_pair", "x": 0, "y": mouth_y + 1, "scale": 1.5})

    def breathe(self, bone="body", amount=0.03):
        # 0.5 Hz: up and down every two seconds, squashing a little sideways as it swells.
        keys = []
        for k in range(int(IDLE / 2) + 1):
            t = k * 2.0
            keys.append({"t": t, "s": 1, "curve": "smooth"})
            if t + 1.0 <= IDLE:
                keys.append({"t": t + 1.0, "x": 1 - amount * 0.4, "y": 1 + amount, "curve": "smooth"})
        self.anim_bones.setdefault(bone, {})["scale"] = keys

    def swing(self, bone, angle, period):
        """A looping back-and-forth motion of a bone (wing flap, tail sway, antenna bob)."""
        keys = []
        n = int(round(IDLE / period))
        for k in range(n + 1):
            t = k * period
            keys.append({"t": round(t, 4), "angle": 0, "curve": "smooth"})
            if k < n:
                keys.append({"t": round(t + period * 0.5, 4), "angle": angle, "curve": "smooth"})
        self.anim_bones.setdefault(bone, {})["rotate"] = keys

    def bob(self, bone, dy, period):
        keys = []
        n = int(round(IDLE / period))
        for k in range(n + 1):
            t = k * period
            keys.append({"t": round(t, 4), "x": 0, "y": 0, "curve": "smooth"})
            if k < n:
                keys.append({"t": round(t + period * 0.5, 4), "x": 0, "y": dy, "curve": "smooth"})
        self.anim_bones.setdefault(bone, {})["translate"] = keys

    def write(self):
        rig = {"name": self.name, "palette": self.palette, "bones": self.bones, "slots": self.slots,
               "skins": self.skins,
               "animations": {"Idle": {"duration": IDLE, "bones": self.anim_bones, "slots": self.anim_slots}}}
        with open(os.path.join(OUT, self.name + ".json"), "w", encoding="utf-8") as f:
            json.dump(rig, f, indent=1, ensure_ascii=False)
            f.write("\n")


GOLD = {"gold": "#FFCF40"}

# [SECTION] Monsters


def slime():
    r = Rig("Slime", {"body": "#8CCB5E", "outline": "#4F8A34", "shine": "#FFFFFFB0", "belly": "#B5E08E"})
    r.bone("body", "root")
    r.bone("tip", "body", 0, -212)
    r.bone("hat", "body", 0, -200)
    BODY = ("M -150 0 C -166 -40 -150 -150 -70 -196 C -36 -214 36 -214 70 -196 C 150 -150 166 -40 150 0 "
            "Q 0 16 -150 0 Z")
    r.slot("cape", "body", None)
    r.slot("body", "body", "body", {"shapes": [
        path(BODY, "$body", "$outline", 9),
        path("M -110 -8 Q 0 6 110 -8 Q 96 -60 0 -64 Q -96 -60 -110 -8 Z", "$belly"),
        ellipse(-86, -150, 26, 14, "$shine"), circle(-52, -176, 8, "$shine")]})
    r.slot("tip", "tip", "tip", {"shapes": [
        path("M -14 14 C -22 -6 -6 -30 12 -40 C 8 -22 22 -8 14 14 Z", "$body", "$outline", 7)]})
    r.face("body", eye_y=-112, eye_dx=58, eye_scale=1.45, mouth_y=-56)
    r.slot("badge", "body", None)
    r.slot("hat", "hat", None)
    r.attach("hat", "flower", {"part": "flower", "x": 46, "y": 4, "scale": 1.5, "rotation": 12})
    r.attach("hat", "crown", {"part": "crown", "x": 0, "y": 8, "scale": 1.25})
    r.attach("cape", "cape", {"part": "cape", "x": 0, "y": -160, "scaleX": 1.5, "scaleY": 1.15})
    r.attach("badge", "star", {"part": "star_badge", "x": 0, "y": -10, "scale": 1.1})
    r.breathe(amount=0.035)
    r.swing("tip", 14, 1.0)
    r.skin("Lv1")
    r.skin("Lv2", show={"hat": "flower"})
    r.skin("Lv3", palette={"body": "#5DC8A8", "outline": "#2F8069", "belly": "#9BE3CD"}, show={"hat": "flower"})
    r.skin("Lv4", palette={"body": "#5DB7E8", "outline": "#2F6F99", "belly": "#A9DAF4"},
           show={"hat": "flower", "cape": "cape"})
    r.skin("Max", palette={"body": "#FFCF40", "outline": "#B8860B", "belly": "#FFE79A"},
           show={"hat": "crown", "cape": "cape", "badge": "star"})
    r.write()


def bat():
    r = Rig("Bat", {"body": "#A88BE0", "outline": "#5E4596", "belly": "#D9CCF5", "wing": "#7E62C4",
                    "wingOutline": "#4A347E", "foot": "#5E4596"})
    r.bone("hover", "root", 0, -40)
    r.bone("body", "hover", 0, 0)
    r.bone("wings", "body", 0, -150)
    r.bone("wingL", "wings", -92, 0)
    r.bone("wingR", "wings", 92, 0)
    r.bone("earL", "body", -58, -222, rotation=-16)
    r.bone("earR", "body", 58, -222, rotation=16)
    r.bone("hat", "body", 0, -238)
    r.slot("wingL", "wingL", "wing", {"part": "wing_bat", "x": 0, "y": 0, "scale": 1.25, "flipX": True})
    r.slot("wingR", "wingR", "wing", {"part": "wing_bat", "x": 0, "y": 0, "scale": 1.25})
    r.slot("earL", "earL", "ear", {"part": "ear_pointed", "scale": 1.3})
    r.slot("earR", "earR", "ear", {"part": "ear_pointed", "scale": 1.3})
    r.slot("feet", "body", "feet", {"shapes": [
        ellipse(-34, 4, 18, 10, "$foot", "$outline", 5), ellipse(34, 4, 18, 10, "$foot", "$outline", 5)]})
    r.slot("body", "body", "body", {"shapes": [
        ellipse(0, -122, 118, 122, "$body", "$outline", 9),
        ellipse(0, -62, 66, 50, "$belly"),
        path("M -12 -242 Q 0 -226 12 -242 Q 0 -262 -12 -242 Z", "$body", "$outline", 5),
        ellipse(-62, -196, 20, 11, "#FFFFFF70")]})
    r.face("body", eye_y=-136, eye_dx=46, eye_scale=1.35, mouth_y=-88, fangs=True)
    r.slot("badge", "body", None)
    r.slot("hat", "hat", None)
    r.attach("hat", "crown", {"part": "crown", "x": 0, "y": 6, "scale": 1.1})
    r.attach("badge", "star", {"part": "star_badge", "x": 0, "y": -44, "scale": 1.2})
    r.breathe(amount=0.03)
    # The wings flap fast and the whole bat bobs with them.
    r.anim_bones["wingL"] = {"rotate": flap(-28, 0.5)}
    r.anim_bones["wingR"] = {"rotate": flap(28, 0.5)}
    r.bob("hover", -14, 0.5)
    r.skin("Lv1")
    r.skin("Lv2", palette={"body": "#8C7BE8", "wing": "#6A55CC"})
    r.skin("Lv3", palette={"body": "#7A6FE0", "wing": "#E8524A", "wingOutline": "#9C2F2A"})
    r.skin("Lv4", palette={"body": "#6A5BD0", "wing": "#E8524A", "wingOutline": "#9C2F2A"}, show={"badge": "star"})
    r.skin("Max", palette={"body": "#5A4AB8", "outline": "#2E2466", "wing": "#FFCF40", "wingOutline": "#B8860B"},
           show={"badge": "star", "hat": "crown"})
    r.write()


def flap(angle, period):
    keys = []
    n = int(round(IDLE / period))
    for k in range(n + 1):
        t = k * period
        keys.append({"t": round(t, 4), "angle": 0, "curve": "easeIn"})
        if k < n:
            keys.append({"t": round(t + period * 0.5, 4), "angle": angle, "curve": "easeOut"})
    return keys


def cat():
    # One rig for the knight and the wizard: the keys differ only by the skins their steps pick.
    r = Rig("Cat", {"body": "#FFB36B", "outline": "#B86A2A", "belly": "#FFE3C2", "stripe": "#E8894A",
                    "cape": "#5DB7E8", "capeOutline": "#2F6F99", "hatColor": "#A88BE0", "hatOutline": "#5E4596"})
    r.bone("body", "root")
    r.bone("tail", "body", 64, -46, rotation=-10)
    r.bone("head", "body", 0, -118)
    r.bone("earL", "head", -72, -104, rotation=-12)
    r.bone("earR", "head", 72, -104, rotation=12)
    r.bone("hat", "head", 0, -112)
    r.bone("hand", "body", 86, -44)
    r.slot("cape", "body", None)
    r.attach("cape", "cape", {"part": "cape", "x": 0, "y": -108, "scaleX": 1.0, "scaleY": 0.8})
    r.slot("tail", "tail", "tail", {"part": "tail_curl", "scale": 1.5})
    r.slot("body", "body", "body", {"shapes": [
        path("M -66 0 C -76 -40 -62 -100 0 -104 C 62 -100 76 -40 66 0 Q 0 10 -66 0 Z", "$body", "$outline", 8),
        ellipse(0, -42, 38, 34, "$belly"),
        ellipse(-34, 0, 24, 12, "$body", "$outline", 6), ellipse(34, 0, 24, 12, "$body", "$outline", 6)]})
    r.slot("armour", "body", None)
    r.attach("armour", "armour", {"part": "armour_chest", "x": 0, "y": -50, "scale": 0.95})
    r.slot("weapon", "hand", None)
    r.attach("weapon", "sword", {"part": "sword", "x": 0, "y": 10, "rotation": 24, "scale": 1.15})
    r.attach("weapon", "wand", {"rotation": 20, "shapes": [
        rrect(-5, -100, 10, 100, 5, "#8A6440", "#5A3E22", 3),
        poly([0, -140, 9, -120, 31, -118, 14, -104, 19, -82, 0, -94, -19, -82, -14, -104, -31, -118, -9, -120],
             "$gold", "$goldOutline", 4)]})
    r.slot("earL", "earL", "ear", {"part": "ear_pointed", "scale": 1.35})
    r.slot("earR", "earR", "ear", {"part": "ear_pointed", "scale": 1.35})
    r.slot("head", "head", "head", {"shapes": [
        path("M -120 -40 C -126 -110 -60 -128 0 -128 C 60 -128 126 -110 120 -40 C 116 10 60 26 0 26 "
             "C -60 26 -116 10 -120 -40 Z", "$body", "$outline", 9),
        path("M -18 -126 L -10 -96 M 0 -128 L 0 -94 M 18 -126 L 10 -96", None, "$stripe", 7),
        ellipse(-74, -92, 18, 10, "#FFFFFF70")]})
    r.slot("whiskers", "head", "whiskers", {"shapes": [
        path("M -96 -12 L -136 -20 M -96 0 L -138 2 M 96 -12 L 136 -20 M 96 0 L 138 2", None, "$outline", 4)]})
    r.face("head", eye_y=-44, eye_dx=52, eye_scale=1.35, mouth_y=6, mouth="mouth_open")
    r.slot("hat", "hat", None)
    r.attach("hat", "wizardHat", {"scale": 0.85, "shapes": [
        path("M -84 8 Q 0 -12 84 8 Q 40 -20 24 -70 Q 10 -120 -30 -140 Q -12 -96 -30 -40 Q -50 -10 -84 8 Z",
             "$hatColor", "$hatOutline", 6),
        ellipse(0, 4, 92, 16, "$hatColor", "$hatOutline", 6),
        poly([-8, -70, -2, -58, 11, -57, 1, -48, 4, -35, -8, -42, -20, -35, -17, -48, -27, -57, -14, -58],
             "$gold", "$goldOutline", 3)]})
    r.attach("hat", "helmet", {"shapes": [
        path("M -92 10 C -96 -50 -50 -74 0 -74 C 50 -74 96 -50 92 10 Q 0 -4 -92 10 Z", "$steel", "$steelOutline", 6),
        path("M 0 -74 C 10 -100 30 -112 44 -114 C 34 -96 26 -84 22 -70 Z", "$cape", "$capeOutline", 4)]})
    r.attach("hat", "crown", {"part": "crown", "x": 0, "y": 6, "scale": 1.2})
    r.breathe(amount=0.03)
    r.swing("tail", 16, 2.0)
    r.anim_bones["head"] = {"rotate": [{"t": 0, "angle": 0, "curve": "smooth"}, {"t": 1.0, "angle": 3, "curve": "smooth"},
                                       {"t": 2.0, "angle": 0, "curve": "smooth"}, {"t": 3.0, "angle": -3, "curve": "smooth"},
                                       {"t": 4.0, "angle": 0}]}
    r.skin("Knight1", show={"weapon": "sword"})
    r.skin("Knight2", show={"weapon": "sword", "hat": "helmet"})
    r.skin("Knight3", show={"weapon": "sword", "hat": "helmet", "armour": "armour"})
    r.skin("Knight4", palette={"cape": "#E8524A", "capeOutline": "#9C2F2A"},
           show={"weapon": "sword", "hat": "helmet", "armour": "armour", "cape": "cape"})
    r.skin("KnightMax", palette={"steel": "#FFE08A", "steelOutline": "#B8860B", "cape": "#E8524A",
                                 "capeOutline": "#9C2F2A"},
           show={"weapon": "sword", "hat": "crown", "armour": "armour", "cape": "cape"})
    wiz = {"body": "#C9C2D6", "outline": "#6E6480", "stripe": "#9A90AA", "belly": "#F1EEF6"}
    r.skin("Wizard1", palette=wiz, show={"weapon": "wand"})
    r.skin("Wizard2", palette=wiz, show={"weapon": "wand", "hat": "wizardHat"})
    r.skin("Wizard3", palette=dict(wiz, cape="#A88BE0", capeOutline="#5E4596"),
           show={"weapon": "wand", "hat": "wizardHat", "cape": "cape"})
    r.skin("Wizard4", palette=dict(wiz, cape="#5DB7E8", capeOutline="#2F6F99", hatColor="#5DB7E8",
                                   hatOutline="#2F6F99"),
           show={"weapon": "wand", "hat": "wizardHat", "cape": "cape"})
    r.skin("WizardMax", palette=dict(wiz, cape="#FFCF40", capeOutline="#B8860B", hatColor="#FFCF40",
                                     hatOutline="#B8860B"),
           show={"weapon": "wand", "hat": "wizardHat", "cape": "cape"})
    r.write()


MONSTERS = {"Slime": slime, "Bat": bat, "Cat": cat}

if __name__ == "__main__":
    names = sys.argv[1:] or list(MONSTERS)
    for n in names:
        MONSTERS[n]()
        print("wrote", os.path.join("data", "Monsters", n + ".json"))
