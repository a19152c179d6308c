#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/SpriteSheet.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {
namespace {

// The shapes, as drawn directly and on the sheet.
constexpr float STAR_INNER = 0.45f;       // a star's inner radius, of its outer
constexpr float GLINT_INNER = 0.22f;      // a sparkle's four-pointed glint; its core is a disc this size
constexpr float GLINT_CORE_ALPHA = 1.2f;  // the core a little stronger than the arms

}  // namespace

float ParticleEmitter::pick(const ParticleRange& range) {
    // The epsilon keeps an empty range legal for RangeF.
    return random.RangeF(range.Min, std::max(range.Min, range.Max) + 1e-6f);
}

ParticleEmitter::ParticleEmitter(ParticleConfig c, Random& r) : config(std::move(c)), random(r) {}

void ParticleEmitter::Play(Vec2 origin) {
    origin_ = origin;
    emitting = true;
    emitTime = 0;
    emitCarry = 0;
    for (int i = 0; i < config.BurstCount; ++i) spawn();
    // A pure burst has nothing more to emit.
    if (config.Rate <= 0 && !config.Loop) emitting = false;
}

void ParticleEmitter::Stop(bool clear) {
    emitting = false;
    if (clear) particles.clear();
}

void ParticleEmitter::spawn() {
    if (static_cast<int>(particles.size()) >= config.MaxParticles) return;
    Particle p;
    const float angle = config.Direction + random.RangeF(-0.5f, 0.5f) * config.Spread;
    const float speed = pick(config.Speed);
    p.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.Position = origin_;
    if (config.EmitRadius > 0) {
        const float a = random.RangeF(0, 6.2831853f);
        const float r = config.EmitRadius * std::sqrt(random.RangeF(0, 1));
        p.Position = origin_ + Vec2{std::cos(a) * r, std::sin(a) * r};
    }
    p.Lifetime = std::max(0.01f, pick(config.Lifetime));
    p.Spin = pick(config.Spin);
    p.Rotation = random.RangeF(0, 6.2831853f);
    p.Size = pick(config.Size);
    particles.push_back(p);
}

void ParticleEmitter::Update(float dt) {
    if (dt <= 0) return;
    // Age and move what is there, then emit, so a new particle starts at age 0 on its first frame.
    const float drag = std::clamp(1.0f - config.Drag * dt, 0.0f, 1.0f);
    for (Particle& p : particles) {
        p.Age += dt;
        p.Velocity = (p.Velocity + config.Gravity * dt) * drag;
        p.Position = p.Position + p.Velocity * dt;
        p.Rotation += p.Spin * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.Age >= p.Lifetime; });

    if (!emitting) return;
    emitTime += dt;
    if (config.Rate > 0) {
        emitCarry += config.Rate * dt;
        while (emitCarry >= 1.0f) {
            spawn();
            emitCarry -= 1.0f;
        }
    }
    if (config.Duration > 0 && emitTime >= config.Duration) {
        if (config.Loop) {
            emitTime -= config.Duration;
            for (int i = 0; i < config.BurstCount; ++i) spawn();
        } else {
            emitting = false;
        }
    }
}

bool ParticleEmitter::lookOf(const Particle& p, const Color& tint, float& size, Color& color) const {
    const float t = std::clamp(p.Age / p.Lifetime, 0.0f, 1.0f);
    size = p.Size * (config.SizeOverLife.Empty() ? 1.0f : config.SizeOverLife.Evaluate(t));
    color = (config.ColorOverLife.Empty() ? Color{} : config.ColorOverLife.Evaluate(t)) * tint;
    return size > 0 && color.A > 0;
}

void ParticleEmitter::Draw(ShapeBuilder& shapes, const Color& tint) const {
    if (particles.empty()) return;
    const BlendMode previous = shapes.Blend();
    shapes.SetBlend(config.Blend);
    for (const Particle& p : particles) {
        float size = 0;
        Color c;
        if (!lookOf(p, tint, size, c)) continue;
        switch (config.Shape) {
            case ParticleShape::Circle:
                shapes.FillCircle(p.Position, size, c);
                break;
            case ParticleShape::Star:
                shapes.FillStar(p.Position, size, size * STAR_INNER, 5, p.Rotation, c);
                break;
            case ParticleShape::Sparkle:
                // A four-pointed glint with a soft core.
                shapes.FillStar(p.Position, size, size * GLINT_INNER, 4, p.Rotation, c);
                shapes.FillCircle(p.Position, size * GLINT_INNER,
                                  c.WithAlpha(std::min(1.0f, c.A * GLINT_CORE_ALPHA)));
                break;
        }
    }
    shapes.SetBlend(previous);
}

