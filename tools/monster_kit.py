# The rig builder behind tools/make_monster_rigs.py: shapes, colours, faces, a parts library and the
# body plans. A monster in the roster is then a body plan, a palette, a few parts and a story of
# level steps; everything here turns that into the rig JSON the game reads.
#
# Coordinates: design units, y down, origin where the monster stands, about 300 units tall; angles
# in degrees, clockwise on screen.
import colorsys
import math

IDLE = 4.0          # seconds of one idle loop: two breaths and one blink
BLINK_AT = 3.1
BLINK_LEN = 0.14
HAPPY = 1.2         # the level-up hop

# [SECTION] Shapes


def paint(s, fill, outline, width):
    if fill:
        s["fill"] = fill
    if outline:
        s["outline"] = outline
    if width is not None:
        s["width"] = width
    return s


def R(v):
    return round(v, 2) if isinstance(v, float) else v


def ellipse(cx, cy, rx, ry, fill=None, outline=None, width=None):
    return paint({"type": "ellipse", "cx": R(cx), "cy": R(cy), "rx": R(rx), "ry": R(ry)}, fill, outline, width)


def circle(cx, cy, r, fill=None, outline=None, width=None):
    return paint({"type": "circle", "cx": R(cx), "cy": R(cy), "r": R(r)}, fill, outline, width)


def path(d, fill=None, outline=None, width=None, cap=None):
    s = paint({"type": "path", "d": d}, fill, outline, width)
    if cap:
        s["cap"] = cap
    return s


def poly(points, fill=None, outline=None, width=None):
    return paint({"type": "polygon", "points": [R(p) for p in points]}, fill, outline, width)


def rrect(x, y, w, h, r, fill=None, outline=None, width=None):
    return paint({"type": "roundRect", "x": R(x), "y": R(y), "w": R(w), "h": R(h), "r": R(r)}, fill, outline,
                 width)


def group(shapes, x=0, y=0, rot=0, s=1, sx=None, sy=None, flip=False):
    g = {"type": "group", "shapes": list(shapes)}
    if x:
        g["x"] = R(x)
    if y:
        g["y"] = R(y)
    if rot:
        g["rotation"] = R(rot)
    if sx is not None or sy is not None:
        g["scaleX"] = R(sx if sx is not None else s)
        g["scaleY"] = R(sy if sy is not None else s)
    elif s != 1:
        g["scale"] = R(s)
    if flip:
        g["flipX"] = True
    return g


def pair(shapes, dx, y=0, rot=0, s=1):
    """The same piece on both sides: drawn as the right one, mirrored for the left."""
    return [group(shapes, dx, y, rot, s), group(shapes, -dx, y, -rot, s, flip=True)]


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for k in range(n * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + 180.0 * k / n)
        pts += [cx + r * math.cos(a), cy + r * math.sin(a)]
    return pts


def blob_path(cx, cy, rx, ry, bumps=0, amp=0.0, flat=False):
    """A closed smooth outline; bumps > 0 makes it lumpy (clouds, flames, fluff)."""
    n = max(8, bumps * 2 if bumps else 12)
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n - math.pi / 2
        f = 1 + (amp if (bumps and k % 2 == 0) else 0)
        x, y = cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)
        if flat and y > cy + ry * 0.85:
            y = cy + ry * 0.85
        pts.append((x, y))
    return smooth_closed(pts)


def smooth_closed(pts):
    """Catmull-Rom through the points as a closed cubic path."""
    n = len(pts)
    d = "M %s %s" % (R(pts[0][0]), R(pts[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C %s %s %s %s %s %s" % (R(c1[0]), R(c1[1]), R(c2[0]), R(c2[1]), R(p2[0]), R(p2[1]))
    return d + " Z"


def smooth_open(pts):
    d = "M %s %s" % (R(pts[0][0]), R(pts[0][1]))
    n = len(pts)
    for i in range(n - 1):
        p0, p1, p2 = pts[max(i - 1, 0)], pts[i], pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C %s %s %s %s %s %s" % (R(c1[0]), R(c1[1]), R(c2[0]), R(c2[1]), R(p2[0]), R(p2[1]))
    return d


# [SECTION] Colours


def _rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(c * 255)))) for c in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def dark(c, t=0.42):
    # Outlines lean to a warm brown rather than black, which keeps the set friendly.
    return mix(c, "#2B1A12", t)


def light(c, t=0.45):
    return mix(c, "#FFFFFF", t)


def hue(c, degrees, sat=1.0, val=1.0):
    h, l, s = colorsys.rgb_to_hls(*_rgb(c))
    h = (h + degrees / 360.0) % 1.0
    return _hex(colorsys.hls_to_rgb(h, max(0, min(1, l * val)), max(0, min(1, s * sat))))


def colours(name, c, outline=None):
    """A named colour with its outline and a light tint: name, nameOutline, nameLight."""
    return {name: c, name + "Outline": outline or dark(c), name + "Light": light(c)}


def body_palette(body, belly=None, accent=None, extra=None):
    """The wearer's colours and everything derived from them, so a level skin that changes the body
    colour changes its ears, feet and fins with it."""
    accent = accent or hue(body, 150, 1.0, 1.0)
    p = {"body": body, "outline": dark(body), "belly": belly or light(body, 0.55), "shine": "#FFFFFF80",
         "foot": mix(body, dark(body), 0.35), "hands": body, "ear": mix(body, dark(body), 0.2),
         "earInner": mix(light(body, 0.5), "#FFB3C7", 0.5), "limb": mix(body, dark(body), 0.3),
         "limbOutline": dark(body, 0.6)}
    p.update(colours("accent", accent))
    p.update({"fin": accent, "finOutline": dark(accent), "wing": mix(body, accent, 0.5),
              "wingOutline": dark(mix(body, accent, 0.5))})
    if extra:
        p.update(extra)
    return p


# [SECTION] Faces
# Eye, mouth and brow sets, each with the expressions the animations switch to: "eye", "blink" and
# "happy" for the eyes, "mouth" and "happy" for the mouth.

def eye_shapes(style, dx, s):
    out = []
    sides = [dx, -dx] if dx else [0]
    for x in sides:
        if style == "round":
            out += [ellipse(x, 0, 24 * s, 28 * s, "$eyeWhite", "$eyeOutline", 4),
                    circle(x + 2 * s, 4 * s, 17 * s, "$pupil"),
                    circle(x - 4 * s, -5 * s, 7 * s, "$eyeHighlight"), circle(x + 8 * s, 11 * s, 3.4 * s, "$eyeHighlight")]
        elif style == "dot":
            out += [ellipse(x, 0, 12 * s, 15 * s, "$pupil"),
                    circle(x - 4 * s, -5 * s, 4.6 * s, "$eyeHighlight"), circle(x + 4 * s, 6 * s, 2.2 * s, "$eyeHighlight")]
        elif style == "gem":  # tall shiny eyes with a coloured iris
            out += [ellipse(x, 0, 20 * s, 30 * s, "$pupil"),
                    ellipse(x, 9 * s, 14 * s, 16 * s, "$iris"),
                    ellipse(x - 5 * s, -10 * s, 7 * s, 9 * s, "$eyeHighlight"),
                    circle(x + 6 * s, 14 * s, 3.2 * s, "$eyeHighlight")]
        elif style == "fierce":  # round eyes under a slanted lid
            sgn = 1 if x >= 0 else -1
            out += [ellipse(x, 2 * s, 22 * s, 24 * s, "$eyeWhite", "$eyeOutline", 4),
                    circle(x - sgn * 3 * s, 6 * s, 14 * s, "$pupil"),
                    circle(x - sgn * 7 * s, 0, 5 * s, "$eyeHighlight"),
                    path("M %s %s L %s %s L %s %s Z" % (R(x - 27 * s), R(-4 * s) if sgn > 0 else R(-20 * s),
                                                        R(x + 27 * s), R(-20 * s) if sgn > 0 else R(-4 * s),
                                                        R(x), R(-40 * s)), "$body")]
        elif style == "sleepy":
            out += [path("M %s 0 Q %s 26 %s 0 Z" % (R(x - 22 * s), R(x), R(x + 22 * s)), "$pupil"),
                    path("M %s 0 L %s 0" % (R(x - 24 * s), R(x + 24 * s)), None, "$pupil", 5),
                    circle(x - 6 * s, 7 * s, 3.5 * s, "$eyeHighlight")]
        elif style == "glow":  # hollow sockets with a glowing spark
            out += [ellipse(x, 0, 22 * s, 25 * s, "$socket"),
                    circle(x, 2 * s, 10 * s, "$glow"), circle(x - 3 * s, -2 * s, 4 * s, "#FFFFFF")]
        elif style == "visor":
            if x > 0 or dx == 0:
                out += [rrect(-dx - 30 * s, -12 * s, 2 * dx + 60 * s, 24 * s, 12 * s, "$visor", "$eyeOutline", 4),
                        ellipse(-dx, 0, 10 * s, 7 * s, "$glow"), ellipse(dx, 0, 10 * s, 7 * s, "$glow"),
                        ellipse(-dx - 14 * s, -5 * s, 7 * s, 3 * s, "#FFFFFFB0")]
        elif style == "button":  # stitched-on plush buttons
            out += [circle(x, 0, 17 * s, "$pupil"), circle(x, 0, 10 * s, None, "$eyeHighlight", 2.5),
                    circle(x - 3 * s, -3 * s, 2.5 * s, "$eyeHighlight"), circle(x + 3 * s, 3 * s, 2.5 * s, "$eyeHighlight")]
    return out


