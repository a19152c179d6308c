# The monsters: one function per visual template, each a body plan, its parts and the level story of
# every key that wears it. tools/make_monster_rigs.py writes them out.
from monster_kit import *  # noqa: F401,F403  (the builder's vocabulary)

TEMPLATES = []


def template(rig, *keys):
    """Registers a template function drawing `rig` for the given keys (a group shares one rig)."""
    def wrap(fn):
        TEMPLATES.append((rig, keys, fn))
        return fn
    return wrap


def hat_slot(r, a, options, slot="hat", bone=None):
    r.extra(slot, bone or a["top"], "top", options)


def held(r, a, options, slot="held", bone=None):
    r.extra(slot, bone or a["hand"], "hand", options)


def back_slot(r, a, options, slot="cape"):
    r.extra(slot, a["back"], "far", options)


def aura_slot(r, options, cy=-150):
    r.extra("aura", "float", "aura", options)


def fx_slot(r, options):
    r.extra("fx", "float", "fx", options)


def max_glow(r, colour, cy=-150, rad=190, slot="aura"):
    """A soft halo of the monster's own colour behind its final form."""
    r.extra(slot, "float", "aura", {"glow": aura(colour, rad, cy)})


# [SECTION] Blobs


@template("Slime", "SLIME")
def slime():
    r = Rig("Slime", body_palette("#8CCB5E"))
    a = plan_blob(r, dict(eyes="round", dx=56, s=1.15, mouth="open"), w=150, h=205)
    r.bone("tip", "body", 0, -206)
    r.slot("tip", "tip", [path("M -14 14 C -22 -6 -6 -30 12 -40 C 8 -22 22 -8 14 14 Z", "$body", "$outline", 7)],
           layer="back")
    r.swing("tip", 16, 1.0)
    hat_slot(r, a, {"flower": [group(flower(), 50, 4, 12, 1.2)], "crown": [group(crown(), 0, 8, 0, 1.3)],
                    "leafhat": [group(sprout(), 0, 10, 0, 1.3)]})
    back_slot(r, a, {"cape": [group(cape(), 0, -40, 0, sx=1.6, sy=1.0)]})
    fx_slot(r, {"bubbles": bubble(-170, -120, 18) + bubble(160, -180, 12) + bubble(176, -60, 9)})
    max_glow(r, "#7FE3FF60", -110, 175)
    return r, {"SLIME": levels(r, "Lv", "#8CCB5E", "#5DB7E8", [
        {}, {"hat": "flower"}, {"hat": "leafhat"}, {"fx": "bubbles", "cape": "cape"},
        {"hat": "crown", "aura": "glow"}], final_accent="#FFCF40")}


@template("Lava", "LAVA_RED", "LAVA_GREEN")
def lava():
    r = Rig("Lava", body_palette("#FF7A4A"))
    a = plan_blob(r, dict(eyes="fierce", dx=52, s=1.1, mouth="fang", brows=None), w=140, h=190, drips=True)
    r.bone("flame", "body", 0, -180)
    r.slot("flame", "flame", [group(flame("$accent", "$flameCore", "$accentOutline"), 0, 10, 0, 1.2)], layer="back")
    r.pulse("flame", 0.12, 0.5)
    r.extra("rocks", "body", "front", {"rocks": [poly([-120, -40, -96, -70, -70, -44], "$rock", "$rockOutline", 5),
                                                 poly([90, -20, 116, -56, 132, -16], "$rock", "$rockOutline", 5)]})
    hat_slot(r, a, {"horns": pair(horn("$rock", "$rockOutline", 50, 16, 10), 50, 20, 20),
                    "blaze": [group(flame("$accent", "$flameCore", "$accentOutline"), -50, 16, -25, 0.9), group(flame("$accent", "$flameCore", "$accentOutline"), 50, 16, 25, 0.9),
                    group(flame("$flameCore", "#FFFFFF", "$accentOutline"), 0, 10, 0, 1.5)]})
    fx_slot(r, {"embers": [circle(x, y, rr, "$flameCore", "$accentOutline", 3) for x, y, rr in
                           ((-160, -200, 10), (150, -230, 8), (170, -100, 12), (-150, -60, 7))]})
    max_glow(r, "$aura", -100, 170)
    ex = {"rock": "#5A4A48", "rockOutline": "#2E2422", "flameCore": "#FFE16B"}
    return r, {
        "LAVA_RED": levels(r, "Red", "#FF7A4A", "#FF3D3D", [
            {}, {"rocks": "rocks"}, {"hat": "horns"}, {"fx": "embers"}, {"hat": "blaze", "aura": "glow"}],
            accent="#FFB23F", final_accent="#FFE16B", extra=dict(ex, aura="#FFB23F50")),
        "LAVA_GREEN": levels(r, "Green", "#7FD35A", "#2EC27E", [
            {}, {"rocks": "rocks"}, {"hat": "horns"}, {"fx": "embers"}, {"hat": "blaze", "aura": "glow"}],
            accent="#C6F04A", final_accent="#F0FF6B", extra=dict(ex, aura="#C6F04A50", flameCore="#F4FFB0"))}


@template("Gumi", "GUMI_COLA", "GUMI_SODA")
def gumi():
    # A gummy bear: see-through sweets with bubbles inside.
    r = Rig("Gumi", body_palette("#B5652E"))
    a = plan_biped(r, dict(eyes="dot", dx=34, s=1.2, mouth="o"), head_r=86, torso_w=70, torso_h=84, leg_h=30)
    r.slot("ears", "head", pair(ear_round(30, 30), 62, -150, 10), layer="back")
    r.extra("fizz", "torso", "front", {"fizz": bubble(-20, -50, 10) + bubble(16, -30, 7) + bubble(4, -66, 5)})
    hat_slot(r, a, {"straw": [rrect(-8, -70, 16, 90, 6, "#FFFFFF", "$accentOutline", 4),
                              path("M -8 -50 L 8 -40 M -8 -20 L 8 -10", None, "$accent", 5)],
                    "cap": [group(cap("$accent", "$accentOutline"), 0, 10)]})
    held(r, a, {"can": [rrect(-24, -40, 48, 70, 10, "$accent", "$accentOutline", 5),
                        rrect(-18, -30, 36, 22, 5, "#FFFFFF")]})
    fx_slot(r, {"fizz": bubble(-150, -230, 16) + bubble(140, -260, 12) + bubble(160, -150, 9) + bubble(-160, -120, 8)})
    max_glow(r, "$aura", -150, 180)
    return r, {
        "GUMI_COLA": levels(r, "Cola", "#B5652E", "#7A3B1C", [
            {}, {"fizz": "fizz"}, {"hat": "straw"}, {"held": "can"}, {"fx": "fizz", "hat": "cap", "aura": "glow"}],
            accent="#E8524A", extra={"aura": "#E8524A40"}),
        "GUMI_SODA": levels(r, "Soda", "#7FCBF0", "#3FA0E8", [
            {}, {"fizz": "fizz"}, {"hat": "straw"}, {"held": "can"}, {"fx": "fizz", "hat": "cap", "aura": "glow"}],
            accent="#8CCB5E", extra={"aura": "#B8F0FF60"})}


@template("Plush", "PLUSH_PINK", "PLUSH_DARK")
def plush():
    r = Rig("Plush", body_palette("#FFB3C7"))
    a = plan_biped(r, dict(eyes="button", dx=38, s=1.1, mouth="stitch", cheeks=True), head_r=98, torso_w=64,
                   torso_h=76, leg_h=34)
    r.slot("ears", "head", pair(ear_round(32, 32) + [path("M -14 -20 L 14 -30", None, "$outline", 3)], 70, -160, 16),
           layer="back")
    r.slot("stitches", "head", [path("M 0 -186 L 0 -150 M -8 -180 L 8 -180 M -8 -166 L 8 -166", None, "$outline", 3),
                                path("M 56 -90 L 76 -70 M 60 -70 L 74 -88", None, "$outline", 3)], layer="face")
    hat_slot(r, a, {"bow": [group(bow(), 52, 28, 20, 0.9)], "patch": [rrect(40, 14, 40, 40, 6, "$accent", "$accentOutline", 4)],
                    "nightcap": [path("M -70 20 Q -40 -60 40 -80 Q 90 -60 110 10 Q 70 -20 60 30 Z", "$accent", "$accentOutline", 5),
                                 circle(110, 16, 16, "#FFFFFF", "$accentOutline", 4)]})
    held(r, a, {"heart": [path("M 0 20 C -40 -6 -34 -44 0 -24 C 34 -44 40 -6 0 20 Z", "$gemRed", "#9C2F2A", 5)],
                "moon": [path("M 10 -40 C -30 -30 -30 30 10 40 C -50 50 -60 -50 10 -40 Z", "$gold", "$goldOutline", 5)]})
    fx_slot(r, {"hearts": [group([path("M 0 12 C -24 -4 -20 -26 0 -14 C 20 -26 24 -4 0 12 Z", "$accent")], x, y, 0, 0.8)
                           for x, y in ((-150, -240), (150, -220), (-160, -100))],
                "stars": sparkles("$gold")})
    max_glow(r, "$aura", -150, 180)
    return r, {
        "PLUSH_PINK": levels(r, "Pink", "#FFB3C7", "#FF8FB1", [
            {}, {"hat": "bow"}, {"held": "heart"}, {"fx": "hearts"}, {"aura": "glow", "hat": "bow"}],
            accent="#FF7A6B", extra={"aura": "#FFC2D460"}),
        "PLUSH_DARK": levels(r, "Dark", "#6B5B95", "#3E2F6B", [
            {}, {"hat": "patch"}, {"held": "moon"}, {"fx": "stars"}, {"hat": "nightcap", "aura": "glow"}],
            accent="#5DB7E8", extra={"aura": "#8A7BD060"})}


@template("Ghost", "GHOST")
def ghost():
    r = Rig("Ghost", body_palette("#F4F1FF"))
    a = plan_ghost(r, dict(eyes="dot", dx=36, s=1.25, mouth="o"), w=110, h=210)
    hat_slot(r, a, {"tri": [poly([-44, 10, 44, 10, 0, -30], "#FFFFFF", "$outline", 5)],
                    "halo": [group(halo(), 0, -24)]})
    held(r, a, {"lantern": [path("M 0 -60 L 0 -40", None, "$ink", 4), rrect(-22, -40, 44, 56, 10, "$gold", "$goldOutline", 4),
                            ellipse(0, -12, 12, 16, "#FFF3B0")]})
    fx_slot(r, {"wisps": [circle(x, y, rr, "#BFE6FF90", "#7FB8E0", 3) for x, y, rr in
                          ((-160, -220, 16), (150, -250, 12), (170, -110, 14), (-170, -90, 10))]})
    max_glow(r, "#B8A8FF50", -160, 185)
    return r, {"GHOST": levels(r, "Lv", "#F4F1FF", "#CFC4FF", [
        {}, {"hat": "tri"}, {"held": "lantern"}, {"fx": "wisps"}, {"hat": "halo", "aura": "glow"}],
        bodies=["#FFFFFF", "#F4F1FF", "#E6F4FF", "#DCEBFF", "#CFC4FF"])}


@template("Shadow", "SHADOW")
def shadow():
    r = Rig("Shadow", body_palette("#4A3A6B", extra={"glow": "#FFE16B"}))
    a = plan_ghost(r, dict(eyes="glow", dx=40, s=1.2, mouth="zigzag", cheeks=False), w=124, h=226, arms=True)
    r.slot("spikes", "body", [poly([-80, -250, -60, -300, -40, -262], "$body", "$outline", 6),
                              poly([40, -262, 62, -306, 82, -250], "$body", "$outline", 6)], layer="back")
    hat_slot(r, a, {"hood": [path("M -110 40 C -120 -60 -40 -90 0 -90 C 40 -90 120 -60 110 40 Q 0 -20 -110 40 Z",
                                  "$accent", "$accentOutline", 6)],
                    "horns": pair(horn("$accent", "$accentOutline", 70, 18, 20), 70, 30, 25)})
    back_slot(r, a, {"cloak": [group(cape("$accent", "$accentOutline"), 0, 0, 0, sx=2.2, sy=1.2)]})
    fx_slot(r, {"eyes": [group(eye_shapes("glow", 0, 0.6), x, y) for x, y in ((-170, -200), (160, -240), (170, -90))]})
    max_glow(r, "#8A5BFF50", -160, 190)
    return r, {"SHADOW": levels(r, "Lv", "#4A3A6B", "#2A1A4B", [
        {}, {"cape": "cloak"}, {"hat": "hood"}, {"fx": "eyes"}, {"hat": "horns", "aura": "glow"}],
        accent="#6B4A9B", final_accent="#E8524A", extra={"socket": "#1A0F2A"},
        step_extra=[{}, {}, {}, {"glow": "#FF9A3C"}, {"glow": "#FF5A5A"}])}


@template("WindSpirit", "WIND_SPIRIT")
def wind_spirit():
    r = Rig("WindSpirit", body_palette("#BFEFE6"))
    a = plan_ghost(r, dict(eyes="gem", dx=34, s=1.0, mouth="smile"), w=96, h=190, hover=80)
    r.bone("swirl", "float", 0, -180)
    r.slot("swirl", "swirl", [path("M -130 0 C -130 -90 120 -100 120 -10 C 120 50 40 60 20 20 C 4 -10 40 -30 56 -10",
                                   None, "$accent", 12),
                              path("M -140 60 C -80 110 90 120 140 40", None, "$accentLight", 9)], layer="far")
    r.spin("swirl")
    hat_slot(r, a, {"leaves": [group(leaf(s=0.7, rot=-30), -30, 0), group(leaf(s=0.8), 0, -6), group(leaf(s=0.7, rot=30), 30, 0)],
                    "cloud": [path(blob_path(0, -20, 70, 30, bumps=6, amp=0.2), "#FFFFFF", "#A8C8D8", 5)]})
    held(r, a, {"fan": [path("M 0 0 L -50 -70 Q 0 -96 50 -70 Z", "$accent", "$accentOutline", 5),
                        path("M 0 0 L -26 -84 M 0 0 L 0 -90 M 0 0 L 26 -84", None, "$accentOutline", 3)]})
    fx_slot(r, {"gusts": [path("M %d %d q 30 -20 60 0 q 30 20 60 0" % (x, y), None, "#FFFFFF", 6) for x, y in
                          ((-200, -240), (90, -270), (-210, -60), (110, -40))]})
    max_glow(r, "#A8FFF060", -170, 190)
    return r, {"WIND_SPIRIT": levels(r, "Lv", "#BFEFE6", "#7FE0FF", [
        {}, {"hat": "leaves"}, {"held": "fan"}, {"fx": "gusts"}, {"hat": "cloud", "aura": "glow"}],
        accent="#5DC8A8")}


@template("Floating", "FLOATING")
def floating():
    # A jellyfish that floats with its frilly tentacles trailing.
    r = Rig("Floating", body_palette("#C9B3FF"))
    r.bone("dome", "float", 0, -200)
    for k, x in enumerate((-60, -22, 22, 60)):
        b = r.bone("ten%d" % k, "dome", x, 30)
        d = "M 0 0 C -16 30 16 60 0 90 C -14 110 10 130 0 150"
        r.slot("ten%d" % k, b, [path(d, None, "$outline", 20), path(d, None, "$accent", 12)], layer="far")
        r.swing(b, 14 if k % 2 else -14, 2.0, offset=k * 0.25)
    a = plan_ghost(r, dict(eyes="round", dx=38, s=0.9, mouth="smile"),
                   w=120, h=150, hover=130, arms=False,
                   body_shapes=[path("M -130 -130 C -130 -330 130 -330 130 -130 Q 100 -110 70 -130 Q 40 -110 0 -130 "
                                     "Q -40 -110 -70 -130 Q -100 -110 -130 -130 Z", "$body", "$outline", W + 1),
                                ellipse(-60, -250, 26, 12, "$shine"), circle(40, -270, 9, "$belly"), circle(70, -230, 6, "$belly")])
    r.bob("float", -24, 2.0)
    hat_slot(r, a, {"pearls": [circle(x, 4, 9, "#FFFFFF", "$outline", 3) for x in (-40, -14, 14, 40)],
                    "tiara": [poly(star_points(0, -16, 24, 10), "$gold", "$goldOutline", 4)]})
    fx_slot(r, {"bubbles": bubble(-160, -240, 16) + bubble(150, -270, 11) + bubble(170, -120, 13) + bubble(-150, -80, 9)})
    r.extra("glowspots", "body", "front", {"spots": [circle(x, y, 8, "#FFF3B0") for x, y in ((-80, -200), (84, -190), (0, -290))]})
    max_glow(r, "#B8A8FF50", -200, 180)
    return r, {"FLOATING": levels(r, "Lv", "#C9B3FF", "#FF9AD5", [
        {}, {"hat": "pearls"}, {"fx": "bubbles"}, {"glowspots": "spots"}, {"hat": "tiara", "aura": "glow"}],
        accent="#A88BE0", final_accent="#5DB7E8")}


# [SECTION] Standing figures

def pig_snout(y):
    return [ellipse(0, y, 30, 20, "$snout", "$outline", 5), ellipse(-10, y, 5, 8, "$outline"), ellipse(10, y, 5, 8, "$outline")]


def muzzle(y, w=40, h=28):
    return [ellipse(0, y, w, h, "$belly", "$outline", 5), ellipse(0, y - h * 0.45, 12, 8, "$nose")]


@template("Cat", "CAT_KNIGHT", "CAT_WIZARD")
def cat():
    r = Rig("Cat", body_palette("#FFB36B", extra={"nose": "#E8735A"}))
    a = plan_biped(r, dict(eyes="round", dx=44, s=0.95, mouth="cat"), head_r=100, torso_w=58, torso_h=72, leg_h=34)
    r.slot("ears", "head", pair(ear_pointed(30, 64), 62, -150, 18), layer="back")
    r.slot("stripes", "head", [path("M -18 -180 L -10 -150 M 0 -184 L 0 -148 M 18 -180 L 10 -150", None, "$accent", 7)],
           layer="face")
    r.slot("whiskers", "head", [path("M -80 -60 L -130 -70 M -80 -48 L -132 -46 M 80 -60 L 130 -70 M 80 -48 L 132 -46",
                                     None, "$outline", 4)], layer="face")
    r.bone("catTail", "body", -50, -40, rotation=-20)
    r.slot("catTail", "catTail", [group(tail_curl(), 0, 0, 0, 1.3, flip=True)], layer="far")
    r.swing("catTail", -16, 2.0)
    hat_slot(r, a, {"helmet": [group(knight_helmet(), 0, 26, 0, 1.1)], "crown": [group(crown(), 0, 20, 0, 1.1)],
                    "wizard": [group(wizard_hat(), 0, 24, -8, 1.1)], "bigwizard": [group(wizard_hat(), 0, 24, -8, 1.35)]})
    held(r, a, {"sword": [group(sword(), 0, 0, 20)], "bigsword": [group(sword("$gold", "$goldOutline"), 0, 0, 20, 1.25)],
                "wand": [group(wand(), 0, 10, 20)], "staff": [group(staff(), 0, 40, 14)]})
    r.extra("chest", "torso", "front", {"armour": [group(chest_plate(), 0, -38, 0, 0.85)]})
    back_slot(r, a, {"cape": [group(cape(), 0, 0, 0, 1.0, sy=0.8)]})
    fx_slot(r, {"stars": sparkles(), "magic": [poly(star_points(x, y, 16, 7), "$accentLight", "$accent", 3)
                                                 for x, y in ((-160, -250), (160, -230), (-170, -90), (170, -110), (0, -330))]})
    max_glow(r, "$aura", -160, 185)
    return r, {
        "CAT_KNIGHT": levels(r, "Knight", "#FFB36B", "#FF9A3C", [
            {"held": "sword"}, {"hat": "helmet"}, {"chest": "armour"}, {"cape": "cape"},
            {"held": "bigsword", "fx": "stars", "aura": "glow"}], accent="#E8894A",
            extra={"cape": "#5DB7E8", "capeOutline": "#2F6F99", "aura": "#FFE16B50"},
            step_extra=[{}, {}, {}, {"cape": "#E8524A", "capeOutline": "#9C2F2A"},
                        {"cape": "#E8524A", "capeOutline": "#9C2F2A", "steel": "#FFE08A", "steelOutline": "#B8860B"}]),
        "CAT_WIZARD": levels(r, "Wizard", "#C9C2D6", "#8C7BE8", [
            {"held": "wand"}, {"hat": "wizard"}, {"cape": "cape"}, {"held": "staff"},
            {"hat": "bigwizard", "fx": "magic", "aura": "glow"}], accent="#9A90AA",
            extra={"hatColor": "#A88BE0", "hatOutline": "#5E4596", "cape": "#A88BE0", "capeOutline": "#5E4596",
                   "aura": "#C9B3FF60"},
            step_extra=[{}, {}, {}, {"hatColor": "#5DB7E8", "hatOutline": "#2F6F99", "cape": "#5DB7E8", "capeOutline": "#2F6F99"},
                        {"hatColor": "#3E2F8B", "hatOutline": "#1E1450", "cape": "#3E2F8B", "capeOutline": "#1E1450",
                         "gem": "#FF7AD5"}])}


@template("BoarSoldier", "BOAR_SOLDIER_RED", "BOAR_SOLDIER_YELLOW", "BOAR_SOLDIER_GREEN")
def boar_soldier():
    r = Rig("BoarSoldier", body_palette("#B07A5A", extra={"snout": "#F2A8A0"}))
    a = plan_biped(r, dict(eyes="fierce", dx=40, s=0.9, mouth="tusks", mouth_y=-38, brows="angry"), head_r=96,
                   torso_w=66, torso_h=78, leg_h=36)
    r.slot("ears", "head", pair(ear_pointed(28, 50), 70, -140, 40), layer="back")
    r.slot("snout", "head", pig_snout(-62), layer="face")
    r.slot("bristle", "head", [path("M -20 -176 L -10 -196 L 0 -178 L 10 -198 L 20 -176", "$outline", "$outline", 4)],
           layer="face")
    hat_slot(r, a, {"helmet": [group([path("M -80 20 C -84 -40 -40 -60 0 -60 C 40 -60 84 -40 80 20 Q 0 4 -80 20 Z",
                                           "$accent", "$accentOutline", 6), rrect(-8, -90, 16, 34, 6, "$gold", "$goldOutline", 3)],
                                          0, 30)],
                    "general": [group([path("M -84 20 C -88 -46 -40 -68 0 -68 C 40 -68 88 -46 84 20 Q 0 4 -84 20 Z",
                                            "$gold", "$goldOutline", 6),
                                       path("M -10 -64 C -20 -120 30 -130 50 -110 C 20 -106 10 -90 14 -64 Z", "$accent",
                                            "$accentOutline", 4)], 0, 30)]})
    held(r, a, {"spear": [group(spear(), 0, 40, 10)], "hammer": [group(hammer(), 0, 20, 10)],
                "axe": [rrect(-6, -120, 12, 140, 5, "$wood", "$woodOutline", 3),
                        path("M 6 -116 C 60 -120 70 -70 6 -70 Z", "$steel", "$steelOutline", 5)]})
    r.extra("shieldL", "handL", "front", {"shield": [group(shield(), -10, -10, -10, 0.8)]})
    r.extra("chest", "torso", "front", {"armour": [group(chest_plate("$accent", "$accentOutline"), 0, -38, 0, 0.9)]})
    # Each squad wears its colour from the first level, so the three read apart before any armour.
    r.slot("kerchief", "torso", [path("M -50 -78 Q 0 -50 50 -78 L 0 -30 Z", "$accent", "$accentOutline", 4)], layer="front")
    back_slot(r, a, {"banner": [rrect(-6, -150, 10, 170, 4, "$wood", "$woodOutline", 3),
                                path("M 4 -150 L 80 -140 L 60 -116 L 80 -92 L 4 -96 Z", "$accent", "$accentOutline", 4)]})
    max_glow(r, "$aura", -160, 185)
    out = {}
    for key, pre, acc, final, weapon in (("BOAR_SOLDIER_RED", "Red", "#E8524A", "#8A4A3A", "spear"),
                                          ("BOAR_SOLDIER_YELLOW", "Yellow", "#FFCF40", "#9A6A3A", "hammer"),
                                          ("BOAR_SOLDIER_GREEN", "Green", "#6FBF4A", "#6A5A3A", "axe")):
        out[key] = levels(r, pre, "#B07A5A", final, [
            {"held": weapon}, {"hat": "helmet"}, {"chest": "armour"}, {"shieldL": "shield"},
            {"hat": "general", "cape": "banner", "aura": "glow"}], accent=acc, extra={"aura": acc + "40"})
    return r, out


@template("Frog", "FROG_LORD", "FROG_SAMURAI")
def frog():
    r = Rig("Frog", body_palette("#7FCB5A"))
    head = [ellipse(0, -70, 112, 74, "$body", "$outline", W + 1), circle(-56, -138, 36, "$body", "$outline", W),
            circle(56, -138, 36, "$body", "$outline", W), ellipse(0, -40, 80, 30, "$belly")]
    a = plan_biped(r, dict(eyes="round", dx=56, s=0.9, mouth="smile", mouth_y=-44, cheeks=True), head_r=110, head_ry=78,
                   torso_w=66, torso_h=70, leg_h=30, head_shapes=head, face_dy=-58)
    hat_slot(r, a, {"crown": [group(crown(), 0, 60, 0, 0.9)], "kabuto": [group(kabuto(), 0, 70, 0, 1.1)],
                    "bigcrown": [group(crown("$gold", "$goldOutline", "$gemRed"), 0, 60, 0, 1.25)]})
    held(r, a, {"fan": [path("M 0 0 L -46 -66 Q 0 -90 46 -66 Z", "$gold", "$goldOutline", 5)],
                "katana": [group(katana(), 0, 10, 10)], "scepter": [group(staff("$gemRed"), 0, 40, 10)]})
    back_slot(r, a, {"cape": [group(cape("$accent", "$accentOutline"), 0, 0, 0, 1.1, sy=0.8)],
                     "flag": [rrect(-5, -170, 10, 180, 4, "$wood", "$woodOutline", 3),
                              rrect(4, -170, 50, 100, 4, "$accent", "$accentOutline", 4), circle(29, -120, 16, "$gemRed")]})
    r.extra("chest", "torso", "front", {"sash": [path("M -50 -60 L 50 -10 L 50 6 L -50 -44 Z", "$accent", "$accentOutline", 4)],
                                        "armour": [group(chest_plate("$armour", "$armourOutline", "$gemRed"), 0, -34, 0, 0.9)]})
    fx_slot(r, {"lily": [group([ellipse(0, 0, 40, 14, "$leaf", "$leafOutline", 4)] + flower(s=0.5), x, y)
                         for x, y in ((-170, -40), (170, -60))], "sakura": sparkles("$petal", "$petalOutline")})
    max_glow(r, "$aura", -150, 185)
    return r, {
        "FROG_LORD": levels(r, "Lord", "#7FCB5A", "#3FAF6A", [
            {"held": "fan"}, {"chest": "sash"}, {"hat": "crown"}, {"cape": "cape"},
            {"hat": "bigcrown", "held": "scepter", "fx": "lily", "aura": "glow"}], accent="#A88BE0",
            extra={"aura": "#FFE16B40"}),
        "FROG_SAMURAI": levels(r, "Samurai", "#6FB84A", "#2F8A5A", [
            {"held": "katana"}, {"chest": "armour"}, {"hat": "kabuto"}, {"cape": "flag"},
            {"fx": "sakura", "aura": "glow"}], accent="#E8524A",
            extra={"armour": "#3E4A6B", "armourOutline": "#1E2640", "aura": "#FFB3C740"})}


@template("Ranger", "RANGER_ADDITION", "RANGER_SUBTRACTION", "RANGER_DIVISION", "RANGER_MULTIPLICATION")
def ranger():
    r = Rig("Ranger", body_palette("#E8524A"))
    head = [ellipse(0, -90, 92, 90, "$body", "$outline", W + 1), rrect(-70, -122, 140, 58, 28, "$visor", "$outline", 5),
            ellipse(-40, -108, 18, 7, "#FFFFFF90")]
    a = plan_biped(r, dict(eyes="visor", dx=32, s=1.0, mouth="grin", mouth_y=-40, cheeks=False), head_r=92, head_ry=90,
                   torso_w=60, torso_h=84, leg_h=40, head_shapes=head, face_dy=-6)
    marks = {
        "plus": [rrect(-8, -24, 16, 48, 4, "#FFFFFF"), rrect(-24, -8, 48, 16, 4, "#FFFFFF")],
        "minus": [rrect(-24, -8, 48, 16, 4, "#FFFFFF")],
        "divide": [rrect(-24, -6, 48, 12, 4, "#FFFFFF"), circle(0, -18, 7, "#FFFFFF"), circle(0, 18, 7, "#FFFFFF")],
        "times": [group([rrect(-8, -26, 16, 52, 4, "#FFFFFF"), rrect(-26, -8, 52, 16, 4, "#FFFFFF")], rot=45)]}
    r.extra("mark", "torso", "front", {k: [circle(0, -44, 32, "$accent", "$accentOutline", 5), group(v, 0, -44, 0, 0.9)]
                                       for k, v in marks.items()})
    r.slot("belt", "torso", [group(belt("$ink", "$gold"), 0, -8, 0, 0.8)], layer="front")
    hat_slot(r, a, {"antenna": [path("M -40 40 L -60 -20 M 40 40 L 60 -20", None, "$outline", 6),
                                circle(-60, -24, 10, "$accent"), circle(60, -24, 10, "$accent")],
                    "crest": [path("M -60 40 L -30 -30 L 0 20 L 30 -30 L 60 40 Z", "$gold", "$goldOutline", 5)]})
    back_slot(r, a, {"scarf": [group(scarf("$accent", "$accentOutline"), 0, -14, 0, 1.2)],
                     "cape": [group(cape("$accent", "$accentOutline"), 0, 0, 0, 1.2, sy=0.9)]})
    held(r, a, {"blaster": [rrect(-12, -60, 24, 60, 8, "$steel", "$steelOutline", 4), circle(0, -66, 12, "$accent", "$accentOutline", 4)]})
    r.slot("fx", "float", layer="fx")
    max_glow(r, "$aura", -160, 185)
    out = {}
    for key, pre, col, mark, fin in (("RANGER_ADDITION", "Plus", "#E8524A", "plus", "#FF3D5A"),
                                     ("RANGER_SUBTRACTION", "Minus", "#3F8FE0", "minus", "#2F5FD0"),
                                     ("RANGER_DIVISION", "Divide", "#F0C030", "divide", "#FF9A3C"),
                                     ("RANGER_MULTIPLICATION", "Times", "#4FBF6A", "times", "#1FA88A")):
        r.attach("fx", "sym" + pre, [group(marks[mark], x, y, 0, 0.6) for x, y in
                                     ((-160, -240), (160, -220), (-170, -90), (170, -100))])
        out[key] = levels(r, pre, col, fin, [
            {"mark": mark}, {"cape": "scarf"}, {"hat": "antenna"}, {"held": "blaster"},
            {"cape": "cape", "hat": "crest", "fx": "sym" + pre, "aura": "glow"}], accent="#FFFFFF",
            extra={"aura": col + "40", "visor": "#2B3A4A", "glow": "#7FF0FF"},
            step_extra=[{"accent": col, "accentOutline": dark(col)}] * 5)
    return r, out


def skull_head(r=92):
    return [path("M %s -40 C %s -200 %s -200 %s -40 C %s -10 %s 0 %s 6 L %s 6 C %s 0 %s -10 %s -40 Z" % (
        -r, -r, r, r, r, r * 0.5, r * 0.5, -r * 0.5, -r * 0.5, -r, -r), "$bone", "$boneOutline", W + 1),
            path("M -30 6 L -30 24 L 30 24 L 30 6", "$bone", "$boneOutline", 5),
            path("M -14 8 L -14 24 M 0 8 L 0 24 M 14 8 L 14 24", None, "$boneOutline", 3),
            path("M -6 -44 L 0 -56 L 6 -44 Z", "$socket")]


def ribs():
    return [rrect(-8, -76, 16, 76, 6, "$bone", "$boneOutline", 4)] + [
        path("M -40 %d Q 0 %d 40 %d" % (y, y + 10, y), None, "$bone", 9) for y in (-64, -46, -28)]


BONES = {"bone": "#F4EFE2", "boneOutline": "#8A8070", "socket": "#2B1A12"}


