#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/shapes/ShapeBuilder.h"

namespace hm {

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

void ParticleEmitter::Draw(ShapeBuilder& shapes, const Color& tint) const {
    if (particles.empty()) return;
    const BlendMode previous = shapes.Blend();
    shapes.SetBlend(config.Blend);
    for (const Particle& p : particles) {
        const float t = std::clamp(p.Age / p.Lifetime, 0.0f, 1.0f);
        const float size = p.Size * (config.SizeOverLife.Empty() ? 1.0f : config.SizeOverLife.Evaluate(t));
        if (size <= 0) continue;
        const Color c = (config.ColorOverLife.Empty() ? Color{} : config.ColorOverLife.Evaluate(t)) * tint;
        if (c.A <= 0) continue;
        switch (config.Shape) {
            case ParticleShape::Circle:
                shapes.FillCircle(p.Position, size, c);
                break;
            case ParticleShape::Star:
                shapes.FillStar(p.Position, size, size * 0.45f, 5, p.Rotation, c);
                break;
            case ParticleShape::Sparkle:
                // A four-pointed glint with a soft core.
                shapes.FillStar(p.Position, size, size * 0.22f, 4, p.Rotation, c);
                shapes.FillCircle(p.Position, size * 0.22f, c.WithAlpha(std::min(1.0f, c.A * 1.2f)));
                break;
        }
    }
    shapes.SetBlend(previous);
}

}  // namespace hm