def blink_shapes(dx, s):
    sides = [dx, -dx] if dx else [0]
    return [path("M %s 0 Q %s %s %s 0" % (R(x - 20 * s), R(x), R(13 * s), R(x + 20 * s)), None, "$pupil", 6 * s)
            for x in sides]


def happy_eye_shapes(dx, s):
    sides = [dx, -dx] if dx else [0]
    return [path("M %s %s Q %s %s %s %s" % (R(x - 20 * s), R(8 * s), R(x), R(-18 * s), R(x + 20 * s), R(8 * s)),
                 None, "$pupil", 7 * s) for x in sides]


def mouth_shapes(style, s):
    if style == "smile":
        return [path("M %s 0 Q 0 %s %s 0" % (R(-16 * s), R(14 * s), R(16 * s)), None, "$mouth", 5 * s)]
    if style == "open":
        return [path("M %s -2 Q 0 %s %s -2 Z" % (R(-18 * s), R(26 * s), R(18 * s)), "$mouthInside", "$mouth", 4),
                ellipse(0, 11 * s, 8 * s, 4 * s, "#FF9A8A")]
    if style == "fang":
        return [path("M %s 0 Q 0 %s %s 0" % (R(-18 * s), R(14 * s), R(18 * s)), None, "$mouth", 5 * s),
                poly([-12 * s, 3 * s, -5 * s, 5 * s, -9 * s, 15 * s], "#FFFFFF", "$mouth", 2),
                poly([12 * s, 3 * s, 5 * s, 5 * s, 9 * s, 15 * s], "#FFFFFF", "$mouth", 2)]
    if style == "grin":
        return [path("M %s -4 Q 0 %s %s -4 Z" % (R(-24 * s), R(26 * s), R(24 * s)), "#FFFFFF", "$mouth", 4),
                path("M %s 4 L %s 4" % (R(-20 * s), R(20 * s)), None, "$mouth", 2.5)]
    if style == "cat":
        return [path("M %s -2 Q %s %s 0 -2 Q %s %s %s -2" % (R(-18 * s), R(-9 * s), R(10 * s), R(9 * s), R(10 * s),
                                                           R(18 * s)), None, "$mouth", 4.5 * s),
                poly([-6 * s, -10 * s, 6 * s, -10 * s, 0, -3 * s], "$nose")]
    if style == "o":
        return [ellipse(0, 4 * s, 9 * s, 11 * s, "$mouthInside", "$mouth", 4)]
    if style == "beak":
        return [path("M %s -6 Q 0 %s %s -6 Q 0 %s %s -6 Z" % (R(-20 * s), R(-16 * s), R(20 * s), R(22 * s), R(-20 * s)),
                     "$beak", "$beakOutline", 4),
                path("M %s 2 L %s 2" % (R(-17 * s), R(17 * s)), None, "$beakOutline", 3)]
    if style == "tusks":
        return [path("M %s 0 Q 0 %s %s 0" % (R(-16 * s), R(12 * s), R(16 * s)), None, "$mouth", 5 * s),
                path("M %s 2 Q %s %s %s %s" % (R(-14 * s), R(-20 * s), R(16 * s), R(-8 * s), R(24 * s)),
                     "#FFFBEF", "$mouth", 3),
                path("M %s 2 Q %s %s %s %s" % (R(14 * s), R(20 * s), R(16 * s), R(8 * s), R(24 * s)),
                     "#FFFBEF", "$mouth", 3)]
    if style == "zigzag":
        return [path("M %s 0 L %s 8 L %s 0 L 0 8 L %s 0 L %s 8 L %s 0" % (
            R(-24 * s), R(-16 * s), R(-8 * s), R(8 * s), R(16 * s), R(24 * s)), None, "$mouth", 4.5 * s)]
    if style == "stitch":
        return [path("M %s 0 Q 0 %s %s 0" % (R(-20 * s), R(10 * s), R(20 * s)), None, "$mouth", 4 * s),
                path("M %s -5 L %s 9 M 0 -3 L 0 11 M %s -5 L %s 9" % (R(-10 * s), R(-10 * s), R(10 * s), R(10 * s)),
                     None, "$mouth", 3 * s)]
    raise ValueError(style)


def happy_mouth_shapes(style, s):
    if style == "beak":
        return [path("M %s -8 Q 0 %s %s -8 Z" % (R(-20 * s), R(-18 * s), R(20 * s)), "$beak", "$beakOutline", 4),
                path("M %s 0 Q 0 %s %s 0 Z" % (R(-17 * s), R(26 * s), R(17 * s)), "$beak", "$beakOutline", 4)]
    return [path("M %s -4 Q 0 %s %s -4 Z" % (R(-22 * s), R(32 * s), R(22 * s)), "$mouthInside", "$mouth", 4),
            ellipse(0, 14 * s, 10 * s, 5 * s, "#FF9A8A")]


def brow_shapes(style, dx, s):
    if style == "angry":
        return [path("M %s %s L %s %s" % (R(dx - 20 * s), R(-10 * s), R(dx + 18 * s), R(-22 * s)), None, "$brow", 7 * s),
                path("M %s %s L %s %s" % (R(-dx + 20 * s), R(-10 * s), R(-dx - 18 * s), R(-22 * s)), None, "$brow", 7 * s)]
    if style == "kind":
        return [path("M %s %s Q %s %s %s %s" % (R(x - 16 * s), R(-12 * s), R(x), R(-22 * s), R(x + 16 * s), R(-12 * s)),
                     None, "$brow", 5 * s) for x in (dx, -dx)]
    if style == "worried":
        return [path("M %s %s L %s %s" % (R(dx - 16 * s), R(-20 * s), R(dx + 16 * s), R(-12 * s)), None, "$brow", 5 * s),
                path("M %s %s L %s %s" % (R(-dx + 16 * s), R(-20 * s), R(-dx - 16 * s), R(-12 * s)), None, "$brow", 5 * s)]
    if style == "bushy":
        return [ellipse(x, -16 * s, 20 * s, 8 * s, "$brow") for x in (dx, -dx)]
    raise ValueError(style)


FACE_PALETTE = {"eyeWhite": "#FFFFFF", "eyeOutline": "#3B2416", "pupil": "#2B1A12", "eyeHighlight": "#FFFFFF",
                "mouth": "#5A2E1C", "mouthInside": "#C9574A", "cheek": "#FF8C7E80", "brow": "#3B2416",
                "nose": "#5A2E1C", "iris": "#5DB7E8", "socket": "#2B1A12", "glow": "#7FF0FF", "visor": "#2B3A4A",
                "beak": "#FFB23F", "beakOutline": "#B8741A",
                "gold": "#FFCF40", "goldOutline": "#B8860B", "goldLight": "#FFE79A", "gem": "#5DB7E8",
                "gemRed": "#E8524A", "steel": "#DCE3EA", "steelOutline": "#7C8894", "steelLight": "#F4F7FA",
                "wood": "#B07A4A", "woodOutline": "#6E4626", "white": "#FFFFFF", "ink": "#2B1A12",
                "leaf": "#8CCB5E", "leafOutline": "#4F8A34", "petal": "#FFB3C7", "petalOutline": "#D9718F",
                "flame": "#FF9A3C", "flameCore": "#FFE16B", "flameOutline": "#D8552A",
                "spark": "#FFF3B0", "aura": "#FFE16B50", "cape": "#E8524A", "capeOutline": "#9C2F2A"}


# [SECTION] Rig


