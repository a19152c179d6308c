#include <gtest/gtest.h>

#include <set>

#include "app/cli/GalleryScene.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/lines/LineView.h"
#include "engine/text/Label.h"
#include "engine/text/ReadingLayout.h"

namespace hm {
namespace {

TEST(Gallery, BuildsSettlesAndDrawsEveryKindOfPrimitive) {
    LogCapture log;
    Engine engine(540, 960);
    Random random(1);
    GalleryScene scene(engine, random);
    const int frames = static_cast<int>(GalleryScene::SETTLE_TIME * 60);
    for (int i = 0; i < frames; ++i) engine.Tick(1.0f / 60);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    // The reading sits where the reading layout puts it, above the letter's centre.
    View* letter = scene.Root().FindDescendant("Letter");
    View* first = scene.Root().FindDescendant("Yomigana_Letter_0");
    ASSERT_TRUE(letter && first);
    const auto cells = ReadingLayout::Compute(letter->Size().X, 2);
    const Vec2 offset = first->CanvasBounds().Center() - letter->CanvasBounds().Center();
    EXPECT_NEAR(offset.X, cells[0].CenterX, 0.01f);
    EXPECT_NEAR(offset.Y, -cells[0].CenterUp, 0.01f);

    // Both gradual lines have finished by the settle time.
    for (const char* name : {"SumRule", "PenStroke"}) {
        auto* line = dynamic_cast<LineView*>(scene.Root().FindDescendant(name));
        ASSERT_NE(line, nullptr) << name;
        EXPECT_FLOAT_EQ(line->Line.Progress, 1.0f) << name;
        EXPECT_FALSE(line->Line.IsDrawing()) << name;
    }
    auto* combo = dynamic_cast<Label*>(scene.Root().FindDescendant("ComboMessage"));
    ASSERT_NE(combo, nullptr);
    EXPECT_GT(combo->OutlineWidth, 0.0f);

    // Solid shapes, glyph atlases of several sizes, additive glow: all in one list. Light is added
    // by an additive batch, or in a premultiplied one by colour with alpha 0 (copies from a sheet).
    const RenderList& list = engine.GetRenderList();
    const auto addsLight = [&](const RenderBatch& b) {
        if (b.Blend == BlendMode::Additive) return true;
        if (b.Blend != BlendMode::Premultiplied) return false;
        for (uint32_t i = b.FirstIndex; i < b.FirstIndex + b.IndexCount; ++i) {
            const Vertex& v = list.Vertices()[list.Indices()[i]];
            if (v.A == 0 && (v.R | v.G | v.B) != 0) return true;
        }
        return false;
    };
    std::set<const Texture*> textures;
    bool additive = false, clipped = false;
    for (const RenderBatch& b : list.Batches()) {
        if (b.Tex) textures.insert(b.Tex);
        additive = additive || addsLight(b);
        clipped = clipped || b.Clip.Enabled();
    }
    EXPECT_GE(textures.size(), 5u);
    EXPECT_TRUE(additive);
    EXPECT_TRUE(clipped);  // the course list clips its rows
    EXPECT_GT(list.TriangleCount(), 2000u);
}

TEST(Gallery, KeysPressThroughTheEngineInputPath) {
    Engine engine(1080, 1920);
    Random random(1);
    GalleryScene scene(engine, random);
    engine.Tick(1.0f / 60);
    View* start = scene.Root().FindDescendant("StartButton");
    ASSERT_NE(start, nullptr);
    View* caption = start->FindChild("Caption");
    ASSERT_NE(caption, nullptr);
    const Vec2 centre = start->CanvasBounds().Center();
    engine.PushInput(InputEvent::Down(centre));
    engine.Tick(1.0f / 60);
    EXPECT_GT(caption->LocalPosition.Y, 0.0f);  // the caption sinks with the face
    engine.PushInput(InputEvent::Up(centre));
    engine.Tick(1.0f / 60);
    EXPECT_EQ(caption->LocalPosition.Y, 0.0f);
}

}  // namespace
}  // namespace hm
