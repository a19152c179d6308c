#include "play/EnergyBall.h"

#include <algorithm>
#include <cmath>

#include "art/Palette.h"
#include "core/Easing.h"
#include "engine/DrawContext.h"
#include "engine/Engine.h"
#include "engine/SpriteSheet.h"
#include "engine/shapes/ShapeBuilder.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr size_t TRAIL_LENGTH = 7;

}  // namespace

EnergyBall::EnergyBall() : View("EnergyBall") {
    SetSizeDelta({80, 80});
}

EnergyBall::~EnergyBall() {
    leaveList();
}

void EnergyBall::SetPosition(float x, float y, float /*z*/) {
    position = {x, y};
    place();
}

void EnergyBall::place() {
    trail.push_front(position);
    if (trail.size() > TRAIL_LENGTH) trail.pop_back();
    SetWorldPosition(position);
}

void EnergyBall::RegisterToActiveEnergyBallList(EnergyBallList& list) {
    activeEnergyBalls = &list;
    list.push_back(this);
}

void EnergyBall::leaveList() {
    if (!activeEnergyBalls) return;
    auto& list = *activeEnergyBalls;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    activeEnergyBalls = nullptr;
}

void EnergyBall::MoveArcToTargetWithFixedParam(float flightDuration, bool counterClockwise, float ratio) {
    const Vec2 s = position;
    const Vec2 target = TargetPosition;
    const float d = (target - s).Length();
    const float c = d * ratio;
    const Vec2 m = (s + target) * 0.5f;
    const Vec2 toMid = m - s;
    const float e = toMid.Length();
    const Vec2 u = toMid.Length() <= 0.00001f ? Vec2{} : toMid / toMid.Length();
    sign = counterClockwise ? 1.0f : -1.0f;
    // The centre lies left of the travel direction for a counter-clockwise flight.
    const float sigma = counterClockwise ? -1.0f : 1.0f;
    const Vec2 p{sigma * u.Y, -sigma * u.X};
    centre = m + p * (e * c);
    r0 = s - centre;
    const Vec2 r1 = target - centre;
    const float root = std::sqrt((r0.X * r0.X + r0.Y * r0.Y) * (r1.X * r1.X + r1.Y * r1.Y));
    if (root < 1e-15f) {
        angle = 0;
    } else {
        const float cosine = std::clamp((r0.X * r1.X + r0.Y * r1.Y) / root, -1.0f, 1.0f);
        angle = std::acos(cosine) * 180.0f / PI;
    }
    arc = true;
    startFlight(flightDuration);
}

void EnergyBall::MoveLinearToTargetWithFixedParam(float flightDuration) {
    arc = false;
    start = position;
    startFlight(flightDuration);
}

void EnergyBall::startFlight(float flightDuration) {
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Swoosh);
    duration = flightDuration;
    t = 0;
    flying = true;
}

void EnergyBall::Update(float dt) {
    if (!flying) return;
    KeepAnimating();
    // One step per frame while t ≤ 1; the frame that finds t past 1 arrives without moving.
    if (t > 1) {
        flying = false;
        onReachedTarget();
        return;
    }
    t += duration > 0 ? dt / duration : 2.0f;
    const float s = Easing::SmoothStep(t);
    if (arc) {
        const float radians = sign * angle * s * PI / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        position = centre + Vec2{r0.X * cs - r0.Y * sn, r0.X * sn + r0.Y * cs};
    } else {
        position = start + (TargetPosition - start) * s;
    }
    place();
}

void EnergyBall::onReachedTarget() {
    arrived = true;
    if (OnReachedTargetHandler) {
        auto handler = OnReachedTargetHandler;
        handler();
    }
    leaveList();
    Destroy();
}

void EnergyBall::OnDestroy() {
    leaveList();
}