class Rig:
    LAYERS = ["aura", "far", "back", "body", "front", "head", "face", "top", "hand", "fx"]

    def __init__(self, name, palette):
        self.name = name
        self.palette = dict(FACE_PALETTE)
        self.palette.update(palette)
        self.bones = [{"name": "root"}]
        self.bone_names = {"root"}
        self.slots = {layer: [] for layer in self.LAYERS}
        self.slot_names = set()
        self.skins = {"default": {"attachments": {}}}
        self.idle_bones, self.idle_slots = {}, {}
        self.happy_bones, self.happy_slots = {}, {}
        self.skin_names = []
        # Every monster stands on the same short chain: `grow` carries the level-step size, `happy`
        # the level-up hop, `float` the hover of flyers and spirits, `body` the breathing.
        self.bone("grow", "root")
        self.bone("happy", "grow")
        self.bone("float", "happy")
        self.bone("body", "float")

    def bone(self, name, parent, x=0, y=0, rotation=None, scale=None):
        assert name not in self.bone_names, name
        assert parent in self.bone_names, parent
        b = {"name": name, "parent": parent}
        if x:
            b["x"] = R(x)
        if y:
            b["y"] = R(y)
        if rotation:
            b["rotation"] = R(rotation)
        if scale is not None:
            b["scale"] = scale
        self.bones.append(b)
        self.bone_names.add(name)
        return name

    def has_bone(self, name):
        return name in self.bone_names

    def slot(self, name, bone, shapes=None, layer="body", attachment=None, color=None):
        """A slot on a layer; with shapes it shows them as its setup attachment (named after the slot
        unless `attachment` says otherwise)."""
        assert name not in self.slot_names, name
        assert bone in self.bone_names, (name, bone)
        s = {"name": name, "bone": bone}
        if shapes is not None:
            attachment = attachment or name
            s["attachment"] = attachment
            self.attach(name, attachment, shapes)
        if color:
            s["color"] = color
        self.slots[layer].append(s)
        self.slot_names.add(name)
        return name

    def attach(self, slot, attachment, shapes):
        sk = self.skins["default"]["attachments"]
        sk.setdefault(slot, {})[attachment] = {"shapes": shapes} if isinstance(shapes, list) else shapes

    def extra(self, slot, bone, layer, options):
        """An empty slot whose attachments the level skins show: options is name → shapes."""
        if slot not in self.slot_names:
            self.slot(slot, bone, layer=layer)
        for att, shapes in options.items():
            self.attach(slot, att, shapes)

    def skin(self, name, palette=None, show=None):
        sk = self.skins.setdefault(name, {"attachments": {}})
        if palette:
            sk["palette"] = dict(palette)
            # A skin may only recolour names the rig has; the first skin to name one sets it.
            for k, v in palette.items():
                self.palette.setdefault(k, v)
        if show:
            for slot in show:
                assert slot in self.slot_names, (self.name, name, slot)
            sk["setup"] = dict(show)
        self.skin_names.append(name)

    # [SECTION] Face

    def face(self, bone, x, y, eyes="round", dx=40, s=1.0, mouth="smile", mouth_y=None, mouth_s=None,
             brows=None, cheeks=True, layer="face"):
        mouth_y = y + 50 * s if mouth_y is None else mouth_y
        ms = mouth_s or s * 1.1
        if cheeks:
            self.slot("cheeks", bone, [group([ellipse(dx + 22 * s, 34 * s, 15 * s, 9 * s, "$cheek"),
                                              ellipse(-dx - 22 * s, 34 * s, 15 * s, 9 * s, "$cheek")], x, y)],
                      layer=layer)
        eye_dx = 0 if eyes == "cyclops" else dx
        style = "round" if eyes == "cyclops" else eyes
        es = s * (1.5 if eyes == "cyclops" else 1.0)
        self.slot("eyes", bone, [group(eye_shapes(style, eye_dx, es), x, y)], layer=layer, attachment="eye")
        self.attach("eyes", "blink", [group(blink_shapes(eye_dx, es), x, y + 4 * s)])
        self.attach("eyes", "happy", [group(happy_eye_shapes(eye_dx, es), x, y)])
        if brows:
            self.slot("brows", bone, [group(brow_shapes(brows, eye_dx, s), x, y - 12 * s)], layer=layer)
        if mouth:
            self.slot("mouth", bone, [group(mouth_shapes(mouth, ms), x, mouth_y)], layer=layer)
            self.attach("mouth", "happy", [group(happy_mouth_shapes(mouth, ms), x, mouth_y)])
        self.idle_slots["eyes"] = {"attachment": [{"t": 0, "name": "eye"}, {"t": BLINK_AT, "name": "blink"},
                                                  {"t": BLINK_AT + BLINK_LEN, "name": "eye"}]}
        self.happy_slots["eyes"] = {"attachment": [{"t": 0, "name": "happy"}, {"t": HAPPY - 0.15, "name": "eye"}]}
        if mouth:
            self.happy_slots["mouth"] = {"attachment": [{"t": 0, "name": "happy"},
                                                        {"t": HAPPY - 0.15, "name": "mouth"}]}

    # [SECTION] Motion

    def breathe(self, bone="body", amount=0.03):
        keys = []
        for k in range(int(IDLE / 2) + 1):
            t = k * 2.0
            keys.append({"t": t, "s": 1, "curve": "smooth"})
            if t + 1.0 <= IDLE:
                keys.append({"t": t + 1.0, "x": 1 - amount * 0.4, "y": 1 + amount, "curve": "smooth"})
        self.idle_bones.setdefault(bone, {})["scale"] = keys

    def swing(self, bone, angle, period, offset=0.0, curve="smooth", start=0.0):
        """Back and forth between `start` and `start + angle`; `offset` shifts the phase (0…1)."""
        n = max(1, int(round(IDLE / period)))
        period = IDLE / n  # every motion must close its loop on the idle's length
        keys = []
        for k in range(n + 1):
            t = k * period
            keys.append({"t": R(t), "angle": start, "curve": curve})
            if k < n:
                keys.append({"t": R(t + period * 0.5), "angle": start + angle, "curve": curve})
        if offset:
            keys = shift_keys(keys, offset * period, "angle")
        self.idle_bones.setdefault(bone, {})["rotate"] = keys

    def spin(self, bone, turns=1, backwards=False):
        a = 360 * turns * (-1 if backwards else 1)
        self.idle_bones.setdefault(bone, {})["rotate"] = [{"t": 0, "angle": 0}, {"t": IDLE, "angle": a}]

    def tick(self, bone, steps=4, step_angle=30):
        """Ticks round in jumps (clock hands, a metronome-like hop)."""
        keys = []
        for k in range(steps + 1):
            t = IDLE * k / steps
            keys.append({"t": R(t), "angle": step_angle * k, "curve": "stepped" if k < steps else "linear"})
        self.idle_bones.setdefault(bone, {})["rotate"] = keys

    def bob(self, bone, dy, period, dx=0, offset=0.0):
        n = max(1, int(round(IDLE / period)))
        period = IDLE / n
        keys = []
        for k in range(n + 1):
            t = k * period
            keys.append({"t": R(t), "x": 0, "y": 0, "curve": "smooth"})
            if k < n:
                keys.append({"t": R(t + period * 0.5), "x": dx, "y": dy, "curve": "smooth"})
        if offset:
            keys = shift_keys(keys, offset * period, None)
        self.idle_bones.setdefault(bone, {})["translate"] = keys

    def drift(self, bone, rx, ry):
        """A slow figure of eight: ghosts and spirits wander in place."""
        keys = []
        for k in range(9):
            t = IDLE * k / 8
            a = 2 * math.pi * k / 8
            keys.append({"t": R(t), "x": R(rx * math.sin(a)), "y": R(ry * math.sin(2 * a)), "curve": "smooth"})
        self.idle_bones.setdefault(bone, {})["translate"] = keys

    def pulse(self, bone, amount, period):
        n = max(1, int(round(IDLE / period)))
        keys = []
        for k in range(n + 1):
            t = k * period
            keys.append({"t": R(t), "s": 1, "curve": "smooth"})
            if k < n:
                keys.append({"t": R(t + period * 0.5), "s": R(1 + amount), "curve": "smooth"})
        self.idle_bones.setdefault(bone, {})["scale"] = keys

    def flash(self, slot, colour_a, colour_b, period):
        n = max(1, int(round(IDLE / period)))
        keys = []
        for k in range(n + 1):
            t = k * period
            keys.append({"t": R(t), "color": colour_a, "curve": "smooth"})
            if k < n:
                keys.append({"t": R(t + period * 0.5), "color": colour_b, "curve": "smooth"})
        self.idle_slots.setdefault(slot, {})["color"] = keys

    def happy_swing(self, bone, angle):
        """During the level-up hop a limb, wing or tail swings up and back."""
        self.happy_bones.setdefault(bone, {})["rotate"] = [
            {"t": 0, "angle": 0, "curve": "easeOut"}, {"t": 0.25, "angle": angle, "curve": "smooth"},
            {"t": 0.55, "angle": angle * 0.6, "curve": "smooth"}, {"t": 0.8, "angle": angle, "curve": "easeIn"},
            {"t": HAPPY, "angle": 0}]

    def write_json(self):
        self.happy_bones["happy"] = {
            "translate": [{"t": 0, "x": 0, "y": 0, "curve": "easeOut"}, {"t": 0.28, "x": 0, "y": -60, "curve": "easeIn"},
                          {"t": 0.56, "x": 0, "y": 0, "curve": "easeOut"}, {"t": 0.76, "x": 0, "y": -26, "curve": "easeIn"},
                          {"t": 0.96, "x": 0, "y": 0}],
            "scale": [{"t": 0, "x": 1.08, "y": 0.9, "curve": "easeOut"}, {"t": 0.2, "x": 0.94, "y": 1.08, "curve": "smooth"},
                      {"t": 0.56, "x": 1.1, "y": 0.88, "curve": "easeOut"}, {"t": 0.7, "s": 1, "curve": "smooth"},
                      {"t": 0.96, "x": 1.05, "y": 0.94, "curve": "smooth"}, {"t": HAPPY, "s": 1}]}
        slots = [s for layer in self.LAYERS for s in self.slots[layer]]
        return {"name": self.name, "palette": self.palette, "bones": self.bones, "slots": slots,
                "skins": self.skins,
                "animations": {
                    "Idle": {"duration": IDLE, "bones": self.idle_bones, "slots": self.idle_slots},
                    "Happy": {"duration": HAPPY, "bones": self.happy_bones, "slots": self.happy_slots}}}


