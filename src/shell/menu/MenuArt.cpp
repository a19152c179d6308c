/*
 * Draws the menu's egg and icons from simple shapes. Positions and sizes are fractions of the
 * given rectangle, so a drawing scales with its view, and colours are multiplied by the tint so
 * that it fades or shades as one. Later shapes cover earlier ones, so the order of the calls is
 * part of the picture.
 */
#include "shell/menu/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"

namespace hm {

using namespace palette;

// Returns the new view unplaced; the caller sets its position and size.
View& MenuArt::AddEgg(View& parent, std::string name, Color accent) {
    ShapeView& egg = parent.AddChild<ShapeView>(std::move(name));
    egg.Fill = false;
    egg.Pivot = {0.5f, 0.9f};  // it rocks on its base
    // The accent is captured by value because the painter runs long after this call has returned.
    egg.Painter = [accent](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const Vec2 c{r.X + r.W * 0.5f, r.Y + r.H * 0.55f};
        sb.FillEllipse({c.X, r.Y + r.H * 0.98f}, r.W * 0.42f, r.H * 0.05f,
                       Color::Hex(0x68331C, 0.10f) * tint);
        // An egg: a slightly narrower top half over a rounder bottom half.
        sb.FillEllipse(c, r.W * 0.46f, r.H * 0.43f, Color::Hex(0xE9D9BD) * tint);
        // Slightly smaller than the darker ellipse and shifted up, so a rim of 0.03 of the height
        // shows along the bottom and none at the top.
        sb.FillEllipse({c.X, c.Y - r.H * 0.02f}, r.W * 0.44f, r.H * 0.42f, Color::Hex(0xFFF8EC) * tint);
        sb.FillEllipse({c.X - r.W * 0.02f, c.Y - r.H * 0.12f}, r.W * 0.40f, r.H * 0.30f,
                       Color::Hex(0xFFFDF8) * tint);
        const Color spot = accent * tint;
        sb.FillEllipse({c.X - r.W * 0.18f, c.Y - r.H * 0.16f}, r.W * 0.09f, r.H * 0.07f, spot);
        sb.FillEllipse({c.X + r.W * 0.20f, c.Y - r.H * 0.02f}, r.W * 0.12f, r.H * 0.09f, spot);
        sb.FillEllipse({c.X - r.W * 0.10f, c.Y + r.H * 0.18f}, r.W * 0.08f, r.H * 0.06f, spot);
        sb.FillEllipse({c.X + r.W * 0.06f, c.Y - r.H * 0.28f}, r.W * 0.05f, r.H * 0.04f, spot);
        // Highlight.
        sb.FillEllipse({c.X - r.W * 0.22f, c.Y - r.H * 0.26f}, r.W * 0.06f, r.H * 0.09f,
                       Color::Hex(0xFFFFFF, 0.9f) * tint);
    };
    egg.GetAnimator().AddState(Clips::Wiggle("Wiggle", 3, 0.6f));
    // The name must match the state added just before.
    egg.GetAnimator().SetDefaultState("Wiggle");
    return egg;
}

// Eight teeth, 45 degrees apart, are drawn as thick lines under a disc. In a 100 by 100 box they
// run from radius 27 to 46 and the disc covers the first 34, which hides their inner ends and
// leaves 12 showing.
void MenuArt::PaintGear(ShapeBuilder& sb, const Rect& r, const Color& ink, const Color& tint) {
    const Vec2 c = r.Center();
    const float outer = std::min(r.W, r.H) * 0.46f;
    const float body = outer * 0.74f;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        const Vec2 d{std::cos(a), std::sin(a)};
        sb.StrokeLine(c + d * body * 0.8f, c + d * outer, outer * 0.3f, ink * tint, LineCap::Butt);
    }
    sb.FillCircle(c, body, ink * tint);
    // The hole is painted white, not cut out, so it stays white on a coloured button.
    sb.FillCircle(c, body * 0.42f, Color::White() * tint);
}