@template("Skeleton", "SKELETON_DEATH", "SKELETON_KNIGHT")
def skeleton():
    r = Rig("Skeleton", body_palette("#F4EFE2", extra=dict(BONES, glow="#7FF0FF")))
    torso = [rrect(-40, -84, 80, 84, 30, "#3B3448", "$outline", 5)] + ribs()
    a = plan_biped(r, dict(eyes="glow", dx=36, s=1.0, mouth=None, cheeks=False), head_r=92, head_ry=88, torso_w=50,
                   torso_h=80, leg_h=40, head_shapes=skull_head(), torso_shapes=torso, skinny=True, face_dy=6)
    hat_slot(r, a, {"hood": [path("M -110 140 C -130 -40 -50 -70 0 -70 C 50 -70 130 -40 110 140 C 70 60 -70 60 -110 140 Z",
                                  "$robe", "$robeOutline", 6)],
                    "helmet": [group(knight_helmet(), 0, 40, 0, 1.2)],
                    "crown": [group(crown("$accent", "$accentOutline", "$gemRed"), 0, 36, 0, 1.2)]})
    held(r, a, {"scythe": [rrect(-5, -190, 10, 220, 4, "$wood", "$woodOutline", 3),
                           path("M 0 -190 C 60 -220 120 -190 130 -140 C 100 -170 50 -176 0 -166 Z", "$steel", "$steelOutline", 5)],
                "sword": [group(sword(), 0, 0, 14, 1.1)], "bigsword": [group(sword("$glow", "$accentOutline"), 0, 0, 14, 1.35)]})
    r.extra("shieldL", "handL", "front", {"shield": [group(shield("$steel", "$steelOutline",
                                                                   [path("M -16 -10 L 16 20 M 16 -10 L -16 20", None, "$boneOutline", 6)]),
                                                            -10, -10, 0, 0.85)]})
    back_slot(r, a, {"robe": [group(cape("$robe", "$robeOutline"), 0, -10, 0, 1.4, sy=1.1)],
                     "cape": [group(cape(), 0, 0, 0, 1.1, sy=0.8)]})
    fx_slot(r, {"souls": [group([path("M 0 0 C -20 -10 -20 -40 0 -46 C 20 -40 20 -10 0 0 Z", "#BFE6FFB0", "#7FB8E0", 3),
                                 circle(-5, -26, 3, "$ink"), circle(5, -26, 3, "$ink")], x, y) for x, y in
                          ((-160, -220), (160, -250), (-170, -80))], "stars": sparkles()})
    max_glow(r, "$aura", -160, 185)
    return r, {
        "SKELETON_DEATH": levels(r, "Death", "#F4EFE2", "#E8E0FF", [
            {"cape": "robe"}, {"held": "scythe"}, {"hat": "hood"}, {"fx": "souls"}, {"aura": "glow"}],
            accent="#8A5BFF", extra={"robe": "#3B3448", "robeOutline": "#1A1626", "aura": "#8A5BFF50"},
            step_extra=[{}, {}, {}, {"glow": "#B08AFF"}, {"glow": "#FF5AD5", "robe": "#2A1A4B"}]),
        "SKELETON_KNIGHT": levels(r, "Knight", "#F4EFE2", "#FFF3C8", [
            {"held": "sword"}, {"shieldL": "shield"}, {"hat": "helmet"}, {"cape": "cape"},
            {"held": "bigsword", "fx": "stars", "aura": "glow"}], accent="#FFCF40",
            extra={"robe": "#3B3448", "robeOutline": "#1A1626", "aura": "#7FF0FF40"})}


@template("TechKnight", "KNIGHT_AI", "KNIGHT_PLASMA", "KNIGHT_MAGNET")
def tech_knight():
    r = Rig("TechKnight", body_palette("#C8D4E0", extra={"visor": "#1E2A3A", "glow": "#7FF0FF"}))
    head = [rrect(-88, -170, 176, 160, 50, "$body", "$outline", W + 1), rrect(-70, -120, 140, 52, 24, "$visor", "$outline", 5),
            ellipse(-50, -150, 20, 7, "$shine"), rrect(-8, -188, 16, 24, 5, "$accent", "$accentOutline", 4)]
    torso = [rrect(-60, -86, 120, 88, 26, "$body", "$outline", W), rrect(-30, -66, 60, 40, 12, "$visor", "$outline", 4),
             circle(0, -46, 12, "$glow")]
    a = plan_biped(r, dict(eyes="visor", dx=30, s=1.0, mouth=None, cheeks=False), head_r=88, head_ry=84,
                   torso_w=60, torso_h=84, leg_h=40, head_shapes=head, torso_shapes=torso, face_dy=-12)
    r.pulse_slot = None
    r.flash("torso", "#FFFFFF", "#DDF8FF", 1.0)
    hat_slot(r, a, {"antenna": [path("M 0 16 L 0 -30", None, "$outline", 6), circle(0, -36, 12, "$glow", "$outline", 4)],
                    "dish": [path("M -40 0 Q 0 -50 40 0 Z", "$steel", "$steelOutline", 5), circle(0, -30, 8, "$glow")],
                    "crest": [path("M -70 20 L -40 -40 L 0 10 L 40 -40 L 70 20 Z", "$accent", "$accentOutline", 5),
                              circle(0, -4, 12, "$glow")]})
    held(r, a, {"blade": [group([rrect(-10, -150, 20, 140, 10, "$glow", "$accentOutline", 4), rrect(-4, -140, 8, 120, 4, "#FFFFFF")]
                                + [rrect(-20, -14, 40, 12, 5, "$steel", "$steelOutline", 3), rrect(-6, -4, 12, 26, 4, "$ink")], rot=12)],
                "magnet": [group([path("M -40 -120 L -40 -50 C -40 10 40 10 40 -50 L 40 -120 L 16 -120 L 16 -50 "
                                       "C 16 -20 -16 -20 -16 -50 L -16 -120 Z", "$gemRed", "#8A2A22", 5),
                                  rrect(-42, -130, 28, 24, 4, "$steel", "$steelOutline", 4),
                                  rrect(14, -130, 28, 24, 4, "$steel", "$steelOutline", 4)], 0, 20, 10)],
                "tablet": [rrect(-30, -80, 60, 84, 10, "$visor", "$outline", 5),
                           path("M -16 -60 L 16 -60 M -16 -44 L 10 -44 M -16 -28 L 16 -28", None, "$glow", 4)]})
    back_slot(r, a, {"jets": pair([rrect(-16, -40, 32, 70, 12, "$steel", "$steelOutline", 5)] + flame(s=0.5), 50, 0),
                     "wings": pair([path("M 0 0 L 110 -60 L 90 -20 L 120 -10 L 80 10 Z", "$accent", "$accentOutline", 5)], 30, -20)})
    fx_slot(r, {"bits": [rrect(x, y, 18, 18, 4, "$glow", "$accentOutline", 3) for x, y in
                         ((-170, -240), (150, -260), (-180, -100), (160, -110))],
                "bolts": [poly([x, y, x + 20, y + 30, x + 6, y + 30, x + 16, y + 60, x - 10, y + 24, x + 4, y + 24], "$glow", "$accentOutline", 3)
                          for x, y in ((-170, -260), (150, -270), (-180, -110), (160, -120))]})
    max_glow(r, "$aura", -160, 185)
    return r, {
        "KNIGHT_AI": levels(r, "Ai", "#C8D4E0", "#E8F0FF", [
            {"hat": "antenna"}, {"held": "tablet"}, {"hat": "dish"}, {"fx": "bits"}, {"hat": "crest", "cape": "wings", "aura": "glow"}],
            accent="#5DB7E8", extra={"aura": "#7FF0FF40"}),
        "KNIGHT_PLASMA": levels(r, "Plasma", "#B8A8E0", "#6B4AD0", [
            {"held": "blade"}, {"hat": "antenna"}, {"cape": "jets"}, {"fx": "bolts"}, {"hat": "crest", "aura": "glow"}],
            accent="#FF7AD5", extra={"aura": "#FF7AD540"}, step_extra=[{"glow": "#FF9AF0"}] * 5),
        "KNIGHT_MAGNET": levels(r, "Magnet", "#E0B0A0", "#C04A3A", [
            {"held": "magnet"}, {"hat": "antenna"}, {"cape": "jets"}, {"fx": "bits"}, {"hat": "crest", "cape": "wings", "aura": "glow"}],
            accent="#3F8FE0", extra={"aura": "#FF7A6B40"}, step_extra=[{"glow": "#FFE16B"}] * 5)}


@template("Knight", "KNIGHT")
def knight():
    r = Rig("Knight", body_palette("#DCE3EA", extra={"skin": "#FFD9B0", "skinOutline": "#C08A5A"}))
    head = [ellipse(0, -88, 94, 88, "$body", "$outline", W + 1), rrect(-62, -112, 124, 78, 30, "$skin", "$skinOutline", 5),
            path("M 0 -176 L 0 -112", None, "$outline", 5), ellipse(-50, -150, 20, 7, "$shine")]
    torso = [path("M -60 0 C -66 -50 -50 -84 0 -86 C 50 -84 66 -50 60 0 Q 0 14 -60 0 Z", "$body", "$outline", W),
             poly(star_points(0, -44, 18, 8), "$accent", "$accentOutline", 3)]
    a = plan_biped(r, dict(eyes="round", dx=30, s=0.8, mouth="smile", mouth_y=-50, brows="kind"), head_r=94, head_ry=88,
                   torso_w=60, torso_h=84, leg_h=38, head_shapes=head, torso_shapes=torso, face_dy=14)
    hat_slot(r, a, {"plume": [path("M 0 20 C -10 -30 20 -60 60 -60 C 40 -40 30 -20 20 20 Z", "$accent", "$accentOutline", 5)],
                    "bigplume": [path("M 0 20 C -20 -50 30 -100 90 -90 C 60 -60 40 -30 20 20 Z", "$accent", "$accentOutline", 5),
                                 group(crown(), 0, 28, 0, 0.8)]})
    held(r, a, {"sword": [group(sword(), 0, 0, 14, 1.1)], "lance": [group(spear(), 0, 40, 8, 1.1)],
                "holy": [group(sword("$goldLight", "$goldOutline"), 0, 0, 14, 1.4)]})
    r.extra("shieldL", "handL", "front", {"shield": [group(shield("$accent", "$accentOutline", [poly(star_points(0, 0, 20, 8), "$gold", "$goldOutline", 3)]),
                                                            -10, -10, 0, 0.9)]})
    back_slot(r, a, {"cape": [group(cape("$accent", "$accentOutline"), 0, 0, 0, 1.2, sy=0.9)]})
    fx_slot(r, {"stars": sparkles()})
    max_glow(r, "$aura", -160, 185)
    return r, {"KNIGHT": levels(r, "Lv", "#DCE3EA", "#FFE08A", [
        {"held": "sword"}, {"shieldL": "shield"}, {"hat": "plume"}, {"cape": "cape"},
        {"held": "holy", "hat": "bigplume", "fx": "stars", "aura": "glow"}], accent="#3F8FE0", final_accent="#E8524A",
        extra={"aura": "#FFE16B50"})}


@template("Goblin", "GOBLIN")
def goblin():
    r = Rig("Goblin", body_palette("#8CC84A"))
    a = plan_biped(r, dict(eyes="fierce", dx=40, s=0.95, mouth="fang", brows="angry"), head_r=96, head_ry=80,
                   torso_w=56, torso_h=70, leg_h=34)
    r.slot("ears", "head", pair([path("M 0 0 L 70 -30 L 10 -50 Z", "$body", "$outline", W)], 80, -90, 0), layer="back")
    r.slot("nose", "head", [ellipse(0, -64, 14, 12, "$ear", "$outline", 4)], layer="face")
    r.slot("loin", "torso", [path("M -56 -14 L 56 -14 L 40 12 L 20 0 L 0 14 L -20 0 L -40 12 Z", "$wood", "$woodOutline", 4)], layer="front")
    hat_slot(r, a, {"bandana": [group(headband("$accent"), 0, 44, 0, 1.1)], "helm": [group(horn("$steel", "$steelOutline", 50, 14), -40, 40, -20),
                                                                              group(horn("$steel", "$steelOutline", 50, 14), 40, 40, 20),
                                                                              path("M -80 50 C -80 -20 80 -20 80 50 Z", "$steel", "$steelOutline", 5)],
                    "chief": [path("M -80 50 C -80 -20 80 -20 80 50 Z", "$gold", "$goldOutline", 5)] +
                             [group(leaf("$accent", "$accentOutline", 0.9, a_), x, 10) for x, a_ in ((-50, -30), (-20, -10), (20, 10), (50, 30))]})
    held(r, a, {"club": [path("M -8 20 L -14 -80 C -20 -120 30 -130 24 -80 L 10 20 Z", "$wood", "$woodOutline", 5)],
                "spiked": [path("M -8 20 L -14 -80 C -20 -120 30 -130 24 -80 L 10 20 Z", "$wood", "$woodOutline", 5)] +
                          [poly([x, y, x - 14, y - 6, x - 4, y + 8], "$steel", "$steelOutline", 3) for x, y in ((-16, -90), (26, -96), (4, -120))]})
    r.extra("bag", "torso", "front", {"bag": [ellipse(40, -30, 22, 26, "$wood", "$woodOutline", 4), circle(40, -52, 6, "$gold")]})
    fx_slot(r, {"coins": [circle(x, y, 12, "$gold", "$goldOutline", 4) for x, y in ((-160, -200), (150, -230), (-170, -80), (170, -90))]})
    max_glow(r, "$aura", -150, 180)
    return r, {"GOBLIN": levels(r, "Lv", "#8CC84A", "#4AA86A", [
        {"held": "club"}, {"hat": "bandana"}, {"bag": "bag"}, {"hat": "helm", "held": "spiked"},
        {"hat": "chief", "fx": "coins", "aura": "glow"}], accent="#E8524A", extra={"aura": "#FFE16B40"})}


@template("JackalKnight", "JACKAL_KNIGHT")
def jackal_knight():
    r = Rig("JackalKnight", body_palette("#3E3A5A", extra={"nose": "#1A1626"}))
    head = [ellipse(0, -80, 90, 80, "$body", "$outline", W + 1), ellipse(0, -40, 46, 34, "$body", "$outline", 6),
            ellipse(0, -58, 14, 10, "$nose")]
    a = plan_biped(r, dict(eyes="gem", dx=42, s=0.8, mouth="smile", mouth_y=-24, cheeks=False), head_r=90, head_ry=80,
                   torso_w=56, torso_h=80, leg_h=40, head_shapes=head, face_dy=-20)
    r.slot("ears", "head", pair(ear_pointed(26, 90), 50, -140, 10), layer="back")
    r.slot("collar", "torso", [path("M -60 -80 Q 0 -30 60 -80 L 64 -60 Q 0 -6 -64 -60 Z", "$gold", "$goldOutline", 5),
                               path("M -40 -60 Q 0 -30 40 -60", None, "$gem", 6)], layer="front")
    hat_slot(r, a, {"band": [path("M -80 50 Q 0 20 80 50 L 80 66 Q 0 36 -80 66 Z", "$gold", "$goldOutline", 4)],
                    "sun": [circle(0, -10, 30, "$gemRed", "$goldOutline", 5), path("M -80 50 Q 0 20 80 50 L 80 66 Q 0 36 -80 66 Z", "$gold", "$goldOutline", 4)]})
    held(r, a, {"staff": [rrect(-5, -170, 10, 190, 4, "$gold", "$goldOutline", 3),
                          path("M 0 -170 C -30 -180 -30 -210 0 -212 C 20 -210 24 -190 10 -184", None, "$gold", 9)],
                "khopesh": [path("M 0 0 L 0 -60 C 0 -120 70 -120 60 -70 C 40 -90 20 -80 14 -50 L 10 0 Z", "$steel", "$steelOutline", 5)]})
    r.extra("shieldL", "handL", "front", {"shield": [group(shield("$gold", "$goldOutline", [ellipse(0, 0, 18, 12, "#FFFFFF"), circle(0, 0, 7, "$gem")]),
                                                            -10, -10, 0, 0.85)]})
    back_slot(r, a, {"cape": [group(cape("$accent", "$accentOutline"), 0, 0, 0, 1.1, sy=0.9)]})
    fx_slot(r, {"sand": [path(blob_path(x, y, 18, 12, bumps=4, amp=0.2), "#F3D28A", "#B8860B", 3) for x, y in
                         ((-160, -60), (170, -80), (-150, -230), (160, -240))]})
    max_glow(r, "$aura", -160, 185)
    return r, {"JACKAL_KNIGHT": levels(r, "Lv", "#3E3A5A", "#1E1A3A", [
        {"held": "khopesh"}, {"hat": "band"}, {"shieldL": "shield"}, {"cape": "cape", "held": "staff"},
        {"hat": "sun", "fx": "sand", "aura": "glow"}], accent="#5DB7E8", final_accent="#FFCF40",
        extra={"aura": "#FFCF4050"}, bodies=["#5A5678", "#3E3A5A", "#33305A", "#2A2A5A", "#1E1A3A"])}


def boxer_levels(r, a):
    held(r, a, {"glove": [group(glove(), 0, 0, 0, 1.2)], "bigglove": [group(glove("$gold", "$goldOutline"), 0, 0, 0, 1.45)]})
    r.extra("gloveL", "handL", "hand", {"glove": [group(glove(), 0, 0, 0, 1.2, flip=True)],
                                        "bigglove": [group(glove("$gold", "$goldOutline"), 0, 0, 0, 1.45, flip=True)]})
    r.extra("shorts", "torso", "front", {"shorts": [path("M -60 -24 L 60 -24 L 56 10 L 8 10 L 0 0 L -8 10 L -56 10 Z",
                                                         "$accent", "$accentOutline", 5), rrect(-60, -30, 120, 12, 4, "#FFFFFF", "$accentOutline", 3)]})
    r.extra("belt", "torso", "front", {"belt": [rrect(-66, -44, 132, 30, 10, "$gold", "$goldOutline", 5),
                                                circle(0, -29, 18, "$gemRed", "$goldOutline", 4)]})
    hat_slot(r, a, {"band": [group(headband("$accent"), 0, 50, 0, 1.1)]})
    fx_slot(r, {"pow": [poly(star_points(x, y, 30, 14, 8), "$flameCore", "$flameOutline", 4) for x, y in ((-160, -220), (170, -140))]})
    max_glow(r, "$aura", -160, 185)
    return [{"gloveL": "glove", "held": "glove"}, {"shorts": "shorts"}, {"hat": "band"}, {"fx": "pow"},
            {"belt": "belt", "held": "bigglove", "gloveL": "bigglove", "aura": "glow"}]


@template("KangarooBoxer", "KANGAROO_BOXER")
def kangaroo_boxer():
    r = Rig("KangarooBoxer", body_palette("#D9A066", extra={"nose": "#5A2E1C", "glove": "#E8524A", "gloveOutline": "#9C2F2A"}))
    a = plan_biped(r, dict(eyes="round", dx=38, s=0.85, mouth="smile", brows="angry"), head_r=84, head_ry=82,
                   torso_w=64, torso_h=86, leg_h=44)
    r.slot("ears", "head", pair(ear_pointed(24, 80), 44, -150, 14), layer="back")
    r.slot("snout", "head", muzzle(-50, 34, 24), layer="face")
    r.slot("pouch", "torso", [path("M -40 -40 Q 0 -20 40 -40 Q 40 0 0 0 Q -40 0 -40 -40 Z", "$belly", "$outline", 4)], layer="front")
    r.bone("kTail", "body", -40, -30, rotation=160)
    r.slot("kTail", "kTail", [path("M 0 0 C 40 10 90 0 120 -30 C 90 -6 40 -20 0 -20 Z", "$body", "$outline", W)], layer="far")
    r.swing("kTail", 8, 1.0)
    r.bob("float", -14, 1.0)
    return r, {"KANGAROO_BOXER": levels(r, "Lv", "#D9A066", "#C0603A", boxer_levels(r, a), accent="#3F8FE0",
                                        extra={"aura": "#FFB23F50"})}


@template("BisonBoxer", "BISON_BOXER")
def bison_boxer():
    r = Rig("BisonBoxer", body_palette("#8A5A3C", extra={"nose": "#2B1A12", "glove": "#3F8FE0", "gloveOutline": "#1F4F8A",
                                                         "fur": "#5A3A26", "furOutline": "#2B1A12"}))
    head = [ellipse(0, -80, 96, 82, "$body", "$outline", W + 1), path(blob_path(0, -130, 86, 46, bumps=7, amp=0.16), "$fur", "$furOutline", 5),
            ellipse(0, -30, 54, 30, "$belly", "$outline", 5), ellipse(-16, -34, 7, 9, "$nose"), ellipse(16, -34, 7, 9, "$nose")]
    a = plan_biped(r, dict(eyes="fierce", dx=40, s=0.85, mouth=None, brows="bushy"), head_r=96, head_ry=82, torso_w=74,
                   torso_h=84, leg_h=38, head_shapes=head, face_dy=10)
    r.slot("horns", "head", pair(horn_curl(), 84, -100, 0), layer="head")
    return r, {"BISON_BOXER": levels(r, "Lv", "#8A5A3C", "#5A3A5C", boxer_levels(r, a), accent="#E8524A",
                                     extra={"aura": "#FF7A6B50"})}


@template("BirdMan", "BIRD_MAN")
def bird_man():
    r = Rig("BirdMan", body_palette("#5DB7E8"))
    a = plan_biped(r, dict(eyes="round", dx=40, s=0.9, mouth="beak", mouth_y=-60, cheeks=False), head_r=88, head_ry=84,
                   torso_w=60, torso_h=80, leg_h=40, legs="bird")
    r.slot("crest", "head", [path("M -10 -160 C -20 -210 10 -220 20 -200 C 10 -190 6 -176 10 -160 Z", "$accent", "$accentOutline", 5),
                             path("M 6 -162 C 20 -200 50 -200 54 -180 C 40 -180 30 -170 24 -156 Z", "$accent", "$accentOutline", 5)], layer="back")
    r.extra("wingsArm", "back", "far", {"wings": pair(wing_feather(), 40, 10, 10)})
    hat_slot(r, a, {"goggles": [group([circle(-26, 0, 20, "$steel", "$steelOutline", 5), circle(26, 0, 20, "$steel", "$steelOutline", 5),
                                       circle(-26, 0, 11, "$gem"), circle(26, 0, 11, "$gem")], 0, 90)],
                    "laurel": [group(leaf(s=0.6, rot=-60), -50, 40), group(leaf(s=0.6, rot=-30), -30, 20), group(leaf(s=0.6, rot=30), 30, 20),
                               group(leaf(s=0.6, rot=60), 50, 40)]})
    back_slot(r, a, {"scarf": [group(scarf(), 0, -20, 0, 1.1)]})
    held(r, a, {"feather": [path("M 0 10 C -20 -40 0 -100 20 -110 C 30 -60 20 -20 0 10 Z", "$accent", "$accentOutline", 4)]})
    fx_slot(r, {"feathers": [group([path("M 0 0 C -10 -20 0 -40 10 -44 C 14 -24 10 -10 0 0 Z", "$accent", "$accentOutline", 3)], x, y, rr)
                             for x, y, rr in ((-160, -220, -30), (150, -250, 20), (-170, -90, 40), (170, -110, -20))]})
    max_glow(r, "$aura", -160, 185)
    return r, {"BIRD_MAN": levels(r, "Lv", "#5DB7E8", "#3FD0C0", [
        {}, {"wingsArm": "wings"}, {"cape": "scarf"}, {"hat": "goggles", "held": "feather"},
        {"hat": "laurel", "fx": "feathers", "aura": "glow"}], accent="#FFB23F", final_accent="#FFCF40",
        extra={"aura": "#7FE3FF50"})}


@template("Harpy", "HARPY")
def harpy():
    r = Rig("Harpy", body_palette("#B08AE0", extra={"skin": "#FFE0C2", "skinOutline": "#C08A5A", "hair": "#8A5BD0",
                                                    "hairOutline": "#4A2A8A"}))
    head = [path(blob_path(0, -96, 100, 92, bumps=7, amp=0.08), "$hair", "$hairOutline", W),
            ellipse(0, -74, 78, 70, "$skin", "$skinOutline", 6), path("M -78 -110 Q 0 -170 78 -110 Q 40 -130 0 -120 Q -40 -130 -78 -110 Z", "$hair")]
    a = plan_biped(r, dict(eyes="gem", dx=34, s=0.85, mouth="smile"), head_r=88, head_ry=80, torso_w=54, torso_h=74, leg_h=40,
                   legs="bird", head_shapes=head, face_dy=14)
    r.slot("wings", "back", pair(wing_feather(), 30, 0, 20), layer="far")
    r.swing("back", 0, 1.0)
    r.idle_bones.pop("back", None)
    hat_slot(r, a, {"feather": [path("M 20 30 C 10 -20 40 -60 70 -66 C 60 -30 50 0 36 36 Z", "$accent", "$accentOutline", 4)],
                    "tiara": [poly(star_points(0, 30, 24, 10), "$gold", "$goldOutline", 4), path("M -60 50 Q 0 20 60 50", None, "$gold", 6)]})
    held(r, a, {"harp": [path("M -20 0 L -20 -90 C 20 -90 40 -60 30 0 Z", None, "$gold", 8), path("M -14 -80 L -14 -6 M -2 -80 L -2 -6 M 10 -74 L 10 -6",
                                                                                                None, "#FFFFFF", 3)]})
    r.extra("necklace", "torso", "front", {"necklace": [path("M -40 -70 Q 0 -40 40 -70", None, "$gold", 5), circle(0, -52, 9, "$gem")]})
    fx_slot(r, {"notes": [group([circle(0, 0, 10, "$ink"), path("M 8 0 L 8 -36 L 24 -30", None, "$ink", 5)], x, y)
                          for x, y in ((-160, -220), (150, -250), (-170, -90))]})
    max_glow(r, "$aura", -160, 185)
    return r, {"HARPY": levels(r, "Lv", "#B08AE0", "#FF8FC0", [
        {}, {"hat": "feather"}, {"necklace": "necklace"}, {"held": "harp"}, {"hat": "tiara", "fx": "notes", "aura": "glow"}],
        accent="#FF7A6B", extra={"aura": "#FFB3E050"},
        step_extra=[{}, {}, {}, {}, {"hair": "#FF6AB0", "hairOutline": "#A02A6A"}])}


@template("MummyWarrior", "MUMMY_WARRIOR")
def mummy_warrior():
    r = Rig("MummyWarrior", body_palette("#EDE3C8", extra={"glow": "#FFE16B"}))
    wraps = [path("M -90 -%d Q 0 -%d 90 -%d" % (y, y + 14, y - 8), None, "$outline", 4) for y in (40, 70, 140, 166)]
    head = [ellipse(0, -88, 92, 88, "$body", "$outline", W + 1)] + wraps + [rrect(-80, -116, 160, 50, 20, "$socket")]
    a = plan_biped(r, dict(eyes="glow", dx=36, s=0.8, mouth=None, cheeks=False), head_r=92, head_ry=88, torso_w=58, torso_h=80,
                   leg_h=38, head_shapes=head, face_dy=0)
    r.slot("wrapsT", "torso", [path("M -56 -%d L 56 -%d" % (y, y - 12), None, "$outline", 4) for y in (20, 44, 66)], layer="front")
    r.slot("loose", "armR", [path("M 0 30 C 20 40 30 60 50 56", None, "$body", 10), path("M 0 30 C 20 40 30 60 50 56", None, "$outline", 3)],
           layer="front")
    hat_slot(r, a, {"headdress": [path("M -90 90 L -70 -10 Q 0 -40 70 -10 L 90 90 L 60 40 L -60 40 Z", "$gold", "$goldOutline", 5),
                                  path("M -80 60 L 80 60 M -74 30 L 74 30", None, "$gem", 6)],
                    "cobra": [path("M -90 90 L -70 -10 Q 0 -40 70 -10 L 90 90 L 60 40 L -60 40 Z", "$gold", "$goldOutline", 5),
                              path("M 0 0 C -20 -30 -10 -70 0 -80 C 10 -70 20 -30 0 0 Z", "$gem", "$goldOutline", 4)]})
    held(r, a, {"spear": [group(spear(), 0, 40, 8)], "ankh": [path("M 0 20 L 0 -60 M -30 -50 L 30 -50", None, "$gold", 12),
                                                             ellipse(0, -84, 18, 24, None, "$gold", 10)]})
    r.extra("shieldL", "handL", "front", {"shield": [group(shield("$gold", "$goldOutline", [ellipse(0, 0, 16, 10, "#FFFFFF"), circle(0, 0, 6, "$gem")]),
                                                            -10, -10, 0, 0.85)]})
    fx_slot(r, {"scarabs": [group([ellipse(0, 0, 16, 20, "$gem", "$outline", 3), path("M 0 -20 L 0 20", None, "$outline", 2)], x, y)
                            for x, y in ((-160, -220), (160, -240), (-170, -80), (170, -90))]})
    max_glow(r, "$aura", -160, 185)
    return r, {"MUMMY_WARRIOR": levels(r, "Lv", "#EDE3C8", "#F3D28A", [
        {"held": "spear"}, {"shieldL": "shield"}, {"hat": "headdress"}, {"fx": "scarabs"}, {"hat": "cobra", "held": "ankh", "aura": "glow"}],
        accent="#3F8FE0", extra={"aura": "#FFCF4050", "gem": "#3FBFB0", "socket": "#3B2A1A"},
        bodies=["#F7F0DC", "#EDE3C8", "#E6D6AE", "#E0CC98", "#F3D28A"])}


@template("Yeti", "YETI")
def yeti():
    r = Rig("Yeti", body_palette("#F4F8FF", extra={"skin": "#8AB8D8", "skinOutline": "#4A7A9A"}))
    head = [path(blob_path(0, -90, 104, 92, bumps=9, amp=0.1), "$body", "$outline", W + 1),
            ellipse(0, -70, 64, 54, "$skin", "$skinOutline", 5)]
    torso = [path(blob_path(0, -50, 80, 56, bumps=8, amp=0.1), "$body", "$outline", W), ellipse(0, -44, 46, 34, "$belly")]
    a = plan_biped(r, dict(eyes="dot", dx=28, s=1.1, mouth="fang", mouth_y=-38, brows="bushy"), head_r=104, head_ry=92,
                   torso_w=80, torso_h=90, leg_h=30, head_shapes=head, torso_shapes=torso, face_dy=22, arm_w=34)
    hat_slot(r, a, {"beanie": [path("M -80 50 C -80 -40 80 -40 80 50 Z", "$accent", "$accentOutline", 5), circle(0, -22, 20, "#FFFFFF", "$accentOutline", 4),
                               rrect(-84, 36, 168, 22, 10, "$accentLight", "$accentOutline", 4)],
                    "icecrown": [poly([-60, 50, -70, -10, -34, 20, 0, -40, 34, 20, 70, -10, 60, 50], "#BFEFFF", "#5DA8D0", 5)]})
    held(r, a, {"snowball": [circle(0, -10, 30, "#FFFFFF", "#A8C8D8", 5)], "icicle": [poly([-14, 10, 14, 10, 0, -120], "#BFEFFF", "#5DA8D0", 5)]})
    back_slot(r, a, {"scarf": [group(scarf(), 0, -20, 0, 1.2)]})
    fx_slot(r, {"snow": [poly(star_points(x, y, 14, 5, 6), "#FFFFFF", "#8AB8D8", 3) for x, y in
                         ((-160, -240), (150, -260), (-180, -100), (170, -130), (0, -340))]})
    max_glow(r, "$aura", -160, 190)
    return r, {"YETI": levels(r, "Lv", "#F4F8FF", "#D8F0FF", [
        {}, {"held": "snowball"}, {"hat": "beanie"}, {"cape": "scarf", "fx": "snow"}, {"hat": "icecrown", "held": "icicle", "aura": "glow"}],
        accent="#E8524A", extra={"aura": "#A8E8FF60"}, bodies=["#FFFFFF", "#F4F8FF", "#EAF4FF", "#E0EEFF", "#D8F0FF"])}


@template("Medusa", "MEDUSA")
def medusa():
    r = Rig("Medusa", body_palette("#9AD88A", extra={"snake": "#5FB84A", "snakeOutline": "#2F6A2A", "eyeSnake": "#FFE16B"}))
    a = plan_biped(r, dict(eyes="gem", dx=36, s=0.85, mouth="smile"), head_r=86, head_ry=80, torso_w=54, torso_h=76, leg_h=38)
    for k, (x, y, rot) in enumerate(((-80, -120, -50), (-50, -164, -20), (0, -176, 0), (50, -164, 20), (80, -120, 50))):
        b = r.bone("snake%d" % k, "head", x, y, rotation=rot)
        d = "M 0 0 C -10 -20 10 -30 0 -50"
        r.slot("snake%d" % k, b, [path(d, None, "$snakeOutline", 26), path(d, None, "$snake", 16),
                                  ellipse(0, -56, 16, 14, "$snake", "$snakeOutline", 4), circle(-5, -58, 3, "$ink"), circle(5, -58, 3, "$ink"),
                                  path("M 0 -44 L 0 -36 L -4 -32 M 0 -36 L 4 -32", None, "$gemRed", 2)], layer="back")
        r.swing(b, 14 if k % 2 else -14, 1.0 + 0.25 * (k % 3), offset=0.2 * k)
    hat_slot(r, a, {"band": [path("M -70 60 Q 0 30 70 60", None, "$gold", 8), circle(0, 42, 10, "$gemRed", "$goldOutline", 3)]})
    held(r, a, {"mirror": [ellipse(0, -40, 30, 38, "#DDF4FF", "$gold", 7), rrect(-5, -4, 10, 30, 4, "$gold")],
                "staff": [group(staff("$eyeSnake"), 0, 40, 8)]})
    r.extra("chest", "torso", "front", {"robe": [path("M -56 -76 L 56 -76 L 66 0 L -66 0 Z", "$accent", "$accentOutline", 5),
                                                 path("M -40 -60 Q 0 -30 40 -60", None, "$gold", 5)]})
    fx_slot(r, {"stones": [path(blob_path(x, y, 18, 14, bumps=3, amp=0.2), "#B0A8A0", "#6A6258", 3) for x, y in ((-160, -60), (170, -70), (-150, -220))]})
    max_glow(r, "$aura", -160, 190)
    return r, {"MEDUSA": levels(r, "Lv", "#9AD88A", "#6FD0B0", [
        {}, {"chest": "robe"}, {"hat": "band"}, {"held": "mirror", "fx": "stones"}, {"held": "staff", "aura": "glow"}],
        accent="#A88BE0", extra={"aura": "#C6F04A40"},
        step_extra=[{}, {}, {"snake": "#4FA83A"}, {"snake": "#3F983A"}, {"snake": "#A88BE0", "snakeOutline": "#5E4596"}])}


