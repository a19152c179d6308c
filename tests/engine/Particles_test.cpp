/*
 * Checks a particle emitter stepped at a fixed frame time: how many particles it emits, how long
 * they live, how they move and what they draw. Play emits a burst at once, Update ages and moves
 * the particles, and a plain Stop ends emission but leaves live ones to run out. The randomness
 * comes from a seeded generator passed in, which makes runs repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "art/ParticlePresets.h"
#include "core/Log.h"
#include "core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {
namespace {

constexpr float DT = 1.0f / 60.0f;

ParticleConfig burst(int n) {
    // Each particle lives between 0.5 and 1 second, which is 30 to 60 frames of DT.
    return {.BurstCount = n, .Lifetime = {0.5f, 1.0f}};
}

TEST(Particles, BurstEmitsOnceAndDiesOut) {
    Random r(1);
    ParticleEmitter e(burst(25), r);
    EXPECT_FALSE(e.IsAlive());
    e.Play({100, 200});
    EXPECT_EQ(e.Particles().size(), 25u);
    // A single burst is over once Play returns, while the emitter counts as alive until its
    // particles are gone.
    EXPECT_FALSE(e.IsEmitting());
    for (const auto& p : e.Particles()) EXPECT_EQ(p.Position, (Vec2{100, 200}));
    int frames = 0;
    while (e.IsAlive() && frames < 600) {
        e.Update(DT);
        ++frames;
    }
    EXPECT_FALSE(e.IsAlive());
    // Everyone is gone by the longest lifetime and not before the shortest.
    EXPECT_GE(frames, 30);
    // The one frame beyond 60 allows for rounding in the summed steps of 1/60.
    EXPECT_LE(frames, 61);
}

TEST(Particles, ContinuousRateDurationLoopAndStop) {
    Random r(2);
    ParticleConfig c{.Rate = 30, .Duration = 1.0f, .Lifetime = {10, 10}};
    ParticleEmitter e(c, r);
    e.Play();
    // Two seconds at 30 per second would give 60, but the duration of one second cuts that to
    // about 30. With a lifetime of 10 s nothing dies meanwhile, so the size counts all that was
    // emitted.
    for (int i = 0; i < 120; ++i) e.Update(DT);
    EXPECT_NEAR(static_cast<int>(e.Particles().size()), 30, 1);  // one second's worth, then it stops
    EXPECT_FALSE(e.IsEmitting());
    EXPECT_TRUE(e.IsAlive());

    c.Duration = 0;  // until stopped
    ParticleEmitter forever(c, r);
    forever.Play();
    for (int i = 0; i < 60; ++i) forever.Update(DT);
    forever.Stop();
    const size_t n = forever.Particles().size();
    for (int i = 0; i < 60; ++i) forever.Update(DT);
    EXPECT_EQ(forever.Particles().size(), n);  // stopping keeps what is in flight
    // The flag also removes the particles in flight.
    forever.Stop(true);
    EXPECT_FALSE(forever.IsAlive());

    ParticleConfig loop = burst(5);
    loop.Loop = true;
    loop.Duration = 0.5f;
    loop.Lifetime = {10, 10};
    ParticleEmitter looping(loop, r);
    looping.Play();
    // Frame 61 passes 1.0 s even if the summed steps fall slightly short at frame 60, so the third
    // burst is in: 3 × 5 = 15.
    for (int i = 0; i < 61; ++i) looping.Update(DT);  // bursts at 0, 0.5 and 1.0 s
    EXPECT_EQ(looping.Particles().size(), 15u);

    ParticleConfig capped = burst(1000);
    capped.MaxParticles = 50;
    ParticleEmitter cap(capped, r);
    cap.Play();
    EXPECT_EQ(cap.Particles().size(), 50u);
}

TEST(Particles, SameSeedReplaysAndMotionFollowsVelocityGravityAndSpread) {
    ParticleConfig c = burst(40);
    c.Gravity = {0, 300};
    c.Spread = 1.0f;
    Random a(77), b(77), other(78);
    ParticleEmitter e1(c, a), e2(c, b), e3(c, other);
    for (auto* e : {&e1, &e2, &e3}) {
        e->Play({50, 50});
        // Twenty frames are a third of a second, below the shortest life of 0.5 s, so no particle
        // has died and equal indices mean the same particle.
        for (int i = 0; i < 20; ++i) e->Update(DT);
    }
    ASSERT_EQ(e1.Particles().size(), e2.Particles().size());
    for (size_t i = 0; i < e1.Particles().size(); ++i)
        ASSERT_EQ(e1.Particles()[i].Position, e2.Particles()[i].Position);
    EXPECT_NE(e1.Particles()[0].Position, e3.Particles()[0].Position);

    // Straight up with no spread: every particle starts moving up.
    ParticleConfig up = burst(30);
    up.Spread = 0;
    Random r(3);
    ParticleEmitter u(up, r);
    u.Play();
    for (const auto& p : u.Particles()) {
        EXPECT_NEAR(p.Velocity.X, 0, 1e-3f);
        EXPECT_LT(p.Velocity.Y, 0);
    }
    // Dropped from rest under gravity g: about g t² / 2 after t.
    ParticleConfig drop = burst(1);
    drop.Speed = {0, 0};
    drop.Gravity = {0, 100};
    drop.Lifetime = {5, 5};
    ParticleEmitter d(drop, r);
    d.Play();
    for (int i = 0; i < 60; ++i) d.Update(DT);
    // Frame steps do not land exactly on 50: updating velocity before position gives 100 / 3600 ×
    // 1830 ≈ 50.8, the other order about 49.2.
    EXPECT_NEAR(d.Particles()[0].Position.Y, 50.0f, 1.5f);
}

TEST(Particles, DrawUsesItsBlendAndFadesWithColourOverLife) {
    ParticleConfig c = burst(3);
    c.Blend = BlendMode::Additive;
    c.Shape = ParticleShape::Sparkle;
    c.Lifetime = {1, 1};
    c.ColorOverLife = Gradient{{0, Color::Hex(0xFFF3B0)}, {1, Color::Hex(0xFFB23F, 0)}};
    c.SizeOverLife = Curve{{0, 1}, {1, 0.5f}};
    Random r(4);
    ParticleEmitter e(c, r);
    e.Play();
    auto maxAlpha = [&] {
        RenderList list;
        ShapeBuilder sb(list);
        e.Draw(sb);
        int m = 0;
        for (const Vertex& v : list.Vertices()) m = std::max(m, static_cast<int>(v.A));
        EXPECT_FALSE(list.Batches().empty());
        for (const RenderBatch& b : list.Batches()) EXPECT_EQ(b.Blend, BlendMode::Additive);
        return m;
    };
    const int early = maxAlpha();
    for (int i = 0; i < 45; ++i) e.Update(DT);
    // After 45 frames a particle is 0.75 s into its one-second life, so its alpha is down to about
    // a quarter, 64 of 255. The first reading was taken at age zero.
    const int late = maxAlpha();
    EXPECT_EQ(early, 255);
    EXPECT_LT(late, 100);
}

TEST(Particles, EveryPresetPlaysAndEndsAndUnknownNamesAreLogged) {
    for (const std::string& name : ParticlePresets::Names()) {
        auto config = ParticlePresets::Find(name);
        ASSERT_TRUE(config) << name;
        Random r(9);
        ParticleEmitter e(*config, r);
        e.Play();
        int frames = 0, peak = 0;
        // The loop covers ten seconds and the stop comes after two, so a preset has about eight
        // seconds to run out.
        for (; frames < 600 && e.IsAlive(); ++frames) {
            e.Update(DT);
            if (frames == 120) e.Stop();  // continuous looks end when their owner stops them
            peak = std::max(peak, static_cast<int>(e.Particles().size()));
        }
        EXPECT_GT(peak, 0) << name;
        EXPECT_FALSE(e.IsAlive()) << name << " never ended";
    }
    // The capture has to exist before the lookup, or the error would be logged unseen.
    LogCapture log;
    EXPECT_FALSE(ParticlePresets::Find("Fireworks"));
    EXPECT_TRUE(log.HasError("Unknown particle preset:Fireworks"));
}

}  // namespace
}  // namespace hm