def shift_keys(keys, dt, field):
    """Rotates a looping key list in time so parts that share a motion do not move in lock step."""
    period = keys[-1]["t"]
    inner = keys[:-1]
    moved = sorted(({**k, "t": R((k["t"] + dt) % period)} for k in inner), key=lambda k: k["t"])
    first = dict(moved[0])
    if moved[0]["t"] > 0:
        # Interpolating the wrap exactly is not worth it: start and end on the key nearest the wrap.
        last = moved[-1]
        moved.insert(0, {**last, "t": 0})
    end = dict(moved[0])
    end["t"] = period
    end.pop("curve", None)
    del first
    return moved + [end]


# [SECTION] Parts library
# Each part is drawn around its own origin at the size a 300-unit monster wears it, in palette
# colours ("$body" and "$outline" are the wearer's own), and placed with group().

W = 7  # outline width of big shapes


def horn(c="$horn", o="$hornOutline", h=60, w=22, bend=14):
    return [path("M %s 0 Q %s %s %s %s Q %s %s %s 0 Z" % (-w, -w * 0.6 + bend, -h * 0.6, bend, -h,
                                                          w * 0.6 + bend * 0.5, -h * 0.5, w), c, o, 5)]


def horn_curl(c="$horn", o="$hornOutline", s=1.0):
    # a ram's or ox's horn sweeping out and up
    return [path("M 0 12 C 30 10 64 0 74 -30 C 78 -46 70 -60 62 -64 C 64 -44 54 -24 30 -16 C 16 -12 6 -10 0 -12 Z",
                 c, o, 5)]


def unicorn_horn():
    return [path("M -16 0 L 0 -86 L 16 0 Z", "$gold", "$goldOutline", 5),
            path("M -12 -18 L 12 -26 M -8 -40 L 9 -47 M -5 -60 L 5 -64", None, "$goldOutline", 3)]


def antlers():
    return [path("M 0 0 L 8 -50 L 34 -78 M 8 -50 L -10 -80 M 20 -64 L 44 -56", None, "$wood", 11),
            path("M 0 0 L 8 -50 L 34 -78 M 8 -50 L -10 -80 M 20 -64 L 44 -56", None, "$woodOutline", 3)]


def ear_round(w=34, h=34):
    return [ellipse(0, -h * 0.7, w, h, "$body", "$outline", W), ellipse(0, -h * 0.62, w * 0.55, h * 0.55, "$belly")]


def ear_pointed(w=30, h=70):
    return [path("M %s 0 Q %s %s 0 %s Q %s %s %s 0 Z" % (-w, -w * 0.8, -h * 0.5, -h, w * 0.8, -h * 0.5, w),
                 "$body", "$outline", W),
            path("M %s -6 Q 0 %s %s -6 Z" % (-w * 0.45, -h * 0.8, w * 0.45), "$earInner")]


def ear_long(w=26, h=110):
    return [ellipse(0, -h * 0.5, w, h * 0.5, "$body", "$outline", W),
            ellipse(0, -h * 0.48, w * 0.5, h * 0.38, "$earInner")]


def ear_floppy(w=30, h=76):
    return [path("M -10 0 C -40 10 -44 %s -20 %s C 0 %s 16 %s 12 0 Z" % (h * 0.6, h, h * 1.02, h * 0.4),
                 "$ear", "$outline", W)]


def antenna(h=70, ball="$accent"):
    return [path("M 0 0 Q 10 %s 0 %s" % (-h * 0.5, -h), None, "$outline", 6), circle(0, -h, 13, ball, "$outline", 4)]


def wing_bat(s=1.0):
    return [path("M 0 0 C 30 -50 80 -70 118 -62 C 106 -36 102 -20 108 2 C 90 -8 76 -6 66 10 C 52 -4 38 -2 28 16 "
                 "C 18 8 8 4 0 0 Z", "$wing", "$wingOutline", 6),
            path("M 6 -2 L 110 -58 M 40 -30 L 66 8 M 74 -46 L 104 0", None, "$wingOutline", 3)]


def wing_feather():
    return [path("M 0 0 C 20 -60 70 -84 112 -76 C 100 -56 104 -44 116 -34 C 96 -28 94 -18 102 -4 C 82 -6 74 4 78 16 "
                 "C 56 8 40 14 34 24 C 24 12 10 6 0 0 Z", "$wing", "$wingOutline", 6)]


def wing_dragon():
    return [path("M 0 0 C 10 -70 60 -110 130 -110 C 116 -90 116 -76 124 -60 C 106 -62 100 -50 104 -34 "
                 "C 86 -38 78 -26 80 -10 C 60 -16 46 -8 44 8 C 30 0 14 0 0 0 Z", "$wing", "$wingOutline", 6),
            path("M 4 -4 L 126 -106 M 50 -44 L 104 -34 M 30 -20 L 80 -10", None, "$wingOutline", 3)]


def wing_insect():
    return [ellipse(58, -34, 64, 26, "#FFFFFF90", "$wingOutline", 4),
            ellipse(50, 4, 44, 18, "#FFFFFF80", "$wingOutline", 4),
            path("M 4 -8 Q 60 -34 116 -38", None, "$wingOutline", 2.5)]


def wing_fairy():
    return [path("M 0 0 C 20 -90 100 -120 110 -60 C 114 -30 60 -10 0 0 Z", "$wing", "$wingOutline", 5),
            path("M 0 0 C 50 10 90 30 80 60 C 66 84 20 50 0 0 Z", "$wing", "$wingOutline", 5),
            circle(70, -64, 10, "#FFFFFF90"), circle(56, 40, 7, "#FFFFFF90")]


def tail_curl(c="$body", o="$outline", w=20):
    return [path("M 0 0 C 40 -6 66 -40 56 -70 C 48 -92 20 -88 22 -66", None, o, w + 8, "round"),
            path("M 0 0 C 40 -6 66 -40 56 -70 C 48 -92 20 -88 22 -66", None, c, w, "round")]


def tail_dragon(tip="$accent"):
    return [path("M 0 0 C 40 10 80 -4 100 -40 C 84 -30 50 -18 0 -26 Z", "$body", "$outline", W),
            poly([92, -52, 130, -62, 112, -24], tip, "$outline", 5)]


def tail_fluffy(c="$belly"):
    return [path(blob_path(50, -40, 40, 50, bumps=5, amp=0.12), c, "$outline", W)]


def tail_lizard():
    return [path("M 0 -10 C 50 -10 90 10 120 -20 C 124 -26 118 -30 112 -28 C 80 -14 44 -34 0 -40 Z",
                 "$body", "$outline", W)]


def tail_fish(c="$fin", o="$finOutline"):
    return [path("M 0 0 C 20 -10 40 -50 64 -56 C 56 -30 56 -10 70 18 C 50 16 24 14 0 0 Z", c, o, 6)]