@template("FlowerFairy", "FLOWER_FAIRY")
def flower_fairy():
    r = Rig("FlowerFairy", body_palette("#FFC2D4", extra={"skin": "#FFE6CC", "skinOutline": "#C9906A", "hair": "#FFD66B",
                                                          "hairOutline": "#C9A030"}))
    head = [path(blob_path(0, -92, 96, 88, bumps=6, amp=0.08), "$hair", "$hairOutline", W),
            ellipse(0, -72, 76, 68, "$skin", "$skinOutline", 6)]
    a = plan_biped(r, dict(eyes="gem", dx=32, s=0.85, mouth="smile"), head_r=86, head_ry=80, torso_w=46, torso_h=66,
                   leg_h=30, head_shapes=head, face_dy=14, skinny=True,
                   torso_shapes=[path("M 0 -70 C -60 -50 -80 -10 -70 6 Q 0 -8 70 6 C 80 -10 60 -50 0 -70 Z", "$body", "$outline", W)])
    r.bone("wingsF", "back", 0, 0)
    r.slot("wingsF", "wingsF", pair(wing_fairy(), 20, 0, 0, 0.9), layer="far")
    r.pulse("wingsF", 0.08, 0.5)
    r.bob("float", -20, 2.0)
    hat_slot(r, a, {"flower": [group(flower(), 40, 40, 0, 1.1)], "crown": [group(flower_crown(), 0, 50, 0, 1.2)]})
    held(r, a, {"wand": [group(wand(), 0, 0, 10)], "bigflower": [rrect(-4, -120, 8, 130, 4, "$leafOutline")] + flower(s=1.4) and
                [rrect(-4, -120, 8, 130, 4, "$leafOutline"), group(flower(), 0, -130, 0, 1.3)]})
    fx_slot(r, {"petals": [group([ellipse(0, 0, 10, 16, "$petal", "$petalOutline", 3)], x, y, rr) for x, y, rr in
                           ((-160, -220, 30), (150, -250, -20), (-170, -80, 60), (170, -100, -40))], "sparkle": sparkles()})
    max_glow(r, "$aura", -170, 190)
    return r, {"FLOWER_FAIRY": levels(r, "Lv", "#FFC2D4", "#C9A0FF", [
        {}, {"hat": "flower"}, {"held": "wand"}, {"fx": "petals"}, {"hat": "crown", "held": "bigflower", "aura": "glow"}],
        accent="#8CCB5E", extra={"aura": "#FFE0F060", "wing": "#BFF0E0A0", "wingOutline": "#5DC8A8"})}


@template("FlowerLady", "FLOWER_LADY")
def flower_lady():
    # Her head is a flower: petals round a smiling face, and a dress of leaves.
    r = Rig("FlowerLady", body_palette("#FFE6CC"))
    petals = []
    for k in range(8):
        a_ = math.radians(22.5 + 45 * k)
        petals.append(ellipse(92 * math.cos(a_), -88 + 86 * math.sin(a_), 46, 40, "$accent", "$accentOutline", 5))
    head = petals + [ellipse(0, -88, 78, 74, "$body", "$outline", W)]
    dress = [path("M 0 -80 C -50 -70 -90 -20 -86 6 Q 0 -10 86 6 C 90 -20 50 -70 0 -80 Z", "$leaf", "$leafOutline", W),
             path("M -60 0 L -40 -40 M 0 -4 L 0 -60 M 60 0 L 40 -40", None, "$leafOutline", 3)]
    a = plan_biped(r, dict(eyes="round", dx=30, s=0.75, mouth="smile"), head_r=80, head_ry=80, torso_w=50, torso_h=70,
                   leg_h=28, head_shapes=head, torso_shapes=dress, skinny=True)
    r.idle_bones["head"] = {"rotate": [{"t": 0, "angle": -4, "curve": "smooth"}, {"t": 2, "angle": 4, "curve": "smooth"}, {"t": 4, "angle": -4}]}
    hat_slot(r, a, {"bee": [group([ellipse(0, 0, 20, 15, "#FFD66B", "$ink", 3), path("M -6 -14 L -6 14 M 6 -14 L 6 14", None, "$ink", 4),
                                   ellipse(-6, -16, 10, 7, "#FFFFFFC0", "$ink", 2)], 70, 0)],
                    "butterfly": [group([ellipse(-16, -10, 18, 14, "$gem", "$ink", 3), ellipse(16, -10, 18, 14, "$gem", "$ink", 3),
                                         ellipse(0, 0, 4, 14, "$ink")], 80, 30, 20, 1.2)]})
    held(r, a, {"parasol": [rrect(-3, -120, 6, 130, 3, "$wood"), path("M -70 -110 Q 0 -170 70 -110 Q 35 -120 0 -110 Q -35 -120 -70 -110 Z",
                                                                        "$petal", "$petalOutline", 5)],
                "bouquet": [group(flower(s=0.7), -14, -30), group(flower("$gold", "$goldOutline", "#FFFFFF", 0.7), 14, -40),
                            poly([-20, -10, 20, -10, 0, 30], "$leaf", "$leafOutline", 4)]})
    fx_slot(r, {"petals": [group([ellipse(0, 0, 10, 16, "$accent", "$accentOutline", 3)], x, y, rr) for x, y, rr in
                           ((-160, -220, 30), (150, -250, -20), (-170, -80, 60), (170, -100, -40))]})
    max_glow(r, "$aura", -170, 190)
    return r, {"FLOWER_LADY": levels(r, "Lv", "#FFE6CC", "#FFF0E0", [
        {}, {"held": "bouquet"}, {"hat": "bee"}, {"fx": "petals"}, {"hat": "butterfly", "held": "parasol", "aura": "glow"}],
        bodies=["#FFF0E0", "#FFE6CC", "#FFE0C2", "#FFDCB8", "#FFF0E0"], accent="#FF8FB1", final_accent="#B08AFF",
        extra={"aura": "#FFD0F060"})}


def bunny(r, f, armour=False):
    a = plan_biped(r, f, head_r=90, head_ry=82, torso_w=56, torso_h=74, leg_h=34)
    r.bone("earL", "head", -36, -150, rotation=-10)
    r.bone("earR", "head", 36, -150, rotation=10)
    r.slot("earL", "earL", ear_long(26, 110), layer="back")
    r.slot("earR", "earR", ear_long(26, 110), layer="back")
    r.swing("earL", -8, 2.0)
    r.swing("earR", 8, 2.0, offset=0.3)
    r.slot("bunTail", "tail", [circle(-10, -4, 22, "#FFFFFF", "$outline", 5)], layer="far")
    r.slot("teeth", "head", [rrect(-10, -40, 20, 14, 3, "#FFFFFF", "$outline", 3)], layer="face")
    return a


@template("Rabbit", "RABBIT")
def rabbit():
    r = Rig("Rabbit", body_palette("#FFFFFF", extra={"nose": "#FF8FA0"}))
    a = bunny(r, dict(eyes="round", dx=38, s=0.9, mouth="cat", mouth_y=-56))
    r.bob("float", -16, 1.0)
    hat_slot(r, a, {"bow": [group(bow(), 40, 40, 20)], "flowers": [group(flower_crown(), 0, 50, 0, 1.1)]})
    held(r, a, {"carrot": [path("M -14 -40 L 14 -40 L 0 30 Z", "#FF9A3C", "#C0602A", 4), path("M 0 -40 L -10 -66 M 0 -40 L 10 -68 M 0 -40 L 0 -70",
                                                                                              None, "$leaf", 6)],
                "moon": [path("M 10 -50 C -40 -40 -40 40 10 50 C -64 60 -74 -60 10 -50 Z", "$gold", "$goldOutline", 5)]})
    r.extra("chest", "torso", "front", {"vest": [path("M -50 -76 L -10 -76 L -30 0 L -56 0 Z M 50 -76 L 10 -76 L 30 0 L 56 0 Z",
                                                      "$accent", "$accentOutline", 4)]})
    fx_slot(r, {"mochi": [group([ellipse(0, 0, 20, 14, "#FFFFFF", "$outline", 3)], x, y) for x, y in ((-160, -60), (170, -70), (-150, -220))]})
    max_glow(r, "$aura", -170, 190)
    return r, {"RABBIT": levels(r, "Lv", "#FFFFFF", "#FFE8F4", [
        {}, {"held": "carrot"}, {"hat": "bow"}, {"chest": "vest"}, {"hat": "flowers", "held": "moon", "fx": "mochi", "aura": "glow"}],
        bodies=["#FFFFFF", "#FFFFFF", "#FFF6F0", "#FFF0F6", "#FFE8F4"], accent="#FF8FB1", extra={"aura": "#FFF3B070"})}


@template("ArmoredRabbit", "ARMORED_RABBIT")
def armored_rabbit():
    r = Rig("ArmoredRabbit", body_palette("#D8C0A8", extra={"nose": "#FF8FA0"}))
    a = bunny(r, dict(eyes="fierce", dx=38, s=0.9, mouth="cat", mouth_y=-56, brows="angry"), armour=True)
    r.slot("armourBase", "torso", [group(chest_plate(), 0, -38, 0, 0.85)], layer="front")
    hat_slot(r, a, {"helmet": [path("M -80 60 C -84 0 -40 -20 0 -20 C 40 -20 84 0 80 60 Q 0 44 -80 60 Z", "$steel", "$steelOutline", 6)],
                    "gold": [path("M -80 60 C -84 0 -40 -20 0 -20 C 40 -20 84 0 80 60 Q 0 44 -80 60 Z", "$gold", "$goldOutline", 6),
                             circle(0, 20, 12, "$gemRed", "$goldOutline", 3)]})
    held(r, a, {"lance": [group(spear(), 0, 40, 8)], "carrotsword": [path("M -10 -10 L 10 -10 L 0 -140 Z", "#FF9A3C", "#C0602A", 4),
                                                                     rrect(-24, -14, 48, 12, 5, "$leaf", "$leafOutline", 3),
                                                                     rrect(-6, -4, 12, 26, 4, "$wood")]})
    r.extra("shieldL", "handL", "front", {"shield": [group(shield("$accent", "$accentOutline", [ellipse(0, 0, 12, 18, "#FFFFFF")]), -10, -10, 0, 0.85)]})
    back_slot(r, a, {"cape": [group(cape("$accent", "$accentOutline"), 0, 0, 0, 1.1, sy=0.8)]})
    max_glow(r, "$aura", -170, 190)
    return r, {"ARMORED_RABBIT": levels(r, "Lv", "#D8C0A8", "#F4F0FF", [
        {}, {"held": "lance"}, {"hat": "helmet"}, {"shieldL": "shield"}, {"hat": "gold", "held": "carrotsword", "cape": "cape", "aura": "glow"}],
        accent="#3F8FE0", final_accent="#E8524A", extra={"aura": "#FFE16B50"})}


@template("PirateSkeleton", "PIRATE_SKELETON")
def pirate_skeleton():
    r = Rig("PirateSkeleton", body_palette("#F4EFE2", extra=dict(BONES, glow="#FFB23F")))
    torso = [path("M -50 -86 L 50 -86 L 56 0 L -56 0 Z", "#F4F4F4", "$outline", 5)] + \
            [path("M -50 %d L 50 %d" % (y, y), None, "#E8524A", 8) for y in (-70, -46, -22)] + ribs()[:1]
    a = plan_biped(r, dict(eyes="glow", dx=36, s=1.0, mouth=None, cheeks=False), head_r=92, head_ry=88, torso_w=52,
                   torso_h=82, leg_h=40, head_shapes=skull_head(), torso_shapes=torso, skinny=True, face_dy=6)
    r.slot("patch", "head", [path("M -80 -130 L 80 -60", None, "$ink", 5), ellipse(-36, -88, 26, 24, "$ink")], layer="top")
    hat_slot(r, a, {"bandana": [group(headband("#E8524A"), 0, 50, 0, 1.1)], "hat": [group(pirate_hat(), 0, 50, 0, 1.1)],
                    "captain": [group(pirate_hat(), 0, 50, 0, 1.3), path("M 60 0 C 90 -40 110 -30 120 -60 C 100 -20 90 10 60 10 Z", "#E8524A", "#9C2F2A", 4)]})
    held(r, a, {"hook": [group(hook(), 0, 10, 0, 1.2)], "cutlass": [path("M -6 -10 Q -10 -90 30 -140 Q 14 -80 8 -10 Z", "$steel", "$steelOutline", 4),
                                                                   path("M -20 -10 Q 0 10 20 -10", None, "$gold", 6)]})
    r.extra("parrot", "armL", "top", {"parrot": [group([ellipse(0, -20, 24, 30, "#4FBF6A", "#2A7A3A", 4), circle(4, -50, 18, "#E8524A", "#9C2F2A", 4),
                                                        poly([18, -52, 34, -46, 18, -40], "#FFB23F", "#B8741A", 2), circle(8, -54, 3, "$ink")], 0, -10)]})
    fx_slot(r, {"coins": [circle(x, y, 12, "$gold", "$goldOutline", 4) for x, y in ((-160, -200), (150, -230), (-170, -80), (170, -90))]})
    max_glow(r, "$aura", -160, 185)
    return r, {"PIRATE_SKELETON": levels(r, "Lv", "#F4EFE2", "#FFF3C8", [
        {"held": "hook"}, {"hat": "bandana"}, {"hat": "hat"}, {"parrot": "parrot", "held": "cutlass"},
        {"hat": "captain", "fx": "coins", "aura": "glow"}], accent="#E8524A", extra={"aura": "#5DB7E840"})}


@template("Duck", "DUCK")
def duck():
    r = Rig("Duck", body_palette("#FFE16B", extra={"beak": "#FF9A3C", "beakOutline": "#C0602A"}))
    a = plan_biped(r, dict(eyes="dot", dx=36, s=1.1, mouth="beak", mouth_y=-60, cheeks=True), head_r=90, head_ry=84,
                   torso_w=70, torso_h=76, leg_h=30, legs="bird")
    r.slot("tuft", "head", [path("M 0 -166 C -10 -200 10 -204 14 -186 C 20 -200 34 -196 28 -176 Z", "$body", "$outline", 5)], layer="head")
    r.idle_bones.pop("armL", None)
    r.idle_bones.pop("armR", None)
    r.swing("armL", 20, 0.5)
    r.swing("armR", -20, 0.5, offset=0.5)
    hat_slot(r, a, {"sailor": [ellipse(0, 40, 60, 16, "#FFFFFF", "#5A7A9A", 4), rrect(-40, 10, 80, 34, 12, "#FFFFFF", "#5A7A9A", 4),
                               rrect(-40, 30, 80, 10, 4, "#3F6FB0")],
                    "crown": [group(crown("$beak", "$beakOutline", "$gem"), 0, 40)]})
    r.extra("ring", "torso", "front", {"ring": [ellipse(0, -30, 78, 26, None, "#E8524A", 18), ellipse(0, -30, 78, 26, None, "#FFFFFF", 6)]})
    held(r, a, {"umbrella": [rrect(-3, -120, 6, 130, 3, "$wood"), path("M -70 -110 Q 0 -170 70 -110 Z", "$accent", "$accentOutline", 5)]})
    fx_slot(r, {"drops": [path("M %d %d q -12 20 0 26 q 12 -6 0 -26 z" % (x, y), "#7FCBF0", "#3F8FC0", 3) for x, y in
                          ((-160, -220), (150, -250), (-170, -90), (170, -110))]})
    max_glow(r, "$aura", -150, 180)
    return r, {"DUCK": levels(r, "Lv", "#FFE16B", "#FFFFFF", [
        {}, {"ring": "ring"}, {"hat": "sailor"}, {"held": "umbrella", "fx": "drops"}, {"aura": "glow"}],
        bodies=["#FFF3B0", "#FFE16B", "#FFD84A", "#FFCF40", "#FFFFFF"], accent="#5DB7E8", extra={"aura": "#7FCBF050"})}


@template("Raptor", "RAPTOR_EMERALD", "RAPTOR_RUBY", "RAPTOR_SAPPHIRE")
def raptor():
    r = Rig("Raptor", body_palette("#6FBF6A"))
    head = [path("M -70 -40 C -80 -150 40 -170 90 -110 C 120 -80 110 -30 60 -20 C 20 -12 -60 -4 -70 -40 Z", "$body", "$outline", W + 1),
            path("M 30 -40 Q 70 -40 96 -60", None, "$outline", 4), ellipse(-20, -126, 24, 8, "$shine")]
    a = plan_biped(r, dict(eyes="fierce", dx=34, s=0.8, mouth="fang", mouth_y=-44, brows="angry", cheeks=False), head_r=86, head_ry=76,
                   torso_w=56, torso_h=74, leg_h=44, head_shapes=head, face_dy=-8, legs="stubby")
    r.bone("rTail", "body", -40, -60, rotation=160)
    r.slot("rTail", "rTail", tail_lizard(), layer="far")
    r.swing("rTail", 10, 2.0, start=-5)
    r.slot("crestBase", "head", [poly([-50, -150, -30, -180, -16, -150, 0, -186, 14, -150, 34, -172, 40, -140], "$accent", "$accentOutline", 5)],
           layer="back")
    r.extra("gem", "head", "face", {"gem": [poly([0, -170, 16, -150, 0, -130, -16, -150], "$gem", "#FFFFFF", 4)]})
    r.extra("chest", "torso", "front", {"scales": [path("M -40 -60 Q -20 -40 0 -60 Q 20 -40 40 -60 M -40 -30 Q -20 -10 0 -30 Q 20 -10 40 -30",
                                                        None, "$accentOutline", 5)],
                                        "armour": [group(chest_plate("$gem", "$outline", "$gold"), 0, -38, 0, 0.85)]})
    held(r, a, {"claws": [path("M -10 0 L -20 30 M 0 4 L 0 36 M 10 0 L 20 30", None, "#FFFFFF", 7)]})
    fx_slot(r, {"shards": [poly([x, y - 20, x + 12, y, x, y + 20, x - 12, y], "$gem", "#FFFFFF", 3) for x, y in
                           ((-160, -220), (150, -250), (-170, -90), (170, -110))]})
    max_glow(r, "$aura", -160, 185)
    out = {}
    for key, pre, col, gem, fin in (("RAPTOR_EMERALD", "Emerald", "#6FBF6A", "#2EE08A", "#1FA86A"),
                                    ("RAPTOR_RUBY", "Ruby", "#E07A6A", "#FF3D5A", "#C02A4A"),
                                    ("RAPTOR_SAPPHIRE", "Sapphire", "#6A9AE0", "#3D6AFF", "#2A3AC0")):
        out[key] = levels(r, pre, col, fin, [
            {}, {"gem": "gem"}, {"chest": "scales", "held": "claws"}, {"fx": "shards"}, {"chest": "armour", "aura": "glow"}],
            accent="#FFE08A", extra={"gem": gem, "aura": gem + "40"})
    return r, out


@template("Golem", "GOLEM_WOOD", "GOLEM_CRYSTAL", "GOLEM_ROCK")
def golem():
    r = Rig("Golem", body_palette("#A88A6A"))
    head = [rrect(-92, -150, 184, 140, 36, "$body", "$outline", W + 1), path("M -60 -140 L -40 -110 M 50 -146 L 30 -120 L 44 -96", None, "$outline", 4),
            ellipse(-50, -130, 22, 8, "$shine")]
    torso = [rrect(-76, -96, 152, 98, 30, "$body", "$outline", W), path("M -40 -70 L -20 -50 L -30 -20 M 40 -80 L 30 -40", None, "$outline", 4),
             circle(0, -50, 16, "$accent", "$accentOutline", 4)]
    a = plan_biped(r, dict(eyes="dot", dx=40, s=1.2, mouth="smile", brows="bushy"), head_r=92, head_ry=76, torso_w=76,
                   torso_h=92, leg_h=30, head_shapes=head, torso_shapes=torso, arm_w=40, arm_len=70, face_dy=-6)
    r.flash("torso", "#FFFFFF", "#F0F0F0", 2.0)
    hat_slot(r, a, {"sprout": [group(sprout(), 0, 20, 0, 1.3)], "crystals": [poly([-40, 20, -50, -40, -20, 10], "$accent", "$accentOutline", 4),
                                                                             poly([-14, 20, 0, -70, 14, 20], "$accentLight", "$accentOutline", 4),
                                                                             poly([20, 20, 50, -30, 40, 20], "$accent", "$accentOutline", 4)],
                    "moss": [path(blob_path(0, 14, 80, 22, bumps=7, amp=0.2), "$leaf", "$leafOutline", 4)],
                    "tree": [rrect(-8, -40, 16, 60, 5, "$wood", "$woodOutline", 4), path(blob_path(0, -70, 70, 50, bumps=6, amp=0.15), "$leaf", "$leafOutline", 5)],
                    "bigcrystal": [poly([-60, 20, -80, -60, -30, 10], "$accent", "$accentOutline", 4),
                                   poly([-20, 20, 0, -110, 20, 20], "$accentLight", "$accentOutline", 4),
                                   poly([30, 20, 80, -50, 60, 20], "$accent", "$accentOutline", 4)],
                    "boulders": [circle(-50, 0, 30, "$body", "$outline", 5), circle(0, -20, 38, "$body", "$outline", 5), circle(50, 0, 28, "$body", "$outline", 5)]})
    r.extra("shoulders", "torso", "front", {k: pair(v, 76, -90) for k, v in {
        "leaves": [group(leaf(s=0.8, rot=40))], "gems": [poly([0, -30, 16, 0, 0, 20, -16, 0], "$accent", "$accentOutline", 4)],
        "rocks": [circle(0, -10, 24, "$body", "$outline", 5)]}.items()})
    fx_slot(r, {"leaves": [group(leaf(s=0.5, rot=rr), x, y) for x, y, rr in ((-160, -220, 40), (160, -250, -30), (-170, -80, 80))],
                "shine": sparkles("$accentLight", "$accentOutline"),
                "pebbles": [circle(x, y, 12, "$body", "$outline", 4) for x, y in ((-160, -60), (170, -70), (-150, -220), (160, -240))]})
    max_glow(r, "$aura", -160, 190)
    return r, {
        "GOLEM_WOOD": levels(r, "Wood", "#B07A4A", "#8A5A2A", [
            {}, {"hat": "sprout"}, {"shoulders": "leaves"}, {"fx": "leaves"}, {"hat": "tree", "aura": "glow"}],
            accent="#8CCB5E", extra={"aura": "#B8F08A50"}),
        "GOLEM_CRYSTAL": levels(r, "Crystal", "#9AB0D0", "#7A8AE0", [
            {}, {"hat": "crystals"}, {"shoulders": "gems"}, {"fx": "shine"}, {"hat": "bigcrystal", "aura": "glow"}],
            accent="#7FE0FF", final_accent="#FF9AF0", extra={"aura": "#B8F0FF60"}),
        "GOLEM_ROCK": levels(r, "Rock", "#A09A90", "#7A706A", [
            {}, {"hat": "moss"}, {"shoulders": "rocks"}, {"fx": "pebbles"}, {"hat": "boulders", "aura": "glow"}],
            accent="#FF9A3C", extra={"aura": "#FFB23F40"})}


@template("RockGolem", "ROCK_GOLEM")
def rock_golem():
    # A round boulder that rolls and wobbles, with pebble hands.
    r = Rig("RockGolem", body_palette("#9A948C"))
    d = blob_path(0, -120, 140, 118, bumps=7, amp=0.06, flat=True)
    shapes = [path(d, "$body", "$outline", 9), path("M -90 -190 L -60 -160 L -70 -130 M 80 -60 L 100 -30 M 40 -210 L 60 -190", None, "$outline", 5),
              ellipse(-70, -200, 24, 10, "$shine")]
    a = plan_object(r, dict(eyes="dot", dx=46, s=1.3, mouth="grin", brows="bushy"), shapes, (0, -130), -236, w=130, arms=True,
                    arm_len=40, arm_w=26)
    r.swing("body", 3, 2.0, start=-1.5)
    hat_slot(r, a, {"moss": [path(blob_path(0, 16, 80, 20, bumps=7, amp=0.2), "$leaf", "$leafOutline", 4)],
                    "mushroom": [group([rrect(-10, -30, 20, 40, 6, "#FFF0D0", "$outline", 4), path("M -40 -26 C -40 -70 40 -70 40 -26 Z", "#E8524A", "#9C2F2A", 4),
                                        circle(-14, -44, 6, "#FFFFFF"), circle(14, -40, 5, "#FFFFFF")], 40, 20)],
                    "gems": [poly([-30, 20, -40, -30, -10, 16], "$gem", "#2F6F99", 4), poly([0, 20, 14, -50, 26, 20], "#FF7AD5", "#A02A6A", 4)]})
    r.extra("cracks", "body", "front", {"lava": [path("M -60 -60 L -30 -90 L -40 -120 M 60 -100 L 90 -140", None, "$flame", 6)]})
    fx_slot(r, {"dust": [path(blob_path(x, y, 26, 16, bumps=4, amp=0.2), "#E0D8C8A0") for x, y in ((-170, -20), (170, -24))]})
    max_glow(r, "$aura", -130, 190)
    return r, {"ROCK_GOLEM": levels(r, "Lv", "#9A948C", "#6A6A80", [
        {}, {"hat": "moss"}, {"fx": "dust"}, {"hat": "mushroom"}, {"hat": "gems", "cracks": "lava", "aura": "glow"}],
        extra={"aura": "#FF9A3C40"})}


@template("HumanModel", "HUMAN_MODEL")
def human_model():
    # The science room's body model: one half shows the muscles, with a friendly face.
    r = Rig("HumanModel", body_palette("#FFD9B0", extra={"muscle": "#E8735A", "muscleOutline": "#9C3F2A"}))
    head = [ellipse(0, -84, 84, 84, "$body", "$outline", W + 1), path("M 0 -168 C 84 -168 84 0 0 0 Z", "$muscle", "$muscleOutline", 5),
            path("M 20 -140 Q 50 -120 40 -90 M 30 -60 Q 60 -50 60 -30", None, "$muscleOutline", 3)]
    torso = [path("M -56 0 C -60 -50 -50 -84 0 -86 C 50 -84 60 -50 56 0 Q 0 14 -56 0 Z", "$body", "$outline", W),
             path("M 0 -86 C 50 -84 60 -50 56 0 Q 30 8 0 6 Z", "$muscle", "$muscleOutline", 5),
             ellipse(20, -50, 14, 20, "#FF8FA0", "$muscleOutline", 3), ellipse(30, -24, 12, 10, "#C9A04A", "$muscleOutline", 3)]
    a = plan_biped(r, dict(eyes="round", dx=34, s=0.8, mouth="smile"), head_r=84, head_ry=84, torso_w=56, torso_h=84, leg_h=44,
                   head_shapes=head, torso_shapes=torso, skinny=True)
    r.slot("stand", "body", [rrect(-70, -8, 140, 16, 8, "$wood", "$woodOutline", 4)], layer="far")
    hat_slot(r, a, {"glasses": [circle(-30, 84, 20, None, "$ink", 5), circle(30, 84, 20, None, "$ink", 5), path("M -10 84 L 10 84", None, "$ink", 4)],
                    "cap": [path("M -70 40 L 0 10 L 70 40 L 0 70 Z", "$ink", "#000000", 4), path("M 50 44 L 60 90", None, "$gold", 4)]})
    held(r, a, {"pointer": [rrect(-3, -120, 6, 130, 3, "$wood"), circle(0, -124, 7, "$gemRed")],
                "beaker": [path("M -20 -60 L 20 -60 L 30 10 L -30 10 Z", "#DDF4FFB0", "#5A8AA8", 4), path("M -26 -14 L 26 -14 L 30 10 L -30 10 Z", "$accent")]})
    r.extra("coat", "torso", "front", {"coat": [path("M -60 -86 L -20 -86 L -30 10 L -66 10 Z M 60 -86 L 20 -86 L 30 10 L 66 10 Z", "#FFFFFF", "#9AA8B0", 4)]})
    fx_slot(r, {"atoms": [group([ellipse(0, 0, 30, 10, None, "$accent", 3), ellipse(0, 0, 30, 10, None, "$accent", 3) and
                                 group([ellipse(0, 0, 30, 10, None, "$accent", 3)], rot=60), group([ellipse(0, 0, 30, 10, None, "$accent", 3)], rot=-60),
                                 circle(0, 0, 6, "$gemRed")], x, y) for x, y in ((-160, -230), (160, -240), (-170, -90))]})
    max_glow(r, "$aura", -160, 185)
    return r, {"HUMAN_MODEL": levels(r, "Lv", "#FFD9B0", "#FFE6CC", [
        {}, {"held": "pointer"}, {"hat": "glasses"}, {"coat": "coat", "held": "beaker"}, {"hat": "cap", "fx": "atoms", "aura": "glow"}],
        bodies=["#FFE6CC", "#FFD9B0", "#FFD0A0", "#FFC890", "#FFE6CC"], accent="#5DB7E8", extra={"aura": "#7FE3FF50"})}


# [SECTION] Insects

def insect(r, f, shell_shapes, head_r=74, head=None):
    head = head or [ellipse(0, -70, head_r, head_r * 0.9, "$body", "$outline", W + 1), ellipse(-30, -120, 16, 7, "$shine")]
    a = plan_biped(r, f, head_r=head_r, head_ry=head_r * 0.9, torso_w=64, torso_h=90, leg_h=36, head_shapes=head,
                   torso_shapes=shell_shapes, skinny=True)
    r.slot("midlegs", "torso", [path("M -50 -40 L -90 -20 L -96 10 M 50 -40 L 90 -20 L 96 10", None, "$outline", 8)], layer="far")
    r.bone("antL", "head", -24, -140, rotation=-20)
    r.bone("antR", "head", 24, -140, rotation=20)
    r.slot("antL", "antL", antenna(60, "$accent"), layer="back")
    r.slot("antR", "antR", antenna(60, "$accent"), layer="back")
    r.swing("antL", -10, 1.0)
    r.swing("antR", 10, 1.0, offset=0.5)
    return a


@template("Beetle", "BEETLE_KABUTO", "BEETLE_KUWAGATA")
def beetle():
    r = Rig("Beetle", body_palette("#8A4A2A"))
    shell = [path("M -70 0 C -80 -60 -50 -96 0 -96 C 50 -96 80 -60 70 0 Q 0 16 -70 0 Z", "$body", "$outline", W),
             path("M 0 -96 L 0 6", None, "$outline", 5), ellipse(-34, -70, 16, 8, "$shine"), ellipse(34, -70, 16, 8, "$shine")]
    a = insect(r, dict(eyes="round", dx=30, s=0.8, mouth="smile", brows="angry"), shell)
    r.bone("hornB", "head", 0, -140)
    r.extra("horn", "hornB", "head", {
        "kabuto": [path("M -16 20 C -20 -40 -10 -80 0 -110 C 10 -80 20 -40 16 20 Z", "$body", "$outline", 6),
                   path("M 0 -100 L -24 -130 M 0 -100 L 24 -130", None, "$outline", 12), path("M 0 -100 L -24 -130 M 0 -100 L 24 -130", None, "$body", 6)],
        "bigkabuto": [path("M -20 20 C -26 -60 -12 -110 0 -150 C 12 -110 26 -60 20 20 Z", "$accent", "$accentOutline", 6),
                      path("M 0 -140 L -34 -180 M 0 -140 L 34 -180", None, "$accentOutline", 14), path("M 0 -140 L -34 -180 M 0 -140 L 34 -180", None, "$accent", 8)],
        "jaws": pair([path("M 0 0 C 30 -30 40 -80 10 -110 C 20 -80 10 -40 -10 -10 Z", "$body", "$outline", 6),
                      path("M 22 -50 L 38 -56", None, "$outline", 6)], 30, 30, 0),
        "bigjaws": pair([path("M 0 0 C 40 -30 60 -100 14 -140 C 26 -100 14 -50 -10 -10 Z", "$accent", "$accentOutline", 6),
                         path("M 30 -60 L 50 -66 M 26 -90 L 44 -100", None, "$accentOutline", 6)], 30, 30, 0)})
    r.swing("hornB", 5, 2.0)
    r.extra("wingsOpen", "back", "far", {"wings": pair(wing_insect(), 20, -10, -30)})
    held(r, a, {"sap": [ellipse(0, -20, 20, 26, "#FFB23FC0", "#B8741A", 4)]})
    fx_slot(r, {"leaves": [group(leaf(s=0.5, rot=rr), x, y) for x, y, rr in ((-160, -220, 40), (160, -250, -30), (-170, -80, 80))]})
    max_glow(r, "$aura", -160, 185)
    return r, {
        "BEETLE_KABUTO": levels(r, "Kabuto", "#8A4A2A", "#3A2A5A", [
            {"horn": "kabuto"}, {"held": "sap"}, {"wingsOpen": "wings"}, {"fx": "leaves"}, {"horn": "bigkabuto", "aura": "glow"}],
            accent="#FFCF40", extra={"aura": "#FFCF4040"}),
        "BEETLE_KUWAGATA": levels(r, "Kuwagata", "#3A3030", "#2A3A4A", [
            {"horn": "jaws"}, {"held": "sap"}, {"wingsOpen": "wings"}, {"fx": "leaves"}, {"horn": "bigjaws", "aura": "glow"}],
            accent="#E8B040", final_accent="#7FF0FF", extra={"aura": "#7FF0FF40"})}


