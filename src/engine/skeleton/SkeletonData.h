#pragma once
// A rig as loaded from data/Monsters/<name>.json (format: data/Monsters/README.md): bones, slots in
// draw order, skins of vector-shape attachments, a colour palette and animations. Loaded once per
// rig and shared, read-only, by every Skeleton that shows it.
//
// [SECTION] Shapes and attachments
// [SECTION] Bones, slots, skins
// [SECTION] Animations
// [SECTION] SkeletonData
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/shapes/Geometry.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {

// [SECTION] Shapes and attachments

// A colour as written in a rig: either fixed or a palette entry that skins may recolour.
struct RigColor {
    int PaletteIndex = -1;  // ≥ 0: the palette entry; otherwise Value
    Color Value;
};

enum class ShapeKind { Circle, Ellipse, RoundedRect, Polygon, Path };

struct AttachmentShape {
    ShapeKind Kind = ShapeKind::Circle;
    Affine Local;          // from the shape's own coordinates into bone space (parts are placed by it)
    Vec2 Centre;           // circle, ellipse
    float Rx = 0, Ry = 0;  // circle (Rx = Ry), ellipse
    float X = 0, Y = 0, W = 0, H = 0, Radius = 0;  // rounded rect: top-left, size, corner radius
    std::vector<Vec2> Points;                      // polygon
    Path Outline;                                  // the contour to stroke (circle, ellipse, polygon, path)
    Path Fill;                                     // path shapes: the path itself
    std::optional<RigColor> FillColor;
    std::optional<RigColor> OutlineColor;
    float OutlineWidth = 0;
    LineCap Cap = LineCap::Round;
};

struct Attachment {
    std::string Name;
    std::vector<AttachmentShape> Shapes;
};

// [SECTION] Bones, slots, skins

struct BoneData {
    std::string Name;
    int Parent = -1;  // index into Bones; parents come before their children
    float X = 0, Y = 0;
    float Rotation = 0;  // degrees, clockwise on screen (y points down)
    float ScaleX = 1, ScaleY = 1;
};

struct SlotData {
    std::string Name;
    int Bone = 0;
    Color Tint;              // multiplies every colour of the slot's attachment
    std::string Attachment;  // shown in the setup pose; empty: nothing
};

struct SkinData {
    std::string Name;
    // slot index → attachment name → attachment
    std::map<int, std::map<std::string, Attachment>> Attachments;
    // slot index → attachment shown in this skin's setup pose ("" hides the slot); overrides the slot's
    std::map<int, std::string> Setup;
    std::map<int, Color> PaletteOverrides;  // palette index → colour while this skin is worn
};

// [SECTION] Animations

enum class CurveKind { Linear, Stepped, Smooth, EaseIn, EaseOut };

struct FloatKey {
    float Time = 0;
    float Value = 0;
    CurveKind Curve = CurveKind::Linear;  // from this key to the next
};

struct Vec2Key {
    float Time = 0;
    Vec2 Value;
    CurveKind Curve = CurveKind::Linear;
};

struct ColorKey {
    float Time = 0;
    Color Value;
    CurveKind Curve = CurveKind::Linear;
};

struct AttachmentKey {
    float Time = 0;
    std::string Name;  // empty: hide
};

struct BoneTimeline {
    int Bone = 0;
    std::vector<FloatKey> Rotate;    // degrees added to the setup rotation
    std::vector<Vec2Key> Translate;  // added to the setup position
    std::vector<Vec2Key> Scale;      // multiplies the setup scale
};

struct SlotTimeline {
    int Slot = 0;
    std::vector<AttachmentKey> Attachments;
    std::vector<ColorKey> Colors;
};

struct EventKey {
    float Time = 0;
    std::string Name;
};

struct AnimationData {
    std::string Name;
    float Duration = 0;
    std::vector<BoneTimeline> Bones;
    std::vector<SlotTimeline> Slots;
    std::vector<EventKey> Events;  // sorted by time
};

// Eased fraction 0…1 of a key segment.
float ApplyCurve(CurveKind curve, float u);

// [SECTION] SkeletonData

class SkeletonData final {
public:
    std::string Name;
    std::vector<BoneData> Bones;
    std::vector<SlotData> Slots;  // in draw order, back to front
    std::vector<std::string> PaletteNames;
    std::vector<Color> Palette;
    std::vector<SkinData> Skins;  // Skins[0] is "default"
    std::vector<AnimationData> Animations;

    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    const SkinData* FindSkin(const std::string& name) const;
    const AnimationData* FindAnimation(const std::string& name) const;
    const SkinData& DefaultSkin() const { return Skins.front(); }

    // "Monsters/<rig>" through Resources, parts from "Monsters/parts"; cached, so every caller
    // shares one copy. Throws DataError naming the file and the key at fault.
    static std::shared_ptr<const SkeletonData> Load(const std::string& rigName);
    static void ClearCache();
    // Rigs loaded so far: the monsters load theirs on first use, not all at start-up.
    static size_t CachedCount();

    // Builds a rig from parsed JSON. parts is the parts library (or null); file names the source
    // in error messages.
    static std::shared_ptr<SkeletonData> Parse(const nlohmann::json& rig, const nlohmann::json* parts,
                                               const std::string& file);
};

}  // namespace hm
