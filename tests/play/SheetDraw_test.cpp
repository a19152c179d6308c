// Energy balls and particles are drawn as copies from sprite sheets where the backend can keep
// drawings. The copies must show what drawing the shapes directly shows: the same place, size,
// colour and blend (a ball's glow adds light, its body covers), a little softer at the rims.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/Log.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/shapes/ShapeView.h"
#include "platform/headless/HeadlessRenderer.h"
#include "play/EnergyBall.h"

namespace hm {
namespace {

constexpr int WIDTH = 270, HEIGHT = 480;

struct Comparison {
    double Mean = 0;     // mean channel difference over the whole frame
    int Worst = 0;       // largest channel difference
    size_t Changed = 0;  // pixels the shapes change at all (drawn directly)
    size_t Far = 0;      // pixels off by more than 32 in a channel
};

class SheetDraw : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        renderer = HeadlessRenderer::Create(WIDTH, HEIGHT);
        ASSERT_NE(renderer, nullptr);
        if (renderer->RendererName() != "opengl") GTEST_SKIP() << "no OpenGL renderer";
        ASSERT_TRUE(renderer->Backend().KeepsDrawings());
        // A dark ground, so light added by a glow shows (on white it would vanish).
        auto& paper = engine.Root().AddChild<ShapeView>("Paper");
        paper.Stretch();
        paper.FillColor = Color::Hex(0x284060);
    }
    void TearDown() override { Log::SetQuiet(false); }

    std::vector<uint8_t> frame(bool fromSheets) {
        engine.SetDrawingCacheEnabled(fromSheets);
        engine.BuildRenderList();
        renderer->Backend().Draw(engine.GetRenderList());
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->Backend().ReadPixelsRGB(rgb, w, h));
        return rgb;
    }
    // The frame drawn both ways, and the ground alone, to know which pixels the shapes touch.
    Comparison compare(const std::vector<uint8_t>& ground) {
        const std::vector<uint8_t> direct = frame(false);
        const std::vector<uint8_t> stamped = frame(true);
        Comparison c;
        EXPECT_EQ(direct.size(), stamped.size());
        EXPECT_EQ(direct.size(), ground.size());
        double sum = 0;
        for (size_t p = 0; p + 2 < std::min(direct.size(), stamped.size()); p += 3) {
            int worst = 0;
            bool changed = false;
            for (size_t k = p; k < p + 3; ++k) {
                worst = std::max(worst, std::abs(direct[k] - stamped[k]));
                sum += std::abs(direct[k] - stamped[k]);
                changed = changed || direct[k] != ground[k];
            }
            c.Worst = std::max(c.Worst, worst);
            c.Changed += changed;
            c.Far += worst > 32;
        }
        c.Mean = sum / static_cast<double>(direct.size());
        return c;
    }
    size_t trianglesFromSheets() {
        engine.SetDrawingCacheEnabled(true);
        engine.BuildRenderList();
        return engine.GetRenderList().TriangleCount();
    }

    std::unique_ptr<HeadlessRenderer> renderer;
    Engine engine{WIDTH, HEIGHT};
    Random random{11};
};

TEST_F(SheetDraw, AFlightOfBallsWithTheirTrailsLooksAsDrawnDirectly) {
    const std::vector<uint8_t> ground = frame(false);
    const size_t groundTriangles = engine.GetRenderList().TriangleCount();
    EnergyBallList balls;
    const Vec2 canvas = engine.CanvasSize();
    constexpr int COUNT = 6;
    for (int i = 0; i < COUNT; ++i) {
        auto& ball = engine.Root().AddChild<EnergyBall>();
        // Starts off whole pixels, so copies land between texels.
        const Vec2 from = engine.CanvasToWorld({canvas.X * (0.15f + 0.13f * static_cast<float>(i)) + 0.37f,
                                                canvas.Y * (0.8f - 0.05f * static_cast<float>(i))});
        ball.SetPosition(from.X, from.Y);
        ball.TargetPosition = engine.CanvasToWorld({canvas.X * 0.5f, canvas.Y * 0.1f});
        ball.RegisterToActiveEnergyBallList(balls);
        ball.MoveArcToTargetWithFixedParam(2.0f, i % 2 == 0, 0.8f);
    }
    for (int f = 0; f < 20; ++f) engine.Update(1.0f / 60.0f);
    ASSERT_EQ(balls.size(), static_cast<size_t>(COUNT));

    // A quad for each disc of a trail and one for each ball.
    EXPECT_LE(trianglesFromSheets() - groundTriangles, static_cast<size_t>(COUNT * 2 * 7));
    const Comparison c = compare(ground);
    EXPECT_GT(c.Changed, static_cast<size_t>(COUNT * 300)) << "the balls are drawn";
    // Off by much only at a few rim pixels of each ball (about 0.4 % of what they cover; a trail
    // copied from the wrong cell makes it 2.4 %).
    EXPECT_LT(c.Far, c.Changed / 100) << "worst " << c.Worst;
}

TEST_F(SheetDraw, ParticlesOfEveryShapeAndBlendLookAsDrawnDirectly) {
    struct Case {
        ParticleShape Shape;
        BlendMode Blend;
        ParticleRange Size;
    };
    // Canvas units, a quarter of a pixel each here: 1 to 40 pixels across the cases.
    const Case cases[] = {{ParticleShape::Circle, BlendMode::Alpha, {12, 56}},
                          {ParticleShape::Star, BlendMode::Alpha, {16, 80}},
                          {ParticleShape::Sparkle, BlendMode::Additive, {20, 72}},
                          {ParticleShape::Circle, BlendMode::Additive, {4, 160}}};
    const std::vector<uint8_t> ground = frame(false);
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.Shape) * 10 + static_cast<int>(k.Blend));
        ParticleConfig config;
        config.BurstCount = 40;
        config.Lifetime = {5, 5};
        config.Speed = {80, 640};
        config.Spin = {-3, 3};
        config.Size = k.Size;
        config.Shape = k.Shape;
        config.Blend = k.Blend;
        config.ColorOverLife = Gradient({{0, Color::Hex(0xFFD36B, 0.9f)}, {1, Color::Hex(0xFF6B8A, 0.4f)}});
        auto& system = engine.Root().AddChild<ParticleSystem>("Burst", config, random);
        system.Play();
        for (int f = 0; f < 30; ++f) engine.Update(1.0f / 60.0f);

        const Comparison c = compare(ground);
        EXPECT_GT(c.Changed, static_cast<size_t>(1000)) << "the particles are drawn";
        // Thin points come out a little sharper than drawn (up to 8 % of the pixels, for crossed
        // glints); a copy turned the other way, or light that covers instead of adding, is off
        // over half of them.
        EXPECT_LT(c.Mean, 0.6);
        EXPECT_LT(c.Far, c.Changed / 6) << "worst " << c.Worst;
        system.Destroy();
        engine.Update(0);
    }
}

// SDL's software renderer cannot blend premultiplied colour: the backend says so before the first
// frame, so a game on it draws its balls and particles directly.
TEST(SheetDrawSoftware, ASoftwareRendererKeepsNothing) {
    Log::SetQuiet(true);
    auto software = HeadlessRenderer::Create(32, 32, HeadlessRenderer::Kind::Software);
    Log::SetQuiet(false);
    ASSERT_NE(software, nullptr);
    EXPECT_FALSE(software->Backend().KeepsDrawings());
}

}  // namespace
}  // namespace hm