// The front card lies right of and above the back one and hides part of it.
void MenuArt::PaintCards(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    const float w = r.W * 0.52f, h = r.H * 0.7f;
    const CornerRadii radii = CornerRadii::All(w * 0.14f);
    sb.FillRoundedRect(r.X + r.W * 0.12f, r.Y + r.H * 0.2f, w, h, radii, GRAPE * tint);
    sb.FillRoundedRect(r.X + r.W * 0.36f, r.Y + r.H * 0.1f, w, h, radii, Color::White() * tint);
    sb.StrokeRoundedRect(r.X + r.W * 0.36f, r.Y + r.H * 0.1f, w, h, radii, r.W * 0.05f, BROWN * tint);
    // The centre is the middle of the front card: 0.36 + 0.52 / 2 = 0.62 across and 0.1 + 0.7 / 2
    // = 0.45 down.
    sb.FillStar({r.X + r.W * 0.62f, r.Y + r.H * 0.45f}, w * 0.3f, w * 0.13f, 5, 0, GOLD * tint);
}

void MenuArt::PaintBrowser(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    // A little browser window with an egg on its page.
    const float w = r.W * 0.84f, h = r.H * 0.7f;
    const float x = r.X + (r.W - w) * 0.5f, y = r.Y + (r.H - h) * 0.5f;
    const CornerRadii radii = CornerRadii::All(w * 0.1f);
    sb.FillRoundedRect(x, y, w, h, radii, Color::White() * tint);
    sb.FillRoundedRect(x, y, w, h * 0.24f, CornerRadii{w * 0.1f, w * 0.1f, 0, 0}, SKY * tint);
    // Three dots at 0.12, 0.22 and 0.32 of the width, halfway down the 0.24 high title strip.
    for (int i = 0; i < 3; ++i)
        sb.FillCircle({x + w * (0.12f + 0.1f * static_cast<float>(i)), y + h * 0.12f}, h * 0.045f,
                      Color::White() * tint);
    // Drawn after the strip so that the outline covers its edges.
    sb.StrokeRoundedRect(x, y, w, h, radii, r.W * 0.05f, BROWN * tint);
    sb.FillEllipse({x + w * 0.5f, y + h * 0.62f}, w * 0.13f, h * 0.24f, Color::Hex(0xFFF1DC) * tint);
    sb.FillEllipse({x + w * 0.47f, y + h * 0.56f}, w * 0.035f, h * 0.05f, CORAL * tint);
}

void MenuArt::PaintPencilSheet(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    const float w = r.W * 0.56f, h = r.H * 0.76f;
    const float x = r.X + r.W * 0.14f, y = r.Y + r.H * 0.12f;
    sb.FillRoundedRect(x, y, w, h, CornerRadii::All(w * 0.1f), Color::White() * tint);
    sb.StrokeRoundedRect(x, y, w, h, CornerRadii::All(w * 0.1f), r.W * 0.05f, BROWN * tint);
    // Three ruled lines; margins of 0.18 on both sides of a 0.64 width centre them on the sheet.
    for (int i = 0; i < 3; ++i)
        sb.FillRoundedRect(x + w * 0.18f, y + h * (0.25f + 0.2f * static_cast<float>(i)), w * 0.64f,
                           h * 0.07f, CornerRadii::All(h * 0.035f), SKY * tint);
    // A pencil leaning on the sheet.
    sb.StrokeLine({r.X + r.W * 0.88f, r.Y + r.H * 0.2f}, {r.X + r.W * 0.58f, r.Y + r.H * 0.78f}, r.W * 0.13f,
                  KEY_FACE * tint, LineCap::Butt);
    // The tip: the first two corners lie either side of the pencil's lower end at (0.58, 0.78),
    // and the third is the point.
    sb.FillPolygon({{r.X + r.W * 0.52f, r.Y + r.H * 0.74f},
                    {r.X + r.W * 0.64f, r.Y + r.H * 0.81f},
                    {r.X + r.W * 0.53f, r.Y + r.H * 0.9f}},
                   BROWN * tint);
}

}  // namespace hm
