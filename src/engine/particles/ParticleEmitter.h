#pragma once
// A particle effect as plain simulation: bursts and continuous emission, integrated with the frame's
// dt, drawn as vector shapes. Every random choice goes through the injected Random, so a seeded run
// replays the same particles. ParticleSystem is the view that owns one.
#include <vector>

#include "core/Random.h"
#include "engine/Curve.h"
#include "engine/Gradient.h"
#include "engine/RenderList.h"
#include "engine/shapes/Geometry.h"

namespace hm {

class ShapeBuilder;
class SpriteSheet;

enum class ParticleShape { Circle, Star, Sparkle };

// A value drawn uniformly from Min…Max for each particle; Max below Min means always Min.
struct ParticleRange {
    float Min = 0, Max = 0;
};

// Written with designated initializers, naming only what differs from these defaults:
//   ParticleConfig{.BurstCount = 12, .Lifetime = {0.3f, 0.5f}, .Shape = ParticleShape::Star}
struct ParticleConfig {
    // Emission: BurstCount particles at Play, plus Rate per second while emitting.
    int BurstCount = 0;
    float Rate = 0;
    float Duration = 0.0f;  // seconds of continuous emission; <= 0 emits until Stop
    bool Loop = false;      // restart the burst every Duration seconds

    ParticleRange Lifetime{0.6f, 1.0f};  // seconds
    ParticleRange Speed{100, 200};       // canvas units per second
    float Direction = -1.5707964f;       // radians, y down: −π/2 is up
    float Spread = 6.2831853f;           // full cone angle
    float EmitRadius = 0;                // spawn anywhere inside this disc
    Vec2 Gravity{0, 0};                  // canvas units per second²
    float Drag = 0;                      // fraction of velocity lost per second
    ParticleRange Spin;                  // radians per second
    ParticleRange Size{10, 16};          // radius at SizeOverLife = 1
    Curve SizeOverLife;                  // empty: constant 1
    Gradient ColorOverLife;              // empty: white
    ParticleShape Shape = ParticleShape::Circle;
    BlendMode Blend = BlendMode::Alpha;
    int MaxParticles = 500;
};

class ParticleEmitter final {
public:
    struct Particle {
        Vec2 Position, Velocity;
        float Age = 0, Lifetime = 1;
        float Rotation = 0, Spin = 0;
        float Size = 1;
    };

    ParticleEmitter(ParticleConfig config, Random& random);

    // Starts emitting from `origin` (the burst comes at once); a running effect restarts.
    void Play(Vec2 origin = {});
    // Ends emission; particles in flight live out their lives unless `clear`.
    void Stop(bool clear = false);
    void SetOrigin(Vec2 origin) { origin_ = origin; }
    void Update(float dt);
    // Draws through `shapes` (its transform maps the emitter's space to pixels).
    void Draw(ShapeBuilder& shapes, const Color& tint = {}) const;
    // The same particles as copies from `sheet` (see SpriteSheet): two triangles a particle, four
    // for a sparkle, where their outlines take dozens. `toPixels` maps the emitter's space to
    // pixels; the sheet is drawn on first use and serves every emitter of the engine.
    void Stamp(SpriteSheet& sheet, RenderList& frame, const Affine& toPixels, const ClipRect& clip,
               const Color& tint = {}) const;

    bool IsEmitting() const { return emitting; }
    bool IsAlive() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }
    ParticleConfig& Config() { return config; }
    const ParticleConfig& Config() const { return config; }

private:
    float pick(const ParticleRange& range);
    // A particle's size and colour at its age; false when it shows nothing.
    bool lookOf(const Particle& p, const Color& tint, float& size, Color& color) const;
    void spawn();

    ParticleConfig config;
    Random& random;
    std::vector<Particle> particles;
    Vec2 origin_{};
    bool emitting = false;
    float emitTime = 0;
    float emitCarry = 0;  // fractional particles owed by the rate
};

}  // namespace hm