namespace {

constexpr float GLOW_RATIO = 1.9f;  // the glow's reach, in ball radii
// The trail's discs run from a quarter to seven tenths of the ball's radius; the sheet's disc sits
// between, so the copies are neither much enlarged nor much shrunk.
constexpr float DISC_RATIO = 0.5f;
// Transparent texels around each cell: room for the shapes' smoothed edges, and what sampling
// between texels reads at a copy's border.
constexpr float CELL_MARGIN = 2.0f;
// The sheet is drawn at twice the ball's size in pixels: shrunk by half, each pixel of a copy
// averages the texels it covers, so the ball's rim stays as crisp as drawn wherever it lands.
constexpr float SUPERSAMPLE = 2.0f;

// The ball's glow, body and highlight. The glow's middle lies under the opaque body drawn next;
// its band starts a pixel inside the body's edge, under the body's own smoothed rim.
void drawGlowAndBody(ShapeBuilder& sb, Vec2 c, float radius, float pixelScale, const Color& tint) {
    const float hidden = std::max(0.0f, radius - 1.0f / std::max(pixelScale, 1e-3f));
    sb.SetPremultipliedLook(BlendMode::Additive);
    sb.FillRadialGradientBand(c, hidden, radius * GLOW_RATIO, palette::BALL_GLOW.WithAlpha(0.55f) * tint,
                              palette::BALL_RIM.WithAlpha(0) * tint);
    sb.SetPremultipliedLook(BlendMode::Alpha);
    sb.FillRadialGradient(c, radius, palette::BALL_CORE * tint, palette::BALL_RIM * tint);
    sb.FillCircle({c.X - radius * 0.3f, c.Y - radius * 0.3f}, radius * 0.28f,
                  Color::White().WithAlpha(0.85f) * tint);
}

Color trailColor(float k) {
    return palette::BALL_RIM.WithAlpha(0.35f * k);
}

// Where the ball and the trail's disc lie on the sheet, for a ball `radius` target pixels wide.
struct BallSheet {
    explicit BallSheet(float radius)
        : Radius(radius),
          Half(std::ceil(radius * GLOW_RATIO + CELL_MARGIN)),
          DiscRadius(radius * DISC_RATIO),
          DiscHalf(std::ceil(radius * DISC_RATIO + CELL_MARGIN)),
          Ball{0, 0, 2 * Half, 2 * Half},
          Disc{2 * Half, 0, 2 * DiscHalf, 2 * DiscHalf} {}
    int Width() const { return static_cast<int>(Ball.W + Disc.W); }
    int Height() const { return static_cast<int>(std::max(Ball.H, Disc.H)); }

    float Radius, Half, DiscRadius, DiscHalf;
    Rect Ball, Disc;
};

}  // namespace

// Oldest first, in canvas space around the ball's own pivot: each disc's centre, radius and colour.
void EnergyBall::forTrailDiscs(const Engine& engine, float radius,
                               const std::function<void(Vec2, float, const Color&)>& each) const {
    const Affine toLocal = CanvasToLocal();
    for (size_t i = trail.size(); i-- > 1;) {
        const float k = 1.0f - static_cast<float>(i) / static_cast<float>(TRAIL_LENGTH);
        each(toLocal.Apply(engine.WorldToCanvas(trail[i])), radius * (0.25f + 0.45f * k), trailColor(k));
    }
}

void EnergyBall::Draw(DrawContext& ctx) {
    Engine* engine = GetEngine();
    if (!engine || arrived) return;
    if (engine->DrawingCacheEnabled()) {
        drawFromSheet(ctx, *engine);
        return;
    }
    const float radius = engine->GetCamera().WorldToCanvasLength(WORLD_RADIUS);
    ShapeBuilder sb(ctx.List());
    sb.SetTransform(ctx.Transform());
    sb.SetClip(ctx.Clip());
    // One premultiplied batch for the glow and the body of every ball in flight, drawn in the
    // same order as two blend modes per ball would draw them.
    sb.SetPremultipliedLook(BlendMode::Additive);
    forTrailDiscs(*engine, radius,
                  [&](Vec2 centre, float r, const Color& c) { sb.FillCircle(centre, r, ctx.Tinted(c)); });
    drawGlowAndBody(sb, {}, radius, ctx.Transform().Scale(), ctx.Tint());
}

// The same ball as copies from the engine's sheet: a quad for each disc of the trail and one for
// the ball, 12 triangles in all where the shapes take a few hundred. The sheet is drawn once for
// the ball's size in pixels, and again only when that changes (a resized window).
void EnergyBall::drawFromSheet(DrawContext& ctx, Engine& engine) {
    const float radius = engine.GetCamera().WorldToCanvasLength(WORLD_RADIUS);
    const Affine& xf = ctx.Transform();
    const float scale = std::max(xf.Scale(), 1e-3f);
    const BallSheet layout(radius * scale * SUPERSAMPLE);
    SpriteSheet& sheet = engine.Sheet("EnergyBall");
    if (!sheet.Holds(layout.Radius)) {
        ShapeBuilder sb(sheet.Redraw(layout.Radius, layout.Width(), layout.Height()));
        drawGlowAndBody(sb, layout.Ball.Center(), layout.Radius, 1.0f, Color::White());
        sb.FillCircle(layout.Disc.Center(), layout.DiscRadius, Color::White());
    }
    // A square of half-side `half` (local units) around `centre`, in target pixels.
    const auto stamp = [&](const Rect& cell, Vec2 centre, float half, const Color& color, bool addsLight) {
        const Vec2 corners[4] = {
            xf.Apply({centre.X - half, centre.Y - half}), xf.Apply({centre.X + half, centre.Y - half}),
            xf.Apply({centre.X + half, centre.Y + half}), xf.Apply({centre.X - half, centre.Y + half})};
        sheet.Stamp(ctx.List(), ctx.Clip(), cell, corners, color, addsLight);
    };
    forTrailDiscs(engine, radius, [&](Vec2 centre, float r, const Color& c) {
        stamp(layout.Disc, centre, r * layout.DiscHalf / layout.DiscRadius, ctx.Tinted(c), true);
    });
    stamp(layout.Ball, {}, layout.Half / (scale * SUPERSAMPLE), ctx.Tint(), false);
}

}  // namespace hm