def fin(c="$fin", o="$finOutline", h=60):
    return [path("M -30 0 C -20 %s 10 %s 30 %s C 22 %s 24 -10 34 0 Z" % (-h * 0.5, -h, -h * 1.05, -h * 0.5), c, o, 6)]


def spikes(n=4, h=34, w=26, c="$accent", o="$accentOutline"):
    pts = []
    for k in range(n):
        x0 = -w * n / 2 + k * w
        pts.append(poly([x0, 0, x0 + w / 2, -h, x0 + w, 0], c, o, 5))
    return pts


def crown(c="$gold", o="$goldOutline", gem="$gem", s=1.0):
    return [poly([-40, 0, -46, -42, -22, -20, 0, -52, 22, -20, 46, -42, 40, 0], c, o, 5),
            circle(0, -16, 7, gem, o, 2), circle(-26, -10, 5, "$gemRed"), circle(26, -10, 5, "$gemRed")]


def wizard_hat(c="$hatColor", o="$hatOutline"):
    return [path("M -70 0 Q -30 -10 -22 -50 Q -10 -100 26 -130 Q 10 -80 24 -40 Q 36 -10 70 0 Z", c, o, 6),
            ellipse(0, 0, 80, 15, c, o, 6),
            poly(star_points(0, -40, 14, 6), "$gold", "$goldOutline", 3)]


def pirate_hat():
    return [path("M -90 0 Q -70 -70 0 -76 Q 70 -70 90 0 Q 0 -20 -90 0 Z", "$ink", "#000000", 5),
            path("M -86 -2 Q 0 -24 86 -2", None, "$gold", 6),
            circle(0, -44, 16, "#FFFFFF"), circle(-6, -47, 4, "$ink"), circle(6, -47, 4, "$ink"),
            path("M -12 -30 L 12 -24 M 12 -30 L -12 -24", None, "#FFFFFF", 4)]


def kabuto():
    return [path("M -80 10 C -84 -50 -40 -70 0 -70 C 40 -70 84 -50 80 10 Q 0 -6 -80 10 Z", "$armour", "$armourOutline", 6),
            path("M -60 -50 Q -70 -110 -40 -130 Q -44 -90 -24 -64 Z", "$gold", "$goldOutline", 4),
            path("M 60 -50 Q 70 -110 40 -130 Q 44 -90 24 -64 Z", "$gold", "$goldOutline", 4),
            circle(0, -46, 12, "$gemRed", "$goldOutline", 3),
            path("M -96 6 L -70 -4 L -70 24 Z M 96 6 L 70 -4 L 70 24 Z", "$armour", "$armourOutline", 4)]


def knight_helmet():
    return [path("M -78 14 C -82 -50 -40 -74 0 -74 C 40 -74 82 -50 78 14 Q 0 0 -78 14 Z", "$steel", "$steelOutline", 6),
            path("M 0 -74 C 12 -104 36 -118 54 -118 C 40 -98 30 -84 26 -70 Z", "$cape", "$capeOutline", 4),
            path("M -40 -40 Q 0 -54 40 -40", None, "$steelOutline", 4)]


def cap(c="$accent", o="$accentOutline"):
    return [path("M -64 0 C -64 -54 64 -54 64 0 Z", c, o, 6), path("M 20 -4 Q 70 -12 96 4 Q 60 10 20 6 Z", c, o, 5),
            circle(0, -42, 7, o)]


def halo():
    return [ellipse(0, 0, 54, 14, None, "$gold", 9), ellipse(0, 0, 54, 14, None, "#FFF6C8", 3)]


def bow(c="$accent", o="$accentOutline"):
    return [path("M 0 0 C -20 -30 -56 -24 -50 4 C -46 26 -20 16 0 0 Z", c, o, 5),
            path("M 0 0 C 20 -30 56 -24 50 4 C 46 26 20 16 0 0 Z", c, o, 5), circle(0, 0, 10, c, o, 4)]


def flower(c="$petal", o="$petalOutline", centre="$gold", s=1.0):
    out = []
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        out.append(ellipse(22 * math.cos(a), 22 * math.sin(a), 15, 15, c, o, 3.5))
    out.append(circle(0, 0, 12, centre, "$goldOutline", 3))
    return [group(out, s=s)]


def flower_crown():
    out = [path("M -62 0 Q 0 -16 62 0", None, "$leafOutline", 8)]
    for k, x in enumerate((-50, -16, 18, 52)):
        out.append(group(flower("$petal" if k % 2 == 0 else "$gold", "$petalOutline", "#FFFFFF"), x, -6 - (k % 2) * 4,
                         s=0.55))
    return out


def sprout():
    return [path("M 0 0 Q -4 -24 2 -40", None, "$leafOutline", 7),
            path("M 2 -36 C -20 -56 -44 -48 -50 -34 C -30 -24 -12 -28 2 -36 Z", "$leaf", "$leafOutline", 4),
            path("M 2 -36 C 20 -62 46 -58 52 -44 C 34 -30 16 -30 2 -36 Z", "$leaf", "$leafOutline", 4)]


def headband(c="$accent"):
    return [path("M -70 0 Q 0 -16 70 0 L 70 16 Q 0 0 -70 16 Z", c, "$outline", 4),
            path("M 66 6 Q 96 0 104 24 M 66 10 Q 90 20 86 44", None, c, 9)]


def sword(blade="$steel", o="$steelOutline"):
    return [path("M -8 -20 L -8 -128 L 0 -144 L 8 -128 L 8 -20 Z", blade, o, 4),
            path("M 0 -30 L 0 -126", None, "#FFFFFF90", 3),
            rrect(-28, -24, 56, 12, 6, "$gold", "$goldOutline", 3), rrect(-6, -14, 12, 30, 5, "$capeOutline"),
            circle(0, 20, 7, "$gold", "$goldOutline", 3)]


def katana():
    return [path("M -5 -16 Q 0 -90 22 -150 Q 12 -90 7 -16 Z", "$steel", "$steelOutline", 4),
            ellipse(0, -14, 20, 7, "$gold", "$goldOutline", 3), rrect(-6, -10, 12, 34, 4, "$ink")]


def shield(c="$accent", o="$accentOutline", mark=None):
    out = [path("M -42 -50 L 42 -50 L 42 0 Q 40 40 0 58 Q -40 40 -42 0 Z", c, o, 6),
           path("M -30 -38 L 30 -38 L 30 -2 Q 28 28 0 42 Q -28 28 -30 -2 Z", None, "#FFFFFF70", 4)]
    if mark:
        out += mark
    return out


def wand(tip="$gold"):
    return [rrect(-5, -100, 10, 100, 5, "$wood", "$woodOutline", 3),
            poly(star_points(0, -116, 26, 11), tip, "$goldOutline", 4)]


def staff(gem="$gem"):
    return [rrect(-6, -160, 12, 180, 6, "$wood", "$woodOutline", 3),
            path("M -6 -150 C -30 -170 -20 -200 0 -204 C 20 -200 30 -170 6 -150", None, "$woodOutline", 7),
            circle(0, -176, 15, gem, "$outline", 4), circle(-5, -181, 5, "#FFFFFFB0")]


def spear():
    return [rrect(-5, -170, 10, 190, 5, "$wood", "$woodOutline", 3),
            path("M 0 -214 L 16 -170 L 0 -160 L -16 -170 Z", "$steel", "$steelOutline", 4)]


def trident():
    return [rrect(-5, -150, 10, 170, 5, "$gold", "$goldOutline", 3),
            path("M -30 -180 L -30 -150 L 30 -150 L 30 -180 M 0 -196 L 0 -150", None, "$goldOutline", 11),
            path("M -30 -180 L -30 -150 L 30 -150 L 30 -180 M 0 -196 L 0 -150", None, "$gold", 6)]


def hammer():
    return [rrect(-6, -110, 12, 130, 5, "$wood", "$woodOutline", 3),
            rrect(-38, -140, 76, 42, 10, "$steel", "$steelOutline", 5)]


def glove(c="$glove", o="$gloveOutline"):
    return [path("M -26 20 C -40 -10 -30 -44 0 -44 C 34 -44 40 -10 26 20 Z", c, o, 6),
            ellipse(-26, -10, 14, 18, c, o, 5), rrect(-24, 14, 48, 16, 6, "#FFFFFF", o, 4)]


def hook():
    return [path("M 0 0 L 0 -40 C 0 -70 36 -70 36 -44", None, "$steelOutline", 13),
            path("M 0 0 L 0 -40 C 0 -70 36 -70 36 -44", None, "$steel", 7)]


