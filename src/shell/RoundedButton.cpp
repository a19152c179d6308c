#include "shell/RoundedButton.h"

#include <algorithm>

#include "art/Palette.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"

namespace hm {
namespace {

using namespace palette;

// A disabled face: the colour drained most of the way to a warm paper grey, so the disabled 0.7
// multiply lands on a quiet beige instead of an olive or a muddy red.
Color calmed(Color c) {
    const Color paperGrey = Color::Hex(0xF3EADB);
    return LerpColor(c, paperGrey, 0.8f);
}

Color darker(Color c, float f) {
    return {c.R * f, c.G * f, c.B * f, c.A};
}

}  // namespace

RoundedButton::RoundedButton(std::string name, const std::string& caption, Color faceColor, bool raised)
    : PushButton(std::move(name)), FaceTop(faceColor), Edge(darker(faceColor, 0.86f)) {
    RaycastTarget = true;
    Is3dButton = raised;
    CaptionShiftHeight = raised ? EDGE_DEPTH * 0.7f : 0.0f;
    onClickedSound = SoundEffect::Click2;
    face = &AddChild<ShapeView>("Face");
    face->Stretch();
    face->Fill = false;
    Face = face;
    face->Painter = [this](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const bool enabled = IsInteractable();
        const Color top = enabled ? FaceTop : calmed(FaceTop);
        const Color edge = enabled ? Edge : calmed(Edge);
        const float radius = std::min(r.W, r.H) * Roundness;
        const float depth = Is3dButton ? r.H * EDGE_DEPTH : 0.0f;
        const float sink = IsSunk() ? depth * 0.7f : 0.0f;
        const CornerRadii radii = CornerRadii::All(radius);
        // Soft shadow on the paper, then the edge, then the face.
        sb.FillRoundedRect(r.X + 2, r.Y + depth + r.H * 0.04f, r.W - 4, r.H - depth, radii,
                           Color::Hex(0x68331C, IsSunk() ? 0.06f : 0.12f) * tint);
        if (Is3dButton) sb.FillRoundedRect(r.X, r.Y + depth, r.W, r.H - depth, radii, edge * tint);
        sb.FillRoundedRect(r.X, r.Y + sink, r.W, r.H - depth, radii, top * tint);
        // A highlight along the top keeps the face round rather than flat.
        const float hh = (r.H - depth) * 0.16f;
        sb.FillRoundedRect(r.X + radius * 0.6f, r.Y + sink + (r.H - depth) * 0.08f, r.W - radius * 1.2f, hh,
                           CornerRadii::All(hh * 0.5f), Color::Hex(0xFFFFFF, 0.28f) * tint);
    };
    Caption = &AddChild<Label>("Caption", caption);
    Caption->BestFit = true;
    Caption->MaxSize = 80;
    Caption->MinSize = 20;
    Caption->TextColor = BROWN;
    SetCaptionAnchors({0.08f, 0.06f}, {0.92f, raised ? 1.0f - EDGE_DEPTH - 0.04f : 0.94f});
}

void RoundedButton::SetCaptionAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    Caption->AnchorMin = anchorMin;
    Caption->AnchorMax = anchorMax;
    Caption->OffsetMin = {};
    Caption->OffsetMax = {};
}

View& RoundedButton::SetIcon(IconPainter painter, Vec2 anchorMin, Vec2 anchorMax) {
    ShapeView& icon = AddChild<ShapeView>("Icon");
    icon.Fill = false;
    icon.AnchorMin = anchorMin;
    icon.AnchorMax = anchorMax;
    // A disabled button's icon fades with its face, so the whole button reads as resting.
    icon.Painter = [this, painter = std::move(painter)](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        painter(sb, r, IsInteractable() ? tint : tint * Color{0.85f, 0.85f, 0.85f, 0.55f});
    };
    Icon = &icon;
    return icon;
}

}  // namespace hm