@template("ArmoredBeetle", "ARMORED_BEETLE")
def armored_beetle():
    r = Rig("ArmoredBeetle", body_palette("#5A7A9A"))
    shell = [path("M -80 6 C -90 -70 -56 -104 0 -104 C 56 -104 90 -70 80 6 Q 0 22 -80 6 Z", "$steel", "$steelOutline", W),
             path("M -70 -30 Q 0 -10 70 -30 M -74 -60 Q 0 -40 74 -60", None, "$steelOutline", 5), circle(0, -80, 10, "$gold", "$goldOutline", 3)]
    a = insect(r, dict(eyes="fierce", dx=30, s=0.8, mouth="smile", brows="angry"), shell)
    hat_slot(r, a, {"helm": [path("M -70 70 C -74 10 -40 -10 0 -10 C 40 -10 74 10 70 70 Q 0 50 -70 70 Z", "$steel", "$steelOutline", 6),
                             path("M 0 -10 L 0 -60", None, "$steelOutline", 12), path("M 0 -10 L 0 -60", None, "$steel", 6)],
                    "gold": [path("M -70 70 C -74 10 -40 -10 0 -10 C 40 -10 74 10 70 70 Q 0 50 -70 70 Z", "$gold", "$goldOutline", 6),
                             path("M 0 -10 L -30 -80 M 0 -10 L 30 -80", None, "$goldOutline", 12), path("M 0 -10 L -30 -80 M 0 -10 L 30 -80", None, "$gold", 6)]})
    held(r, a, {"lance": [group(spear(), 0, 40, 8)], "hammer": [group(hammer(), 0, 20, 10, 1.2)]})
    r.extra("shieldL", "handL", "front", {"shield": [group(shield("$steel", "$steelOutline"), -10, -10, 0, 0.85)]})
    r.extra("spikesB", "torso", "back", {"spikes": [group(spikes(5, 30, 26, "$steel", "$steelOutline"), 0, -100)]})
    max_glow(r, "$aura", -160, 185)
    return r, {"ARMORED_BEETLE": levels(r, "Lv", "#5A7A9A", "#4A4A8A", [
        {}, {"held": "lance"}, {"hat": "helm"}, {"shieldL": "shield", "spikesB": "spikes"}, {"hat": "gold", "held": "hammer", "aura": "glow"}],
        accent="#7FE0FF", extra={"aura": "#7FE0FF40"},
        step_extra=[{}, {}, {}, {"steel": "#C8D8E8"}, {"steel": "#B8A8F0", "steelOutline": "#5A4A9A"}])}


@template("Mantis", "MANTIS")
def mantis():
    r = Rig("Mantis", body_palette("#9AD85A"))
    head = [path("M -110 -110 C -100 -150 100 -150 110 -110 C 90 -50 30 0 0 4 C -30 0 -90 -50 -110 -110 Z", "$body", "$outline", W + 1),
            ellipse(-50, -128, 20, 7, "$shine")]
    shell = [ellipse(0, -50, 40, 56, "$body", "$outline", W), ellipse(0, -50, 20, 36, "$belly")]
    # The praying mantis's wide triangular head and folded scythe arms.
    a = insect(r, dict(eyes="gem", dx=52, s=0.9, mouth="smile", mouth_y=-34, cheeks=True), shell, head=head)
    r.slot("scythes", "torso", pair([path("M 40 -70 L 100 -130 L 70 -40", None, "$outline", 24), path("M 40 -70 L 100 -130 L 70 -40", None, "$body", 14),
                                     path("M 100 -130 C 140 -150 150 -80 110 -60 C 124 -96 114 -116 96 -116 Z", "$accentLight", "$outline", 4)], 0, 0),
           layer="front")
    r.swing("torso", 3, 1.0)
    hat_slot(r, a, {"leafhat": [group(leaf(s=1.0, rot=-20), -20, 30), group(leaf(s=0.9, rot=20), 20, 30)],
                    "crown": [group(crown("$leaf", "$leafOutline", "$gemRed"), 0, 40)]})
    back_slot(r, a, {"wings": pair(wing_insect(), 20, 0, -40)})
    fx_slot(r, {"leaves": [group(leaf(s=0.5, rot=rr), x, y) for x, y, rr in ((-160, -220, 40), (160, -250, -30), (-170, -80, 80))]})
    max_glow(r, "$aura", -160, 185)
    return r, {"MANTIS": levels(r, "Lv", "#9AD85A", "#3FBF8A", [
        {}, {"hat": "leafhat"}, {"cape": "wings"}, {"fx": "leaves"}, {"aura": "glow"}],
        accent="#FFE16B", extra={"aura": "#C6F04A40"})}


@template("Grashopper", "GRASHOPPER")
def grashopper():
    r = Rig("Grashopper", body_palette("#7FCB4A"))
    shell = [ellipse(0, -50, 56, 50, "$body", "$outline", W), path("M -40 -60 Q 0 -40 40 -60 M -44 -30 Q 0 -10 44 -30", None, "$outline", 4)]
    a = insect(r, dict(eyes="round", dx=36, s=0.85, mouth="grin"), shell)
    r.slot("bigLegs", "body", pair([path("M 40 -70 L 110 -150 L 100 0", None, "$outline", 26), path("M 40 -70 L 110 -150 L 100 0", None, "$body", 16),
                                    ellipse(100, 0, 22, 10, "$foot", "$outline", 5)], 0, 0), layer="far")
    r.bob("float", -30, 1.0)
    hat_slot(r, a, {"straw": [ellipse(0, 50, 90, 18, "#F3D28A", "#B8860B", 5), path("M -50 50 C -50 0 50 0 50 50 Z", "#F3D28A", "#B8860B", 5),
                              path("M -50 40 L 50 40", None, "$gemRed", 8)],
                    "crown": [group(crown(), 0, 50)]})
    held(r, a, {"violin": [ellipse(0, -30, 26, 36, "#C07A3A", "#6E4626", 4), rrect(-4, -110, 8, 60, 3, "#6E4626"),
                           path("M -30 -90 L 40 10", None, "$ink", 3)]})
    back_slot(r, a, {"wings": pair(wing_insect(), 20, 0, -20)})
    fx_slot(r, {"notes": [group([circle(0, 0, 10, "$ink"), path("M 8 0 L 8 -36 L 24 -30", None, "$ink", 5)], x, y) for x, y in
                          ((-160, -220), (150, -250), (-170, -90))]})
    max_glow(r, "$aura", -160, 185)
    return r, {"GRASHOPPER": levels(r, "Lv", "#7FCB4A", "#4ACB9A", [
        {}, {"hat": "straw"}, {"held": "violin"}, {"fx": "notes", "cape": "wings"}, {"aura": "glow"}],
        accent="#FFB23F", extra={"aura": "#FFE16B50"})}


# [SECTION] Four legs

def stripes(color="$accent", n=3, y=-120, x0=-60):
    return [path("M %d %d q 10 20 0 40" % (x0 + k * 30, y), None, color, 8) for k in range(n)]


@template("Dragon", "DRAGON_DARK", "DRAGON_LIGHT")
def dragon():
    r = Rig("Dragon", body_palette("#6A5AA8"))
    a = plan_quad(r, dict(eyes="fierce", dx=34, s=0.85, mouth="fang", brows="angry"), body_w=100, body_h=62, head_r=80)
    r.slot("horns", "head", pair(horn(h=50, w=14, bend=16), 40, -130, 20), layer="back")
    r.bone("wingsD", "body", -20, -150)
    r.bone("dWingL", "wingsD", -10, 0)
    r.bone("dWingR", "wingsD", 10, 0)
    r.slot("dWingL", "dWingL", [group(wing_dragon(), 0, 0, 0, 0.9, flip=True)], layer="far")
    r.slot("dWingR", "dWingR", [group(wing_dragon(), 0, 0, 0, 0.9)], layer="far")
    r.swing("dWingL", -14, 1.0)
    r.swing("dWingR", 14, 1.0)
    r.happy_swing("dWingL", -30)
    r.happy_swing("dWingR", 30)
    r.slot("dTail", "tail", tail_dragon(), layer="far")
    r.swing("tail", 10, 2.0)
    r.slot("backSpikes", "body", [group(spikes(3, 26, 24), -30, -168)], layer="far")
    hat_slot(r, a, {"bighorns": pair(horn("$gold", "$goldOutline", 80, 18, 30), 40, 40, 30),
                    "halo": [group(halo(), 0, -10, 0, 1.1)]})
    r.extra("breath", "head", "front", {"breath": [group(flame(s=0.9), 140, -20, 90)], "beam": [group(flame("$accentLight", "#FFFFFF", "$accent", 1.1), 150, -20, 90)]})
    fx_slot(r, {"orbs": [circle(x, y, 14, "$accentLight", "$accent", 4) for x, y in ((-170, -230), (170, -250), (-180, -90))]})
    max_glow(r, "$aura", -150, 190)
    return r, {
        "DRAGON_DARK": levels(r, "Dark", "#6A5AA8", "#2A1A5A", [
            {}, {"breath": "breath"}, {"fx": "orbs"}, {"hat": "bighorns"}, {"breath": "beam", "aura": "glow"}],
            accent="#B08AFF", final_accent="#FF5AD5", extra={"aura": "#8A5BFF50"}),
        "DRAGON_LIGHT": levels(r, "Light", "#F4EED8", "#FFF8E0", [
            {}, {"breath": "breath"}, {"fx": "orbs"}, {"hat": "bighorns"}, {"hat": "halo", "breath": "beam", "aura": "glow"}],
            accent="#FFCF40", final_accent="#7FE0FF", extra={"aura": "#FFF3B080"},
            bodies=["#FFFFFF", "#F4EED8", "#F8E8C0", "#FFE8A8", "#FFF8E0"])}


@template("Chimera", "CHIMERA_SNAKE", "CHIMERA_FIRE", "CHIMERA_WATER")
def chimera():
    r = Rig("Chimera", body_palette("#E0A850", extra={"mane": "#B8642A", "maneOutline": "#6E3A1A", "nose": "#5A2E1C"}))
    head = [path(blob_path(0, -70, 108, 100, bumps=8, amp=0.12), "$mane", "$maneOutline", W),
            ellipse(0, -70, 74, 68, "$body", "$outline", W), ellipse(0, -40, 30, 20, "$belly")]
    a = plan_quad(r, dict(eyes="fierce", dx=30, s=0.8, mouth="fang", mouth_y=-30, brows="angry"), head_r=80, head_shapes=head)
    r.slot("goatHorn", "head", [group(horn_curl(), 50, -130, -40, 0.8)], layer="head")
    r.extra("cTail", "tail", "far", {
        "snake": [path("M 0 0 C 40 20 60 -40 90 -50", None, "$outline", 30), path("M 0 0 C 40 20 60 -40 90 -50", None, "$snake", 18),
                  ellipse(100, -56, 22, 16, "$snake", "$outline", 4), circle(104, -62, 4, "$ink")],
        "fire": [path("M 0 0 C 40 20 60 -40 90 -50", None, "$outline", 20), path("M 0 0 C 40 20 60 -40 90 -50", None, "$body", 10),
                 group(flame(s=0.8), 96, -46, 60)],
        "water": [path("M 0 0 C 40 20 60 -40 90 -50", None, "$outline", 20), path("M 0 0 C 40 20 60 -40 90 -50", None, "$body", 10),
                  group(tail_fish("$accent", "$accentOutline"), 90, -50, -60)]})
    r.swing("tail", 12, 2.0)
    r.extra("mane2", "head", "back", {"flames": [group(flame(s=0.8), x, y, rr) for x, y, rr in ((-90, -120, -40), (0, -170, 0), (90, -120, 40))],
                                      "fins": [group(fin("$accent", "$accentOutline"), x, y, rr) for x, y, rr in ((-90, -120, -40), (0, -170, 0), (90, -120, 40))],
                                      "snakes": [group([path("M 0 0 C -10 -20 10 -30 0 -50", None, "$outline", 22), path("M 0 0 C -10 -20 10 -30 0 -50", None, "$snake", 12),
                                                        circle(0, -56, 13, "$snake", "$outline", 4)], x, y, rr) for x, y, rr in ((-80, -130, -40), (80, -130, 40))]})
    r.extra("wingsC", "back", "far", {"wings": pair(wing_bat(), 10, 0, -10)})
    fx_slot(r, {"fx": []} if False else {"embers": [group(flame(s=0.4), x, y) for x, y in ((-170, -200), (170, -220), (-160, -60))],
                                          "bubbles": bubble(-160, -220, 16) + bubble(160, -240, 12) + bubble(-170, -80, 10),
                                          "leaves": [group(leaf(s=0.5, rot=rr), x, y) for x, y, rr in ((-160, -220, 40), (160, -250, -30), (-170, -80, 80))]})
    max_glow(r, "$aura", -150, 190)
    ex = {"snake": "#6FBF4A"}
    return r, {
        "CHIMERA_SNAKE": levels(r, "Snake", "#E0A850", "#B8A040", [
            {"cTail": "snake"}, {"wingsC": "wings"}, {"fx": "leaves"}, {"mane2": "snakes"}, {"aura": "glow"}],
            accent="#6FBF4A", extra=dict(ex, aura="#B8F08A50")),
        "CHIMERA_FIRE": levels(r, "Fire", "#F0904A", "#E84A3A", [
            {"cTail": "fire"}, {"wingsC": "wings"}, {"fx": "embers"}, {"mane2": "flames"}, {"aura": "glow"}],
            accent="#FFCF40", extra=dict(ex, aura="#FFB23F50", mane="#E8524A", maneOutline="#9C2F2A")),
        "CHIMERA_WATER": levels(r, "Water", "#7FC0E0", "#4A7AE0", [
            {"cTail": "water"}, {"wingsC": "wings"}, {"fx": "bubbles"}, {"mane2": "fins"}, {"aura": "glow"}],
            accent="#5DE0D0", extra=dict(ex, aura="#7FE3FF50", mane="#3F8FC0", maneOutline="#1F4F7A"))}


@template("Turtle", "TURTLE_VAULT", "TURTLE_CURRY")
def turtle():
    r = Rig("Turtle", body_palette("#8CCB7A"))
    a = plan_quad(r, dict(eyes="round", dx=30, s=0.8, mouth="smile"), body_w=110, body_h=50, leg_h=34, head_r=70)
    r.extra("shellT", "body", "body", {
        "vault": [group([path("M -120 0 C -120 -100 -60 -130 0 -130 C 60 -130 120 -100 120 0 Z", "$steel", "$steelOutline", W),
                         circle(0, -64, 34, "$steelLight", "$steelOutline", 6), circle(0, -64, 8, "$steelOutline"),
                         path("M 0 -94 L 0 -84 M 30 -64 L 20 -64 M -30 -64 L -20 -64 M 0 -34 L 0 -44", None, "$steelOutline", 5),
                         rrect(60, -80, 16, 34, 6, "$gold", "$goldOutline", 3)], -10, -60)],
        "curry": [group([path("M -120 -20 Q 0 30 120 -20 L 110 0 Q 0 40 -110 0 Z", "#FFFFFF", "#9AA8B0", 5),
                         path("M -116 -20 C -110 -120 110 -120 116 -20 Z", "#FFF8E8", "#C8B89A", 6),
                         path("M -10 -100 C 60 -110 110 -60 110 -24 Q 40 -10 -10 -20 Z", "#D9902A", "#8A5A1A", 5),
                         rrect(20, -70, 24, 20, 6, "#FF9A3C", "#8A5A1A", 3), rrect(60, -56, 20, 18, 6, "#FFE08A", "#8A5A1A", 3)], -10, -56)]})
    r.extra("hatT", "top", "top", {"lid": [rrect(-50, 20, 100, 30, 10, "$gold", "$goldOutline", 5), circle(0, 20, 12, "$gemRed")],
                                   "chef": [path(blob_path(0, -20, 50, 40, bumps=5, amp=0.15), "#FFFFFF", "#9AA8B0", 5),
                                            rrect(-40, 10, 80, 30, 8, "#FFFFFF", "#9AA8B0", 5)],
                                   "crown": [group(crown(), 0, 40)]})
    r.extra("heldT", "hand", "hand", {"key": [circle(0, -40, 20, None, "$gold", 9), path("M 0 -20 L 0 40 M 0 20 L 16 20 M 0 34 L 14 34", None, "$gold", 9)],
                                      "spoon": [rrect(-5, -60, 10, 90, 4, "$steel", "$steelOutline", 3), ellipse(0, -70, 16, 22, "$steel", "$steelOutline", 4)]})
    fx_slot(r, {"coins": [circle(x, y, 12, "$gold", "$goldOutline", 4) for x, y in ((-160, -200), (150, -230), (-170, -80), (170, -90))],
                "steam": [path("M %d %d c -20 -20 20 -40 0 -60" % (x, y), None, "#FFFFFFC0", 8) for x, y in ((-60, -200), (0, -210), (60, -200))]})
    max_glow(r, "$aura", -130, 180)
    return r, {
        "TURTLE_VAULT": levels(r, "Vault", "#8CCB7A", "#5AA8A0", [
            {"shellT": "vault"}, {"heldT": "key"}, {"hatT": "lid"}, {"fx": "coins"}, {"aura": "glow"}],
            accent="#FFCF40", extra={"aura": "#FFE16B50"},
            step_extra=[{}, {}, {}, {}, {"steel": "#FFE08A", "steelOutline": "#B8860B", "steelLight": "#FFF3C8"}]),
        "TURTLE_CURRY": levels(r, "Curry", "#A8D86A", "#E0B040", [
            {"shellT": "curry"}, {"heldT": "spoon"}, {"hatT": "chef"}, {"fx": "steam"}, {"aura": "glow"}],
            accent="#FF9A3C", extra={"aura": "#FFB23F50"})}


@template("WalkingDragon", "WALKING_DRAGON_FRUIT", "WALKING_DRAGON_BALL")
def walking_dragon():
    # A round body on two stout legs with a little dragon's face: a dragon fruit, or a rolled-up dragon.
    r = Rig("WalkingDragon", body_palette("#FF5A9A"))
    shapes = [circle(0, -150, 120, "$body", "$outline", W + 1), ellipse(-60, -226, 26, 10, "$shine")]
    a = plan_object(r, dict(eyes="round", dx=40, s=0.95, mouth="fang"), shapes, (0, -150), -270, w=110, arms=False, feet_dx=50)
    r.slot("legsW", "body", pair(limb(0, -40, 0, -10, 34) + [ellipse(0, -6, 30, 14, "$foot", "$outline", 6)], 50, 0), layer="far")
    r.slot("wTail", "tail", tail_dragon(), layer="far")
    r.swing("tail", 14, 1.0)
    r.extra("scales", "body", "front", {
        "leaves": [group(leaf("$leaf", "$leafOutline", 0.8, rr), x, y) for x, y, rr in ((-100, -220, -50), (100, -220, 50), (-120, -120, -80), (120, -120, 80), (0, -260, 0))],
        "plates": [poly([x - 20, y, x, y - 26, x + 20, y], "$accent", "$accentOutline", 4) for x, y in ((-90, -236), (-40, -266), (10, -270), (60, -254), (100, -220))]})
    r.extra("seeds", "body", "face", {"seeds": [ellipse(x, y, 4, 6, "$ink") for x, y in ((-70, -90), (-40, -70), (60, -80), (80, -110), (-80, -190), (84, -190), (0, -60))]})
    hat_slot(r, a, {"horns": pair(horn(h=40, w=12, bend=10), 40, 30, 20), "bighorns": pair(horn("$gold", "$goldOutline", 70, 16, 24), 50, 30, 30)})
    r.extra("wingsW", "back", "far", {"wings": pair(wing_dragon(), 90, 0, -20)})
    fx_slot(r, {"sparkle": sparkles()})
    max_glow(r, "$aura", -150, 190)
    return r, {
        "WALKING_DRAGON_FRUIT": levels(r, "Fruit", "#FF5A9A", "#E0306A", [
            {"scales": "leaves"}, {"seeds": "seeds"}, {"hat": "horns"}, {"wingsW": "wings"}, {"hat": "bighorns", "fx": "sparkle", "aura": "glow"}],
            accent="#8CCB5E", extra={"aura": "#FF9AD560", "belly": "#FFFFFF"}),
        "WALKING_DRAGON_BALL": levels(r, "Ball", "#5DB7E8", "#3A5AD0", [
            {"scales": "plates"}, {"hat": "horns"}, {"wingsW": "wings"}, {"fx": "sparkle"}, {"hat": "bighorns", "aura": "glow"}],
            accent="#FFB23F", extra={"aura": "#7FE3FF60"})}


@template("SolidDragon", "SOLID_DRAGON_CASTLE", "SOLID_DRAGON_WOOD")
def solid_dragon():
    r = Rig("SolidDragon", body_palette("#B0A89A"))
    head = [rrect(-80, -150, 160, 130, 30, "$body", "$outline", W + 1), rrect(20, -90, 80, 60, 20, "$body", "$outline", W),
            circle(70, -70, 6, "$outline"), circle(90, -70, 6, "$outline")]
    a = plan_quad(r, dict(eyes="dot", dx=30, s=1.1, mouth="grin", mouth_y=-44, brows="bushy"), body_w=110, body_h=70, leg_h=40, head_r=80,
                  head_shapes=head, leg_w=36)
    r.slot("horns", "head", pair([poly([-12, 0, 0, -40, 12, 0], "$accent", "$accentOutline", 5)], 50, -150), layer="back")
    r.slot("sTail", "tail", [path("M 0 0 L 90 -20 L 70 20 Z", "$body", "$outline", W)], layer="far")
    r.swing("tail", 6, 2.0)
    r.extra("backS", "body", "far", {
        "wall": [group([rrect(-100, -60, 200, 60, 6, "$body", "$outline", 6)] + [rrect(-100 + 44 * k, -84, 28, 28, 4, "$body", "$outline", 5) for k in range(5)],
                       -10, -110)],
        "towers": [group([rrect(-100, -60, 200, 60, 6, "$body", "$outline", 6), rrect(-90, -150, 56, 100, 6, "$body", "$outline", 6),
                          poly([-100, -150, -62, -200, -24, -150], "$accent", "$accentOutline", 5), rrect(20, -130, 50, 80, 6, "$body", "$outline", 6),
                          poly([12, -130, 45, -174, 78, -130], "$accent", "$accentOutline", 5), rrect(-70, -120, 16, 26, 8, "$ink"),
                          path("M 45 -174 L 45 -210 L 76 -200 L 45 -190", "$gemRed", "$outline", 3)], -10, -110)],
        "logs": [group([rrect(-100, -40, 200, 40, 20, "$wood", "$woodOutline", 6), rrect(-80, -80, 160, 40, 20, "$wood", "$woodOutline", 6),
                        circle(-80, -20, 14, "#E8C89A", "$woodOutline", 4), circle(-60, -60, 14, "#E8C89A", "$woodOutline", 4)], -10, -110)],
        "treehouse": [group([rrect(-100, -40, 200, 40, 20, "$wood", "$woodOutline", 6), rrect(-40, -120, 80, 80, 6, "$wood", "$woodOutline", 6),
                             poly([-60, -120, 0, -170, 60, -120], "$accent", "$accentOutline", 5), rrect(-12, -90, 24, 50, 8, "$ink"),
                             path(blob_path(70, -150, 50, 40, bumps=6, amp=0.15), "$leaf", "$leafOutline", 5)], -10, -110)]})
    fx_slot(r, {"flags": [group([path("M 0 0 L 0 -50 L 30 -40 L 0 -30", "$gemRed", "$outline", 3)], x, y) for x, y in ((-170, -120), (170, -150))],
                "leaves": [group(leaf(s=0.5, rot=rr), x, y) for x, y, rr in ((-160, -220, 40), (160, -250, -30), (-170, -80, 80))]})
    max_glow(r, "$aura", -150, 190)
    return r, {
        "SOLID_DRAGON_CASTLE": levels(r, "Castle", "#B0A89A", "#8A8AA8", [
            {}, {"backS": "wall"}, {"fx": "flags"}, {"backS": "towers"}, {"aura": "glow"}],
            accent="#3F8FE0", final_accent="#E8524A", extra={"aura": "#FFE16B40"}),
        "SOLID_DRAGON_WOOD": levels(r, "Wood", "#C09A6A", "#8A6A3A", [
            {}, {"backS": "logs"}, {"fx": "leaves"}, {"backS": "treehouse"}, {"aura": "glow"}],
            accent="#8CCB5E", extra={"aura": "#B8F08A50"})}


def quad_common(r, a, hat_opts, held_opts=None, fx_opts=None):
    hat_slot(r, a, hat_opts)
    if held_opts:
        r.extra("neck", "head", "front", held_opts)
    if fx_opts:
        fx_slot(r, fx_opts)


@template("Dog", "DOG")
def dog():
    r = Rig("Dog", body_palette("#F0C890", extra={"nose": "#2B1A12", "ear": "#B07A4A"}))
    a = plan_quad(r, dict(eyes="round", dx=32, s=0.85, mouth="open", mouth_y=-34), head_r=80)
    r.slot("ears", "head", pair(ear_floppy(), 70, -120, 10), layer="head")
    r.slot("snout", "head", muzzle(-50, 34, 22), layer="face")
    r.slot("dTail", "tail", [group(tail_curl(w=16), 0, 0, 180, 0.9)], layer="far")
    r.swing("tail", 30, 0.5)
    quad_common(r, a, {"bandana": [group(headband("$accent"), 0, 24)], "crown": [group(crown(), 0, 12)]},
                {"collar": [path("M -50 -10 Q 0 20 50 -10", None, "$accent", 12), circle(0, 10, 12, "$gold", "$goldOutline", 4)],
                 "bone": [path("M -40 -20 L 40 -20", None, "#FFFFFF", 14), circle(-40, -26, 9, "#FFFFFF", "$outline", 3), circle(-40, -14, 9, "#FFFFFF", "$outline", 3),
                          circle(40, -26, 9, "#FFFFFF", "$outline", 3), circle(40, -14, 9, "#FFFFFF", "$outline", 3)]},
                {"paws": [group([ellipse(0, 0, 12, 10, "$ear"), circle(-10, -12, 5, "$ear"), circle(0, -15, 5, "$ear"), circle(10, -12, 5, "$ear")], x, y)
                          for x, y in ((-170, -220), (160, -250), (-170, -80))]})
    back_slot(r, a, {"cape": [group(cape(), 0, 0, -80, 0.9, sy=0.7)]})
    max_glow(r, "$aura", -140, 185)
    return r, {"DOG": levels(r, "Lv", "#F0C890", "#FFFFFF", [
        {}, {"neck": "collar"}, {"hat": "bandana"}, {"fx": "paws", "cape": "cape"}, {"neck": "bone", "aura": "glow"}],
        accent="#E8524A", extra={"aura": "#FFE16B50"}, bodies=["#FAE0B8", "#F0C890", "#E8B878", "#E0A860", "#FFFFFF"])}


@template("Wolf", "WOLF")
def wolf():
    r = Rig("Wolf", body_palette("#8A9AB0", extra={"nose": "#2B1A12"}))
    head = [ellipse(0, -70, 80, 70, "$body", "$outline", W + 1), path("M -70 -20 L -90 20 L -40 -10 Z M 70 -20 L 90 20 L 40 -10 Z", "$body", "$outline", 5)]
    a = plan_quad(r, dict(eyes="fierce", dx=32, s=0.85, mouth="fang", mouth_y=-30, brows="angry"), head_r=80, head_shapes=head)
    r.slot("ears", "head", pair(ear_pointed(26, 64), 44, -130, 16), layer="back")
    r.slot("snout", "head", muzzle(-40, 30, 20), layer="face")
    r.slot("wTail", "tail", [group(tail_fluffy("$body"), 0, 0, 100, 1.0)], layer="far")
    r.swing("tail", 14, 2.0)
    quad_common(r, a, {"moon": [path("M 10 -50 C -30 -40 -30 30 10 40 C -54 50 -64 -60 10 -50 Z", "$gold", "$goldOutline", 5)],
                       "crown": [group(crown("$accentLight", "$accentOutline", "$gem"), 0, 12)]},
                {"scarf": [group(scarf("$gemRed", "#8A2A22"), 0, 0, 0, 0.9)]},
                {"howl": [poly(star_points(x, y, 14, 5, 4), "#FFFFFF", "$accent", 3) for x, y in ((-160, -230), (150, -260), (-170, -90), (170, -120))]})
    r.extra("ruff", "head", "far", {"ruff": [path(blob_path(-10, -40, 100, 60, bumps=7, amp=0.16), "$belly", "$outline", 5)]})
    max_glow(r, "$aura", -140, 185)
    return r, {"WOLF": levels(r, "Lv", "#8A9AB0", "#E0E8F4", [
        {}, {"neck": "scarf"}, {"ruff": "ruff"}, {"fx": "howl", "hat": "moon"}, {"aura": "glow"}],
        accent="#7FC0FF", extra={"aura": "#A8D0FF60"})}


@template("Ox", "OX")
def ox():
    r = Rig("Ox", body_palette("#F4F0E8", extra={"snout": "#FFB3B8", "spot": "#3B3030"}))
    head = [ellipse(0, -74, 84, 74, "$body", "$outline", W + 1), ellipse(-40, -110, 26, 20, "$spot"),
            ellipse(0, -30, 54, 32, "$snout", "$outline", 5), ellipse(-18, -30, 7, 10, "$outline"), ellipse(18, -30, 7, 10, "$outline")]
    a = plan_quad(r, dict(eyes="round", dx=34, s=0.8, mouth=None, brows="kind"), head_r=84, head_shapes=head)
    r.slot("spots", "body", [ellipse(-40, -110, 30, 20, "$spot"), ellipse(30, -86, 22, 16, "$spot")], layer="body")
    r.slot("horns", "head", pair(horn_curl(), 70, -130, -20), layer="back")
    r.slot("ears", "head", pair([ellipse(30, 0, 30, 14, "$body", "$outline", 5)], 80, -100, 20), layer="back")
    r.bone("bell", "head", 0, 0)
    r.extra("bellS", "bell", "front", {"bell": [path("M -20 0 Q -22 -30 0 -30 Q 22 -30 20 0 Z", "$gold", "$goldOutline", 4), circle(0, 4, 6, "$goldOutline")]})
    r.swing("bell", 12, 1.0)
    r.slot("oTail", "tail", [path("M 0 0 C 30 20 50 40 60 80", None, "$outline", 8), path(blob_path(62, 90, 12, 16), "$spot")], layer="far")
    r.swing("tail", 14, 2.0)
    quad_common(r, a, {"flower": [group(flower(), 40, 20, 0, 0.9)], "wreath": [group(flower_crown(), 0, 24, 0, 1.2)]},
                fx_opts={"grass": [group(leaf(s=0.5, rot=rr), x, y) for x, y, rr in ((-160, -40, -20), (170, -40, 20), (-150, -200, 40))]})
    r.extra("blanket", "body", "front", {"blanket": [path("M -60 -140 L 60 -140 L 70 -80 L -70 -80 Z", "$accent", "$accentOutline", 5),
                                                     path("M -60 -100 L 60 -100", None, "$gold", 5)]})
    max_glow(r, "$aura", -140, 185)
    return r, {"OX": levels(r, "Lv", "#F4F0E8", "#FFE8C8", [
        {}, {"bellS": "bell"}, {"hat": "flower"}, {"blanket": "blanket", "fx": "grass"}, {"hat": "wreath", "aura": "glow"}],
        accent="#E8524A", extra={"aura": "#FFE16B50"}, bodies=["#FFFFFF", "#F4F0E8", "#F0E8DC", "#ECE0D0", "#FFE8C8"])}