def cape(c="$cape", o="$capeOutline", w=1.0, h=1.0):
    return [group([path("M -44 0 L 44 0 C 64 40 74 90 82 134 Q 62 126 50 138 Q 30 126 14 140 Q 0 128 -14 140 "
                         "Q -30 126 -50 138 Q -62 126 -82 134 C -74 90 -64 40 -44 0 Z", c, o, 6)], sx=w, sy=h)]


def scarf(c="$accent", o="$accentOutline"):
    return [path("M -56 -10 Q 0 14 56 -10 L 58 8 Q 0 34 -58 8 Z", c, o, 5),
            path("M 30 6 L 54 60 L 30 64 L 16 12 Z", c, o, 5)]


def chest_plate(c="$steel", o="$steelOutline", emblem="$gold"):
    return [path("M -56 -40 Q 0 -56 56 -40 L 50 20 Q 0 44 -50 20 Z", c, o, 6),
            poly(star_points(0, -6, 16, 7), emblem, "$goldOutline", 3)]


def belt(c="$wood", buckle="$gold"):
    return [rrect(-70, -10, 140, 20, 8, c, "$woodOutline", 4), rrect(-14, -14, 28, 28, 6, buckle, "$goldOutline", 4)]


def shell_back(c="$shell", o="$shellOutline"):
    return [path("M -110 0 C -110 -90 -50 -130 10 -130 C 80 -130 116 -80 112 0 Z", c, o, W),
            path("M -60 -6 L -40 -70 L 20 -90 L 70 -60 L 76 -6 M -40 -70 L -86 -40 M 20 -90 L 24 -124 M 70 -60 L 104 -52",
                 None, o, 5)]


def aura(c="$aura", r=190, cy=-150):
    return [path(blob_path(0, cy, r, r * 0.95, bumps=8, amp=0.08), c),
            path(blob_path(0, cy, r * 0.8, r * 0.76, bumps=8, amp=0.06), c)]


def sparkles(c="$spark", o="$goldOutline", pts=((-150, -250), (150, -210), (-130, -60), (160, -80))):
    return [poly(star_points(x, y, 18, 6, 4), c, o, 3) for x, y in pts]


def flame(c="$flame", core="$flameCore", o="$flameOutline", s=1.0):
    return [group([path("M 0 0 C -34 -4 -40 -40 -20 -66 C -18 -44 -6 -44 -4 -60 C -2 -84 14 -96 20 -110 "
                         "C 26 -80 44 -66 40 -34 C 38 -10 20 2 0 0 Z", c, o, 5),
                    path("M 2 -8 C -14 -10 -18 -30 -6 -44 C 0 -34 8 -40 10 -52 C 20 -40 24 -26 20 -16 C 16 -8 10 -6 2 -8 Z",
                         core)], s=s)]


def leaf(c="$leaf", o="$leafOutline", s=1.0, rot=0):
    return [group([path("M 0 0 C -20 -20 -16 -56 0 -70 C 16 -56 20 -20 0 0 Z", c, o, 4),
                   path("M 0 -4 L 0 -60", None, o, 3)], s=s, rot=rot)]


