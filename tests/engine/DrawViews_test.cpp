#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/lines/LineView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

namespace hm {
namespace {

// Bounds of the vertices drawn with a texture (glyph quads), in target pixels.
Rect texturedBounds(const RenderList& list) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const RenderBatch& b : list.Batches()) {
        if (!b.Tex) continue;
        for (uint32_t i = b.FirstIndex; i < b.FirstIndex + b.IndexCount; ++i) {
            const Vertex& v = list.Vertices()[list.Indices()[i]];
            x0 = std::min(x0, v.X);
            y0 = std::min(y0, v.Y);
            x1 = std::max(x1, v.X);
            y1 = std::max(y1, v.Y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(LabelView, AlignsItsTextInsideItsRectangle) {
    struct Case {
        HAlign h;
        VAlign v;
        float expectX;  // where the text's centre should be, as a fraction of the box
        float expectY;
    };
    for (const Case& c :
         {Case{HAlign::Left, VAlign::Top, 0.0f, 0.0f}, Case{HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
          Case{HAlign::Right, VAlign::Bottom, 1.0f, 1.0f}}) {
        Engine engine(540, 960);  // half the design size: canvas units are half a pixel
        Label& l = engine.Root().AddChild<Label>("label", "12");
        l.Place({0, 0}, {0, 0}, {100, 200}, {600, 300});
        l.FontSize = 80;
        l.H = c.h;
        l.V = c.v;
        engine.Tick(1.0f / 60);
        const Rect r = texturedBounds(engine.GetRenderList());
        ASSERT_GT(r.W, 0);
        // The box is (50, 100)–(350, 250) in pixels; the glyphs sit at its left/centre/right.
        const float cx = r.X + r.W / 2, cy = r.Y + r.H / 2;
        const float bx = 50 + 300 * c.expectX, by = 100 + 150 * c.expectY;
        EXPECT_NEAR(cx, bx + (0.5f - c.expectX) * r.W, 6.0f);
        EXPECT_NEAR(cy, by + (0.5f - c.expectY) * r.H, 14.0f);  // line box is taller than the digits
        EXPECT_GE(r.X, 49.0f);
        EXPECT_LE(r.X + r.W, 351.0f);
    }
}

TEST(LabelView, BestFitShrinksToTheRectangleAndRelayoutsOnChange) {
    Engine engine(1080, 1920);
    Label& l = engine.Root().AddChild<Label>("label", "とてもながいタイトルのテキスト");
    l.Place({0, 0}, {0, 0}, {0, 0}, {400, 100});
    l.BestFit = true;
    l.MinSize = 10;
    l.MaxSize = 120;
    const float s = l.AppliedSize();
    EXPECT_LT(s, 40.0f);
    EXPECT_LE(l.Layout().Width, 400.0f + 1e-3f);
    l.SetText("1");  // now the height limits it: one line box as tall as the rectangle
    EXPECT_GT(l.AppliedSize(), 70.0f);
    EXPECT_LE(l.Layout().Height, 100.0f + 1e-3f);
    EXPECT_GT(Font::Default().LineHeight(l.AppliedSize() + 0.5f), 100.0f);
    l.SetSizeDelta({40, 40});
    EXPECT_LT(l.AppliedSize(), 60.0f);
}

TEST(LabelView, TintAndAlphaReachTheGlyphs) {
    Engine engine(1080, 1920);
    View& parent = engine.Root().AddChild<View>("p");
    parent.Alpha = 0.5f;
    Label& l = parent.AddChild<Label>("label", "A");
    l.TextColor = Color::Hex(0x388E73);
    l.Place({0, 0}, {0, 0}, {0, 0}, {200, 200});
    engine.Tick(1.0f / 60);
    const auto& v = engine.GetRenderList().Vertices();
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[0].G, 0x8E);
    EXPECT_NEAR(v[0].A, 128, 1);
}

TEST(DrawViews, ParticlesAndLinesAdvanceWithTheEngine) {
    Engine engine(1080, 1920);
    Random random(5);
    const ParticleConfig c{.BurstCount = 12, .Lifetime = {0.5f, 0.5f}};
    ParticleSystem& ps = engine.Root().AddChild<ParticleSystem>("fx", c, random);
    ps.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    LineView& line = engine.Root().AddChild<LineView>("line");
    line.Line.SetPositions({{-200, 0}, {200, 0}});
    line.Line.WidthMultiplier = 10;
    int drawn = 0;
    line.Line.DrawGradually(0.2f, [&] { ++drawn; });
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60);
    EXPECT_FALSE(ps.IsPlaying());  // died out after half a second
    EXPECT_EQ(drawn, 1);
    EXPECT_FLOAT_EQ(line.Line.Progress, 1.0f);
    // The finished line is drawn across the canvas centre.
    EXPECT_GT(engine.GetRenderList().TriangleCount(), 0u);
    // An inactive particle view is neither advanced nor drawn.
    ps.Play();
    ps.SetActive(false);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(ps.Emitter().Particles().size(), 12u);
    EXPECT_EQ(ps.Emitter().Particles()[0].Age, 0.0f);
}

TEST(DrawViews, ShapeViewFillsItsRectangle) {
    Engine engine(1080, 1920);
    ShapeView& card = engine.Root().AddChild<ShapeView>("card");
    card.Place({0, 0}, {0, 0}, {100, 100}, {300, 200});
    card.Radii = CornerRadii::All(24);
    engine.Tick(1.0f / 60);
    const auto& v = engine.GetRenderList().Vertices();
    ASSERT_FALSE(v.empty());
    float x0 = 1e9f, x1 = -1e9f;
    for (const Vertex& q : v) {
        x0 = std::min(x0, q.X);
        x1 = std::max(x1, q.X);
    }
    EXPECT_NEAR(x0, 99.5f, 0.6f);
    EXPECT_NEAR(x1, 400.5f, 0.6f);
}

// A backdrop over the whole target, drawn first and opaque, is the frame's clear colour instead of
// a screen of blending; anything else about it and it is drawn.
TEST(DrawViews, WholeTargetOpaqueBackdropBecomesTheClearColour) {
    struct Case {
        const char* What;
        std::function<void(ShapeView&, View& root)> Setup;
        bool Cleared;
    };
    const Case cases[] = {
        {"opaque, square, first", [](ShapeView&, View&) {}, true},
        {"translucent", [](ShapeView& v, View&) { v.Alpha = 0.5f; }, false},
        {"rounded", [](ShapeView& v, View&) { v.Radii = CornerRadii::All(20); }, false},
        {"short of the edge", [](ShapeView& v, View&) { v.Stretch(0, 0, 0, 2); }, false},
        {"turned", [](ShapeView& v, View&) { v.LocalRotation = 1; }, false},
        {"over something drawn before",
         [](ShapeView& v, View& root) {
             auto& under = root.AddChild<ShapeView>("under");
             under.Place({0, 0}, {0, 0}, {}, {10, 10});
             under.SetAsFirstSibling();
             (void)v;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Engine engine(540, 960);
        ShapeView& paper = engine.Root().AddChild<ShapeView>("paper");
        paper.Stretch();
        paper.FillColor = Color::Hex(0x204060);
        c.Setup(paper, engine.Root());
        engine.Tick(1.0f / 60);
        const RenderList& list = engine.GetRenderList();
        EXPECT_EQ(list.ClearR == 0x20 && list.ClearG == 0x40 && list.ClearB == 0x60, c.Cleared);
        EXPECT_EQ(list.Vertices().empty(), c.Cleared);
    }
    // The next frame without it starts from the default colour again.
    Engine engine(540, 960);
    ShapeView& paper = engine.Root().AddChild<ShapeView>("paper");
    paper.Stretch();
    paper.FillColor = Color::Hex(0x204060);
    engine.Tick(1.0f / 60);
    paper.SetActive(false);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(engine.GetRenderList().ClearR, RenderList().ClearR);
    EXPECT_EQ(engine.GetRenderList().ClearB, RenderList().ClearB);
}

// A panel's paper that covers the whole screen hides the panels under it: they are left out of the
// frame while it covers everything, opaque, and drawn again the moment it does not.
TEST(DrawViews, ViewThatHidesBelowLeavesOutWhatItCovers) {
    struct Case {
        const char* What;
        std::function<void(ShapeView&)> Setup;
        bool Hidden;
    };
    const Case cases[] = {
        {"covering, opaque", [](ShapeView&) {}, true},
        {"not marked", [](ShapeView& v) { v.HidesBelow = false; }, false},
        {"fading in", [](ShapeView& v) { v.Alpha = 0.99f; }, false},
        {"sliding in",
         [](ShapeView& v) {
             v.LocalPosition = {30, 0};
         },
         false},
        {"turned", [](ShapeView& v) { v.LocalRotation = 0.2f; }, false},
        {"short of the edge", [](ShapeView& v) { v.Stretch(0, 0, 0, 2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Engine engine(540, 960);
        ShapeView& menu = engine.Root().AddChild<ShapeView>("menu");
        menu.Place({0, 0}, {0, 0}, {100, 100}, {200, 200});
        menu.FillColor = Color::Hex(0xFF0000);
        View& play = engine.Root().AddChild<View>("play");
        play.Stretch();
        ShapeView& paper = play.AddChild<ShapeView>("paper");
        paper.Stretch();
        paper.FillColor = Color::Hex(0x204060);
        paper.HidesBelow = true;
        ShapeView& card = play.AddChild<ShapeView>("card");
        card.Place({0, 0}, {0, 0}, {50, 50}, {100, 100});
        card.FillColor = Color::Hex(0x00FF00);
        c.Setup(paper);
        engine.Tick(1.0f / 60);
        bool red = false, green = false;
        for (const Vertex& v : engine.GetRenderList().Vertices()) {
            red = red || (v.R == 0xFF && v.G == 0 && v.B == 0);
            green = green || (v.R == 0 && v.G == 0xFF && v.B == 0);
        }
        EXPECT_EQ(red, !c.Hidden);
        EXPECT_TRUE(green);  // what lies over the paper is always drawn
    }
}

}  // namespace
}  // namespace hm
