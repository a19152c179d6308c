#include "play/EnergyBall.h"

#include <algorithm>
#include <cmath>

#include "art/Palette.h"
#include "core/Easing.h"
#include "engine/DrawContext.h"
#include "engine/Engine.h"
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

void EnergyBall::Draw(DrawContext& ctx) {
    Engine* engine = GetEngine();
    if (!engine || arrived) return;
    const float radius = engine->GetCamera().WorldToCanvasLength(WORLD_RADIUS);
    // Trail and glow are drawn in canvas space around the ball's own pivot.
    const Affine toLocal = CanvasToLocal();
    ShapeBuilder sb(ctx.List());
    sb.SetTransform(ctx.Transform());
    sb.SetClip(ctx.Clip());
    // One premultiplied batch for the glow and the body of every ball in flight, drawn in the
    // same order as two blend modes per ball would draw them.
    sb.SetPremultipliedLook(BlendMode::Additive);
    for (size_t i = trail.size(); i-- > 1;) {
        const float k = 1.0f - static_cast<float>(i) / static_cast<float>(TRAIL_LENGTH);
        const Vec2 p = toLocal.Apply(engine->WorldToCanvas(trail[i]));
        sb.FillCircle(p, radius * (0.25f + 0.45f * k), ctx.Tinted(palette::BALL_RIM.WithAlpha(0.35f * k)));
    }
    // The glow's middle lies under the opaque body drawn next; its band starts a pixel inside the
    // body's edge, under the body's own smoothed rim.
    const float hidden = std::max(0.0f, radius - 1.0f / std::max(ctx.Transform().Scale(), 1e-3f));
    sb.FillRadialGradientBand({}, hidden, radius * 1.9f, ctx.Tinted(palette::BALL_GLOW.WithAlpha(0.55f)),
                              ctx.Tinted(palette::BALL_RIM.WithAlpha(0)));
    sb.SetPremultipliedLook(BlendMode::Alpha);
    sb.FillRadialGradient({}, radius, ctx.Tinted(palette::BALL_CORE), ctx.Tinted(palette::BALL_RIM));
    sb.FillCircle({-radius * 0.3f, -radius * 0.3f}, radius * 0.28f,
                  ctx.Tinted(Color::White().WithAlpha(0.85f)));
}

}  // namespace hm
