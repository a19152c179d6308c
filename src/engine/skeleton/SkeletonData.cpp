/*
 * Turns a rig written as JSON into a SkeletonData and keeps loaded rigs in a process-wide cache.
 * Parse reads palette, bones, slots, skins and animations in that order, because each later part
 * turns names into indices of what was read before it. A Reader goes along with every step,
 * carrying the file name and the optional parts library, and throws a DataError at the first bad
 * field, so a half-built rig does not leave Parse. The rig's palette can still grow while shapes
 * and skins are read, so the SkeletonData under construction is passed down by mutable reference.
 * Load wraps Parse with file reading and the cache.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <mutex>

#include "core/Resources.h"

namespace hm {
namespace {

using nlohmann::json;

// Angles in the rig file are degrees; placement multiplies by this before Affine::Rotate.
constexpr float DEG = 3.14159265f / 180.0f;
constexpr float KAPPA = 0.5522847f;  // cubic Bézier handle length for a quarter ellipse

// [SECTION] Field helpers: every error names the file and the full key path.

class Reader final {
public:
    // Keeps only a pointer to the parts library, so that JSON must outlive the Reader. Null means
    // there is no library, and lookups in it then find nothing.
    Reader(std::string file, const json* parts) : file(std::move(file)), parts(parts) {}

    // Marked noreturn because functions such as paletteIndex and parseCurve end in a call to it
    // without returning a value.
    [[noreturn]] void fail(const std::string& at, const std::string& what) const {
        throw DataError(file + ": " + at + ": " + what);
    }

    // Returns a reference into obj, so obj must stay alive. A key holding null counts as present
    // here and is turned down by the caller's type check, whereas the optional getters below treat
    // null as absent.
    const json& require(const json& obj, const std::string& key, const std::string& at) const {
        if (!obj.is_object()) fail(at, "expected an object");
        auto it = obj.find(key);
        if (it == obj.end()) fail(at + "." + key, "missing");
        return *it;
    }

    // A number too large for a float would become infinity and poison every transform it touches.
    float asFloat(const json& v, const std::string& at) const {
        if (!v.is_number()) fail(at, "expected a number");
        const double d = v.get<double>();
        // The range is checked while the value is still a double, because narrowing a double that
        // does not fit a float is undefined. 1e39, for example, is finite as a double but above
        // the largest float, about 3.4e38.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) fail(at, "out of range");
        return static_cast<float>(d);
    }

    // Only an absent or null value yields the fallback; a value of the wrong type is still an
    // error, so a typing mistake is not hidden by a default.
    float number(const json& obj, const std::string& key, const std::string& at, float fallback) const {
        if (!obj.is_object()) fail(at, "expected an object");
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return fallback;
        return asFloat(*it, at + "." + key);
    }

    float requireNumber(const json& obj, const std::string& key, const std::string& at) const {
        return asFloat(require(obj, key, at), at + "." + key);
    }

    std::string string(const json& obj, const std::string& key, const std::string& at,
                       const std::string& fallback) const {
        if (!obj.is_object()) fail(at, "expected an object");
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return fallback;
        if (!it->is_string()) fail(at + "." + key, "expected a string");
        return it->get<std::string>();
    }

    bool flag(const json& obj, const std::string& key, const std::string& at, bool fallback) const {
        if (!obj.is_object()) fail(at, "expected an object");
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return fallback;
        if (!it->is_boolean()) fail(at + "." + key, "expected true or false");
        return it->get<bool>();
    }

    std::string requireString(const json& obj, const std::string& key, const std::string& at) const {
        const json& v = require(obj, key, at);
        if (!v.is_string()) fail(at + "." + key, "expected a string");
        return v.get<std::string>();
    }

    const json& objectOrEmpty(const json& obj, const std::string& key, const std::string& at) const {
        // The function returns a reference, so the empty object must outlive the call; one shared
        // static serves every missing key. arrayOrEmpty does the same.
        static const json empty = json::object();
        if (!obj.is_object()) fail(at, "expected an object");
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return empty;
        if (!it->is_object()) fail(at + "." + key, "expected an object");
        return *it;
    }

    const json& arrayOrEmpty(const json& obj, const std::string& key, const std::string& at) const {
        static const json empty = json::array();
        if (!obj.is_object()) fail(at, "expected an object");
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return empty;
        if (!it->is_array()) fail(at + "." + key, "expected an array");
        return *it;
    }

    Color hexColor(const std::string& text, const std::string& at) const {
        // The length test comes first, so text[0] and begin() + 1 are only touched on text long
        // enough to have them. The cast to unsigned char matters because isxdigit is undefined for
        // negative char values.
        const bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        std::all_of(text.begin() + 1, text.end(),
                                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!ok) fail(at, "expected a colour #RRGGBB or #RRGGBBAA, got \"" + text + "\"");
        // Cannot throw: the text is known to hold six or eight hex digits, which also fit in 32
        // bits.
        const uint32_t v = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
        if (text.size() == 7) return Color::Hex(v);
        // With eight digits the lowest byte is alpha. "#FF000080" gives v >> 8 = 0xFF0000 and v &
        // 0xFF = 128, so alpha is 128 / 255, about 0.5.
        return Color::Hex(v >> 8, static_cast<float>(v & 0xFF) / 255.0f);
    }

    // "#RRGGBB[AA]" or "$paletteName" (rig palette first, then the parts library's).
    RigColor color(const json& v, const std::string& at, SkeletonData& data) const {
        if (!v.is_string()) fail(at, "expected a colour string");
        const std::string text = v.get<std::string>();
        // A palette colour is stored as an index, not as its value, so a skin's PaletteOverrides
        // can replace it later. Index -1 marks a literal colour, which no skin changes.
        if (!text.empty() && text[0] == '$') return RigColor{paletteIndex(text.substr(1), at, data), {}};
        return RigColor{-1, hexColor(text, at)};
    }

    // Finds the index of a palette name, importing the colour from the parts library on first use.
    // Entries are only appended, so indices already handed out stay valid. In a rig with three
    // colours the first imported one gets index 3, and the next request for that name finds it in
    // the search above.
    int paletteIndex(const std::string& name, const std::string& at, SkeletonData& data) const {
        auto it = std::find(data.PaletteNames.begin(), data.PaletteNames.end(), name);
        if (it != data.PaletteNames.end()) return static_cast<int>(it - data.PaletteNames.begin());
        if (parts && parts->is_object()) {
            auto pal = parts->find("palette");
            if (pal != parts->end() && pal->is_object()) {
                auto entry = pal->find(name);
                if (entry != pal->end() && entry->is_string()) {
                    const std::string text = entry->get<std::string>();
                    const std::string where = "parts.palette." + name;
                    const Color c = hexColor(text, where);
                    // PaletteNames and Palette are parallel arrays; both must grow together or
                    // every later index would point at the wrong colour.
                    data.PaletteNames.push_back(name);
                    data.Palette.push_back(c);
                    return static_cast<int>(data.Palette.size()) - 1;
                }
            }
        }
        fail(at, "unknown palette colour $" + name);
    }

    // Returns a pointer into the parts library, or null both when there is no library and when the
    // name is unknown; parseAttachment reports the error with its own key path.
    const json* part(const std::string& name) const {
        if (!parts || !parts->is_object()) return nullptr;
        auto all = parts->find("parts");
        if (all == parts->end() || !all->is_object()) return nullptr;
        auto it = all->find(name);
        return it == all->end() ? nullptr : &*it;
    }

    std::string file;
    const json* parts;
};

// [SECTION] Path text: M L Q C Z (absolute) and m l q c z (relative), numbers separated by spaces or commas.

Path parsePath(const std::string& d, const Reader& r, const std::string& at) {
    Path path;
    size_t i = 0;
    // Kept between rounds of the loop, so numbers without a new letter repeat the last command: "L
    // 1 2 3 4" draws two lines. Zero means that a letter must come next.
    char cmd = 0;
    // cur is the pen position that relative coordinates add to; start is where the current subpath
    // began, and Z moves the pen back there.
    Vec2 cur, start;
    bool any = false;
    auto skip = [&] {
        while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
    };
    auto number = [&]() -> float {
        skip();
        size_t used = 0;
        float v = 0;
        try {
            // used tells how many characters the number took, so the next read starts right after
            // it. A sign is enough to split numbers: "10-5" reads as 10 and then -5. At the end of
            // the text stof gets an empty string and throws, which becomes the error for a missing
            // coordinate.
            v = std::stof(d.substr(i), &used);
        } catch (const std::exception&) {
            r.fail(at, "bad number in path at character " + std::to_string(i));
        }
        i += used;
        return v;
    };
    // Reads x before y, since each call moves i forward. cur is not changed here, so all points of
    // one curve are relative to the same pen position: with the pen at (10, 10), "q 1 0 2 0" gives
    // control point (11, 10) and end point (12, 10).
    auto point = [&](bool relative) {
        const float x = number();
        const float y = number();
        return relative ? Vec2{cur.X + x, cur.Y + y} : Vec2{x, y};
    };
    while (true) {
        skip();
        if (i >= d.size()) break;
        // The e of an exponent does not reach this test, because stof has already consumed it as
        // part of its number.
        if (std::isalpha(static_cast<unsigned char>(d[i])))
            cmd = d[i++];
        else if (!cmd)
            r.fail(at, "path must start with M");
        const bool rel = std::islower(static_cast<unsigned char>(cmd));
        switch (std::toupper(static_cast<unsigned char>(cmd))) {
            case 'M':
                cur = start = point(rel);
                path.MoveTo(cur);
                any = true;
                // The case of the letter is kept, so the pairs after "m" are relative and those
                // after "M" are absolute.
                cmd = rel ? 'l' : 'L';  // further pairs are lines, as in SVG
                break;
            case 'L':
                if (!any) r.fail(at, "path must start with M");
                cur = point(rel);
                path.LineTo(cur);
                break;
            case 'Q': {
                if (!any) r.fail(at, "path must start with M");
                const Vec2 c = point(rel);
                const Vec2 e = point(rel);
                path.QuadTo(c, e);
                cur = e;
                break;
            }
            case 'C': {
                if (!any) r.fail(at, "path must start with M");
                const Vec2 c1 = point(rel);
                const Vec2 c2 = point(rel);
                const Vec2 e = point(rel);
                path.CubicTo(c1, c2, e);
                cur = e;
                break;
            }
            case 'Z':
                // The pen returns to the start of the subpath, and clearing cmd makes bare numbers
                // after Z an error. any stays set, so a new command letter may go on drawing from
                // that point.
                path.Close();
                cur = start;
                cmd = 0;
                break;
            default:
                r.fail(at, std::string("unknown path command ") + cmd);
        }
    }
    // Reached with any unset when the text holds nothing but spaces and commas.
    if (!any) r.fail(at, "empty path");
    return path;
}

// Builds the ellipse from four quarter curves, starting and ending at (c.X + rx, c.Y), so Close
// has no gap to bridge. With centre (0, 0) and both radii 10 the handles are about 5.52 long: the
// first curve runs from (10, 0) through handles (10, 5.52) and (5.52, 10) to (0, 10).
Path ellipsePath(Vec2 c, float rx, float ry) {
    Path p;
    const float kx = rx * KAPPA, ky = ry * KAPPA;
    p.MoveTo({c.X + rx, c.Y});
    p.CubicTo({c.X + rx, c.Y + ky}, {c.X + kx, c.Y + ry}, {c.X, c.Y + ry});
    p.CubicTo({c.X - kx, c.Y + ry}, {c.X - rx, c.Y + ky}, {c.X - rx, c.Y});
    p.CubicTo({c.X - rx, c.Y - ky}, {c.X - kx, c.Y - ry}, {c.X, c.Y - ry});
    p.CubicTo({c.X + kx, c.Y - ry}, {c.X + rx, c.Y - ky}, {c.X + rx, c.Y});
    p.Close();
    return p;
}

// [SECTION] Shapes and attachments

Affine placement(const json& obj, const Reader& r, const std::string& at) {
    // "scale" is only the default for the two axes, and "scaleX" or "scaleY" replaces it on its
    // own axis. The flip comes last: scale 2, scaleY 3 and flipX give factors -2 and 3.
    const float s = r.number(obj, "scale", at, 1.0f);
    float sx = r.number(obj, "scaleX", at, s);
    const float sy = r.number(obj, "scaleY", at, s);
    if (obj.is_object() && r.flag(obj, "flipX", at, false)) sx = -sx;
    // The outer transform stands on the left, as in place * placement in addShapes: a shape is
    // scaled, then rotated, then moved. Another order would make the offset turn or stretch with
    // the shape.
    return Affine::Translate(r.number(obj, "x", at, 0), r.number(obj, "y", at, 0)) *
           Affine::Rotate(r.number(obj, "rotation", at, 0) * DEG) * Affine::ScaleBy(sx, sy);
}

// Geometry stays in the numbers written in the file and the placement is kept beside it in Local,
// not multiplied into the points. Kind tells which of the geometry fields were filled; a
// roundRect, for instance, has its box and radius but no Outline path.
AttachmentShape parseShape(const json& j, const Reader& r, const std::string& at, SkeletonData& data,
                           const Affine& place) {
    AttachmentShape s;
    s.Local = place;
    const std::string type = r.requireString(j, "type", at);
    if (type == "circle" || type == "ellipse") {
        s.Kind = type == "circle" ? ShapeKind::Circle : ShapeKind::Ellipse;
        s.Centre = {r.number(j, "cx", at, 0), r.number(j, "cy", at, 0)};
        if (s.Kind == ShapeKind::Circle)
            s.Rx = s.Ry = r.requireNumber(j, "r", at);
        else {
            s.Rx = r.requireNumber(j, "rx", at);
            s.Ry = r.requireNumber(j, "ry", at);
        }
        // Catches zero as well as negative radii; for a circle both fields hold the same r.
        if (s.Rx <= 0 || s.Ry <= 0) r.fail(at, "radius must be positive");
        s.Outline = ellipsePath(s.Centre, s.Rx, s.Ry);
    } else if (type == "roundRect") {
        s.Kind = ShapeKind::RoundedRect;
        s.X = r.requireNumber(j, "x", at);
        s.Y = r.requireNumber(j, "y", at);
        s.W = r.requireNumber(j, "w", at);
        s.H = r.requireNumber(j, "h", at);
        s.Radius = r.number(j, "r", at, 0);
        if (s.W <= 0 || s.H <= 0) r.fail(at, "w and h must be positive");
    } else if (type == "polygon") {
        s.Kind = ShapeKind::Polygon;
        const json& pts = r.require(j, "points", at);
        // The points are one flat list of numbers, so three corners need six entries, and an odd
        // count would leave an x without its y.
        if (!pts.is_array() || pts.size() < 6 || pts.size() % 2 != 0)
            r.fail(at + ".points", "expected an array of at least three x, y pairs");
        // Steps by two: [0, 0, 10, 0, 10, 5] becomes (0, 0), (10, 0) and (10, 5). The index in an
        // error message counts numbers in the list, not points.
        for (size_t k = 0; k < pts.size(); k += 2) {
            s.Points.push_back({r.asFloat(pts[k], at + ".points[" + std::to_string(k) + "]"),
                                r.asFloat(pts[k + 1], at + ".points[" + std::to_string(k + 1) + "]")});
        }
        s.Outline.MoveTo(s.Points[0]);
        for (size_t k = 1; k < s.Points.size(); ++k) s.Outline.LineTo(s.Points[k]);
        s.Outline.Close();
    } else if (type == "path") {
        s.Kind = ShapeKind::Path;
        s.Fill = parsePath(r.requireString(j, "d", at), r, at + ".d");
        s.Outline = s.Fill;
    } else {
        r.fail(at + ".type",
               "unknown shape type \"" + type + "\" (circle, ellipse, roundRect, polygon, path)");
    }
    // Absent and null both leave the colour unset, which means no fill; the outline below works
    // the same way.
    if (auto it = j.find("fill"); it != j.end() && !it->is_null())
        s.FillColor = r.color(*it, at + ".fill", data);
    if (auto it = j.find("outline"); it != j.end() && !it->is_null())
        s.OutlineColor = r.color(*it, at + ".outline", data);
    // Must come after the outline colour is read, because the default width depends on it: 4 with
    // an outline, 0 without. A width given in the file wins in both cases.
    s.OutlineWidth = r.number(j, "width", at, s.OutlineColor ? 4.0f : 0.0f);
    const std::string cap = r.string(j, "cap", at, "round");
    if (cap != "round" && cap != "butt") r.fail(at + ".cap", "expected \"round\" or \"butt\"");
    s.Cap = cap == "butt" ? LineCap::Butt : LineCap::Round;
    if (!s.FillColor && !s.OutlineColor) r.fail(at, "a shape needs a fill or an outline colour");
    return s;
}

// Appends to out in list order and goes into a group where it stands, so the result is one flat
// list with the groups dissolved. Only groups and attachments carry a placement; a single shape
// takes the one handed down.
void addShapes(const json& list, const Reader& r, const std::string& at, SkeletonData& data,
               const Affine& place, Attachment& out) {
    if (!list.is_array()) r.fail(at, "expected an array of shapes");
    for (size_t k = 0; k < list.size(); ++k) {
        const std::string here = at + "[" + std::to_string(k) + "]";
        // A group places its own shapes, so a part made of pieces (a horn on a helmet, a hand holding a
        // tool) is written once around its own origin and put where it belongs.
        if (list[k].is_object() && r.string(list[k], "type", here, "") == "group") {
            // Placements multiply on the way down: a group at x = 10 inside a group at x = 5 puts
            // its shapes 15 to the right, if neither scales or rotates.
            addShapes(r.require(list[k], "shapes", here), r, here + ".shapes", data,
                      place * placement(list[k], r, here), out);
            continue;
        }
        // Entries that are not objects or have no type also come here, and parseShape reports
        // them.
        out.Shapes.push_back(parseShape(list[k], r, here, data, place));
    }
}

// Accepts two forms: a bare array of shapes, drawn without any placement, or an object with a
// placement and a "part", "shapes" or both. With both, the part's shapes come first in the list.
Attachment parseAttachment(const std::string& name, const json& j, const Reader& r, const std::string& at,
                           SkeletonData& data) {
    Attachment a;
    a.Name = name;
    if (j.is_array()) {
        addShapes(j, r, at, data, Affine{}, a);
        return a;
    }
    if (!j.is_object()) r.fail(at, "expected an attachment object or an array of shapes");
    const Affine place = placement(j, r, at);
    if (auto it = j.find("part"); it != j.end()) {
        if (!it->is_string()) r.fail(at + ".part", "expected a string");
        const std::string partName = it->get<std::string>();
        const json* part = r.part(partName);
        if (!part) r.fail(at + ".part", "no part named \"" + partName + "\" in Monsters/parts");
        // A library part may be an object with a "shapes" list or simply the list itself.
        const json& shapes = part->is_object() ? r.require(*part, "shapes", "parts." + partName) : *part;
        // The part is parsed anew for each attachment that uses it. Its "$" colours look in this
        // rig's palette first, so the same part can take different colours in different rigs.
        addShapes(shapes, r, at + " (part " + partName + ")", data, place, a);
    }
    if (auto it = j.find("shapes"); it != j.end()) addShapes(*it, r, at + ".shapes", data, place, a);
    if (a.Shapes.empty()) r.fail(at, "an attachment needs \"part\" or \"shapes\"");
    return a;
}

// [SECTION] Animations

CurveKind parseCurve(const json& key, const Reader& r, const std::string& at) {
    // The curve belongs to the key it is written on; a key without one is linear.
    const std::string c = r.string(key, "curve", at, "linear");
    if (c == "linear") return CurveKind::Linear;
    if (c == "stepped") return CurveKind::Stepped;
    if (c == "smooth") return CurveKind::Smooth;
    if (c == "easeIn") return CurveKind::EaseIn;
    if (c == "easeOut") return CurveKind::EaseOut;
    r.fail(at + ".curve", "unknown curve \"" + c + "\" (linear, stepped, smooth, easeIn, easeOut)");
}

// Shared by all timelines: it handles time and order, while readValue fills in what is special to
// the key type. duration is raised, not reset, so calls that pass the same variable end up with
// the latest key time among them.
template <typename Key, typename Fn>
std::vector<Key> parseKeys(const json& list, const Reader& r, const std::string& at, float& duration,
                           Fn readValue) {
    if (!list.is_array()) r.fail(at, "expected an array of keys");
    std::vector<Key> keys;
    for (size_t k = 0; k < list.size(); ++k) {
        const std::string kat = at + "[" + std::to_string(k) + "]";
        Key key;
        key.Time = r.requireNumber(list[k], "t", kat);
        if (key.Time < 0) r.fail(kat + ".t", "time must not be negative");
        // Equal times are allowed; only a step backwards is an error.
        if (!keys.empty() && key.Time < keys.back().Time) r.fail(kat + ".t", "keys must be in time order");
        readValue(list[k], kat, key);
        duration = std::max(duration, key.Time);
        keys.push_back(std::move(key));
    }
    return keys;
}

AnimationData parseAnimation(const std::string& name, const json& j, const Reader& r, const std::string& at,
                             SkeletonData& data) {
    AnimationData a;
    a.Name = name;
    // Collects the latest key time over all bone, slot and event timelines. With rotation keys up
    // to 0.8 and an event at 1.2 it ends as 1.2.
    float last = 0;
    for (const auto& [boneName, tl] : r.objectOrEmpty(j, "bones", at).items()) {
        const std::string bat = at + ".bones." + boneName;
        BoneTimeline t;
        // Timelines store the bone's index, so the bones must be complete before animations are
        // parsed and must not be reordered afterwards.
        t.Bone = data.FindBone(boneName);
        if (t.Bone < 0) r.fail(bat, "no bone named \"" + boneName + "\"");
        if (!tl.is_object()) r.fail(bat, "expected an object");
        for (const auto& [kind, keys] : tl.items()) {
            const std::string kat = bat + "." + kind;
            if (kind == "rotate")
                t.Rotate = parseKeys<FloatKey>(keys, r, kat, last,
                                               [&](const json& k, const std::string& a2, FloatKey& key) {
                                                   key.Value = r.requireNumber(k, "angle", a2);
                                                   key.Curve = parseCurve(k, r, a2);
                                               });
            else if (kind == "translate" || kind == "scale") {
                // The neutral value differs: a missing axis must mean factor 1 for scale but
                // offset 0 for translate.
                const float fallback = kind == "scale" ? 1.0f : 0.0f;
                auto keysOut = parseKeys<Vec2Key>(
                    keys, r, kat, last, [&](const json& k, const std::string& a2, Vec2Key& key) {
                        // "s" sets both axes and "x" or "y" replaces one of them. For scale, s = 2
                        // with x = 3 gives (3, 2), and x = 3 alone gives (3, 1); for translate, y
                        // = 5 alone gives (0, 5).
                        const float both = r.number(k, "s", a2, fallback);
                        key.Value = {r.number(k, "x", a2, both), r.number(k, "y", a2, both)};
                        key.Curve = parseCurve(k, r, a2);
                    });
                (kind == "scale" ? t.Scale : t.Translate) = std::move(keysOut);
            } else
                r.fail(kat, "unknown bone timeline (rotate, translate, scale)");
        }
        a.Bones.push_back(std::move(t));
    }
    for (const auto& [slotName, tl] : r.objectOrEmpty(j, "slots", at).items()) {
        const std::string sat = at + ".slots." + slotName;
        SlotTimeline t;
        t.Slot = data.FindSlot(slotName);
        if (t.Slot < 0) r.fail(sat, "no slot named \"" + slotName + "\"");
        if (!tl.is_object()) r.fail(sat, "expected an object");
        for (const auto& [kind, keys] : tl.items()) {
            const std::string kat = sat + "." + kind;
            if (kind == "attachment")
                t.Attachments = parseKeys<AttachmentKey>(
                    keys, r, kat, last, [&](const json& k, const std::string& a2, AttachmentKey& key) {
                        // A missing or null name becomes the empty string, which stands for a slot
                        // that shows nothing.
                        key.Name = r.string(k, "name", a2, "");
                    });
            else if (kind == "color")
                t.Colors = parseKeys<ColorKey>(
                    keys, r, kat, last, [&](const json& k, const std::string& a2, ColorKey& key) {
                        // Takes literal hex colours only; palette names with "$" are not looked up
                        // here.
                        key.Value = r.hexColor(r.requireString(k, "color", a2), a2 + ".color");
                        key.Curve = parseCurve(k, r, a2);
                    });
            else
                r.fail(kat, "unknown slot timeline (attachment, color)");
        }
        a.Slots.push_back(std::move(t));
    }
    a.Events = parseKeys<EventKey>(r.arrayOrEmpty(j, "events", at), r, at + ".events", last,
                                   [&](const json& k, const std::string& a2, EventKey& key) {
                                       key.Name = r.requireString(k, "name", a2);
                                   });
    // Read last, since the default is the final value of last. A longer duration is accepted and
    // adds time after the last key; a shorter one would cut keys off and is refused.
    a.Duration = r.number(j, "duration", at, last);
    if (a.Duration < last) r.fail(at + ".duration", "shorter than the animation's last key");
    return a;
}

// [SECTION] Cache

struct Cache {
    // Guards Rigs; every access below takes it first.
    std::mutex Mutex;
    // Keyed by the file path of the rig. The cache shares ownership with the callers, so dropping
    // an entry does not destroy a rig that is still held elsewhere.
    std::map<std::string, std::shared_ptr<const SkeletonData>> Rigs;
};

Cache& cache() {
    // Built on first use, so it is ready even if another static object's constructor asks for a
    // rig.
    static Cache c;
    return c;
}

}  // namespace

// Maps the progress u between two keys to the share of the way from the first value to the second.
// Clamping first keeps the result within 0 to 1, even if u lies outside the span.
float ApplyCurve(CurveKind curve, float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    switch (curve) {
        case CurveKind::Linear:
            return u;
        case CurveKind::Stepped:
            // Zero even at u = 1: the earlier key's value holds over the whole span.
            return 0.0f;
        case CurveKind::Smooth:
            // Slow at both ends and exact at 0, 0.5 and 1; u = 0.25 gives 0.0625 * 2.5, about
            // 0.156.
            return u * u * (3.0f - 2.0f * u);
        case CurveKind::EaseIn:
            return u * u;
        case CurveKind::EaseOut:
            // The mirror image of EaseIn: u = 0.5 gives 0.75 here and 0.25 there.
            return 1.0f - (1.0f - u) * (1.0f - u);
    }
    // Reached only by a value outside the listed curves, which then acts as linear.
    return u;
}

// Also called while Parse is still filling Bones, where it sees only the bones read so far. Parse
// relies on this for its duplicate and parent checks.
int SkeletonData::FindBone(const std::string& name) const {
    for (size_t i = 0; i < Bones.size(); ++i)
        if (Bones[i].Name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < Slots.size(); ++i)
        if (Slots[i].Name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the Skins vector and holds only while that vector is neither changed nor
// destroyed. FindAnimation has the same limit.
const SkinData* SkeletonData::FindSkin(const std::string& name) const {
    for (const SkinData& s : Skins)
        if (s.Name == name) return &s;
    return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    for (const AnimationData& a : Animations)
        if (a.Name == name) return &a;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const json& rig, const json* parts,
                                                  const std::string& file) {
    Reader r(file, parts);
    auto data = std::make_shared<SkeletonData>();
    if (!rig.is_object()) r.fail("(root)", "expected an object");
    data->Name = r.string(rig, "name", "(root)", file);

    // Goes first, so that colours defined by the rig are found before those of the parts library.
    // nlohmann::json walks object keys in sorted order, so the indices follow the names and not
    // their order in the file.
    for (const auto& [name, value] : r.objectOrEmpty(rig, "palette", "(root)").items()) {
        data->PaletteNames.push_back(name);
        if (!value.is_string()) r.fail("palette." + name, "expected a colour string");
        data->Palette.push_back(r.hexColor(value.get<std::string>(), "palette." + name));
    }

    const json& bones = r.require(rig, "bones", "(root)");
    if (!bones.is_array() || bones.empty()) r.fail("bones", "expected a non-empty array");
    for (size_t i = 0; i < bones.size(); ++i) {
        const std::string at = "bones[" + std::to_string(i) + "]";
        BoneData b;
        b.Name = r.requireString(bones[i], "name", at);
        // Checked before the bone is added, as it would otherwise find itself.
        if (data->FindBone(b.Name) >= 0) r.fail(at + ".name", "duplicate bone \"" + b.Name + "\"");
        const std::string parent = r.string(bones[i], "parent", at, "");
        if (!parent.empty()) {
            // Only earlier bones can be found, so a parent's index is always lower than its
            // child's and cycles cannot arise. A single pass in index order can therefore rely on
            // the parent being done. A bone that names itself as parent fails here too.
            b.Parent = data->FindBone(parent);
            if (b.Parent < 0) r.fail(at + ".parent", "no earlier bone named \"" + parent + "\"");
        } else if (i > 0) {
            // Together with the check above this leaves exactly one root, at index 0.
            r.fail(at + ".parent", "only the first bone may be without a parent");
        }
        b.X = r.number(bones[i], "x", at, 0);
        b.Y = r.number(bones[i], "y", at, 0);
        b.Rotation = r.number(bones[i], "rotation", at, 0);
        const float s = r.number(bones[i], "scale", at, 1);
        b.ScaleX = r.number(bones[i], "scaleX", at, s);
        b.ScaleY = r.number(bones[i], "scaleY", at, s);
        data->Bones.push_back(b);
    }

    const json& slots = r.arrayOrEmpty(rig, "slots", "(root)");
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string at = "slots[" + std::to_string(i) + "]";
        SlotData s;
        s.Name = r.requireString(slots[i], "name", at);
        if (data->FindSlot(s.Name) >= 0) r.fail(at + ".name", "duplicate slot \"" + s.Name + "\"");
        const std::string bone = r.requireString(slots[i], "bone", at);
        s.Bone = data->FindBone(bone);
        if (s.Bone < 0) r.fail(at + ".bone", "no bone named \"" + bone + "\"");
        s.Tint = r.hexColor(r.string(slots[i], "color", at, "#FFFFFF"), at + ".color");
        // Only stored for now: the skins are not read yet, so the check that it exists comes
        // further down.
        s.Attachment = r.string(slots[i], "attachment", at, "");
        data->Slots.push_back(s);
    }

    const json& skins = r.objectOrEmpty(rig, "skins", "(root)");
    // Added even if the rig defines no default skin, because lookups fall back to it. Being first,
    // it is where front() below finds it.
    data->Skins.push_back(SkinData{"default", {}, {}, {}});
    for (const auto& [skinName, skin] : skins.items()) {
        const std::string at = "skins." + skinName;
        if (skinName != "default") data->Skins.push_back(SkinData{skinName, {}, {}, {}});
        // Taken after the push_back, which may move the whole vector; the reference is used only
        // until the next skin is added.
        SkinData& out = skinName == "default" ? data->Skins.front() : data->Skins.back();
        for (const auto& [slotName, atts] : r.objectOrEmpty(skin, "attachments", at).items()) {
            const std::string sat = at + ".attachments." + slotName;
            const int slot = data->FindSlot(slotName);
            if (slot < 0) r.fail(sat, "no slot named \"" + slotName + "\"");
            if (!atts.is_object()) r.fail(sat, "expected an object of named attachments");
            for (const auto& [attName, att] : atts.items())
                out.Attachments[slot][attName] = parseAttachment(attName, att, r, sat + "." + attName, *data);
        }
        for (const auto& [slotName, att] : r.objectOrEmpty(skin, "setup", at).items()) {
            const int slot = data->FindSlot(slotName);
            if (slot < 0) r.fail(at + ".setup." + slotName, "no slot named \"" + slotName + "\"");
            if (!att.is_null() && !att.is_string())
                r.fail(at + ".setup." + slotName, "expected a name or null");
            // Null in the file becomes an empty name and hides the slot in this skin. That differs
            // from leaving the slot out, which makes no entry in Setup.
            out.Setup[slot] = att.is_string() ? att.get<std::string>() : "";
        }
        for (const auto& [name, value] : r.objectOrEmpty(skin, "palette", at).items()) {
            const std::string pat = at + ".palette." + name;
            if (!value.is_string()) r.fail(pat, "expected a colour string");
            // Overrides are keyed by palette index. paletteIndex may import a library colour here,
            // so a skin can recolour one that the rig itself has not used yet.
            out.PaletteOverrides[r.paletteIndex(name, pat, *data)] =
                r.hexColor(value.get<std::string>(), pat);
        }
    }

    // Every attachment a slot or a skin names in its setup must exist where it will be looked up.
    auto resolves = [&](const SkinData& skin, int slot, const std::string& name) {
        // Looks in the skin itself and then in the default skin. For the default skin both are the
        // same, which only repeats the search.
        for (const SkinData* s : {&skin, &data->DefaultSkin()}) {
            auto it = s->Attachments.find(slot);
            if (it != s->Attachments.end() && it->second.count(name)) return true;
        }
        return false;
    };
    for (size_t i = 0; i < data->Slots.size(); ++i) {
        const std::string& name = data->Slots[i].Attachment;
        bool anywhere = name.empty();
        // A slot's own attachment needs to exist in just one skin, so a rig may keep all its
        // attachments in named skins and leave the default skin empty.
        for (const SkinData& s : data->Skins) anywhere = anywhere || resolves(s, static_cast<int>(i), name);
        if (!anywhere)
            r.fail("slots[" + std::to_string(i) + "].attachment",
                   "no skin has an attachment \"" + name + "\"");
    }
    // Stricter than the slot check: a name in a skin's setup must be found from that very skin,
    // and one that exists only in some other named skin is an error.
    for (const SkinData& s : data->Skins)
        for (const auto& [slot, name] : s.Setup)
            if (!name.empty() && !resolves(s, slot, name))
                r.fail("skins." + s.Name + ".setup." + data->Slots[static_cast<size_t>(slot)].Name,
                       "no attachment \"" + name + "\" in this skin or the default skin");

    // Last, because the timelines need the finished lists of bones and slots.
    for (const auto& [animName, anim] : r.objectOrEmpty(rig, "animations", "(root)").items())
        data->Animations.push_back(parseAnimation(animName, anim, r, "animations." + animName, *data));
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& rigName) {
    const std::string resource = "Monsters/" + rigName;
    const std::string key = Resources::PathOf(resource).string();
    Cache& c = cache();
    {
        // Held for the lookup only; the files are read and parsed without the lock, so a slow load
        // does not block other threads.
        std::lock_guard lock(c.Mutex);
        auto it = c.Rigs.find(key);
        if (it != c.Rigs.end()) return it->second;
    }
    const json rig = Resources::LoadJson(resource);
    json parts;
    // The library is optional; without it a rig fails only if it asks for a part or a colour that
    // just the library could supply.
    const bool hasParts = std::filesystem::exists(Resources::PathOf("Monsters/parts"));
    if (hasParts) parts = Resources::LoadJson("Monsters/parts");
    // If reading or parsing throws, nothing has been cached and the next Load starts over.
    std::shared_ptr<const SkeletonData> data = Parse(rig, hasParts ? &parts : nullptr, resource);
    std::lock_guard lock(c.Mutex);
    // Two threads may have parsed the same rig at once. emplace keeps the entry that came first,
    // and both callers get that one, so the later copy is dropped.
    return c.Rigs.emplace(key, std::move(data)).first->second;
}

size_t SkeletonData::CachedCount() {
    std::lock_guard lock(cache().Mutex);
    return cache().Rigs.size();
}

// Releases only the cache's own references: skeletons that hold a rig keep it, while the next Load
// reads the files again and makes a separate object.
void SkeletonData::ClearCache() {
    std::lock_guard lock(cache().Mutex);
    cache().Rigs.clear();
}

}  // namespace hm