def bubble(x, y, r):
    return [circle(x, y, r, "#FFFFFF40", "#5DB7E8", 3), circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#FFFFFFB0")]


def medal_star(c="$gold"):
    return [poly(star_points(0, 0, 22, 10), c, "$goldOutline", 4)]


def pencil_item():
    return [rrect(-9, -110, 18, 100, 3, "#FFD66B", "#B8860B", 3), poly([-9, -10, 9, -10, 0, 14], "#F3D2A2", "#B8860B", 3),
            poly([-3, 6, 3, 6, 0, 14], "$ink"), rrect(-9, -124, 18, 16, 4, "#FF9AA8", "#C95B6E", 3)]


def ruler_item():
    return [rrect(-12, -150, 24, 160, 3, "#FFE08A", "#B8860B", 3),
            path(" ".join("M -12 %d L %d %d" % (-140 + 14 * k, -4 if k % 2 else 2, -140 + 14 * k) for k in range(11)),
                 None, "#B8860B", 2.5)]


def book_item(c="$accent"):
    return [rrect(-34, -44, 68, 88, 6, c, "$outline", 5), rrect(-26, -36, 52, 72, 3, "#FFFBEF"),
            path("M -16 -18 L 16 -18 M -16 -4 L 16 -4 M -16 10 L 8 10", None, "#C8B89A", 3)]


# [SECTION] Body plans
# Each plan makes the bones and the main drawing of one kind of body and puts the face on it. It
# returns its anchors: the bone the face is on ("head"), where hats sit ("top"), what holds a tool
# ("hand", and "handL" where there are two hands), "back" for wings and capes, "tail" for tails.


class Anchors(dict):
    pass


def limb(x0, y0, x1, y1, w, c="$body", o="$outline"):
    d = "M %s %s L %s %s" % (R(x0), R(y0), R(x1), R(y1))
    return [path(d, None, o, w + 2 * W - 2), path(d, None, c, w)]


def face_on(r, bone, x, y, f):
    """Face options of a roster entry: eyes, dx, s, mouth, brows, cheeks, mouth_y."""
    r.face(bone, x, y, eyes=f.get("eyes", "round"), dx=f.get("dx", 40), s=f.get("s", 1.0), mouth=f.get("mouth", "smile"),
           mouth_y=f.get("mouth_y"), brows=f.get("brows"), cheeks=f.get("cheeks", True))


def plan_blob(r, f, w=150, h=210, bumps=0, drips=False, face_y=None):
    a = Anchors(head="body")
    if bumps:
        d = blob_path(0, -h * 0.5, w, h * 0.5, bumps=bumps, amp=0.07, flat=True)
    else:
        d = ("M %s 0 C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s 0 Q 0 16 %s 0 Z" % (
            -w, -w * 1.1, -h * 0.2, -w, -h * 0.72, -w * 0.47, -h * 0.93, -w * 0.24, -h * 1.02, w * 0.24, -h * 1.02,
            w * 0.47, -h * 0.93, w, -h * 0.72, w * 1.1, -h * 0.2, w, -w))
        d = " ".join(str(R(float(t))) if _num(t) else t for t in d.split())
    shapes = [path(d, "$body", "$outline", 9),
              path("M %s -8 Q 0 6 %s -8 Q %s %s 0 %s Q %s %s %s -8 Z" % (R(-w * 0.72), R(w * 0.72), R(w * 0.64),
                                                                       R(-h * 0.29), R(-h * 0.31), R(-w * 0.64),
                                                                       R(-h * 0.29), R(-w * 0.72)), "$belly"),
              ellipse(-w * 0.55, -h * 0.72, w * 0.17, h * 0.065, "$shine"), circle(-w * 0.33, -h * 0.84, 8, "$shine")]
    if drips:
        shapes += [path("M %s 0 Q %s 30 %s 0" % (R(x - 14), R(x), R(x + 14)), "$body", "$outline", 6)
                   for x in (-w * 0.5, w * 0.2)]
    r.slot("body", "body", shapes)
    r.bone("top", "body", 0, -h * 0.98)
    r.bone("hand", "body", w * 0.92, -h * 0.34)
    r.bone("handL", "body", -w * 0.92, -h * 0.34)
    r.bone("back", "body", 0, -h * 0.62)
    r.bone("tail", "body", -w * 0.8, -h * 0.2)
    face_on(r, "body", 0, face_y if face_y is not None else -h * 0.55, f)
    r.breathe(amount=0.04)
    a.update(top="top", hand="hand", handL="handL", back="back", tail="tail", h=h, w=w)
    return a


def _num(t):
    try:
        float(t)
        return True
    except ValueError:
        return False


def plan_biped(r, f, head_r=96, head_ry=None, torso_w=62, torso_h=78, leg_h=38, head_shapes=None,
               arm_len=62, arm_w=24, legs="stubby", torso_shapes=None, face_dy=0, skinny=False):
    """A chibi standing figure: stubby legs, a small torso and a big head."""
    a = Anchors()
    head_ry = head_ry or head_r * 0.92
    hip = -leg_h
    neck = hip - torso_h + 14
    lw = 12 if skinny else 30
    r.bone("legL", "body", -torso_w * 0.45, hip)
    r.bone("legR", "body", torso_w * 0.45, hip)
    for side in ("legL", "legR"):
        if legs == "stubby":
            r.slot(side, side, limb(0, 0, 0, leg_h - 12, lw) + [ellipse(0, leg_h - 10, 24 if not skinny else 16, 13,
                                                                     "$foot", "$outline", 6)], layer="back")
        elif legs == "bird":
            r.slot(side, side, [path("M 0 0 L 0 %s M -18 %s L 0 %s L 18 %s M 0 %s L 0 %s" % (
                leg_h - 4, leg_h, leg_h - 6, leg_h, leg_h - 6, leg_h + 2), None, "$beak", 8)], layer="back")
    r.bone("torso", "body", 0, hip)
    ts = torso_shapes or [path("M %s 0 C %s %s %s %s 0 %s C %s %s %s %s %s 0 Q 0 14 %s 0 Z" % (
        R(-torso_w), R(-torso_w * 1.1), R(-torso_h * 0.6), R(-torso_w * 0.6), R(-torso_h), R(-torso_h - 6),
        R(torso_w * 0.6), R(-torso_h), R(torso_w * 1.1), R(-torso_h * 0.6), R(torso_w), R(-torso_w)),
        "$body", "$outline", W), ellipse(0, -torso_h * 0.42, torso_w * 0.6, torso_h * 0.38, "$belly")]
    r.slot("torso", "torso", ts, layer="body")
    r.bone("armL", "body", -torso_w * 0.92, hip - torso_h * 0.72, rotation=18)
    r.bone("armR", "body", torso_w * 0.92, hip - torso_h * 0.72, rotation=-18)
    r.bone("hand", "armR", 0, arm_len, rotation=18)
    r.bone("handL", "armL", 0, arm_len, rotation=-18)
    aw = 12 if skinny else arm_w
    for side in ("armL", "armR"):
        r.slot(side, side, limb(0, 0, 0, arm_len - 6, aw) + [circle(0, arm_len, aw * 0.75 + 4, "$hands", "$outline", 6)],
               layer="front")
    r.bone("head", "body", 0, neck)
    hs = head_shapes or [ellipse(0, -head_ry, head_r, head_ry, "$body", "$outline", W + 1),
                         ellipse(-head_r * 0.5, -head_ry * 1.6, head_r * 0.2, head_ry * 0.09, "$shine")]
    r.slot("head", "head", hs, layer="head")
    r.bone("top", "head", 0, -head_ry * 1.9)
    r.bone("back", "body", 0, hip - torso_h * 0.8)
    r.bone("tail", "body", -torso_w * 0.8, hip - 16)
    face_on(r, "head", 0, -head_ry * 0.95 + face_dy, f)
    r.breathe(amount=0.03)
    r.swing("armL", 8, 2.0)
    r.swing("armR", -8, 2.0, offset=0.5)
    r.swing("head", 3, 4.0)
    r.happy_swing("armL", 110)
    r.happy_swing("armR", -110)
    a.update(head="head", top="top", hand="hand", handL="handL", back="back", tail="tail",
             h=leg_h + torso_h + head_ry * 2, w=head_r, head_ry=head_ry)
    return a


def plan_quad(r, f, body_w=104, body_h=62, leg_h=48, head_r=82, head_shapes=None, leg_w=28, long_legs=False):
    """Four legs and a big head at the front (the right)."""
    a = Anchors()
    by = -leg_h - body_h * 0.7
    hooves = "$foot"
    for k, (x, layer, name) in enumerate(((-body_w * 0.55, "far", "legBL"), (body_w * 0.45, "far", "legFL"),
                                          (-body_w * 0.7, "front", "legBR"), (body_w * 0.3, "front", "legFR"))):
        r.bone(name, "body", x + (8 if layer == "far" else 0), by + body_h * 0.3)
        lh = leg_h + body_h * 0.4 - 6
        shapes = limb(0, 0, 0, lh - 8, leg_w) + [ellipse(0, lh - 6, leg_w * 0.75, 11, hooves, "$outline", 6)]
        r.slot(name, name, shapes, layer=layer)
    r.slot("torso", "body", [ellipse(0, by, body_w, body_h, "$body", "$outline", W),
                             ellipse(10, by + body_h * 0.35, body_w * 0.6, body_h * 0.45, "$belly")], layer="body")
    r.bone("head", "body", body_w * 0.62, by - body_h * 0.3)
    hs = head_shapes or [ellipse(0, -head_r * 0.78, head_r, head_r * 0.9, "$body", "$outline", W + 1),
                         ellipse(-head_r * 0.45, -head_r * 1.4, head_r * 0.2, head_r * 0.08, "$shine")]
    r.slot("head", "head", hs, layer="head")
    r.bone("top", "head", 0, -head_r * 1.6)
    r.bone("hand", "head", head_r * 0.95, -head_r * 0.2)
    r.bone("back", "body", -body_w * 0.2, by - body_h * 0.8)
    r.bone("tail", "body", -body_w * 0.95, by - body_h * 0.2, rotation=180)
    face_on(r, "head", head_r * 0.12, -head_r * 0.8, f)
    r.breathe(amount=0.025)
    r.swing("head", 4, 2.0)
    r.swing("legFR", 6, 1.0)
    r.swing("legBL", -6, 1.0, offset=0.5)
    r.happy_swing("head", -12)
    a.update(head="head", top="top", hand="hand", back="back", tail="tail", h=leg_h + body_h * 0.7 + head_r * 1.6,
             w=body_w, head_r=head_r)
    return a


def plan_flyer(r, f, body_r=96, hover=70, body_shapes=None, wings=None, wing_scale=1.0, feet=True, flap=28,
               flap_period=0.5):
    a = Anchors(head="body")
    cy = -hover - body_r
    r.bone("wings", "body", 0, cy - body_r * 0.2)
    r.bone("wingL", "wings", -body_r * 0.8, 0)
    r.bone("wingR", "wings", body_r * 0.8, 0)
    if wings:
        r.slot("wingL", "wingL", [group(wings(), s=wing_scale, flip=True)], layer="back")
        r.slot("wingR", "wingR", [group(wings(), s=wing_scale)], layer="back")
    if feet:
        r.slot("feet", "body", [ellipse(-32, -hover + 8, 16, 10, "$foot", "$outline", 5),
                                ellipse(32, -hover + 8, 16, 10, "$foot", "$outline", 5)], layer="back")
    bs = body_shapes or [circle(0, cy, body_r, "$body", "$outline", W + 1),
                         ellipse(0, cy + body_r * 0.45, body_r * 0.55, body_r * 0.4, "$belly"),
                         ellipse(-body_r * 0.5, cy - body_r * 0.6, body_r * 0.18, body_r * 0.1, "$shine")]
    r.slot("body", "body", bs)
    r.bone("top", "body", 0, cy - body_r * 0.96)
    r.bone("hand", "body", body_r * 0.9, cy + body_r * 0.4)
    r.bone("back", "body", 0, cy - body_r * 0.5)
    r.bone("tail", "body", -body_r * 0.7, cy + body_r * 0.5)
    face_on(r, "body", 0, cy - body_r * 0.05, f)
    r.breathe(amount=0.03)
    r.swing("wingL", -flap, flap_period, curve="easeOut")
    r.swing("wingR", flap, flap_period, curve="easeOut")
    r.bob("float", -14, flap_period * 2)
    r.happy_swing("wingL", -40)
    r.happy_swing("wingR", 40)
    a.update(top="top", hand="hand", back="back", tail="tail", h=hover + 2 * body_r, w=body_r)
    return a


def plan_serpent(r, f, coil_r=96, neck=110, head_r=78, head_shapes=None, belly_stripes=True):
    a = Anchors()
    cr = coil_r
    r.bone("tailtip", "body", -cr * 0.9, -30)
    r.slot("tailtip", "tailtip", [path("M 0 0 C -30 -6 -50 -30 -40 -60", None, "$outline", 34 + 2 * W - 2),
                                  path("M 0 0 C -30 -6 -50 -30 -40 -60", None, "$body", 34)], layer="far")
    coil = [ellipse(0, -34, cr, 36, "$body", "$outline", W), ellipse(6, -92, cr * 0.8, 32, "$body", "$outline", W)]
    if belly_stripes:
        coil += [path("M %s -30 Q 0 -4 %s -30" % (R(-cr * 0.7), R(cr * 0.7)), None, "$belly", 10)]
    r.slot("coil", "body", coil, layer="body")
    r.bone("neck", "body", 10, -110)
    nd = "M 0 0 C 40 -30 -30 -%s 10 -%s" % (R(neck * 0.6), R(neck))
    r.slot("neck", "neck", [path(nd, None, "$outline", 50 + 2 * W - 2), path(nd, None, "$body", 50),
                            path(nd, None, "$belly", 16)], layer="body")
    r.bone("head", "neck", 10, -neck)
    hs = head_shapes or [ellipse(0, -head_r * 0.55, head_r * 1.05, head_r * 0.8, "$body", "$outline", W + 1),
                         ellipse(-head_r * 0.5, -head_r * 1.05, head_r * 0.2, head_r * 0.08, "$shine")]
    r.slot("head", "head", hs, layer="head")
    r.bone("top", "head", 0, -head_r * 1.3)
    r.bone("hand", "body", cr * 0.9, -60)
    r.bone("back", "neck", 0, -neck * 0.5)
    r.bone("tail", "body", -cr, -40)
    face_on(r, "head", 0, -head_r * 0.6, f)
    r.breathe(amount=0.02)
    r.swing("neck", 6, 2.0, start=-3)
    r.swing("head", -5, 2.0, offset=0.25)
    r.swing("tailtip", 16, 1.0)
    r.happy_swing("neck", -10)
    a.update(head="head", top="top", hand="hand", back="back", tail="tail", h=110 + neck + head_r * 1.4, w=cr)
    return a


def plan_fish(r, f, length=130, height=96, hover=70, body_shapes=None):
    a = Anchors(head="body")
    cy = -hover - height
    r.bone("tail", "body", -length * 0.9, cy)
    r.slot("tailfin", "tail", tail_fish() if True else [], layer="back")
    r.bone("finTop", "body", -10, cy - height * 0.9)
    r.slot("finTop", "finTop", fin(), layer="back")
    bs = body_shapes or [path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        R(-length), R(cy), R(-length * 0.6), R(cy - height * 1.25), R(length * 1.05), R(cy - height * 1.2),
        R(length), R(cy), R(length * 1.05), R(cy + height * 1.2), R(-length * 0.6), R(cy + height * 1.25),
        R(-length), R(cy)), "$body", "$outline", W + 1),
        path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (R(-length * 0.5), R(cy + height * 0.5), R(0),
                                                          R(cy + height * 1.05), R(length * 0.8), R(cy + height * 0.3),
                                                          R(0), R(cy + height * 0.55), R(-length * 0.5),
                                                          R(cy + height * 0.5)), "$belly"),
        ellipse(-length * 0.2, cy - height * 0.6, length * 0.18, height * 0.08, "$shine")]
    r.slot("body", "body", bs)
    r.bone("flipper", "body", 0, cy + height * 0.35)
    r.slot("flipper", "flipper", [path("M 0 0 C 10 30 -10 50 -40 50 C -30 30 -20 10 0 0 Z", "$fin", "$finOutline", 5)],
           layer="front")
    r.bone("top", "body", length * 0.25, cy - height * 0.95)
    r.bone("hand", "flipper", -30, 44)
    r.bone("back", "body", -20, cy - height * 0.6)
    face_on(r, "body", length * 0.42, cy - height * 0.12, f)
    r.breathe(amount=0.02)
    r.swing("tail", 18, 1.0, start=-9)
    r.swing("flipper", 16, 1.0, offset=0.5)
    r.bob("float", -16, 2.0)
    r.happy_swing("tail", 30)
    a.update(top="top", hand="hand", back="back", tail="tail", h=hover + 2 * height, w=length)
    return a