@template("GoldTiger", "GOLD_TIGER")
def gold_tiger():
    r = Rig("GoldTiger", body_palette("#FFC640", extra={"stripe": "#6E3A1A", "nose": "#E8735A"}))
    head = [ellipse(0, -74, 88, 76, "$body", "$outline", W + 1), ellipse(0, -40, 44, 30, "$belly"),
            path("M -20 -150 L -10 -124 M 0 -152 L 0 -120 M 20 -150 L 10 -124 M -86 -80 L -60 -76 M 86 -80 L 60 -76", None, "$stripe", 7)]
    a = plan_quad(r, dict(eyes="fierce", dx=34, s=0.85, mouth="cat", mouth_y=-36, brows="angry"), head_r=86, head_shapes=head)
    r.slot("ears", "head", pair(ear_round(24, 22), 60, -136, 20), layer="back")
    r.slot("stripesB", "body", [path("M %d -150 q 10 24 0 44" % x, None, "$stripe", 8) for x in (-60, -30, 0)], layer="body")
    r.slot("tTail", "tail", [path("M 0 0 C 40 -10 60 -60 90 -70", None, "$outline", 26), path("M 0 0 C 40 -10 60 -60 90 -70", None, "$body", 16),
                             path("M 40 -14 L 50 -4 M 64 -40 L 76 -32", None, "$stripe", 7)], layer="far")
    r.swing("tail", 16, 2.0)
    quad_common(r, a, {"mark": [path("M -20 40 L 20 40 M 0 20 L 0 56 M -20 20 L 20 20", None, "$stripe", 8)],
                       "crown": [group(crown("$gemRed", "#8A2A22", "$gold"), 0, 14)]},
                {"medal": [path("M -30 -10 L 0 30 L 30 -10", None, "$gemRed", 8), circle(0, 34, 16, "$gold", "$goldOutline", 4)]},
                {"shine": sparkles()})
    max_glow(r, "$aura", -140, 190)
    return r, {"GOLD_TIGER": levels(r, "Lv", "#FFC640", "#FFE8A0", [
        {}, {"hat": "mark"}, {"neck": "medal"}, {"fx": "shine"}, {"aura": "glow"}],
        accent="#FF9A3C", extra={"aura": "#FFE16B70"},
        step_extra=[{}, {}, {}, {}, {"stripe": "#3A2A8A"}])}