namespace {

// The sheet holds each shape, white, at radii of 2 to 64 pixels in steps of √2, a row a shape. A
// particle is copied from the size nearest twice its own: shrunk by half, each pixel of a copy
// averages the texels it covers, and a glint's thin arms stay as crisp as drawn; at its own size
// sampling between texels would blur them away.
constexpr int SHEET_SIZES = 11;
constexpr float SMALLEST_RADIUS = 2.0f;
constexpr float SUPERSAMPLE = 2.0f;
constexpr float CELL_MARGIN = 2.0f;  // transparent texels for the smoothed edge and the sampling
enum SheetRow { DISC, STAR, GLINT, SHEET_ROWS };

float sizeRadius(int size) {
    return SMALLEST_RADIUS * std::exp2(0.5f * static_cast<float>(size));
}
int nearestSize(float radiusPx) {
    const float steps = 2.0f * std::log2(std::max(radiusPx, 1e-3f) / SMALLEST_RADIUS);
    return std::clamp(static_cast<int>(std::lround(steps)), 0, SHEET_SIZES - 1);
}
// Whole texels, so each cell's border lies between texels.
float cellHalf(int size) {
    return std::ceil(sizeRadius(size) + CELL_MARGIN);
}
float cellLeft(int size) {
    float x = 0;
    for (int s = 0; s < size; ++s) x += 2 * cellHalf(s);
    return x;
}
Rect cell(SheetRow row, int size) {
    const float big = 2 * cellHalf(SHEET_SIZES - 1);
    const float half = cellHalf(size);
    return {cellLeft(size), big * static_cast<float>(row), 2 * half, 2 * half};
}

void drawSheet(SpriteSheet& sheet) {
    const float big = 2 * cellHalf(SHEET_SIZES - 1);
    ShapeBuilder sb(sheet.Redraw(1, static_cast<int>(cellLeft(SHEET_SIZES)),
                                 static_cast<int>(big * static_cast<float>(SHEET_ROWS))));
    const Color white = Color::White();
    for (int size = 0; size < SHEET_SIZES; ++size) {
        const float r = sizeRadius(size);
        sb.FillCircle(cell(DISC, size).Center(), r, white);
        sb.FillStar(cell(STAR, size).Center(), r, r * STAR_INNER, 5, 0, white);
        sb.FillStar(cell(GLINT, size).Center(), r, r * GLINT_INNER, 4, 0, white);
    }
}

}  // namespace

void ParticleEmitter::Stamp(SpriteSheet& sheet, RenderList& frame, const Affine& toPixels,
                            const ClipRect& clip, const Color& tint) const {
    if (particles.empty()) return;
    if (!sheet.Holds(1)) drawSheet(sheet);
    const float scale = std::max(toPixels.Scale(), 1e-3f);
    const bool additive = config.Blend == BlendMode::Additive;
    // One copy of `row` for a shape of `radius` (the emitter's units), turned by `rotation`.
    const auto stamp = [&](SheetRow row, Vec2 centre, float radius, float rotation, const Color& c) {
        const int size = nearestSize(radius * scale * SUPERSAMPLE);
        const Rect from = cell(row, size);
        const float half = radius * cellHalf(size) / sizeRadius(size);
        const float cs = std::cos(rotation) * half, sn = std::sin(rotation) * half;
        const Vec2 corners[4] = {toPixels.Apply({centre.X - cs + sn, centre.Y - sn - cs}),
                                 toPixels.Apply({centre.X + cs + sn, centre.Y + sn - cs}),
                                 toPixels.Apply({centre.X + cs - sn, centre.Y + sn + cs}),
                                 toPixels.Apply({centre.X - cs - sn, centre.Y - sn + cs})};
        sheet.Stamp(frame, clip, from, corners, c, additive);
    };
    for (const Particle& p : particles) {
        float size = 0;
        Color c;
        if (!lookOf(p, tint, size, c)) continue;
        switch (config.Shape) {
            case ParticleShape::Circle:
                stamp(DISC, p.Position, size, 0, c);
                break;
            case ParticleShape::Star:
                stamp(STAR, p.Position, size, p.Rotation, c);
                break;
            case ParticleShape::Sparkle:
                stamp(GLINT, p.Position, size, p.Rotation, c);
                stamp(DISC, p.Position, size * GLINT_INNER, 0,
                      c.WithAlpha(std::min(1.0f, c.A * GLINT_CORE_ALPHA)));
                break;
        }
    }
}

}  // namespace hm