def plan_ghost(r, f, w=118, h=220, hover=50, body_shapes=None, arms=True):
    a = Anchors(head="body")
    top = -hover - h
    bottom = -hover
    wave = " ".join("Q %s %s %s %s" % (R(w - (k + 0.5) * w / 2), R(bottom + (26 if k % 2 == 0 else -6)),
                                        R(w - (k + 1) * w / 2), R(bottom)) for k in range(4))
    d = "M %s %s C %s %s %s %s 0 %s C %s %s %s %s %s %s L %s %s %s L %s %s Z" % (
        R(-w), R(bottom), R(-w * 1.05), R(top + h * 0.2), R(-w * 0.7), R(top), R(top), R(w * 0.7), R(top),
        R(w * 1.05), R(top + h * 0.2), R(w), R(bottom), R(w), R(bottom), wave, R(-w), R(bottom))
    bs = body_shapes or [path(d, "$body", "$outline", W + 1),
                         ellipse(-w * 0.5, top + h * 0.16, w * 0.18, h * 0.05, "$shine")]
    r.slot("body", "body", bs)
    if arms:
        r.bone("armL", "body", -w * 0.9, top + h * 0.55, rotation=30)
        r.bone("armR", "body", w * 0.9, top + h * 0.55, rotation=-30)
        for side in ("armL", "armR"):
            sgn = -1 if side == "armL" else 1
            r.slot(side, side, [path("M 0 -16 C %s -10 %s 20 %s 26 C %s 20 %s 8 0 16 Z" % (
                R(sgn * 30), R(sgn * 44), R(sgn * 40), R(sgn * 20), R(sgn * 8)), "$body", "$outline", 6)], layer="front")
        r.swing("armL", 14, 2.0)
        r.swing("armR", -14, 2.0, offset=0.5)
        r.happy_swing("armL", 60)
        r.happy_swing("armR", -60)
    r.bone("top", "body", 0, top + 4)
    r.bone("hand", "body", w * 1.05, top + h * 0.6)
    r.bone("back", "body", 0, top + h * 0.4)
    r.bone("tail", "body", -w * 0.6, bottom)
    face_on(r, "body", 0, top + h * 0.42, f)
    r.breathe(amount=0.03)
    r.drift("float", 16, 12)
    a.update(top="top", hand="hand", back="back", tail="tail", h=hover + h, w=w)
    return a


def plan_object(r, f, shapes, face_xy, top_y, w=110, feet=True, arms=True, arm_y=None, feet_dx=None, foot="$foot",
                arm_len=52, arm_w=16, hop=False):
    """A thing with a face: the roster draws the thing; little limbs make it a creature."""
    a = Anchors(head="body")
    fx = feet_dx if feet_dx is not None else w * 0.45
    if feet:
        r.slot("feet", "body", [ellipse(-fx, -4, 24, 13, foot, "$outline", 6), ellipse(fx, -4, 24, 13, foot, "$outline", 6)],
               layer="far")
    ay = arm_y if arm_y is not None else top_y * 0.45
    if arms:
        r.bone("armL", "body", -w, ay, rotation=30)
        r.bone("armR", "body", w, ay, rotation=-30)
        r.bone("hand", "armR", 0, arm_len, rotation=30)
        r.bone("handL", "armL", 0, arm_len, rotation=-30)
        for side in ("armL", "armR"):
            r.slot(side, side, limb(0, 0, 0, arm_len - 4, arm_w, "$limb", "$limbOutline") +
                   [circle(0, arm_len, arm_w * 0.8 + 4, "$limb", "$limbOutline", 5)], layer="back")
        r.swing("armL", 10, 2.0)
        r.swing("armR", -10, 2.0, offset=0.5)
        r.happy_swing("armL", 120)
        r.happy_swing("armR", -120)
        a.update(hand="hand", handL="handL")
    else:
        r.bone("hand", "body", w, ay)
        a.update(hand="hand")
    r.slot("body", "body", shapes)
    r.bone("top", "body", 0, top_y)
    r.bone("back", "body", 0, top_y * 0.6)
    r.bone("tail", "body", -w * 0.9, top_y * 0.3)
    face_on(r, "body", face_xy[0], face_xy[1], f)
    r.breathe(amount=0.025)
    if hop:
        r.bob("float", -10, 1.0)
    a.update(top="top", back="back", tail="tail", h=-top_y, w=w)
    return a


# [SECTION] Level stories
# Five steps from the hatchling to the final form. A template names, per key, the body colour of
# each step (or a base and a final colour to derive them from) and what each step adds; additions
# accumulate, and a later step may replace or hide (None) an earlier one.

GROW = (0.84, 0.9, 0.96, 1.03, 1.12)


def body_steps(base, final):
    return [light(base, 0.25), base, hue(base, 0, 1.12, 0.96), hue(base, 8, 1.22, 0.9), final]


def levels(r, prefix, base, final, adds, accent=None, final_accent=None, extra=None, step_extra=None,
           bodies=None, grow=GROW, belly=None):
    bodies = bodies or body_steps(base, final)
    accent = accent or hue(base, 150)
    final_accent = final_accent or accent
    accents = [light(accent, 0.2), accent, accent, hue(accent, 0, 1.15, 0.95), final_accent]
    shown, names = {}, []
    for i in range(5):
        shown.update(adds[i] if i < len(adds) else {})
        pal = body_palette(bodies[i], belly=belly, accent=accents[i], extra=extra)
        if step_extra and i < len(step_extra) and step_extra[i]:
            pal.update(step_extra[i])
        name = prefix + ("Max" if i == 4 else str(i + 1))
        r.skin(name, pal, {k: v for k, v in shown.items() if v})
        names.append((name, grow[i]))
    return names