@template("Mammoth", "MAMMOTH")
def mammoth():
    r = Rig("Mammoth", body_palette("#A0704A", extra={"fur": "#7A4A2A", "furOutline": "#3E2414", "tusk": "#FFF8E8"}))
    head = [path(blob_path(0, -80, 92, 84, bumps=8, amp=0.08), "$body", "$outline", W + 1),
            path(blob_path(0, -150, 60, 26, bumps=6, amp=0.2), "$fur", "$furOutline", 4)]
    a = plan_quad(r, dict(eyes="dot", dx=36, s=1.0, mouth=None), body_w=116, body_h=74, leg_h=44, head_r=86, head_shapes=head, leg_w=36)
    r.slot("furB", "body", [path(blob_path(0, -120, 110, 30, bumps=9, amp=0.14), "$fur", "$furOutline", 4)], layer="body")
    r.bone("trunk", "head", 0, -50)
    d = "M 0 0 C 0 40 -20 70 10 90 C 20 96 30 90 26 80"
    r.slot("trunk", "trunk", [path(d, None, "$outline", 40), path(d, None, "$body", 28)], layer="face")
    r.swing("trunk", 12, 2.0)
    r.slot("tusks", "head", pair([path("M 0 0 C 10 40 40 60 70 40 C 44 44 24 30 14 -4 Z", "$tusk", "$outline", 5)], 30, -40, 0), layer="face")
    r.slot("ears", "head", pair([ellipse(20, 0, 34, 44, "$ear", "$outline", 6)], 80, -80, 0), layer="back")
    quad_common(r, a, {"snowcap": [path(blob_path(0, 20, 70, 26, bumps=6, amp=0.2), "#FFFFFF", "#A8C8D8", 5)],
                       "icecrown": [poly([-60, 40, -70, -20, -34, 10, 0, -50, 34, 10, 70, -20, 60, 40], "#BFEFFF", "#5DA8D0", 5)]},
                fx_opts={"snow": [poly(star_points(x, y, 14, 5, 6), "#FFFFFF", "#8AB8D8", 3) for x, y in ((-160, -240), (150, -260), (-180, -100), (170, -130))]})
    r.extra("bigtusks", "head", "face", {"gold": pair([path("M 0 0 C 14 60 60 90 110 56 C 70 64 36 44 14 -4 Z", "$gold", "$goldOutline", 5)], 30, -40, 0)})
    max_glow(r, "$aura", -140, 195)
    return r, {"MAMMOTH": levels(r, "Lv", "#A0704A", "#8A9AC0", [
        {}, {"hat": "snowcap"}, {"fx": "snow"}, {"bigtusks": "gold"}, {"hat": "icecrown", "aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#A8E8FF60"},
        step_extra=[{}, {}, {}, {}, {"fur": "#E0F0FF", "furOutline": "#7A9AB8"}])}


@template("Hedgehog", "HEDGEHOG")
def hedgehog():
    r = Rig("Hedgehog", body_palette("#F3D2A8", extra={"spine": "#8A5A3C", "spineOutline": "#4A2A1A", "nose": "#2B1A12"}))
    quills = []
    for k in range(9):
        a_ = math.radians(200 + k * 18)
        x, y = 0 + 120 * math.cos(a_), -110 + 110 * math.sin(a_)
        quills.append(poly([x - 24 * math.sin(a_), y + 24 * math.cos(a_), x + 50 * math.cos(a_), y + 50 * math.sin(a_),
                            x + 24 * math.sin(a_), y - 24 * math.cos(a_)], "$spine", "$spineOutline", 5))
    shapes = [ellipse(0, -110, 120, 110, "$spine", "$spineOutline", W)] + quills + [ellipse(20, -90, 90, 84, "$body", "$outline", W),
                                                                                     ellipse(100, -80, 14, 12, "$nose")]
    a = plan_object(r, dict(eyes="dot", dx=34, s=1.1, mouth="smile"), shapes, (30, -110), -230, w=100, arms=True, arm_len=30, arm_w=18)
    r.bone("quillsB", "body", 0, -110)
    r.pulse("quillsB", 0.04, 1.0)
    hat_slot(r, a, {"apple": [circle(0, -10, 26, "#E8524A", "#9C2F2A", 4), path("M 0 -34 L 4 -48", None, "$wood", 4), group(leaf(s=0.4, rot=40), 6, -40)],
                    "mushroom": [group([rrect(-10, -30, 20, 40, 6, "#FFF0D0", "$outline", 4), path("M -40 -26 C -40 -70 40 -70 40 -26 Z", "#E8524A", "#9C2F2A", 4),
                                        circle(-14, -44, 6, "#FFFFFF"), circle(14, -40, 5, "#FFFFFF")], 0, 10)],
                    "crown": [group(crown(), 0, 20)]})
    r.extra("berries", "body", "front", {"berries": [circle(x, y, 12, "$gemRed", "#8A2A22", 3) for x, y in ((-80, -180), (-110, -120), (-40, -210))]})
    fx_slot(r, {"leaves": [group(leaf(s=0.5, rot=rr), x, y) for x, y, rr in ((-160, -220, 40), (160, -250, -30), (-170, -80, 80))]})
    max_glow(r, "$aura", -120, 180)
    return r, {"HEDGEHOG": levels(r, "Lv", "#F3D2A8", "#FFE8D0", [
        {}, {"hat": "apple"}, {"berries": "berries"}, {"hat": "mushroom", "fx": "leaves"}, {"aura": "glow"}],
        accent="#8CCB5E", extra={"aura": "#FFE16B50"},
        step_extra=[{}, {}, {}, {"spine": "#6A4A8A", "spineOutline": "#3A2A5A"}, {"spine": "#4A6AC0", "spineOutline": "#2A3A7A"}])}


@template("Salamander", "SALAMANDER")
def salamander():
    r = Rig("Salamander", body_palette("#FF8A4A"))
    a = plan_quad(r, dict(eyes="round", dx=30, s=0.85, mouth="smile"), body_w=120, body_h=44, leg_h=30, head_r=74, leg_w=22)
    r.slot("sTail", "tail", tail_lizard(), layer="far")
    r.swing("tail", 14, 1.0)
    r.bone("tailFlame", "tail", 118, -24)
    r.slot("tailFlame", "tailFlame", [group(flame(), 0, 10, 90, 0.8)], layer="far")
    r.pulse("tailFlame", 0.15, 0.5)
    r.slot("spots", "body", [circle(x, -96, 9, "$accent") for x in (-70, -40, -10, 20)], layer="body")
    quad_common(r, a, {"flame": [group(flame(), 0, 20, 0, 0.9)], "bigflame": [group(flame(), 0, 20, 0, 1.4)]},
                fx_opts={"embers": [group(flame(s=0.35), x, y) for x, y in ((-170, -160), (170, -180), (-150, -40), (160, -50))]})
    r.extra("crest", "body", "back", {"crest": [group(spikes(4, 26, 24, "$flame", "$flameOutline"), -20, -130)]})
    max_glow(r, "$aura", -110, 180)
    return r, {"SALAMANDER": levels(r, "Lv", "#FF8A4A", "#E83A5A", [
        {}, {"crest": "crest"}, {"hat": "flame"}, {"fx": "embers"}, {"hat": "bigflame", "aura": "glow"}],
        accent="#FFE16B", extra={"aura": "#FFB23F60"})}


@template("ShapeUnicorn", "SHAPE_UNICORN")
def shape_unicorn():
    # Built from the shapes of the arithmetic class: a square body, triangle ears, circle eyes.
    r = Rig("ShapeUnicorn", body_palette("#F4F0FF", extra={"tri": "#FF8FB1", "sq": "#7FCBF0", "ci": "#FFE16B"}))
    head = [rrect(-70, -140, 140, 130, 14, "$body", "$outline", W + 1), poly([20, -60, 110, -60, 110, -10, 20, -10], "$body", "$outline", W)]
    a = plan_quad(r, dict(eyes="round", dx=30, s=0.8, mouth="smile", mouth_y=-30), body_w=100, body_h=60, head_r=76, head_shapes=head, leg_w=26)
    r.slot("torsoSq", "body", [rrect(-100, -150, 200, 90, 10, "$body", "$outline", W)], layer="body")
    r.slot("ears", "head", [poly([-60, -136, -40, -176, -20, -136], "$tri", "$outline", 5), poly([20, -136, 40, -176, 60, -136], "$tri", "$outline", 5)], layer="back")
    r.slot("horn", "head", [group(unicorn_horn(), 0, -136, 0, 0.9)], layer="head")
    r.slot("mane", "head", [poly([-70, -130, -100, -110, -70, -90], "$tri", "$outline", 4), poly([-70, -90, -104, -66, -70, -50], "$sq", "$outline", 4),
                            poly([-70, -50, -100, -30, -70, -10], "$ci", "$outline", 4)], layer="head")
    r.slot("uTail", "tail", [poly([0, 0, 60, -30, 50, 30], "$tri", "$outline", 5), poly([40, -10, 90, -20, 80, 20], "$sq", "$outline", 5)], layer="far")
    r.swing("tail", 14, 2.0)
    hat_slot(r, a, {"star": [poly(star_points(50, 20, 20, 8), "$ci", "$goldOutline", 4)],
                    "rainbow": [path("M -80 30 Q 0 -60 80 30", None, "$tri", 12), path("M -66 30 Q 0 -40 66 30", None, "$ci", 10),
                                path("M -52 30 Q 0 -20 52 30", None, "$sq", 8)]})
    r.extra("wingsU", "back", "far", {"wings": pair([poly([0, 0, 100, -80, 80, -20, 120, -10, 60, 20], "$ci", "$goldOutline", 5)], 20, 0, -10)})
    fx_slot(r, {"shapes": [poly([-170, -220, -150, -256, -130, -220], "$tri", "$outline", 3), rrect(140, -260, 30, 30, 4, "$sq", "$outline", 3),
                           circle(-160, -80, 16, "$ci", "$outline", 3), poly(star_points(170, -100, 18, 8), "$tri", "$outline", 3)]})
    max_glow(r, "$aura", -150, 190)
    return r, {"SHAPE_UNICORN": levels(r, "Lv", "#F4F0FF", "#FFF0FA", [
        {}, {"hat": "star"}, {"fx": "shapes"}, {"wingsU": "wings"}, {"hat": "rainbow", "aura": "glow"}],
        bodies=["#FFFFFF", "#F4F0FF", "#EEE8FF", "#E8E0FF", "#FFF0FA"], accent="#A88BE0", extra={"aura": "#FFD0F070"})}


@template("ShapeDragon", "SHAPE_DRAGON")
def shape_dragon():
    r = Rig("ShapeDragon", body_palette("#7FCBF0", extra={"tri": "#FFB23F", "sq": "#FF7A6B", "ci": "#8CCB5E"}))
    a = plan_serpent(r, dict(eyes="round", dx=30, s=0.8, mouth="fang"), coil_r=96, neck=100, head_r=74,
                     head_shapes=[poly([-90, -10, 0, -120, 90, -10], "$body", "$outline", W + 1), rrect(-60, -60, 120, 60, 10, "$body", "$outline", W)],
                     belly_stripes=False)
    r.slot("horns", "head", [poly([-40, -90, -60, -150, -20, -100], "$tri", "$outline", 5), poly([40, -90, 60, -150, 20, -100], "$tri", "$outline", 5)], layer="back")
    r.slot("plates", "body", [rrect(-80 + 40 * k, -150, 24, 24, 4, ("$sq", "$ci", "$tri", "$sq", "$ci")[k], "$outline", 4) for k in range(5)], layer="far")
    r.extra("wingsS", "back", "far", {"wings": pair([poly([0, 0, 90, -70, 110, 10], "$tri", "$outline", 5), poly([40, -10, 100, -40, 90, 30], "$sq", "$outline", 4)], 20, 0)})
    hat_slot(r, a, {"cube": [rrect(-20, -30, 40, 40, 6, "$sq", "$outline", 4)],
                    "crown": [poly([-50, 20, -40, -30, -16, 0, 0, -44, 16, 0, 40, -30, 50, 20], "$tri", "$outline", 5), circle(0, -6, 8, "$ci")]})
    fx_slot(r, {"shapes": [poly([-170, -220, -150, -256, -130, -220], "$tri", "$outline", 3), rrect(140, -260, 30, 30, 4, "$sq", "$outline", 3),
                           circle(-160, -80, 16, "$ci", "$outline", 3), rrect(150, -110, 30, 30, 4, "$tri", "$outline", 3)]})
    max_glow(r, "$aura", -160, 190)
    return r, {"SHAPE_DRAGON": levels(r, "Lv", "#7FCBF0", "#A88BE0", [
        {}, {"hat": "cube"}, {"wingsS": "wings"}, {"fx": "shapes"}, {"hat": "crown", "aura": "glow"}],
        accent="#FFE16B", extra={"aura": "#C9B3FF60"})}


def turtle_shell(c="$shell", o="$shellOutline"):
    return [path("M -120 0 C -120 -100 -60 -130 0 -130 C 60 -130 120 -100 120 0 Z", c, o, W),
            path("M -40 -10 L -50 -70 L 0 -100 L 50 -70 L 40 -10 Z", None, o, 5)]


@template("FireTurtle", "FIRE_TURTLE")
def fire_turtle():
    r = Rig("FireTurtle", body_palette("#F0A060", extra={"shell": "#8A5A4A", "shellOutline": "#3E2420"}))
    a = plan_quad(r, dict(eyes="fierce", dx=30, s=0.8, mouth="fang", brows="angry"), body_w=110, body_h=50, leg_h=34, head_r=70)
    r.slot("shellF", "body", [group([path("M -120 0 C -120 -60 -60 -80 -30 -130 L 30 -130 C 60 -80 120 -60 120 0 Z", "$shell", "$shellOutline", W),
                                     path("M -30 -130 Q 0 -116 30 -130", None, "$flame", 10), path("M -60 -40 L -40 -80 M 50 -30 L 40 -70", None, "$flame", 6)],
                                    -10, -60)], layer="body")
    r.bone("volcano", "body", -10, -200)
    r.slot("smoke", "volcano", [path(blob_path(0, -30, 30, 22, bumps=5, amp=0.2), "#C0B0B0A0")], layer="back")
    r.bob("volcano", -12, 1.0)
    r.extra("erupt", "volcano", "back", {"flame": [group(flame(s=1.0), 0, 20)], "big": [group(flame(s=1.5), 0, 30)]})
    hat_slot(r, a, {"horn": [group(horn("$shell", "$shellOutline", 40, 14, 6), 0, 10)]})
    fx_slot(r, {"rocks": [poly([x, y, x + 16, y - 18, x + 30, y + 4], "$shell", "$shellOutline", 3) for x, y in ((-170, -220), (150, -240), (-180, -80), (170, -100))]})
    max_glow(r, "$aura", -140, 190)
    return r, {"FIRE_TURTLE": levels(r, "Lv", "#F0A060", "#E8524A", [
        {}, {"erupt": "flame"}, {"hat": "horn"}, {"fx": "rocks"}, {"erupt": "big", "aura": "glow"}],
        accent="#FFE16B", extra={"aura": "#FF9A3C60"})}


@template("HelmetTurtle", "HELMET_TURTLE")
def helmet_turtle():
    # Its shell is a builder's hard hat, and it grows into a little site foreman.
    r = Rig("HelmetTurtle", body_palette("#8CCB7A", extra={"shell": "#FFCF40", "shellOutline": "#B8860B"}))
    a = plan_quad(r, dict(eyes="round", dx=30, s=0.8, mouth="smile"), body_w=110, body_h=50, leg_h=34, head_r=70)
    r.slot("shellH", "body", [group([path("M -120 0 C -120 -110 120 -110 120 0 Z", "$shell", "$shellOutline", W),
                                     rrect(-136, -12, 272, 22, 10, "$shell", "$shellOutline", 6), rrect(-14, -96, 28, 84, 10, "$shellLight", "$shellOutline", 4)],
                                    -10, -60)], layer="body")
    hat_slot(r, a, {"lamp": [rrect(-20, 0, 40, 20, 6, "$steel", "$steelOutline", 4), circle(0, 6, 12, "#FFF3B0", "$steelOutline", 3)],
                    "cone": [poly([-30, 20, 0, -50, 30, 20], "#FF9A3C", "#C0602A", 4), path("M -18 -10 L 18 -10", None, "#FFFFFF", 8)]})
    r.extra("neck", "head", "front", {"vest": [path("M -50 -10 L 50 -10 L 44 20 L -44 20 Z", "#FF9A3C", "#C0602A", 4), path("M -40 5 L 40 5", None, "#FFFFFF", 5)]})
    r.extra("heldH", "hand", "hand", {"wrench": [rrect(-6, -60, 12, 70, 5, "$steel", "$steelOutline", 3), path("M -16 -60 C -20 -90 20 -90 16 -60", None, "$steelOutline", 12)]})
    fx_slot(r, {"bolts": [group([circle(0, 0, 12, "$steel", "$steelOutline", 3), poly(star_points(0, 0, 6, 6, 3), "$steelOutline")], x, y)
                          for x, y in ((-170, -200), (160, -220), (-160, -60))]})
    max_glow(r, "$aura", -130, 185)
    return r, {"HELMET_TURTLE": levels(r, "Lv", "#8CCB7A", "#5AB0A0", [
        {}, {"hat": "lamp"}, {"neck": "vest"}, {"heldH": "wrench", "fx": "bolts"}, {"hat": "cone", "aura": "glow"}],
        accent="#FF9A3C", extra={"aura": "#FFE16B50", "shellLight": "#FFE79A"},
        step_extra=[{}, {}, {}, {}, {"shell": "#E8524A", "shellOutline": "#9C2F2A", "shellLight": "#FF9A8A"}])}


@template("Mouse", "MOUSE")
def mouse():
    r = Rig("Mouse", body_palette("#C8C0D0", extra={"nose": "#FF8FA0"}))
    a = plan_quad(r, dict(eyes="round", dx=30, s=0.85, mouth="cat", mouth_y=-40), body_w=90, body_h=54, leg_h=24, head_r=76, leg_w=20)
    r.slot("ears", "head", pair([circle(0, -40, 46, "$body", "$outline", W), circle(0, -40, 28, "$earInner")], 66, -110, 20), layer="back")
    r.slot("whiskers", "head", [path("M 40 -50 L 100 -60 M 40 -40 L 100 -36", None, "$outline", 3)], layer="face")
    r.slot("mTail", "tail", [path("M 0 0 C 40 20 60 -40 100 -30 C 120 -24 120 -10 110 0", None, "$earInner", 8)], layer="far")
    r.swing("tail", 20, 1.0)
    quad_common(r, a, {"cheese": [poly([-30, 20, 30, 20, 30, -20], "#FFD66B", "#B8860B", 4), circle(10, 6, 5, "#E8B640")],
                       "crown": [group(crown(), 0, 14)]},
                {"bell": [path("M -40 -14 Q 0 10 40 -14", None, "$accent", 10), circle(0, 12, 12, "$gold", "$goldOutline", 4)]},
                {"cheese": [poly([x - 16, y + 10, x + 16, y + 10, x + 16, y - 14], "#FFD66B", "#B8860B", 3) for x, y in ((-160, -200), (160, -230), (-170, -70))]})
    max_glow(r, "$aura", -120, 180)
    return r, {"MOUSE": levels(r, "Lv", "#C8C0D0", "#FFFFFF", [
        {}, {"neck": "bell"}, {"hat": "cheese"}, {"fx": "cheese"}, {"aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#FFE16B50"})}


# [SECTION] Flyers

@template("Bat", "BAT")
def bat():
    r = Rig("Bat", body_palette("#A88BE0"))
    a = plan_flyer(r, dict(eyes="round", dx=40, s=0.95, mouth="fang"), body_r=100, wings=wing_bat, wing_scale=1.15)
    r.slot("ears", "body", pair(ear_pointed(28, 70), 50, -252, 16), layer="back")
    hat_slot(r, a, {"bow": [group(bow("$accent", "$accentOutline"), 0, 16)], "moon": [path("M 10 -40 C -30 -30 -30 30 10 40 C -50 50 -60 -50 10 -40 Z", "$gold", "$goldOutline", 5)]})
    back_slot(r, a, {"cape": [group(cape("$ink", "#000000"), 0, 0, 0, 1.3, sy=1.0)]})
    r.extra("fangsBig", "body", "face", {"fangs": []} if False else {"medal": [group(medal_star(), 0, -110)]})
    fx_slot(r, {"moons": [path("M %d %d c -16 4 -16 28 0 32 c -26 4 -28 -36 0 -32 z" % (x, y), "$gold", "$goldOutline", 3) for x, y in ((-170, -260), (160, -240), (-170, -100))]})
    max_glow(r, "$aura", -170, 190)
    return r, {"BAT": levels(r, "Lv", "#A88BE0", "#5A4AB8", [
        {}, {"hat": "bow"}, {"fx": "moons"}, {"cape": "cape"}, {"hat": "moon", "fangsBig": "medal", "aura": "glow"}],
        accent="#FF7AB0", final_accent="#E8524A", extra={"aura": "#B08AFF60"})}


@template("PigBat", "PIG_BAT")
def pig_bat():
    r = Rig("PigBat", body_palette("#FFB3C0", extra={"snout": "#FF8FA0"}))
    a = plan_flyer(r, dict(eyes="dot", dx=44, s=1.1, mouth="smile", mouth_y=-120), body_r=96, wings=wing_bat, wing_scale=1.0, flap_period=0.4)
    r.slot("snout", "body", pig_snout(-150), layer="face")
    r.slot("ears", "body", pair(ear_pointed(30, 46), 56, -240, 30), layer="back")
    r.slot("curl", "tail", [group(tail_curl(w=10), 0, 0, 180, 0.6)], layer="far")
    hat_slot(r, a, {"acorn": [ellipse(0, -10, 20, 24, "#C07A3A", "#6E4626", 4), path("M -22 -14 Q 0 -40 22 -14 Z", "#8A5A2A", "#6E4626", 4)],
                    "crown": [group(crown(), 0, 16)]})
    r.extra("belly", "body", "front", {"coin": [circle(0, -110, 18, "$gold", "$goldOutline", 4), path("M -8 -110 L 8 -110", None, "$goldOutline", 4)]})
    fx_slot(r, {"hearts": [group([path("M 0 12 C -24 -4 -20 -26 0 -14 C 20 -26 24 -4 0 12 Z", "$accent")], x, y, 0, 0.8) for x, y in ((-170, -240), (160, -220), (-170, -100))]})
    max_glow(r, "$aura", -170, 185)
    return r, {"PIG_BAT": levels(r, "Lv", "#FFB3C0", "#C08AE0", [
        {}, {"hat": "acorn"}, {"belly": "coin"}, {"fx": "hearts"}, {"aura": "glow"}],
        accent="#8A5BD0", extra={"aura": "#FFC2E060"})}


@template("Wyvern", "WYVERN_GREEN", "WYVERN_BLUE", "WYVERN_ORANGE")
def wyvern():
    r = Rig("Wyvern", body_palette("#6FBF6A"))
    bs = [ellipse(0, -170, 86, 96, "$body", "$outline", W + 1), ellipse(0, -140, 50, 56, "$belly"), ellipse(-40, -230, 18, 8, "$shine")]
    a = plan_flyer(r, dict(eyes="fierce", dx=34, s=0.85, mouth="fang", brows="angry"), body_r=90, wings=wing_dragon, wing_scale=1.1,
                   body_shapes=bs, flap=22, flap_period=1.0)
    r.slot("horns", "body", pair(horn(h=44, w=12, bend=14), 40, -250, 20), layer="back")
    r.slot("wTail", "tail", [group(tail_dragon(), 0, 40, 140)], layer="far")
    r.swing("tail", 12, 2.0)
    hat_slot(r, a, {"crest": [group(spikes(3, 30, 20), 0, 14)], "horns": pair(horn("$gold", "$goldOutline", 70, 16, 26), 44, 30, 30)})
    r.extra("breath", "body", "front", {"flame": [group(flame(s=0.7), 120, -140, 90)]})
    fx_slot(r, {"clouds": [path(blob_path(x, y, 34, 16, bumps=5, amp=0.25), "#FFFFFF", "#C8D8E8", 3) for x, y in ((-170, -60), (170, -90), (-160, -250))]})
    max_glow(r, "$aura", -170, 190)
    out = {}
    for key, pre, col, acc, fin in (("WYVERN_GREEN", "Green", "#6FBF6A", "#FFCF40", "#2E9A6A"),
                                    ("WYVERN_BLUE", "Blue", "#5D9BE8", "#7FF0FF", "#3A4AC0"),
                                    ("WYVERN_ORANGE", "Orange", "#FF9A4A", "#FFE16B", "#E8523A")):
        out[key] = levels(r, pre, col, fin, [
            {}, {"hat": "crest"}, {"fx": "clouds"}, {"breath": "flame"}, {"hat": "horns", "aura": "glow"}],
            accent=acc, extra={"aura": acc + "50"})
    return r, out


@template("FlyingDinasour", "FLYING_DINASOUR")
def flying_dinasour():
    r = Rig("FlyingDinasour", body_palette("#E0A060", extra={"beak": "#F3D28A", "beakOutline": "#B8860B"}))
    bs = [ellipse(0, -160, 80, 84, "$body", "$outline", W + 1), ellipse(0, -130, 44, 44, "$belly"),
          path("M 40 -190 L 150 -160 L 50 -140 Z", "$beak", "$beakOutline", 5),
          path("M -40 -220 L -110 -270 L -20 -236 Z", "$accent", "$accentOutline", 5)]
    a = plan_flyer(r, dict(eyes="round", dx=30, s=0.8, mouth=None), body_r=84, wings=wing_dragon, wing_scale=1.25, body_shapes=bs, flap=26,
                   flap_period=1.0)
    hat_slot(r, a, {"goggles": [group([circle(-26, 0, 18, "$steel", "$steelOutline", 5), circle(26, 0, 18, "$steel", "$steelOutline", 5),
                                       circle(-26, 0, 10, "$gem"), circle(26, 0, 10, "$gem")], 0, 40)],
                    "crown": [group(crown(), 0, 16)]})
    r.extra("egg", "hand", "hand", {"egg": [ellipse(0, -10, 22, 28, "#FFF6E0", "$outline", 4), circle(-6, -16, 5, "$accent")]})
    r.extra("crestBig", "body", "back", {"crest": [path("M -40 -220 L -170 -300 L -20 -236 Z", "$gold", "$goldOutline", 5)]})
    fx_slot(r, {"clouds": [path(blob_path(x, y, 34, 16, bumps=5, amp=0.25), "#FFFFFF", "#C8D8E8", 3) for x, y in ((-170, -60), (170, -90), (-160, -250))]})
    max_glow(r, "$aura", -170, 190)
    return r, {"FLYING_DINASOUR": levels(r, "Lv", "#E0A060", "#7A9AE0", [
        {}, {"egg": "egg"}, {"hat": "goggles"}, {"fx": "clouds"}, {"crestBig": "crest", "aura": "glow"}],
        accent="#E8524A", extra={"aura": "#FFE16B50"})}


@template("Fortress", "FORTRESS_CHICKEN", "FORTRESS_CROW")
def fortress():
    # A walking tower on bird legs with the bird looking out of the top.
    r = Rig("Fortress", body_palette("#FFFFFF", extra={"beak": "#FFB23F", "beakOutline": "#B8741A", "stone": "#C8C0B0", "stoneOutline": "#6E665A"}))
    tower = [rrect(-100, -170, 200, 150, 10, "$stone", "$stoneOutline", W)] + \
            [rrect(-100 + 44 * k, -196, 28, 30, 4, "$stone", "$stoneOutline", 5) for k in range(5)] + \
            [path("M -100 -120 L 100 -120 M -100 -70 L 100 -70 M -40 -170 L -40 -120 M 40 -120 L 40 -70 M -20 -70 L -20 -20", None, "$stoneOutline", 3),
             path("M -24 -20 L -24 -60 Q 0 -84 24 -60 L 24 -20 Z", "$wood", "$woodOutline", 4)]
    a = plan_object(r, dict(eyes="round", dx=30, s=0.8, mouth="beak", mouth_y=-236), tower + [circle(0, -250, 70, "$body", "$outline", W)],
                    (0, -260), -320, w=100, arms=False, feet=False)
    r.slots["body"].insert(0, r.slots["body"].pop())
    r.slot("birdLegs", "body", pair([path("M 0 -20 L 0 10 M -16 14 L 0 8 L 16 14", None, "$beak", 9)], 50, 0), layer="far")
    r.slot("comb", "top", [path("M -20 10 C -30 -20 -10 -30 0 -10 C 6 -34 26 -30 20 -6 C 34 -14 40 6 24 12 Z", "$accent", "$accentOutline", 4)], layer="back")
    r.slot("wingsT", "body", pair([path("M 0 0 C 40 -10 60 20 50 60 C 30 40 10 30 0 30 Z", "$body", "$outline", 6)], 100, -150, 0), layer="front")
    r.bob("float", -8, 0.5)
    r.extra("flagT", "body", "back", {"flag": [rrect(-96, -290, 8, 100, 3, "$wood"), path("M -88 -290 L -30 -276 L -88 -260 Z", "$accent", "$accentOutline", 3)],
                                      "banner": [rrect(-100, -340, 10, 150, 3, "$wood"), path("M -90 -340 L 10 -326 L -20 -300 L 10 -274 L -90 -270 Z", "$accent", "$accentOutline", 4),
                                                 rrect(90, -330, 10, 140, 3, "$wood"), path("M 100 -330 L 170 -318 L 100 -300 Z", "$gold", "$goldOutline", 3)]})
    r.extra("cannon", "body", "front", {"cannon": [rrect(60, -110, 70, 30, 12, "$ink", "#000000", 4), circle(130, -95, 10, "#000000")]})
    hat_slot(r, a, {"crown": [group(crown(), 0, -6, 0, 0.9)]}, slot="hatT")
    fx_slot(r, {"feathers": [group([path("M 0 0 C -10 -20 0 -40 10 -44 C 14 -24 10 -10 0 0 Z", "$body", "$outline", 3)], x, y, rr)
                             for x, y, rr in ((-170, -260, -30), (160, -280, 20), (-170, -90, 40))]})
    max_glow(r, "$aura", -170, 195)
    return r, {
        "FORTRESS_CHICKEN": levels(r, "Chicken", "#FFFFFF", "#FFF3C8", [
            {}, {"flagT": "flag"}, {"fx": "feathers"}, {"cannon": "cannon"}, {"flagT": "banner", "aura": "glow"}],
            accent="#E8524A", bodies=["#FFFFFF"] * 4 + ["#FFF3C8"], extra={"aura": "#FFE16B50"}),
        "FORTRESS_CROW": levels(r, "Crow", "#3A3A4A", "#2A2A5A", [
            {}, {"flagT": "flag"}, {"fx": "feathers"}, {"cannon": "cannon"}, {"flagT": "banner", "aura": "glow"}],
            accent="#5A5A8A", final_accent="#8A5BFF", extra={"aura": "#8A5BFF50", "stone": "#8A8090", "stoneOutline": "#3A3040"})}


# [SECTION] Serpents and swimmers

@template("Snake", "SNAKE_RED", "SNAKE_GREEN")
def snake():
    r = Rig("Snake", body_palette("#E8645A"))
    a = plan_serpent(r, dict(eyes="round", dx=34, s=0.85, mouth="smile"), coil_r=100, neck=110, head_r=76)
    r.slot("tongue", "head", [path("M 0 -14 L 0 10 L -8 20 M 0 10 L 8 20", None, "$gemRed", 4)], layer="back")
    r.slot("pattern", "body", [circle(x, -60, 10, "$accent") for x in (-60, -20, 20, 60)] + [circle(x, -104, 9, "$accent") for x in (-40, 0, 40)], layer="body")
    hat_slot(r, a, {"flower": [group(flower(), 40, 20, 0, 0.8)], "crown": [group(crown(), 0, 20)],
                    "hood": [path("M -120 60 C -140 -40 -60 -60 0 -60 C 60 -60 140 -40 120 60 C 90 20 -90 20 -120 60 Z", "$accent", "$accentOutline", 5)]})
    r.extra("rattle", "tailtip", "far", {"rattle": [group([ellipse(-40, -66, 14, 10, "$belly", "$outline", 4), ellipse(-40, -84, 12, 9, "$belly", "$outline", 4)])]})
    r.extra("hat2", "top", "far", {"hood": [path("M -120 80 C -150 -40 -60 -70 0 -70 C 60 -70 150 -40 120 80 C 90 30 -90 30 -120 80 Z", "$accent", "$accentOutline", 5)]})
    fx_slot(r, {"leaves": [group(leaf(s=0.5, rot=rr), x, y) for x, y, rr in ((-160, -220, 40), (160, -250, -30), (-170, -80, 80))]})
    max_glow(r, "$aura", -160, 190)
    return r, {
        "SNAKE_RED": levels(r, "Red", "#E8645A", "#C02A5A", [
            {}, {"rattle": "rattle"}, {"hat": "flower"}, {"fx": "leaves"}, {"hat2": "hood", "aura": "glow"}],
            accent="#FFE16B", extra={"aura": "#FF9A8A50"}),
        "SNAKE_GREEN": levels(r, "Green", "#6FBF4A", "#2E9A7A", [
            {}, {"rattle": "rattle"}, {"hat": "flower"}, {"fx": "leaves"}, {"hat2": "hood", "aura": "glow"}],
            accent="#FF9A3C", extra={"aura": "#C6F04A50"})}


@template("Seahorse", "SEAHORSE")
def seahorse():
    r = Rig("Seahorse", body_palette("#FFB23F"))
    body = [path("M 20 -300 C 110 -300 120 -200 60 -170 C 100 -130 110 -70 40 -40 C 0 -20 -20 10 10 30 C 30 40 40 20 30 10",
                 None, "$outline", 80), path("M 20 -300 C 110 -300 120 -200 60 -170 C 100 -130 110 -70 40 -40 C 0 -20 -20 10 10 30 C 30 40 40 20 30 10",
                                              None, "$body", 64),
            path("M 60 -150 C 80 -120 80 -80 40 -60", None, "$belly", 26),
            path("M 80 -280 L 160 -270 L 160 -246 L 80 -240 Z", "$body", "$outline", 6)]
    a = plan_object(r, dict(eyes="round", dx=0, s=1.0, mouth=None), body, (44, -256), -330, w=60, arms=False, feet=False)
    r.slot("finS", "body", [group(fin(h=50), -10, -150, -80)], layer="back")
    r.slot("crown0", "body", [poly([-10, -320, 0, -350, 16, -326, 30, -352, 40, -322], "$accent", "$accentOutline", 4)], layer="back")
    r.bob("float", -20, 2.0)
    r.swing("body", 4, 2.0, start=-2)
    hat_slot(r, a, {"pearl": [circle(40, 10, 12, "#FFFFFF", "$outline", 3)], "crown": [group(crown(), 30, 20, 10, 0.9)]})
    r.extra("shell", "body", "front", {"shell": [group([path("M -30 0 C -30 -40 30 -40 30 0 Z", "$petal", "$petalOutline", 4),
                                                        path("M 0 0 L -16 -28 M 0 0 L 0 -34 M 0 0 L 16 -28", None, "$petalOutline", 3)], 110, -100)]})
    fx_slot(r, {"bubbles": bubble(-120, -240, 16) + bubble(160, -200, 11) + bubble(-130, -100, 13) + bubble(150, -60, 9)})
    max_glow(r, "$aura", -170, 190)
    return r, {"SEAHORSE": levels(r, "Lv", "#FFB23F", "#FF7AB0", [
        {}, {"fx": "bubbles"}, {"hat": "pearl"}, {"shell": "shell"}, {"aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#7FE3FF60"})}


@template("FlowerDragon", "FLOWER_DRAGON")
def flower_dragon():
    r = Rig("FlowerDragon", body_palette("#8CCB5E"))
    a = plan_serpent(r, dict(eyes="round", dx=32, s=0.85, mouth="smile"), coil_r=96, neck=110, head_r=78)
    r.slot("antlers", "head", pair(antlers(), 40, -110, 10), layer="back")
    r.slot("whisk", "head", pair([path("M 0 0 C 30 10 50 -10 70 10", None, "$outline", 4)], 70, -40), layer="face")
    r.slot("leaves", "body", [group(leaf(s=0.6, rot=rr), x, y) for x, y, rr in ((-70, -120, -60), (60, -130, 60), (0, -150, 0))], layer="far")
    hat_slot(r, a, {"bud": [group(flower("$petal", "$petalOutline", "$gold", 0.8), 0, 10)],
                    "bloom": [group(flower("$petal", "$petalOutline", "$gold", 1.4), 0, 0)] + [group(flower(s=0.6), x, 20) for x in (-60, 60)]})
    r.extra("vines", "body", "front", {"vines": [path("M -90 -40 C -40 -10 40 -70 90 -40", None, "$leafOutline", 6)] +
                                       [group(flower(s=0.5), x, y) for x, y in ((-60, -30), (0, -44), (60, -50))]})
    fx_slot(r, {"petals": [group([ellipse(0, 0, 10, 16, "$petal", "$petalOutline", 3)], x, y, rr) for x, y, rr in
                           ((-160, -220, 30), (150, -250, -20), (-170, -80, 60), (170, -100, -40))]})
    max_glow(r, "$aura", -160, 190)
    return r, {"FLOWER_DRAGON": levels(r, "Lv", "#8CCB5E", "#5DC8A8", [
        {}, {"hat": "bud"}, {"vines": "vines"}, {"fx": "petals"}, {"hat": "bloom", "aura": "glow"}],
        accent="#FF8FB1", extra={"aura": "#FFD0F060"})}


@template("Weapon", "WEAPON_DOLPHIN", "WEAPON_SHARK")
def weapon():
    r = Rig("Weapon", body_palette("#7FA8D0"))
    a = plan_fish(r, dict(eyes="round", dx=26, s=0.8, mouth="grin"), length=130, height=90)
    r.extra("nose", "body", "body", {"beak": [path("M 120 -170 C 150 -170 170 -160 170 -150 C 150 -146 130 -146 120 -150 Z", "$body", "$outline", 5)],
                                     "teeth": [path("M 80 -140 L 90 -126 L 100 -140 L 110 -126 L 120 -140", None, "#FFFFFF", 5)]})
    r.extra("armourF", "body", "front", {"plate": [path("M -60 -250 Q 0 -280 60 -250 L 50 -200 Q 0 -220 -50 -200 Z", "$steel", "$steelOutline", 5)],
                                         "cannon": [path("M -60 -250 Q 0 -280 60 -250 L 50 -200 Q 0 -220 -50 -200 Z", "$steel", "$steelOutline", 5),
                                                    rrect(-10, -300, 70, 26, 10, "$ink", "#000000", 4), circle(62, -287, 8, "#000000")]})
    hat_slot(r, a, {"helmet": [path("M -50 30 C -50 -30 50 -30 50 30 Z", "$steel", "$steelOutline", 5), rrect(-6, -40, 12, 20, 4, "$gemRed")],
                    "crown": [group(crown(), 0, 16)]})
    r.extra("heldF", "hand", "hand", {"trident": [group(trident(), 0, 40, -10, 0.8)], "torpedo": [rrect(-14, -60, 28, 70, 14, "$gemRed", "#8A2A22", 4)]})
    fx_slot(r, {"bubbles": bubble(-170, -240, 16) + bubble(160, -260, 11) + bubble(-170, -100, 13)})
    max_glow(r, "$aura", -170, 190)
    return r, {
        "WEAPON_DOLPHIN": levels(r, "Dolphin", "#7FA8D0", "#3F7AE0", [
            {"nose": "beak"}, {"armourF": "plate"}, {"hat": "helmet"}, {"heldF": "trident", "fx": "bubbles"}, {"armourF": "cannon", "aura": "glow"}],
            accent="#5DE0D0", extra={"aura": "#7FE3FF60"}),
        "WEAPON_SHARK": levels(r, "Shark", "#8A9AAA", "#4A5A8A", [
            {"nose": "teeth"}, {"armourF": "plate"}, {"hat": "helmet"}, {"heldF": "torpedo", "fx": "bubbles"}, {"armourF": "cannon", "aura": "glow"}],
            accent="#E8524A", extra={"aura": "#FF7A6B50"})}


@template("CaptainOctopus", "CAPTAIN_OCTOPUS")
def captain_octopus():
    r = Rig("CaptainOctopus", body_palette("#FF7A8A"))
    for k, x in enumerate((-90, -54, -18, 18, 54, 90)):
        b = r.bone("leg%d" % k, "body", x, -40)
        d = "M 0 0 C %d 30 %d 40 %d 44" % (x * 0.3, x * 0.5, x * 0.7)
        r.slot("leg%d" % k, b, [path(d, None, "$outline", 34), path(d, None, "$body", 22),
                                circle(x * 0.35, 32, 4, "$belly")], layer="far" if k % 2 else "back")
        r.swing(b, 10 if k % 2 else -10, 1.0 + 0.5 * (k % 2), offset=k * 0.15)
    dome = [path("M -120 -40 C -130 -280 130 -280 120 -40 Q 0 -10 -120 -40 Z", "$body", "$outline", W + 1),
            circle(-70, -200, 12, "$belly"), circle(80, -180, 9, "$belly"), ellipse(-50, -230, 24, 10, "$shine")]
    a = plan_object(r, dict(eyes="round", dx=40, s=0.95, mouth="o", brows="kind"), dome, (0, -120), -240, w=110, arms=False, feet=False)
    hat_slot(r, a, {"cap": [path("M -70 20 C -70 -30 70 -30 70 20 Z", "#FFFFFF", "#9AA8B0", 5), rrect(-80, 10, 160, 16, 6, "$ink"),
                            circle(0, -4, 10, "$gold", "$goldOutline", 3)],
                    "pirate": [group(pirate_hat(), 0, 26, 0, 1.2)]})
    held(r, a, {"hook": [group(hook(), 0, 10, 0, 1.2)], "telescope": [rrect(-10, -80, 20, 90, 6, "$gold", "$goldOutline", 4), rrect(-14, -90, 28, 20, 6, "$wood", "$woodOutline", 3)]})
    r.extra("wheel", "body", "front", {"wheel": [group([circle(0, 0, 40, None, "$wood", 10), circle(0, 0, 40, None, "$woodOutline", 2)] +
                                                       [group([rrect(-4, -58, 8, 116, 3, "$wood", "$woodOutline", 2)], rot=a_) for a_ in (0, 45, 90, 135)],
                                                       -120, -70)]})
    r.extra("patch", "body", "face", {"patch": [path("M -90 -180 L 90 -120", None, "$ink", 5), ellipse(-40, -140, 24, 22, "$ink")]})
    fx_slot(r, {"bubbles": bubble(-170, -240, 16) + bubble(160, -260, 11) + bubble(-170, -100, 13)})
    max_glow(r, "$aura", -150, 190)
    return r, {"CAPTAIN_OCTOPUS": levels(r, "Lv", "#FF7A8A", "#A85AD0", [
        {"held": "telescope"}, {"hat": "cap"}, {"wheel": "wheel"}, {"held": "hook", "fx": "bubbles"}, {"hat": "pirate", "patch": "patch", "aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#7FE3FF50"})}


@template("Crab", "CRAB")
def crab():
    r = Rig("Crab", body_palette("#FF6A4A"))
    shell = [ellipse(0, -90, 130, 74, "$body", "$outline", W + 1), ellipse(-60, -130, 24, 9, "$shine")]
    a = plan_object(r, dict(eyes="dot", dx=40, s=1.0, mouth="smile"), shell, (0, -90), -164, w=120, arms=False, feet=False)
    r.slot("crabLegs", "body", pair([path("M 80 -60 L 150 -30 L 160 0 M 90 -40 L 140 -10 L 140 20", None, "$outline", 12)], 0, 0), layer="far")
    r.bone("eyeStalks", "body", 0, -150)
    r.bone("clawL", "body", -130, -110, rotation=-20)
    r.bone("clawR", "body", 130, -110, rotation=20)
    claw = [path("M 0 0 C 0 -50 -30 -80 -10 -110 C 30 -110 50 -80 40 -50 L 10 -60 L 30 -20 Z", "$body", "$outline", W)]
    r.slot("clawL", "clawL", [group(claw, flip=True)], layer="front")
    r.slot("clawR", "clawR", claw, layer="front")
    r.swing("clawL", -12, 1.0)
    r.swing("clawR", 12, 1.0, offset=0.5)
    r.happy_swing("clawL", -40)
    r.happy_swing("clawR", 40)
    r.bob("float", -6, 0.5, dx=10)
    hat_slot(r, a, {"shell": [group([path("M -30 0 C -30 -40 30 -40 30 0 Z", "$petal", "$petalOutline", 4),
                                     path("M 0 0 L -16 -28 M 0 0 L 0 -34 M 0 0 L 16 -28", None, "$petalOutline", 3)], 0, 20)],
                    "crown": [group(crown(), 0, 20)], "sunhat": [ellipse(0, 10, 90, 18, "#F3D28A", "#B8860B", 5), path("M -50 10 C -50 -40 50 -40 50 10 Z", "#F3D28A", "#B8860B", 5)]})
    r.extra("pearlC", "clawR", "hand", {"pearl": [circle(10, -60, 16, "#FFFFFF", "$outline", 3)]})
    fx_slot(r, {"bubbles": bubble(-170, -240, 16) + bubble(160, -260, 11) + bubble(-170, -60, 13)})
    max_glow(r, "$aura", -110, 185)
    return r, {"CRAB": levels(r, "Lv", "#FF6A4A", "#C83A8A", [
        {}, {"hat": "shell"}, {"pearlC": "pearl"}, {"hat": "sunhat", "fx": "bubbles"}, {"aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#FFB3C760"})}


# [SECTION] Things with faces

def fx_dots(fill, outline, shape="circle", pts=((-170, -230), (160, -250), (-170, -90), (170, -110))):
    if shape == "star":
        return [poly(star_points(x, y, 16, 7), fill, outline, 3) for x, y in pts]
    return [circle(x, y, 12, fill, outline, 3) for x, y in pts]


@template("SchoolBag", "SCHOOL_BAG_BOY", "SCHOOL_BAG_GIRL")
def school_bag():
    # The hard leather school satchel every first-grader carries: a rounded flap with a clasp.
    r = Rig("SchoolBag", body_palette("#3A3A5A"))
    bag = [rrect(-110, -250, 220, 240, 40, "$body", "$outline", W + 1), path("M -110 -210 C -110 -250 110 -250 110 -210 L 110 -90 Q 0 -70 -110 -90 Z",
                                                                          "$flap", "$outline", W),
           rrect(-16, -110, 32, 36, 8, "$gold", "$goldOutline", 4), path("M -100 -30 L 100 -30", None, "$outline", 4),
           ellipse(-60, -226, 26, 9, "$shine")]
    a = plan_object(r, dict(eyes="round", dx=40, s=0.9, mouth="open", mouth_y=-128), bag, (0, -170), -250, w=110, arm_y=-120)
    r.slot("straps", "body", pair([path("M 60 -250 C 70 -290 100 -290 100 -250", None, "$outline", 16), path("M 60 -250 C 70 -290 100 -290 100 -250", None, "$flap", 9)],
                                  0, 0), layer="far")
    hat_slot(r, a, {"cap": [group(cap("$accent", "$accentOutline"), 0, 14)], "hat": [ellipse(0, 10, 90, 16, "$accent", "$accentOutline", 5),
                                                                                  path("M -56 10 C -56 -50 56 -50 56 10 Z", "$accent", "$accentOutline", 5),
                                                                                  path("M -56 -4 L 56 -4", None, "$accentLight", 8)],
                    "mortar": [path("M -90 0 L 0 -36 L 90 0 L 0 36 Z", "$ink", "#000000", 4), rrect(-50, 4, 100, 30, 8, "$ink", "#000000", 3),
                               path("M 60 6 L 74 60", None, "$gold", 5), circle(74, 64, 8, "$gold")]})
    r.extra("charm", "body", "front", {"charm": [path("M 90 -200 L 110 -150", None, "$ink", 3), group(bow("$petal", "$petalOutline"), 110, -140, 0, 0.5)],
                                       "bell": [path("M 90 -200 L 110 -150", None, "$ink", 3), circle(110, -140, 14, "$gold", "$goldOutline", 4)]})
    held(r, a, {"ruler": [group(ruler_item(), 0, 20, 0, 0.7)], "recorder": [rrect(-8, -110, 16, 120, 6, "#FFF6E0", "#B8A890", 3)] +
                [circle(0, y, 3, "$ink") for y in (-90, -70, -50, -30)]})
    r.extra("pencils", "body", "back", {"pencils": [group(pencil_item(), -60, -240, -20, 0.8), group(pencil_item(), 60, -240, 20, 0.8)]})
    fx_slot(r, {"stars": sparkles()})
    max_glow(r, "$aura", -150, 190)
    return r, {
        "SCHOOL_BAG_BOY": levels(r, "Boy", "#3A3A5A", "#2A4A8A", [
            {}, {"hat": "cap"}, {"held": "ruler"}, {"pencils": "pencils", "charm": "bell"}, {"hat": "mortar", "fx": "stars", "aura": "glow"}],
            accent="#3F8FE0", extra={"flap": "#2A2A40", "aura": "#7FC0FF50"},
            step_extra=[{"flap": "#4A4A6A"}, {}, {}, {}, {"flap": "#1A2A5A"}]),
        "SCHOOL_BAG_GIRL": levels(r, "Girl", "#E8524A", "#FF7AB0", [
            {}, {"hat": "hat"}, {"held": "recorder"}, {"pencils": "pencils", "charm": "charm"}, {"hat": "mortar", "fx": "stars", "aura": "glow"}],
            accent="#FF8FB1", extra={"flap": "#C83A3A", "aura": "#FFC2D460"},
            step_extra=[{"flap": "#E86A6A"}, {}, {}, {}, {"flap": "#E04A8A"}])}


@template("Block", "BLOCK")
def block():
    r = Rig("Block", body_palette("#FF7A6B", extra={"side": "#5DB7E8", "sideOutline": "#2F6F99", "topc": "#FFD66B", "topcOutline": "#B8860B"}))
    cube = [poly([-100, -200, 0, -240, 100, -200, 0, -160], "$topc", "$topcOutline", W), poly([-100, -200, 0, -160, 0, 0, -100, -40], "$body", "$outline", W),
            poly([0, -160, 100, -200, 100, -40, 0, 0], "$side", "$sideOutline", W),
            path("M 40 -130 L 70 -140 M 55 -150 L 55 -110", None, "#FFFFFF", 8)]
    a = plan_object(r, dict(eyes="round", dx=26, s=0.7, mouth="open", mouth_y=-60), cube, (-50, -100), -230, w=100)
    r.extra("letters", "body", "face", {"A": [path("M 30 -60 L 50 -110 L 70 -60 M 38 -80 L 62 -80", None, "#FFFFFF", 7)]})
    hat_slot(r, a, {"small": [group([poly([-30, -20, 0, -34, 30, -20, 0, -6], "$topc", "$topcOutline", 4), poly([-30, -20, 0, -6, 0, 24, -30, 10], "$side", "$sideOutline", 4),
                                     poly([0, -6, 30, -20, 30, 10, 0, 24], "$body", "$outline", 4)], 0, -4)],
                    "tower": [group([poly([-30, -20, 0, -34, 30, -20, 0, -6], "$topc", "$topcOutline", 4), poly([-30, -20, 0, -6, 0, 24, -30, 10], "$side", "$sideOutline", 4),
                                     poly([0, -6, 30, -20, 30, 10, 0, 24], "$body", "$outline", 4)], 0, -4),
                              group([poly([-24, 0, 0, -40, 24, 0], "$gemRed", "#8A2A22", 4)], 0, -40)]})
    fx_slot(r, {"nums": [group([path(d, None, c, 7)], x, y) for d, c, x, y in (("M 0 -20 L 0 20", "$body", -170, -220),
                                                                                ("M -12 -14 Q 0 -28 12 -14 Q 12 0 -12 20 L 12 20", "$side", 160, -240),
                                                                                ("M -12 -20 L 12 -20 L 0 0 Q 16 4 8 18 Q 0 26 -12 16", "$topcOutline", -170, -80))]})
    max_glow(r, "$aura", -140, 185)
    return r, {"BLOCK": levels(r, "Lv", "#FF7A6B", "#A88BE0", [
        {}, {"letters": "A"}, {"hat": "small"}, {"fx": "nums"}, {"hat": "tower", "aura": "glow"}],
        accent="#8CCB5E", extra={"aura": "#FFE16B50"},
        step_extra=[{}, {}, {}, {}, {"side": "#FFCF40", "sideOutline": "#B8860B", "topc": "#7FE3FF"}])}


@template("Book", "BOOK")
def book():
    r = Rig("Book", body_palette("#3F8FE0"))
    shapes = [rrect(-100, -250, 200, 246, 16, "$body", "$outline", W + 1), rrect(90, -236, 20, 220, 6, "#FFFBEF", "#C8B89A", 4),
              rrect(-100, -250, 30, 246, 10, "$spine", "$outline", 5), rrect(-40, -230, 110, 40, 8, "$accentLight", "$accentOutline", 4),
              path("M -24 -210 L 54 -210", None, "$accentOutline", 5)]
    a = plan_object(r, dict(eyes="round", dx=36, s=0.9, mouth="smile", brows="kind"), shapes, (14, -120), -250, w=100)
    r.bone("bookmark", "body", 40, -10)
    r.slot("bookmark", "bookmark", [path("M 0 0 L 0 40 L 10 30 L 20 40 L 20 0 Z", "$gemRed", "#8A2A22", 3)], layer="far")
    r.swing("bookmark", 10, 2.0)
    hat_slot(r, a, {"glasses": [group([circle(-30, 0, 20, None, "$ink", 5), circle(30, 0, 20, None, "$ink", 5), path("M -10 0 L 10 0", None, "$ink", 4)], 14, 110)],
                    "cap": [path("M -70 10 L 0 -20 L 70 10 L 0 40 Z", "$ink", "#000000", 4), path("M 50 14 L 60 60", None, "$gold", 4)]})
    held(r, a, {"pencil": [group(pencil_item(), 0, 20, 10, 0.8)], "quill": [path("M 0 20 C -30 -40 0 -110 30 -120 C 30 -60 20 -20 0 20 Z", "#FFFFFF", "#9AA8B0", 4)]})
    fx_slot(r, {"letters": [group([path(d, None, "$accent", 6)], x, y) for d, x, y in (("M -12 14 L 0 -16 L 12 14 M -6 2 L 6 2", -170, -230),
                                                                                       ("M -10 -16 L -10 14 L 6 14 M -10 -2 L 4 -2 M -10 -16 L 6 -16", 160, -250),
                                                                                       ("M 10 -12 Q -12 -22 -12 0 Q -12 20 10 12", -170, -90))]})
    max_glow(r, "$aura", -150, 190)
    return r, {"BOOK": levels(r, "Lv", "#3F8FE0", "#8A4AD0", [
        {}, {"held": "pencil"}, {"hat": "glasses"}, {"fx": "letters"}, {"hat": "cap", "held": "quill", "aura": "glow"}],
        accent="#FFCF40", extra={"aura": "#FFE16B50", "spine": "#2A5A9A"},
        step_extra=[{"spine": "#5A9AD0"}, {}, {}, {}, {"spine": "#5A2A9A"}])}


@template("Bowl", "BOWL")
def bowl():
    r = Rig("Bowl", body_palette("#F4F0E8", extra={"rice": "#FFFFFF", "riceOutline": "#C8C0B0", "pattern": "#3F6FB0"}))
    shapes = [path(blob_path(0, -170, 110, 50, bumps=9, amp=0.1), "$rice", "$riceOutline", 6),
              path("M -130 -170 Q -130 -20 -40 -10 L 40 -10 Q 130 -20 130 -170 Z", "$body", "$outline", W + 1),
              rrect(-50, -20, 100, 20, 6, "$body", "$outline", 6),
              path("M -110 -140 Q 0 -120 110 -140", None, "$pattern", 6), circle(-60, -60, 8, "$pattern"), circle(60, -60, 8, "$pattern")]
    a = plan_object(r, dict(eyes="round", dx=36, s=0.8, mouth="open", mouth_y=-66), shapes, (0, -100), -220, w=120, arm_y=-110)
    hat_slot(r, a, {"umeboshi": [circle(0, 10, 20, "#E8524A", "#9C2F2A", 4)],
                    "egg": [ellipse(0, 10, 44, 26, "#FFFFFF", "$riceOutline", 4), circle(0, 8, 16, "#FFB23F", "#B8741A", 3)],
                    "feast": [group([rrect(-60, -10, 120, 24, 10, "#FF9A8A", "#C0503A", 4), rrect(-50, -16, 100, 10, 4, "#FFFFFF")], 0, 10),
                              group(leaf(s=0.6, rot=20), 50, 0)]})
    held(r, a, {"chopsticks": [path("M -10 20 L 10 -120 M 10 20 L 30 -116", None, "$wood", 7)], "spoon": [rrect(-5, -60, 10, 90, 4, "$steel", "$steelOutline", 3),
                                                                                                      ellipse(0, -70, 16, 22, "$steel", "$steelOutline", 4)]})
    fx_slot(r, {"steam": [path("M %d %d c -20 -20 20 -40 0 -60" % (x, y), None, "#FFFFFFC0", 8) for x, y in ((-60, -260), (0, -280), (60, -260))]})
    max_glow(r, "$aura", -140, 185)
    return r, {"BOWL": levels(r, "Lv", "#F4F0E8", "#FFE8D0", [
        {}, {"hat": "umeboshi"}, {"held": "chopsticks"}, {"fx": "steam", "hat": "egg"}, {"hat": "feast", "aura": "glow"}],
        bodies=["#FFFFFF", "#F4F0E8", "#F0ECE4", "#ECE8E0", "#FFE8D0"], accent="#E8524A", extra={"aura": "#FFE16B50"},
        step_extra=[{}, {}, {}, {"pattern": "#E8524A"}, {"pattern": "#FFCF40"}])}


@template("ChairMan", "CHAIR_MAN")
def chair_man():
    r = Rig("ChairMan", body_palette("#C08A5A"))
    shapes = [rrect(-90, -300, 180, 170, 24, "$body", "$outline", W + 1), rrect(-110, -140, 220, 40, 14, "$body", "$outline", W),
              rrect(-96, -100, 22, 100, 8, "$body", "$outline", 6), rrect(74, -100, 22, 100, 8, "$body", "$outline", 6),
              path("M -60 -270 L 60 -270", None, "$outline", 4), ellipse(-50, -280, 22, 8, "$shine")]
    a = plan_object(r, dict(eyes="round", dx=36, s=0.9, mouth="smile"), shapes, (0, -220), -300, w=100, feet=False, arm_y=-170)
    r.swing("body", 3, 1.0, start=-1.5)
    hat_slot(r, a, {"cushion": [rrect(-70, -6, 140, 30, 14, "$accent", "$accentOutline", 4)], "crown": [group(crown(), 0, 10)]})
    r.extra("seat", "body", "front", {"cushion": [rrect(-100, -154, 200, 26, 12, "$accent", "$accentOutline", 5)],
                                      "throne": [rrect(-100, -154, 200, 26, 12, "$gemRed", "#8A2A22", 5), rrect(-120, -200, 30, 80, 10, "$gold", "$goldOutline", 4),
                                                 rrect(90, -200, 30, 80, 10, "$gold", "$goldOutline", 4)]})
    held(r, a, {"book": [group(book_item("$accent"), 0, -10, 0, 0.7)]})
    fx_slot(r, {"stars": sparkles()})
    max_glow(r, "$aura", -170, 190)
    return r, {"CHAIR_MAN": levels(r, "Lv", "#C08A5A", "#8A4A8A", [
        {}, {"seat": "cushion"}, {"held": "book"}, {"hat": "cushion", "fx": "stars"}, {"seat": "throne", "aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#FFE16B50"})}


@template("Chalk", "CHALK")
def chalk():
    r = Rig("Chalk", body_palette("#FFFFFF"))
    shapes = [rrect(-50, -280, 100, 270, 40, "$body", "$outline", W + 1), path("M -50 -40 Q 0 -60 50 -40 L 50 -30 Q 0 -8 -50 -30 Z", "$dust", None),
              ellipse(-20, -250, 14, 6, "$shine")]
    a = plan_object(r, dict(eyes="dot", dx=22, s=0.9, mouth="smile"), shapes, (0, -170), -280, w=50, arm_y=-140, arm_len=44)
    hat_slot(r, a, {"band": [rrect(-52, 30, 104, 30, 8, "$accent", "$accentOutline", 4)],
                    "cap": [path("M -60 30 L 0 0 L 60 30 L 0 60 Z", "$ink", "#000000", 4), path("M 40 34 L 50 80", None, "$gold", 4)]})
    held(r, a, {"eraser": [rrect(-30, -40, 60, 40, 8, "#3A5A8A", "#1A2A4A", 4), rrect(-30, -10, 60, 14, 4, "#E0E0E0")],
                "pointer": [rrect(-3, -120, 6, 130, 3, "$wood"), circle(0, -124, 7, "$gemRed")]})
    fx_slot(r, {"dust": [path(blob_path(x, y, 22, 14, bumps=4, amp=0.2), "#FFFFFFB0", "#C8C0B0", 2) for x, y in ((-120, -40), (120, -60), (-140, -200))],
                "sums": [group([path(d, None, "#FFFFFF", 6)], x, y) for d, x, y in (("M -12 0 L 12 0 M 0 -12 L 0 12", -160, -230),
                                                                                     ("M -12 -4 L 12 -4 M -12 6 L 12 6", 160, -240),
                                                                                     ("M -10 -10 L 10 10 M 10 -10 L -10 10", -170, -90))]})
    r.extra("board", "float", "aura", {"board": [rrect(-170, -320, 340, 260, 14, "#2F5A46", "#6E4626", 12)]})
    return r, {"CHALK": levels(r, "Lv", "#FFFFFF", "#FFE0F0", [
        {}, {"hat": "band"}, {"held": "eraser", "fx": "dust"}, {"held": "pointer"}, {"hat": "cap", "board": "board", "fx": "sums"}],
        bodies=["#FFFFFF", "#FFFFFF", "#FFF6D8", "#E0F4FF", "#FFE0F0"], accent="#FF8FB1", extra={"dust": "#E8E4DC"},
        step_extra=[{}, {}, {}, {}, {"outline": "#C0708A"}])}


@template("DustyBox", "DUSTY_BOX")
def dusty_box():
    r = Rig("DustyBox", body_palette("#D8A868"))
    shapes = [rrect(-120, -220, 240, 214, 10, "$body", "$outline", W + 1), path("M -120 -220 L -150 -260 L -20 -250 L 0 -220 Z", "$body", "$outline", 6),
              path("M 120 -220 L 150 -260 L 20 -250 L 0 -220 Z", "$body", "$outline", 6), rrect(-24, -220, 48, 110, 2, "#E8C890", "$outline", 3),
              path("M -80 -60 L -40 -60 M -80 -44 L -50 -44", None, "$outline", 4)]
    a = plan_object(r, dict(eyes="sleepy", dx=44, s=0.9, mouth="o"), shapes, (0, -120), -250, w=120)
    r.slot("dust", "body", [path(blob_path(x, y, 20, 12, bumps=4, amp=0.2), "#E0D8C8B0", "#A89880", 2) for x, y in ((-140, -20), (130, -30))], layer="front")
    r.flash("dust", "#FFFFFFFF", "#FFFFFF60", 2.0)
    hat_slot(r, a, {"cat": [group([ellipse(0, -20, 46, 32, "#FFB36B", "#B86A2A", 4), poly([-36, -40, -30, -70, -14, -46], "#FFB36B", "#B86A2A", 4),
                                   poly([36, -40, 30, -70, 14, -46], "#FFB36B", "#B86A2A", 4), path("M -20 -24 Q -14 -16 -8 -24 M 8 -24 Q 14 -16 20 -24", None, "$ink", 3)], 0, 0)],
                    "toys": [group(pencil_item(), -40, 10, -20, 0.8), group(ruler_item(), 30, 10, 15, 0.7), circle(0, -20, 24, "#FF7A6B", "#9C2F2A", 4)]})
    held(r, a, {"duster": [rrect(-5, -60, 10, 80, 4, "$wood"), path(blob_path(0, -90, 30, 30, bumps=6, amp=0.2), "#FFE08A", "#B8860B", 4)]})
    r.extra("tape", "body", "front", {"tape": [rrect(-130, -160, 260, 30, 4, "#C8A87890", "#8A6A3A", 3)], "ribbon": [rrect(-130, -150, 260, 30, 4, "$gemRed", "#8A2A22", 3),
                                                                                                               rrect(-15, -220, 30, 214, 4, "$gemRed", "#8A2A22", 3),
                                                                                                               group(bow("$gemRed", "#8A2A22"), 0, -230)]})
    fx_slot(r, {"sparkle": sparkles()})
    max_glow(r, "$aura", -140, 190)
    return r, {"DUSTY_BOX": levels(r, "Lv", "#D8A868", "#FFCFE0", [
        {}, {"tape": "tape"}, {"held": "duster"}, {"hat": "cat"}, {"hat": "toys", "tape": "ribbon", "fx": "sparkle", "aura": "glow"}],
        bodies=["#C8A070", "#D8A868", "#E0B070", "#E8C080", "#FFCFE0"], accent="#5DB7E8", extra={"aura": "#FFE16B50"})}


@template("Pencil", "PENCIL")
def pencil():
    r = Rig("Pencil", body_palette("#FFCF40", extra={"wood": "#F3D2A2", "lead": "#3A3A3A", "rubber": "#FF9AA8", "rubberOutline": "#C95B6E"}))
    shapes = [rrect(-56, -300, 112, 230, 10, "$body", "$outline", W + 1), path("M -18 -300 L -18 -70 M 18 -300 L 18 -70", None, "$outline", 4),
              poly([-56, -72, 56, -72, 0, 10], "$wood", "$woodOutline", W), poly([-14, -12, 14, -12, 0, 10], "$lead"),
              rrect(-58, -330, 116, 40, 6, "$steel", "$steelOutline", 5), rrect(-56, -370, 112, 48, 20, "$rubber", "$rubberOutline", 5)]
    a = plan_object(r, dict(eyes="round", dx=26, s=0.75, mouth="smile"), shapes, (0, -200), -370, w=56, feet=False, arm_y=-170, arm_len=44)
    r.swing("body", 4, 2.0, start=-2)
    r.slot("line", "body", [path("M 0 14 C 40 30 80 0 130 20", None, "$lead", 5)], layer="far")
    hat_slot(r, a, {"cap": [group(cap("$accent", "$accentOutline"), 0, 10, 0, 0.9)], "star": [poly(star_points(0, -20, 30, 13), "$gold", "$goldOutline", 4)]})
    held(r, a, {"ruler": [group(ruler_item(), 0, 20, 0, 0.8)], "compass": [path("M 0 -60 L -24 20 M 0 -60 L 24 20", None, "$steelOutline", 7), circle(0, -64, 10, "$gold")]})
    r.extra("sharp", "body", "front", {"shavings": [path("M 60 -20 C 90 -40 110 -10 90 10 C 80 -10 70 -10 60 -20 Z", "$wood", "$woodOutline", 3)]})
    fx_slot(r, {"doodles": [path("M -190 -230 q 20 -30 40 0 q 20 30 40 0", None, "$accent", 6), poly(star_points(170, -250, 20, 9), "$gold", "$goldOutline", 3),
                            path("M -180 -60 C -160 -100 -120 -100 -120 -60", None, "$gemRed", 6)]})
    max_glow(r, "$aura", -180, 200)
    return r, {"PENCIL": levels(r, "Lv", "#FFCF40", "#7FCB5E", [
        {}, {"hat": "cap"}, {"held": "ruler"}, {"fx": "doodles", "sharp": "shavings"}, {"hat": "star", "held": "compass", "aura": "glow"}],
        accent="#3F8FE0", extra={"aura": "#C6F04A50"}, bodies=["#FFE08A", "#FFCF40", "#FFB23F", "#FF8A4A", "#7FCB5E"])}


@template("Piano", "PIANO")
def piano():
    r = Rig("Piano", body_palette("#2B2A3A", extra={"key": "#FFFFFF"}))
    shapes = [rrect(-130, -280, 260, 200, 20, "$body", "$outline", W + 1), rrect(-140, -100, 280, 40, 8, "$body", "$outline", W),
              rrect(-120, -150, 240, 56, 6, "$key", "#9AA8B0", 4)] + \
             [path("M %d -150 L %d -94" % (x, x), None, "#9AA8B0", 2) for x in range(-90, 121, 30)] + \
             [rrect(x - 7, -150, 14, 32, 3, "$ink") for x in (-90, -60, -0, 30, 60, 120 - 30)] + \
             [rrect(-120, -60, 16, 60, 6, "$body", "$outline", 5), rrect(104, -60, 16, 60, 6, "$body", "$outline", 5), ellipse(-80, -260, 30, 8, "$shine")]
    a = plan_object(r, dict(eyes="round", dx=44, s=0.9, mouth="open", mouth_y=-184), shapes, (0, -220), -280, w=130, feet=False, arm_y=-200)
    r.flash("body", "#FFFFFF", "#F4F0FF", 0.5)
    hat_slot(r, a, {"metronome": [poly([-24, 20, 24, 20, 10, -50, -10, -50], "$wood", "$woodOutline", 4), path("M 0 10 L 10 -40", None, "$ink", 4)],
                    "candles": [group([rrect(-8, -40, 16, 50, 4, "#FFFFFF", "#C8C0B0", 3)] + flame(s=0.3), x, 10) for x in (-60, 0, 60)],
                    "crown": [group(crown(), 0, 10)]})
    r.extra("lid", "body", "back", {"lid": [path("M -130 -280 L 100 -380 L 130 -280 Z", "$body", "$outline", W)]})
    fx_slot(r, {"notes": [group([circle(0, 0, 12, "$accent"), path("M 10 0 L 10 -40 L 28 -34", None, "$accent", 5)], x, y) for x, y in
                          ((-170, -260), (160, -300), (-180, -120), (170, -140))]})
    max_glow(r, "$aura", -170, 195)
    return r, {"PIANO": levels(r, "Lv", "#2B2A3A", "#FFFFFF", [
        {}, {"hat": "metronome"}, {"fx": "notes"}, {"lid": "lid"}, {"hat": "candles", "aura": "glow"}],
        bodies=["#4A4A5A", "#2B2A3A", "#3A2A4A", "#5A2A3A", "#FFFFFF"], accent="#FF8FB1", final_accent="#FFCF40",
        extra={"aura": "#FFE16B60"}, step_extra=[{}, {}, {}, {}, {"key": "#FFE79A"}])}


@template("Tap", "TAP")
def tap():
    # A water tap: the spout is its nose, the handle turns, and a drop falls and falls.
    r = Rig("Tap", body_palette("#C8D4E0"))
    shapes = [rrect(-140, -220, 60, 120, 14, "$body", "$outline", W), rrect(-100, -230, 160, 150, 50, "$body", "$outline", W + 1),
              path("M 40 -140 L 110 -140 C 140 -140 150 -120 150 -80 L 110 -80 C 110 -96 104 -100 96 -100 L 40 -100 Z", "$body", "$outline", W),
              rrect(104, -86, 52, 16, 6, "$body", "$outline", 5), ellipse(-50, -210, 26, 10, "$shine"),
              rrect(-40, -80, 40, 80, 10, "$body", "$outline", 6)]
    a = plan_object(r, dict(eyes="round", dx=34, s=0.8, mouth="smile", mouth_y=-110), shapes, (-20, -160), -230, w=100, arms=False, feet=False)
    r.bone("handle", "body", -20, -240)
    r.slot("handle", "handle", [rrect(-8, -30, 16, 30, 5, "$body", "$outline", 5), rrect(-60, -44, 120, 22, 11, "$handle", "$handleOutline", 5),
                                circle(0, -33, 9, "$gemRed")], layer="top")
    r.swing("handle", 30, 2.0, start=-15)
    r.bone("drop", "body", 130, -60)
    r.slot("drop", "drop", [path("M 0 0 C -14 24 -10 36 0 36 C 10 36 14 24 0 0 Z", "$water", "$waterOutline", 4)], layer="front")
    r.idle_bones["drop"] = {"translate": [{"t": 0, "x": 0, "y": 0, "curve": "easeIn"}, {"t": 0.9, "x": 0, "y": 60}, {"t": 1.0, "x": 0, "y": 0, "curve": "stepped"},
                                          {"t": 1.0, "x": 0, "y": 0, "curve": "easeIn"}, {"t": 1.9, "x": 0, "y": 60}, {"t": 2.0, "x": 0, "y": 0, "curve": "easeIn"},
                                          {"t": 2.9, "x": 0, "y": 60}, {"t": 3.0, "x": 0, "y": 0, "curve": "easeIn"}, {"t": 3.9, "x": 0, "y": 60}, {"t": 4.0, "x": 0, "y": 0}],
                            "scale": [{"t": 0, "s": 0.3, "curve": "easeOut"}, {"t": 0.4, "s": 1.0}, {"t": 1.0, "s": 0.3, "curve": "easeOut"}, {"t": 1.4, "s": 1.0},
                                      {"t": 2.0, "s": 0.3, "curve": "easeOut"}, {"t": 2.4, "s": 1.0}, {"t": 3.0, "s": 0.3, "curve": "easeOut"}, {"t": 3.4, "s": 1.0}, {"t": 4.0, "s": 0.3}]}
    r.extra("sink", "body", "far", {"puddle": [ellipse(130, 0, 60, 14, "$water", "$waterOutline", 4)],
                                    "fountain": [path("M 130 -70 C 100 -140 60 -140 40 -60 M 130 -70 C 160 -140 200 -140 210 -60", None, "$water", 10),
                                                 ellipse(130, 0, 80, 16, "$water", "$waterOutline", 4)]})
    r.extra("bubbles", "float", "fx", {"bubbles": bubble(-170, -240, 16) + bubble(170, -240, 11) + bubble(-170, -90, 13)})
    r.extra("hoseS", "body", "front", {"hose": [path("M 140 -80 C 160 -20 200 -40 210 10", None, "#6FBF6A", 16)]})
    max_glow(r, "$aura", -140, 190)
    return r, {"TAP": levels(r, "Lv", "#C8D4E0", "#FFCF40", [
        {}, {"sink": "puddle"}, {"bubbles": "bubbles"}, {"hoseS": "hose"}, {"sink": "fountain", "hoseS": None, "aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#7FE3FF60", "water": "#7FCBF0C0", "waterOutline": "#3F8FC0", "handle": "#E8524A", "handleOutline": "#9C2F2A"},
        step_extra=[{}, {}, {}, {"handle": "#3F8FE0", "handleOutline": "#1F4F8A"}, {"handle": "#5DE0D0", "handleOutline": "#2A8A80"}])}


@template("Lamp", "LAMP")
def lamp():
    # A desk lamp: the shade is its head, nodding on a jointed arm, and the bulb glows.
    r = Rig("Lamp", body_palette("#5DB7E8", extra={"bulb": "#FFF3B0"}))
    base = [ellipse(0, -14, 90, 22, "$body", "$outline", W), path("M -10 -30 L -40 -140", None, "$outline", 22), path("M -10 -30 L -40 -140", None, "$steel", 12),
            circle(-40, -140, 14, "$steel", "$steelOutline", 5)]
    a = plan_object(r, dict(eyes="round", dx=30, s=0.8, mouth="smile"), base, (0, 0), -300, w=80, arms=False, feet=False)
    r.slots["face"].clear()
    r.slot_names.discard("eyes"), r.slot_names.discard("mouth"), r.slot_names.discard("cheeks")
    r.skins["default"]["attachments"].pop("eyes", None)
    r.skins["default"]["attachments"].pop("mouth", None)
    r.skins["default"]["attachments"].pop("cheeks", None)
    r.idle_slots.clear()
    r.happy_slots.clear()
    r.bone("arm2", "body", -40, -140, rotation=30)
    r.slot("arm2", "arm2", [path("M 0 0 L 0 -110", None, "$outline", 22), path("M 0 0 L 0 -110", None, "$steel", 12)], layer="back")
    r.bone("shade", "arm2", 0, -110, rotation=-30)
    r.slot("light", "shade", [path("M -60 30 L 60 30 L 140 200 L -140 200 Z", "#FFF3B040")], layer="aura")
    r.slot("shade", "shade", [path("M -90 30 C -90 -80 90 -80 90 30 Z", "$body", "$outline", W + 1), ellipse(0, 34, 50, 14, "$bulb", "$goldOutline", 4),
                              ellipse(-40, -40, 20, 8, "$shine")], layer="head")
    r.face("shade", 0, -10, eyes="round", dx=34, s=0.8, mouth="smile", mouth_y=12)
    r.swing("shade", 10, 2.0, start=-5)
    r.swing("arm2", 4, 2.0, offset=0.5)
    r.flash("light", "#FFFFFFFF", "#FFFFFF80", 1.0)
    r.happy_swing("shade", -25)
    r.bone("shadeTop", "shade", 0, -60)
    hat_slot(r, a, {"bow": [group(bow(), 0, 0)], "star": [poly(star_points(0, -20, 28, 12), "$gold", "$goldOutline", 4)]}, bone="shadeTop")
    r.extra("moths", "float", "fx", {"moths": [group([ellipse(-8, 0, 10, 7, "#FFFFFF", "$outline", 2), ellipse(8, 0, 10, 7, "#FFFFFF", "$outline", 2)], x, y)
                                               for x, y in ((-150, -300), (120, -330))],
                                     "stars": sparkles()})
    r.extra("book", "body", "front", {"book": [group(book_item("$accent"), 70, -40, 80, 0.8)]})
    max_glow(r, "$aura", -200, 200)
    return r, {"LAMP": levels(r, "Lv", "#5DB7E8", "#FFCF40", [
        {}, {"book": "book"}, {"hat": "bow"}, {"moths": "moths"}, {"hat": "star", "moths": "stars", "aura": "glow"}],
        accent="#FF8FB1", extra={"aura": "#FFF3B080"}, step_extra=[{}, {}, {}, {"bulb": "#FFE16B"}, {"bulb": "#FFFFFF"}])}


@template("Clock", "CLOCK")
def clock():
    # An alarm clock: its hands go round, and the bells ring on the hop.
    r = Rig("Clock", body_palette("#FF7A6B", extra={"dial": "#FFFBEF"}))
    shapes = [circle(0, -150, 120, "$body", "$outline", W + 1), circle(0, -150, 96, "$dial", "$outline", 5)] + \
             [circle(80 * math.sin(math.radians(a_)), -150 - 80 * math.cos(math.radians(a_)), 5 if a_ % 90 else 8, "$outline") for a_ in range(0, 360, 30)]
    a = plan_object(r, dict(eyes="round", dx=40, s=0.75, mouth="smile", mouth_y=-96), shapes, (0, -168), -270, w=110, arm_y=-130)
    r.slot("bells", "body", pair([path("M -40 0 C -40 -50 40 -50 40 0 Z", "$gold", "$goldOutline", 6)], 80, -240, 30) +
           [rrect(-6, -290, 12, 30, 4, "$gold", "$goldOutline", 3)], layer="back")
    r.bone("hourHand", "body", 0, -150)
    r.bone("minuteHand", "body", 0, -150)
    r.slot("hourHand", "hourHand", [rrect(-5, -46, 10, 50, 5, "$ink")], layer="face")
    r.slot("minuteHand", "minuteHand", [rrect(-4, -74, 8, 78, 4, "$accent"), circle(0, 0, 8, "$ink")], layer="face")
    r.spin("minuteHand")
    r.tick("hourHand", 12, 30)
    hat_slot(r, a, {"cap": [group(cap("$accent", "$accentOutline"), 0, 10, 0, 0.9)], "cuckoo": [group([rrect(-40, -60, 80, 70, 10, "$wood", "$woodOutline", 5),
                                                                                                     poly([-50, -60, 0, -100, 50, -60], "$wood", "$woodOutline", 5),
                                                                                                     circle(0, -26, 16, "$ink"), circle(4, -30, 10, "$gold")], 0, 0)]})
    r.idle_bones.pop("bells", None)
    r.extra("pendulum", "body", "far", {"pendulum": [path("M 0 -60 L 0 60", None, "$gold", 6), circle(0, 70, 20, "$gold", "$goldOutline", 5)]})
    fx_slot(r, {"zzz": [group([path("M -12 -12 L 12 -12 L -12 12 L 12 12", None, "$accent", 6)], x, y, 0, s) for x, y, s in ((-150, -260, 1.0), (-180, -320, 0.7), (160, -300, 0.8))],
                "rings": [path("M %d %d q 16 -20 0 -40" % (x, y), None, "$gold", 6) for x, y in ((-170, -200), (170, -200), (-190, -240), (190, -240))]})
    max_glow(r, "$aura", -160, 190)
    return r, {"CLOCK": levels(r, "Lv", "#FF7A6B", "#5DB7E8", [
        {}, {"fx": "zzz"}, {"hat": "cap"}, {"fx": "rings"}, {"hat": "cuckoo", "aura": "glow"}],
        accent="#3F8FE0", final_accent="#E8524A", extra={"aura": "#FFE16B50"}, step_extra=[{}, {}, {}, {}, {"dial": "#FFF3B0"}])}


@template("WateringCan", "WATERING_CAN")
def watering_can():
    r = Rig("WateringCan", body_palette("#8CCB5E"))
    shapes = [path("M 80 -150 L 190 -240 L 210 -226 L 100 -110 Z", "$body", "$outline", W), ellipse(200, -236, 26, 14, "$body", "$outline", 6),
              rrect(-110, -220, 200, 210, 30, "$body", "$outline", W + 1), path("M -100 -220 C -100 -300 60 -300 60 -220", None, "$outline", 22),
              path("M -100 -220 C -100 -300 60 -300 60 -220", None, "$body", 12), ellipse(-60, -196, 24, 9, "$shine")]
    a = plan_object(r, dict(eyes="round", dx=36, s=0.85, mouth="open"), shapes, (-10, -130), -250, w=110)
    r.swing("body", 6, 2.0, start=-3)
    r.extra("spray", "body", "front", {"drops": [path("M %d %d c -8 14 -6 22 0 22 c 6 0 8 -8 0 -22 z" % (x, y), "#7FCBF0", "#3F8FC0", 3) for x, y in
                                                 ((220, -220), (240, -190), (226, -160), (250, -140))],
                                       "rainbow": [path("M 200 -230 Q 300 -320 340 -120", None, "#FF7A6B", 10), path("M 210 -216 Q 290 -290 320 -120", None, "#FFE16B", 8),
                                                   path("M 220 -202 Q 280 -260 300 -120", None, "#5DB7E8", 7)]})
    hat_slot(r, a, {"sprout": [group(sprout(), 0, 10, 0, 1.1)], "flowers": [group(flower(s=0.8), -40, 0), group(flower("$gold", "$goldOutline", "#FFFFFF", 0.8), 20, -10),
                                                                            group(sprout(), 50, 10, 20, 0.8)]})
    r.extra("pot", "float", "front", {"pot": [group([path("M -40 0 L 40 0 L 30 -50 L -30 -50 Z", "#C8744A", "#7A3A1A", 4)] + [group(flower(s=0.6), 0, -70)], -180, 0)]})
    max_glow(r, "$aura", -140, 190)
    return r, {"WATERING_CAN": levels(r, "Lv", "#8CCB5E", "#5DB7E8", [
        {}, {"spray": "drops"}, {"hat": "sprout"}, {"pot": "pot"}, {"hat": "flowers", "spray": "rainbow", "aura": "glow"}],
        accent="#FF8FB1", extra={"aura": "#B8F08A50"})}


@template("Bucket", "BUCKET")
def bucket():
    r = Rig("Bucket", body_palette("#5DB7E8"))
    shapes = [path("M -110 -220 L 110 -220 L 84 -10 L -84 -10 Z", "$body", "$outline", W + 1), ellipse(0, -220, 110, 22, "$inside", "$outline", 6),
              path("M -100 -170 L 100 -170", None, "$outline", 4), path("M -110 -220 C -110 -330 110 -330 110 -220", None, "$steelOutline", 8)]
    a = plan_object(r, dict(eyes="round", dx=36, s=0.85, mouth="smile", mouth_y=-80), shapes, (0, -120), -240, w=100)
    r.extra("inside", "body", "front", {"water": [ellipse(0, -218, 96, 16, "#7FCBF0", "#3F8FC0", 3)],
                                        "fish": [ellipse(0, -218, 96, 16, "#7FCBF0", "#3F8FC0", 3), group([ellipse(0, 0, 24, 14, "#FF9A3C", "#C0602A", 3),
                                                                                                        poly([-20, 0, -36, -12, -36, 12], "#FF9A3C", "#C0602A", 3)], 30, -236)]})
    hat_slot(r, a, {"sand": [path("M -80 20 C -60 -20 60 -20 80 20 Z", "#F3D28A", "#B8860B", 4), poly([-10, -10, 0, -40, 10, -10], "$gemRed", "#8A2A22", 3)]}, bone="body")
    held(r, a, {"shovel": [rrect(-5, -80, 10, 90, 4, "$wood"), path("M -20 -80 L 20 -80 L 14 -120 L -14 -120 Z", "$gemRed", "#8A2A22", 4)],
                "mop": [rrect(-5, -120, 10, 130, 4, "$wood"), path(blob_path(0, -130, 30, 20, bumps=6, amp=0.2), "#FFFFFF", "#9AA8B0", 4)]})
    r.slots["top"][-1]["bone"] = "top"
    fx_slot(r, {"splash": [path("M %d %d c -10 16 -8 24 0 24 c 8 0 10 -8 0 -24 z" % (x, y), "#7FCBF0", "#3F8FC0", 3) for x, y in
                           ((-160, -260), (150, -280), (-170, -120), (170, -140))]})
    max_glow(r, "$aura", -140, 185)
    return r, {"BUCKET": levels(r, "Lv", "#5DB7E8", "#FF7A6B", [
        {}, {"inside": "water"}, {"held": "shovel"}, {"fx": "splash", "held": "mop"}, {"inside": "fish", "aura": "glow"}],
        accent="#FFCF40", extra={"aura": "#7FE3FF50", "inside": "#2F6F99"})}


@template("Scissors", "SCISSORS")
def scissors():
    r = Rig("Scissors", body_palette("#E8524A"))
    a = plan_object(r, dict(eyes="round", dx=30, s=0.8, mouth="smile", mouth_y=-106), [circle(0, -130, 20, "$steel", "$steelOutline", 5)], (0, -140), -330,
                    w=60, arms=False, feet=True, feet_dx=70)
    r.bone("bladeL", "body", 0, -130, rotation=-12)
    r.bone("bladeR", "body", 0, -130, rotation=12)
    blade = [path("M -14 0 L 0 -200 L 14 0 Z", "$steel", "$steelOutline", 6), path("M 0 -20 L 0 -180", None, "#FFFFFF", 3)]
    handle = [ellipse(0, 70, 40, 50, None, "$outline", 28), ellipse(0, 70, 40, 50, None, "$body", 18)]
    r.slot("bladeL", "bladeL", blade + [group(handle, -30, 0)], layer="back")
    r.slot("bladeR", "bladeR", blade + [group(handle, 30, 0)], layer="back")
    r.slots["body"].insert(0, r.slots["body"].pop())
    r.swing("bladeL", -10, 1.0)
    r.swing("bladeR", 10, 1.0)
    r.happy_swing("bladeL", -25)
    r.happy_swing("bladeR", 25)
    r.bone("faceB", "body", 0, -130)
    r.slot("faceBase", "faceB", [circle(0, 0, 64, "$steel", "$steelOutline", 6), circle(0, 0, 8, "$steelOutline")], layer="head")
    hat_slot(r, a, {"bow": [group(bow(), 0, 0)], "crown": [group(crown(), 0, 10)]}, bone="top")
    r.extra("paper", "float", "fx", {"stars": [poly(star_points(x, y, 20, 9), c, "$outline", 3) for x, y, c in ((-170, -230, "$accent"), (160, -260, "#FFE16B"), (-170, -90, "#5DB7E8"))],
                                     "chain": [path("M -200 -40 L -160 -80 L -120 -40 L -80 -80", None, "#FF8FB1", 12)] + [group(flower(s=0.5), 150, y) for y in (-120, -200)]})
    max_glow(r, "$aura", -140, 190)
    return r, {"SCISSORS": levels(r, "Lv", "#E8524A", "#A88BE0", [
        {}, {"hat": "bow"}, {"paper": "stars"}, {"paper": "chain"}, {"aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#FFB3C760"})}


@template("Weight", "WEIGHT")
def weight():
    # A kettlebell that lifts itself.
    r = Rig("Weight", body_palette("#5A5A6A"))
    shapes = [path("M -60 -200 C -70 -300 70 -300 60 -200", None, "$outline", 40), path("M -60 -200 C -70 -300 70 -300 60 -200", None, "$body", 26),
              circle(0, -110, 110, "$body", "$outline", W + 1), ellipse(-50, -170, 26, 10, "$shine")]
    a = plan_object(r, dict(eyes="fierce", dx=40, s=0.85, mouth="grin", brows="angry"), shapes, (0, -110), -290, w=110, arm_y=-110)
    r.extra("label", "body", "front", {"kg": [path("M -34 -50 L -34 -20 M -34 -36 L -20 -50 M -34 -36 L -20 -20 M 14 -50 Q -2 -50 -2 -36 Q -2 -20 14 -20 L 14 -34 L 6 -34",
                                                   None, "#FFFFFF", 5)]})
    hat_slot(r, a, {"band": [group(headband("$accent"), 0, 100, 0, 1.2)]}, bone="top")
    held(r, a, {"dumbbell": [rrect(-4, -60, 8, 80, 3, "$steelOutline"), rrect(-20, -70, 40, 20, 6, "$ink"), rrect(-20, 10, 40, 20, 6, "$ink")]})
    r.extra("belt", "body", "front", {"belt": [rrect(-110, -110, 220, 30, 8, "$gold", "$goldOutline", 5), circle(0, -95, 18, "$gemRed", "$goldOutline", 4)]})
    fx_slot(r, {"sweat": [path("M %d %d c -8 14 -6 22 0 22 c 6 0 8 -8 0 -22 z" % (x, y), "#7FCBF0", "#3F8FC0", 3) for x, y in ((-140, -230), (150, -250))],
                "pow": [poly(star_points(x, y, 30, 14, 8), "$flameCore", "$flameOutline", 4) for x, y in ((-160, -220), (170, -140))]})
    max_glow(r, "$aura", -140, 190)
    return r, {"WEIGHT": levels(r, "Lv", "#5A5A6A", "#FFCF40", [
        {}, {"label": "kg"}, {"hat": "band", "fx": "sweat"}, {"held": "dumbbell"}, {"belt": "belt", "fx": "pow", "aura": "glow"}],
        accent="#E8524A", extra={"aura": "#FFB23F50"})}


@template("Backpack", "BACKPACK")
def backpack():
    r = Rig("Backpack", body_palette("#FF9A3C"))
    shapes = [path("M -110 -10 L -110 -200 C -110 -290 110 -290 110 -200 L 110 -10 Q 0 6 -110 -10 Z", "$body", "$outline", W + 1),
              rrect(-70, -110, 140, 90, 24, "$pocket", "$outline", 6), path("M -60 -90 L 60 -90", None, "$outline", 4),
              path("M -110 -200 C -110 -290 110 -290 110 -200 Z", "$flap", "$outline", 6), ellipse(-50, -250, 24, 9, "$shine")]
    a = plan_object(r, dict(eyes="round", dx=40, s=0.85, mouth="open", mouth_y=-168), shapes, (0, -200), -290, w=110, arm_y=-150)
    r.slot("loop", "top", [path("M -20 10 C -20 -20 20 -20 20 10", None, "$outline", 8)], layer="back")
    r.extra("bedroll", "body", "back", {"roll": [rrect(-120, -320, 240, 50, 25, "$accent", "$accentOutline", 6), path("M -60 -320 L -60 -270 M 60 -320 L 60 -270", None, "$wood", 6)]})
    r.extra("badges", "body", "front", {"badges": [circle(-40, -60, 14, "$gold", "$goldOutline", 3), poly(star_points(30, -60, 16, 7), "$gemRed", "#8A2A22", 3)]})
    held(r, a, {"map": [rrect(-30, -50, 60, 60, 4, "#FFF6E0", "#B8A890", 3), path("M -20 -30 L 0 -10 L 20 -40", None, "$gemRed", 3)],
                "flag": [rrect(-3, -120, 6, 130, 3, "$wood"), path("M 3 -120 L 60 -104 L 3 -88 Z", "$gemRed", "#8A2A22", 3)]})
    hat_slot(r, a, {"hat": [ellipse(0, 0, 80, 16, "#6FBF6A", "#2A7A3A", 5), path("M -50 0 C -50 -50 50 -50 50 0 Z", "#6FBF6A", "#2A7A3A", 5)]}, bone="top")
    fx_slot(r, {"leaves": [group(leaf(s=0.5, rot=rr), x, y) for x, y, rr in ((-160, -220, 40), (160, -250, -30), (-170, -80, 80))]})
    max_glow(r, "$aura", -150, 190)
    return r, {"BACKPACK": levels(r, "Lv", "#FF9A3C", "#3FAF6A", [
        {}, {"held": "map"}, {"bedroll": "roll"}, {"badges": "badges", "fx": "leaves"}, {"hat": "hat", "held": "flag", "aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#B8F08A50", "pocket": "#E8803A", "flap": "#E8803A"},
        step_extra=[{"pocket": "#FFB060", "flap": "#FFB060"}, {}, {}, {}, {"pocket": "#2E8A5A", "flap": "#2E8A5A"}])}


@template("Roller", "ROLLER")
def roller():
    # A road roller: the big drum in front turns as it rolls along.
    r = Rig("Roller", body_palette("#FFCF40"))
    cab = [rrect(-110, -250, 130, 150, 16, "$body", "$outline", W + 1), rrect(-96, -236, 100, 60, 10, "#BFE6FF", "$outline", 5),
           rrect(-130, -110, 190, 60, 14, "$body", "$outline", W), rrect(-30, -140, 90, 40, 10, "$body", "$outline", 6)]
    a = plan_object(r, dict(eyes="round", dx=28, s=0.75, mouth="smile", mouth_y=-136), cab, (-46, -160), -250, w=110, arms=False, feet=False)
    r.bone("drum", "body", 90, -70)
    r.slot("drum", "drum", [circle(0, 0, 70, "$steel", "$steelOutline", W), circle(0, 0, 24, "$body", "$outline", 5), rrect(-4, -66, 8, 40, 3, "$steelOutline")],
           layer="front")
    r.bone("wheelB", "body", -90, -40)
    r.slot("wheelB", "wheelB", [circle(0, 0, 40, "$ink", "#000000", 6), circle(0, 0, 14, "$steel"), rrect(-3, -36, 6, 20, 2, "$steel")], layer="front")
    r.spin("drum")
    r.spin("wheelB", 2)
    r.bob("float", -4, 0.5)
    hat_slot(r, a, {"beacon": [rrect(-14, -20, 28, 30, 8, "#FF9A3C", "#C0602A", 4)], "cone": [poly([-26, 16, 0, -44, 26, 16], "#FF9A3C", "#C0602A", 4)]}, bone="top")
    r.flash("body", "#FFFFFF", "#FFF6E0", 1.0)
    r.extra("stripesR", "body", "front", {"stripes": [path("M -120 -80 L -100 -100 M -80 -80 L -60 -100 M -40 -80 L -20 -100 M 0 -80 L 20 -100", None, "$ink", 8)]})
    r.extra("pipe", "body", "back", {"pipe": [rrect(-10, -300, 20, 60, 6, "$steel", "$steelOutline", 4)] + [path(blob_path(10, -330, 24, 16, bumps=5, amp=0.2), "#E0E0E0B0")]})
    max_glow(r, "$aura", -130, 190)
    return r, {"ROLLER": levels(r, "Lv", "#FFCF40", "#E8524A", [
        {}, {"hat": "beacon"}, {"stripesR": "stripes"}, {"pipe": "pipe"}, {"hat": "cone", "aura": "glow"}],
        accent="#3F8FE0", extra={"aura": "#FFE16B60"})}


@template("Eraser", "ERASER")
def eraser():
    r = Rig("Eraser", body_palette("#FFFFFF", extra={"sleeve": "#5DB7E8", "sleeveOutline": "#2F6F99"}))
    shapes = [rrect(-120, -170, 240, 160, 30, "$body", "$outline", W + 1), rrect(-40, -176, 180, 172, 10, "$sleeve", "$sleeveOutline", 6),
              path("M -20 -150 L 120 -150", None, "#FFFFFF", 6), path("M -20 -30 L 120 -30", None, "#FFFFFF", 6)]
    a = plan_object(r, dict(eyes="round", dx=30, s=0.8, mouth="smile"), shapes, (-70, -100), -176, w=120, arm_y=-90)
    r.slot("crumbs", "body", [path(blob_path(x, -6, 10, 6, bumps=3, amp=0.2), "#E8E4DC", "#B8B0A0", 2) for x in (-150, -130, 140)], layer="front")
    r.extra("word", "body", "front", {"abc": [path("M 6 -80 L 20 -112 L 34 -80 M 12 -92 L 28 -92 M 50 -112 L 50 -80 M 50 -112 Q 68 -112 66 -100 Q 64 -96 50 -96 "
                                                   "Q 70 -96 68 -86 Q 66 -80 50 -80 M 110 -108 Q 90 -118 88 -96 Q 90 -76 110 -84", None, "#FFFFFF", 5)]})
    hat_slot(r, a, {"cap": [group(cap("$accent", "$accentOutline"), -40, 10, 0, 0.9)], "crown": [group(crown(), -40, 10)]}, bone="top")
    held(r, a, {"pencil": [group(pencil_item(), 0, 20, 10, 0.8)], "broom": [rrect(-4, -120, 8, 120, 3, "$wood"), path("M -26 0 L 26 0 L 20 -30 L -20 -30 Z", "#F3D28A", "#B8860B", 4)]})
    fx_slot(r, {"sparkle": sparkles()})
    max_glow(r, "$aura", -110, 185)
    return r, {"ERASER": levels(r, "Lv", "#FFFFFF", "#FFE0F0", [
        {}, {"word": "abc"}, {"hat": "cap"}, {"held": "pencil"}, {"held": "broom", "fx": "sparkle", "aura": "glow"}],
        bodies=["#FFFFFF", "#FFFFFF", "#FFFAF0", "#FFF0F6", "#FFE0F0"], accent="#E8524A", extra={"aura": "#7FE3FF50"},
        step_extra=[{}, {}, {"sleeve": "#8CCB5E", "sleeveOutline": "#4F8A34"}, {"sleeve": "#A88BE0", "sleeveOutline": "#5E4596"},
                    {"sleeve": "#FFCF40", "sleeveOutline": "#B8860B"}])}


@template("BlackboardMonster", "BLACKBOARD_MONSTER")
def blackboard_monster():
    r = Rig("BlackboardMonster", body_palette("#2F5A46", extra={"frame": "#B07A4A", "frameOutline": "#6E4626", "chalkc": "#FFFFFF"}))
    shapes = [rrect(-150, -280, 300, 220, 16, "$frame", "$frameOutline", W), rrect(-134, -264, 268, 188, 8, "$body", "$outline", 5),
              rrect(-140, -70, 280, 16, 6, "$frame", "$frameOutline", 4), rrect(-90, -40, 14, 40, 4, "$frame", "$frameOutline", 4),
              rrect(76, -40, 14, 40, 4, "$frame", "$frameOutline", 4)]
    a = plan_object(r, dict(eyes="round", dx=50, s=0.9, mouth="grin", mouth_y=-120), shapes, (0, -180), -280, w=150, feet=False, arm_y=-180)
    r.extra("sum", "body", "face", {
        "onePlusOne": [path("M -110 -240 L -110 -214 M -90 -227 L -70 -227 M -80 -237 L -80 -217 M -54 -240 L -54 -214 M -36 -232 L -18 -232 M -36 -222 L -18 -222 M 0 -238 Q 12 -246 16 -236 Q 18 -226 0 -214 L 18 -214",
                            None, "$chalkc", 4)],
        "times": [path("M 50 -240 L 62 -220 M 62 -240 L 50 -220 M 80 -236 L 100 -236 M 80 -226 L 100 -226 M 110 -240 Q 130 -240 120 -228 Q 134 -222 118 -214", None, "$chalkc", 4),
                  path("M -110 -240 L -110 -214 M -90 -227 L -70 -227 M -80 -237 L -80 -217 M -54 -240 L -54 -214 M -36 -232 L -18 -232 M -36 -222 L -18 -222 M 0 -238 Q 12 -246 16 -236 Q 18 -226 0 -214 L 18 -214",
                       None, "$chalkc", 4)]})
    hat_slot(r, a, {"clock": [circle(0, -10, 26, "#FFFBEF", "$frameOutline", 5), path("M 0 -10 L 0 -28 M 0 -10 L 12 -4", None, "$ink", 3)],
                    "flag": [path("M -60 10 L 60 10", None, "$frameOutline", 4)] + [poly([x - 12, 10, x + 12, 10, x, 36], c, "$outline", 2) for x, c in
                                                                                    ((-48, "$gemRed"), (-16, "#FFE16B"), (16, "#5DB7E8"), (48, "#8CCB5E"))]})
    held(r, a, {"chalk": [rrect(-8, -50, 16, 50, 6, "#FFFFFF", "#C8C0B0", 3)], "pointer": [rrect(-3, -140, 6, 150, 3, "$wood"), circle(0, -144, 7, "$gemRed")]})
    r.extra("eraserB", "body", "front", {"eraser": [rrect(60, -86, 60, 22, 6, "#3A5A8A", "#1A2A4A", 3)]})
    fx_slot(r, {"stars": fx_dots("#FFFFFF", "#C8C0B0", "star")})
    max_glow(r, "$aura", -170, 200)
    return r, {"BLACKBOARD_MONSTER": levels(r, "Lv", "#2F5A46", "#3A3A6A", [
        {}, {"sum": "onePlusOne", "held": "chalk"}, {"eraserB": "eraser"}, {"hat": "clock", "sum": "times"}, {"hat": "flag", "held": "pointer", "fx": "stars", "aura": "glow"}],
        accent="#FFE16B", extra={"aura": "#FFE16B50"}, step_extra=[{}, {}, {}, {"chalkc": "#FFE16B"}, {"chalkc": "#FF9AD5"}])}


@template("TrafficSign", "TRAFFIC_SIGN")
def traffic_sign():
    r = Rig("TrafficSign", body_palette("#E8524A", extra={"pole": "#C8D4E0", "poleOutline": "#6A7480", "sign": "#FFFFFF"}))
    shapes = [rrect(-12, -170, 24, 170, 6, "$pole", "$poleOutline", 5), rrect(-40, -10, 80, 16, 6, "$pole", "$poleOutline", 4),
              circle(0, -230, 100, "$body", "$outline", W + 1), circle(0, -230, 78, "$sign", "$outline", 4)]
    a = plan_object(r, dict(eyes="round", dx=32, s=0.85, mouth="smile", mouth_y=-196), shapes, (0, -236), -330, w=40, feet=True, feet_dx=40, arm_y=-120, arm_len=50)
    r.swing("body", 3, 2.0, start=-1.5)
    r.extra("mark", "body", "face", {"bar": [rrect(-60, -286, 120, 18, 8, "$body")], "arrow": [path("M -50 -280 L 40 -280 M 20 -296 L 44 -280 L 20 -264", None, "$ink", 8)]})
    hat_slot(r, a, {"light": [rrect(-30, -10, 60, 40, 10, "$ink", "#000000", 4), circle(-14, 10, 9, "#FF5A5A"), circle(14, 10, 9, "#8CE05A")],
                    "siren": [path("M -30 20 C -30 -30 30 -30 30 20 Z", "#5DB7E8", "#2F6F99", 5), rrect(-40, 12, 80, 14, 5, "$pole", "$poleOutline", 3)]})
    held(r, a, {"flag": [rrect(-3, -90, 6, 100, 3, "$wood"), path("M 3 -90 L 60 -76 L 3 -62 Z", "#FFE16B", "#B8860B", 3)],
                "whistle": [rrect(-20, -20, 40, 24, 10, "#FFE16B", "#B8860B", 4), circle(-20, -8, 10, "#FFE16B", "#B8860B", 4)]})
    r.extra("cones", "float", "far", {"cones": [group([poly([-24, 0, 0, -60, 24, 0], "#FF9A3C", "#C0602A", 4), path("M -12 -30 L 12 -30", None, "#FFFFFF", 7)], x, 0)
                                                for x in (-150, 150)]})
    max_glow(r, "$aura", -200, 200)
    return r, {"TRAFFIC_SIGN": levels(r, "Lv", "#E8524A", "#3F8FE0", [
        {}, {"mark": "bar"}, {"held": "whistle"}, {"cones": "cones", "hat": "light"}, {"mark": "arrow", "hat": "siren", "held": "flag", "aura": "glow"}],
        accent="#FFE16B", extra={"aura": "#FFE16B50"})}


@template("ScienceTool", "SCIENCE_TOOL")
def science_tool():
    # A round-bottom flask with a bubbling potion that changes colour as it grows.
    r = Rig("ScienceTool", body_palette("#DDF4FF", extra={"potion": "#8CE05A", "potionOutline": "#4F9A34", "glass": "#DDF4FFB0"}))
    shapes = [rrect(-34, -300, 68, 110, 10, "$glass", "#5A8AA8", 6), circle(0, -120, 116, "$glass", "#5A8AA8", W + 1),
              path("M -112 -100 Q 0 -60 112 -100 C 106 -30 60 0 0 0 C -60 0 -106 -30 -112 -100 Z", "$potion", "$potionOutline", 5),
              rrect(-46, -314, 92, 26, 10, "$glass", "#5A8AA8", 5), ellipse(-60, -180, 14, 34, "#FFFFFFB0")]
    a = plan_object(r, dict(eyes="round", dx=40, s=0.85, mouth="open", mouth_y=-96), shapes, (0, -140), -320, w=110, arm_y=-140)
    r.bone("bubbleB", "body", 0, -40)
    r.slot("bubbles", "bubbleB", bubble(-40, 0, 10) + bubble(30, -20, 7) + bubble(0, -50, 5), layer="front")
    r.bob("bubbleB", -40, 1.0)
    hat_slot(r, a, {"cork": [rrect(-30, -30, 60, 40, 10, "$wood", "$woodOutline", 4)],
                    "steam": [path(blob_path(0, -40, 50, 30, bumps=6, amp=0.2), "$potion", "$potionOutline", 4), path(blob_path(30, -90, 30, 20, bumps=5, amp=0.2), "$potion", "$potionOutline", 4)]})
    held(r, a, {"tube": [rrect(-12, -80, 24, 90, 12, "$glass", "#5A8AA8", 4), rrect(-10, -30, 20, 38, 10, "#FF7AD5")],
                "magnifier": [circle(0, -50, 30, "#DDF4FF80", "$ink", 7), rrect(-5, -20, 10, 40, 4, "$ink")]})
    r.extra("goggles", "body", "face", {"goggles": [rrect(-100, -182, 200, 56, 26, None, "$ink", 8), circle(-40, -154, 26, "#BFEFFF60", "$ink", 5),
                                                    circle(40, -154, 26, "#BFEFFF60", "$ink", 5)]})
    fx_slot(r, {"atoms": [group([ellipse(0, 0, 30, 10, None, "$accent", 3), group([ellipse(0, 0, 30, 10, None, "$accent", 3)], rot=60),
                                 group([ellipse(0, 0, 30, 10, None, "$accent", 3)], rot=-60), circle(0, 0, 6, "$gemRed")], x, y) for x, y in ((-170, -230), (170, -250), (-170, -90))]})
    max_glow(r, "$aura", -150, 195)
    return r, {"SCIENCE_TOOL": levels(r, "Lv", "#DDF4FF", "#F0E0FF", [
        {}, {"hat": "cork"}, {"held": "tube"}, {"goggles": "goggles", "fx": "atoms"}, {"hat": "steam", "held": "magnifier", "aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#FF9AF050"},
        step_extra=[{}, {}, {"potion": "#5DB7E8", "potionOutline": "#2F6F99"}, {"potion": "#A88BE0", "potionOutline": "#5E4596"},
                    {"potion": "#FF7AD5", "potionOutline": "#A02A6A"}])}


@template("FoodDevil", "FOOD_DEVIL")
def food_devil():
    # A hungry little devil with a bib and a fork; it snacks its way up.
    r = Rig("FoodDevil", body_palette("#B08AE0"))
    a = plan_blob(r, dict(eyes="fierce", dx=46, s=1.0, mouth="fang", brows=None), w=140, h=200)
    r.slot("horns", "top", pair(horn("$ink", "#000000", 40, 14, 12), 60, 30, 10), layer="back")
    r.bone("dTail", "tail", 0, 0, rotation=200)
    r.slot("dTail", "dTail", [path("M 0 0 C 40 20 70 -10 90 -40", None, "$outline", 12), poly([80, -50, 110, -60, 100, -30], "$ink", "#000000", 4)], layer="far")
    r.swing("dTail", 14, 1.0)
    r.slot("bib", "body", [path("M -60 -70 Q 0 -40 60 -70 L 50 -20 Q 0 0 -50 -20 Z", "#FFFFFF", "#9AA8B0", 4)], layer="front")
    held(r, a, {"fork": [rrect(-5, -110, 10, 130, 4, "$steel", "$steelOutline", 3), path("M -20 -110 L -20 -150 M 0 -110 L 0 -154 M 20 -110 L 20 -150 M -20 -112 L 20 -112",
                                                                                         None, "$steelOutline", 7)],
                "bigfork": [rrect(-6, -150, 12, 170, 4, "$gold", "$goldOutline", 3), path("M -26 -150 L -26 -196 M 0 -150 L 0 -200 M 26 -150 L 26 -196 M -26 -152 L 26 -152",
                                                                                          None, "$goldOutline", 9)]})
    r.extra("snack", "handL", "hand", {"donut": [circle(0, -10, 30, "#F3C88A", "#B8864A", 5), circle(0, -10, 26, "#FF8FB1"), circle(0, -10, 10, "#FFF6E5", "#B8864A", 3)],
                                       "cake": [path("M -30 0 L 30 0 L 30 -40 L -30 -40 Z", "#FFF0D0", "#B8864A", 4), path("M -30 -40 Q 0 -56 30 -40", "#FF8FB1", "#C95B6E", 4),
                                                circle(0, -54, 8, "#E8524A")]})
    hat_slot(r, a, {"chef": [path(blob_path(0, -30, 54, 40, bumps=5, amp=0.15), "#FFFFFF", "#9AA8B0", 5), rrect(-44, 0, 88, 30, 8, "#FFFFFF", "#9AA8B0", 5)]})
    fx_slot(r, {"candy": [group([ellipse(0, 0, 16, 12, c, "$outline", 3), poly([-16, 0, -28, -10, -28, 10], c, "$outline", 2), poly([16, 0, 28, -10, 28, 10], c, "$outline", 2)], x, y)
                          for x, y, c in ((-170, -230, "#FF8FB1"), (160, -250, "#FFE16B"), (-170, -90, "#7FCBF0"), (170, -110, "#8CE05A"))]})
    max_glow(r, "$aura", -110, 180)
    return r, {"FOOD_DEVIL": levels(r, "Lv", "#B08AE0", "#E85A8A", [
        {"held": "fork"}, {"snack": "donut"}, {"hat": "chef"}, {"fx": "candy", "snack": "cake"}, {"held": "bigfork", "aura": "glow"}],
        accent="#FFCF40", extra={"aura": "#FF9AD560"})}


@template("WaterMelon", "WATER_MELON")
def water_melon():
    r = Rig("WaterMelon", body_palette("#4FA83A", extra={"stripe": "#2A6A2A", "flesh": "#FF5A6A"}))
    shapes = [circle(0, -130, 130, "$body", "$outline", W + 1)] + \
             [path("M %d -250 C %d -200 %d -60 %d -10" % (x, x + 20, x - 20, x), None, "$stripe", 12) for x in (-80, -30, 30, 80)] + \
             [ellipse(0, -90, 90, 60, "$belly", None), ellipse(-60, -210, 26, 10, "$shine")]
    a = plan_object(r, dict(eyes="round", dx=40, s=0.95, mouth="open"), shapes, (0, -110), -260, w=130, arm_y=-120)
    r.slot("stem", "top", [path("M 0 10 Q 10 -10 20 -20", None, "$woodOutline", 8), group(leaf(s=0.6, rot=60), 10, 0)], layer="back")
    r.extra("slice", "handL", "hand", {"slice": [path("M -40 0 Q 0 40 40 0 Z", "$flesh", "$outline", 4), path("M -40 0 Q 0 40 40 0", None, "$body", 6),
                                                  circle(-10, 10, 3, "$ink"), circle(10, 12, 3, "$ink")]})
    hat_slot(r, a, {"straw": [ellipse(0, 10, 90, 18, "#F3D28A", "#B8860B", 5), path("M -50 10 C -50 -40 50 -40 50 10 Z", "#F3D28A", "#B8860B", 5),
                              path("M -50 0 L 50 0", None, "$gemRed", 8)],
                    "sunglasses": [group([rrect(-70, -14, 60, 34, 12, "$ink"), rrect(10, -14, 60, 34, 12, "$ink"), path("M -10 0 L 10 0", None, "$ink", 5)], 0, 150)]})
    r.extra("cut", "body", "front", {"seeds": [ellipse(x, y, 5, 8, "$ink") for x, y in ((-70, -180), (70, -180), (-100, -120), (100, -120))]})
    fx_slot(r, {"sun": [circle(160, -260, 30, "#FFE16B", "#FFB23F", 4)] + [path("M 160 -310 L 160 -330 M 200 -260 L 220 -260 M 190 -290 L 204 -304", None, "#FFB23F", 5)]})
    max_glow(r, "$aura", -130, 190)
    return r, {"WATER_MELON": levels(r, "Lv", "#4FA83A", "#2E8A5A", [
        {}, {"slice": "slice"}, {"hat": "straw"}, {"fx": "sun"}, {"hat": "sunglasses", "cut": "seeds", "aura": "glow"}],
        accent="#FF5A6A", extra={"aura": "#FF9A8A50"})}


@template("Planet", "PLANET")
def planet():
    r = Rig("Planet", body_palette("#FF9A6A"))
    r.bone("ring", "float", 0, -150, rotation=-14)
    r.slot("ringBack", "ring", [path("M -200 0 C -200 -60 200 -60 200 0", None, "$ringOutline", 22), path("M -200 0 C -200 -60 200 -60 200 0", None, "$ringc", 14)], layer="far")
    shapes = [circle(0, -150, 120, "$body", "$outline", W + 1), path("M -110 -190 Q 0 -160 110 -200", None, "$belly", 16), path("M -116 -120 Q 0 -100 116 -130", None, "$belly", 12),
              circle(50, -230, 12, "$outline"), ellipse(-50, -230, 30, 12, "$shine")]
    a = plan_object(r, dict(eyes="round", dx=40, s=0.9, mouth="smile"), shapes, (0, -150), -270, w=120, arms=False, feet=False)
    r.slot("ringFront", "ring", [path("M -200 0 C -200 60 200 60 200 0", None, "$ringOutline", 22), path("M -200 0 C -200 60 200 60 200 0", None, "$ringc", 14)], layer="front")
    r.bob("float", -16, 2.0)
    r.swing("ring", 6, 2.0, start=-3)
    r.bone("moon", "float", 0, -150)
    r.extra("moonS", "moon", "front", {"moon": [circle(190, -40, 26, "#E0E0F0", "#8A8AA8", 5), circle(184, -46, 6, "#B8B8D0")]})
    r.spin("moon")
    hat_slot(r, a, {"flag": [rrect(-3, -60, 6, 70, 3, "$steelOutline"), path("M 3 -60 L 44 -50 L 3 -40 Z", "$gemRed", "#8A2A22", 3)],
                    "rocket": [group([path("M 0 -50 C 16 -30 16 0 10 20 L -10 20 C -16 0 -16 -30 0 -50 Z", "#FFFFFF", "$steelOutline", 4), circle(0, -14, 7, "#5DB7E8")] + flame(s=0.3), 60, 10, 30)]})
    fx_slot(r, {"stars": fx_dots("#FFF3B0", "$goldOutline", "star", ((-180, -280), (170, -300), (-190, -60), (190, -60))),
                "comets": [path("M -200 -300 L -140 -260", None, "#FFF3B0", 8), circle(-136, -258, 10, "#FFFFFF", "#FFCF40", 3)]})
    max_glow(r, "$aura", -150, 200)
    return r, {"PLANET": levels(r, "Lv", "#FF9A6A", "#5A6AE0", [
        {}, {"moonS": "moon"}, {"hat": "flag"}, {"fx": "stars"}, {"hat": "rocket", "aura": "glow"}],
        accent="#5DB7E8", extra={"aura": "#A8B8FF60", "ringc": "#FFE08A", "ringOutline": "#B8860B"},
        step_extra=[{}, {}, {}, {"ringc": "#B8F0FF", "ringOutline": "#3F8FC0"}, {"ringc": "#FF9AF0", "ringOutline": "#A02A8A"}])}


# [SECTION] Plants

@template("Mushroom", "MUSHROOM")
def mushroom():
    r = Rig("Mushroom", body_palette("#FFF0D8"))
    stem = [path("M -60 0 C -70 -60 -50 -110 -40 -140 L 40 -140 C 50 -110 70 -60 60 0 Q 0 12 -60 0 Z", "$body", "$outline", W)]
    a = plan_object(r, dict(eyes="round", dx=30, s=0.8, mouth="smile", mouth_y=-56), stem, (0, -86), -150, w=60, arm_y=-80, arm_len=40)
    r.bone("cap", "body", 0, -130)
    r.slot("cap", "cap", [path("M -150 0 C -150 -170 150 -170 150 0 Q 0 -20 -150 0 Z", "$accent", "$accentOutline", W + 1),
                          circle(-70, -70, 22, "#FFFFFF"), circle(20, -110, 26, "#FFFFFF"), circle(90, -50, 18, "#FFFFFF"), circle(-20, -40, 14, "#FFFFFF")], layer="head")
    r.swing("cap", 4, 2.0, start=-2)
    r.happy_swing("cap", 10)
    r.bone("capTop", "cap", 0, -120)
    hat_slot(r, a, {"snail": [group([circle(0, -20, 22, "#FFB36B", "#B86A2A", 4), path("M -6 -20 Q 0 -30 6 -20 Q 6 -10 -4 -14", None, "#B86A2A", 3),
                                     path("M -30 0 Q -10 -4 20 0", None, "#C8E0A0", 10)], 60, 0)],
                    "crown": [group(crown(), 0, 10)]}, bone="capTop")
    r.extra("little", "float", "front", {"friends": [group([rrect(-10, -30, 20, 30, 6, "$body", "$outline", 3), path("M -30 -26 C -30 -60 30 -60 30 -26 Z", "$accent", "$accentOutline", 3)], x, 0)
                                                     for x in (-150, 150)]})
    fx_slot(r, {"spores": [circle(x, y, 8, "#FFF3B0", "$goldOutline", 2) for x, y in ((-160, -240), (160, -260), (-180, -140), (180, -150), (0, -340))]})
    max_glow(r, "$aura", -150, 200)
    return r, {"MUSHROOM": levels(r, "Lv", "#FFF0D8", "#FFF8E8", [
        {}, {"little": "friends"}, {"hat": "snail"}, {"fx": "spores"}, {"aura": "glow"}],
        bodies=["#FFF6E8", "#FFF0D8", "#FFE8C8", "#FFE0B8", "#FFF8E8"], accent="#E8524A", final_accent="#A88BE0",
        extra={"aura": "#C9B3FF60"})}


@template("Tree", "TREE")
def tree():
    r = Rig("Tree", body_palette("#A07048", extra={"crown": "#6FBF4A", "crownOutline": "#3A7A2A"}))
    trunk = [path("M -60 0 C -50 -60 -44 -140 -50 -180 L 50 -180 C 44 -140 50 -60 60 0 Q 0 10 -60 0 Z", "$body", "$outline", W),
             path("M -60 0 L -100 10 M 60 0 L 100 10", None, "$outline", 12), path("M -20 -40 Q -10 -60 -24 -80 M 20 -120 Q 30 -140 16 -160", None, "$outline", 4)]
    a = plan_object(r, dict(eyes="round", dx=28, s=0.75, mouth="smile", mouth_y=-60, brows="bushy", cheeks=True), trunk, (0, -100), -180, w=50,
                    feet=False, arm_y=-150, arm_len=46)
    r.bone("canopy", "body", 0, -170)
    r.slot("canopy", "canopy", [path(blob_path(0, -90, 150, 100, bumps=7, amp=0.1), "$crown", "$crownOutline", W + 1),
                                path(blob_path(-40, -120, 50, 36, bumps=5, amp=0.15), "$crownLight")], layer="head")
    r.swing("canopy", 3, 2.0, start=-1.5)
    r.happy_swing("canopy", 8)
    r.bone("canTop", "canopy", 0, -170)
    r.extra("fruit", "canopy", "face", {"apples": [circle(x, y, 16, "$gemRed", "#8A2A22", 4) for x, y in ((-80, -60), (60, -120), (90, -40), (-20, -150))],
                                        "gold": [circle(x, y, 16, "$gold", "$goldOutline", 4) for x, y in ((-80, -60), (60, -120), (90, -40), (-20, -150), (0, -40))]})
    hat_slot(r, a, {"bird": [group([ellipse(0, -20, 26, 20, "#5DB7E8", "#2F6F99", 4), poly([20, -24, 36, -20, 20, -14], "#FFB23F"), circle(8, -26, 3, "$ink")], 0, 10)],
                    "nest": [ellipse(0, 0, 50, 20, "$wood", "$woodOutline", 5), ellipse(-14, -14, 12, 14, "#FFFFFF", "$outline", 3), ellipse(12, -14, 12, 14, "#BFEFFF", "$outline", 3)]},
             bone="canTop")
    r.extra("swing", "canopy", "far", {"swing": [path("M 60 -20 L 60 140 M 120 -20 L 120 140", None, "$woodOutline", 4), rrect(50, 136, 80, 12, 4, "$wood", "$woodOutline", 3)]})
    fx_slot(r, {"leaves": [group(leaf("$crown", "$crownOutline", 0.5, rr), x, y) for x, y, rr in ((-170, -120, 40), (170, -80, -30), (-150, -20, 80))]})
    max_glow(r, "$aura", -200, 210)
    return r, {"TREE": levels(r, "Lv", "#A07048", "#8A5A3A", [
        {}, {"fruit": "apples"}, {"hat": "bird"}, {"swing": "swing", "fx": "leaves"}, {"fruit": "gold", "hat": "nest", "aura": "glow"}],
        accent="#8CCB5E", extra={"aura": "#B8F08A50", "crownLight": "#9AD86A"},
        step_extra=[{"crown": "#9AD86A", "crownOutline": "#4F8A34"}, {}, {}, {"crown": "#4FA83A"}, {"crown": "#FFB23F", "crownOutline": "#B8641A", "crownLight": "#FFD66B"}])}


@template("HungryFlower", "HUNGRY_FLOWER")
def hungry_flower():
    # A snapping flower: a head of jaws with a fringe of teeth on a bending stem.
    r = Rig("HungryFlower", body_palette("#8CCB5E", extra={"jaw": "#E8524A", "jawOutline": "#8A2A22"}))
    pot = [path("M -70 0 L 70 0 L 84 -80 L -84 -80 Z", "#C8744A", "#7A3A1A", W), rrect(-96, -100, 192, 30, 10, "#D8844A", "#7A3A1A", 6),
           path("M 0 -100 C -30 -150 30 -170 0 -200", None, "$leafOutline", 22), path("M 0 -100 C -30 -150 30 -170 0 -200", None, "$body", 12),
           group(leaf("$body", "$outline", 0.9, -60), -10, -130), group(leaf("$body", "$outline", 0.9, 60), 10, -150)]
    a = plan_object(r, dict(eyes="fierce", dx=40, s=0.85, mouth=None, brows="angry"), pot, (0, -300), -370, w=80, feet=False, arms=False)
    r.slots["face"].clear()
    for n in ("eyes", "brows", "cheeks"):
        r.slot_names.discard(n)
        r.skins["default"]["attachments"].pop(n, None)
    r.idle_slots.clear()
    r.happy_slots.clear()
    r.bone("fhead", "body", 0, -180)
    r.slot("fhead", "fhead", [path("M -110 -90 C -120 -200 120 -200 110 -90 Q 0 -60 -110 -90 Z", "$jaw", "$jawOutline", W + 1),
                              path("M -110 -90 Q 0 -60 110 -90 C 100 -20 -100 -20 -110 -90 Z", "$jaw", "$jawOutline", W),
                              path("M -96 -82 L -80 -60 L -64 -78 L -48 -56 L -32 -74 L -16 -54 L 0 -72 L 16 -54 L 32 -74 L 48 -56 L 64 -78 L 80 -60 L 96 -82",
                                   "#FFFFFF", "$jawOutline", 3)] + [circle(x, y, 10, "#FFFFFF") for x, y in ((-60, -160), (50, -170), (80, -120))], layer="head")
    r.face("fhead", 0, -130, eyes="fierce", dx=40, s=0.85, mouth=None, brows="angry", cheeks=False)
    r.swing("fhead", 10, 2.0, start=-5)
    r.happy_swing("fhead", 15)
    r.bone("fTop", "fhead", 0, -180)
    hat_slot(r, a, {"petals": [group([ellipse(x, 0, 24, 36, "$petal", "$petalOutline", 4)], rot=rr) for x, rr in ((-60, -30), (0, 0), (60, 30))],
                    "crown": [group(crown(), 0, 16)]}, bone="fTop")
    r.extra("vines", "body", "far", {"vines": [path("M -80 -60 C -160 -100 -150 -200 -110 -220", None, "$leafOutline", 8),
                                               path("M 80 -60 C 160 -100 150 -200 110 -220", None, "$leafOutline", 8)]})
    fx_slot(r, {"flies": [group([circle(0, 0, 8, "$ink"), ellipse(-6, -8, 7, 5, "#FFFFFFC0"), ellipse(6, -8, 7, 5, "#FFFFFFC0")], x, y) for x, y in ((-170, -280), (160, -310), (-180, -150))]})
    max_glow(r, "$aura", -220, 210)
    return r, {"HUNGRY_FLOWER": levels(r, "Lv", "#8CCB5E", "#4FA83A", [
        {}, {"vines": "vines"}, {"fx": "flies"}, {"hat": "petals"}, {"aura": "glow"}],
        accent="#FFCF40", extra={"aura": "#FF9AD550"},
        step_extra=[{"jaw": "#FF8A7A"}, {}, {}, {"jaw": "#C83A6A", "jawOutline": "#7A1A3A"}, {"jaw": "#8A4AD0", "jawOutline": "#4A1A7A"}])}


@template("CherryBlossom", "CHERRY_BLOSSOM")
def cherry_blossom():
    r = Rig("CherryBlossom", body_palette("#8A5A4A", extra={"bloom": "#FFC2D4", "bloomOutline": "#D9718F"}))
    trunk = [path("M -50 0 C -40 -60 -30 -120 -60 -170 L -20 -170 C 0 -140 10 -120 20 -170 L 60 -170 C 40 -120 40 -60 50 0 Q 0 10 -50 0 Z", "$body", "$outline", W)]
    a = plan_object(r, dict(eyes="round", dx=26, s=0.75, mouth="smile", mouth_y=-50), trunk, (0, -90), -170, w=44, feet=False, arm_y=-140, arm_len=40)
    r.bone("canopy", "body", 0, -160)
    blossoms = [path(blob_path(0, -90, 160, 96, bumps=9, amp=0.12), "$bloom", "$bloomOutline", W + 1)] + \
               [group(flower("#FFFFFF", "$bloomOutline", "$gold", 0.5), x, y) for x, y in ((-90, -100), (0, -150), (80, -90), (-30, -50), (110, -140))]
    r.slot("canopy", "canopy", blossoms, layer="head")
    r.swing("canopy", 3, 2.0, start=-1.5)
    r.happy_swing("canopy", 8)
    r.bone("canTop", "canopy", 0, -180)
    hat_slot(r, a, {"bird": [group([ellipse(0, -20, 26, 20, "#B8E07A", "#6A9A3A", 4), poly([20, -24, 36, -20, 20, -14], "#FFB23F"), circle(8, -26, 3, "$ink")], 0, 10)],
                    "moon": [path("M 10 -50 C -30 -40 -30 30 10 40 C -54 50 -64 -60 10 -50 Z", "$gold", "$goldOutline", 5)]}, bone="canTop")
    r.extra("lanterns", "canopy", "face", {"lanterns": [group([path("M 0 -40 L 0 -20", None, "$ink", 3), ellipse(0, 0, 16, 22, "#FF7A6B", "#9C2F2A", 3)], x, 0) for x in (-110, 120)]})
    r.extra("dango", "handL", "hand", {"dango": [rrect(-3, -90, 6, 100, 3, "$wood"), circle(0, -76, 13, "#FFC2D4", "$outline", 3), circle(0, -50, 13, "#FFFFFF", "$outline", 3),
                                                 circle(0, -24, 13, "#B8E07A", "$outline", 3)]})
    fx_slot(r, {"petals": [group([ellipse(0, 0, 9, 14, "$bloom", "$bloomOutline", 3)], x, y, rr) for x, y, rr in
                           ((-170, -120, 30), (160, -100, -20), (-150, -20, 60), (170, -20, -40), (-190, -230, 10))]})
    max_glow(r, "$aura", -200, 210)
    return r, {"CHERRY_BLOSSOM": levels(r, "Lv", "#8A5A4A", "#6A4A5A", [
        {}, {"fx": "petals"}, {"dango": "dango"}, {"lanterns": "lanterns", "hat": "bird"}, {"hat": "moon", "aura": "glow"}],
        accent="#FF8FB1", extra={"aura": "#FFD0F070"},
        step_extra=[{"bloom": "#FFE0EA"}, {}, {"bloom": "#FFB3C7"}, {"bloom": "#FF9AB8"}, {"bloom": "#FFFFFF", "bloomOutline": "#E08AB0"}])}
