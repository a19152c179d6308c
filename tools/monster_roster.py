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
                    "crown": [group(crown("$flameCore", "$accentOutline", "$accent"), 0, 6, 0, 1.2)]})
    fx_slot(r, {"embers": [circle(x, y, rr, "$flameCore", "$accentOutline", 3) for x, y, rr in
                           ((-160, -200, 10), (150, -230, 8), (170, -100, 12), (-150, -60, 7))]})
    max_glow(r, "$aura", -100, 170)
    ex = {"rock": "#5A4A48", "rockOutline": "#2E2422", "flameCore": "#FFE16B"}
    return r, {
        "LAVA_RED": levels(r, "Red", "#FF7A4A", "#FF3D3D", [
            {}, {"rocks": "rocks"}, {"hat": "horns"}, {"fx": "embers"}, {"hat": "crown", "aura": "glow"}],
            accent="#FFB23F", final_accent="#FFE16B", extra=dict(ex, aura="#FFB23F50")),
        "LAVA_GREEN": levels(r, "Green", "#7FD35A", "#2EC27E", [
            {}, {"rocks": "rocks"}, {"hat": "horns"}, {"fx": "embers"}, {"hat": "crown", "aura": "glow"}],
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
