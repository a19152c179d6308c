/*
 * Draws through a CachedDrawing and checks what the frame's render list receives, how large the
 * kept texture is and when it is drawn again. Most tests call keep(), which runs one Begin, paint
 * and End round; calling it twice on one cache compares a frame with the one before. The last test
 * takes the same path through the engine, where a view's CacheDrawing flag turns it on and the
 * cache is looked up after each Tick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "engine/CachedDrawing.h"
#include "engine/DrawContext.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/shapes/ShapeView.h"

namespace hm {
namespace {

constexpr int W = 200, H = 100;

// One frame of a kept drawing: `paint` draws into it, the frame gets its quad.
struct Frame {
    RenderList List;
    bool Changed = false;
};
// The cache outlives the call while the frame's list is new each time, so a quad found in the list
// was added by this round. Changed() is read after End, when the new drawing is complete.
Frame keep(CachedDrawing& cache, const std::function<void(RenderList&)>& paint, ClipRect clip = {}) {
    Frame f;
    f.List.SetTargetSize(W, H);
    paint(cache.Begin(W, H));
    cache.End(f.List, clip);
    f.Changed = cache.Changed();
    return f;
}

std::function<void(RenderList&)> card(float x, float y, Color c, const Texture* tex = nullptr) {
    // Captures by value, so the painter can outlive its arguments. Of the texture only the pointer
    // is copied: a later change of its Version is seen at the next paint.
    return [=](RenderList& list) {
        ShapeBuilder sb(list);
        sb.FillRoundedRect(x, y, 60, 30, CornerRadii::All(8), c);
        if (tex) {
            // The small textured triangle lies within the card's bounds, so it ties the drawing to
            // `tex` without changing the size or place of the quad.
            list.SetState(tex, BlendMode::Alpha, {});
            const Vertex v[3] = {{x, y, 0, 0, 255, 255, 255, 255},
                                 {x + 4, y, 1, 0, 255, 255, 255, 255},
                                 {x, y + 4, 0, 1, 255, 255, 255, 255}};
            const uint32_t first = list.AddVertices(v, 3);
            list.AddTriangle(first, first + 1, first + 2);
        }
    };
}

TEST(CachedDrawing, FirstFrameFillsTheTextureAndTheFrameGetsOneQuadOverItsPixelBounds) {
    CachedDrawing cache;
    const Frame f = keep(cache, card(20.25f, 10.5f, Color::Hex(0x336699)));
    EXPECT_TRUE(f.Changed);
    ASSERT_EQ(f.List.Batches().size(), 1u);
    EXPECT_EQ(f.List.Batches()[0].Tex, &cache.GetTexture());
    // Colours drawn into the texture are already multiplied by their alpha; plain alpha blending
    // would multiply them a second time and darken soft edges.
    EXPECT_EQ(f.List.Batches()[0].Blend, BlendMode::Premultiplied);
    ASSERT_EQ(f.List.TriangleCount(), 2u);
    // The card's fringe reaches half a pixel past it; the quad starts on the whole pixel below.
    EXPECT_EQ(f.List.Vertices()[0].X, 19.0f);
    EXPECT_EQ(f.List.Vertices()[0].Y, 10.0f);
    const Texture& tex = cache.GetTexture();
    EXPECT_EQ(cache.Width(), 62);  // 19 … 81
    // The top is 10.5 - 0.5 = 10 and the bottom 40.5 + 0.5 = 41, both already whole pixels: 31
    // rows.
    EXPECT_EQ(cache.Height(), 31);
    // The texture is whole blocks; the quad shows the corner the drawing fills.
    EXPECT_EQ(tex.Width, Texture::DRAWN_BLOCK);
    EXPECT_EQ(tex.Height, Texture::DRAWN_BLOCK);
    EXPECT_FLOAT_EQ(f.List.Vertices()[2].U, 62.0f / Texture::DRAWN_BLOCK);
    EXPECT_FLOAT_EQ(f.List.Vertices()[2].V, 31.0f / Texture::DRAWN_BLOCK);
    float minX = 1e9f;
    for (const Vertex& v : tex.Source->Vertices()) minX = std::min(minX, v.X);
    // The fringe starts at 20.25 - 0.5 = 19.75 and the quad at 19, which leaves 0.75 inside the
    // texture.
    EXPECT_NEAR(minX, 0.75f, 1e-4f) << "the kept list is drawn from the texture's own origin";
}

TEST(CachedDrawing, OnlyAChangeInWhatIsDrawnRedrawsTheTexture) {
    Texture atlas;
    atlas.Id = Texture::NewId();
    atlas.Version = 1;
    // A null `Next` stands for the same drawing again with only the atlas version raised. `QuadX`
    // is checked in every case, because the quad must follow the drawing even when the texture is
    // reused.
    struct Case {
        const char* What;
        std::function<void(RenderList&)> Next;
        bool Redraws;
        float QuadX;
    };
    const Color blue = Color::Hex(0x336699);
    const Case cases[] = {
        {"the same drawing", card(20.25f, 10.5f, blue, &atlas), false, 19},
        {"moved by whole pixels", card(23.25f, 12.5f, blue, &atlas), false, 22},
        {"moved by half a pixel", card(20.75f, 10.5f, blue, &atlas), true, 20},
        {"another colour", card(20.25f, 10.5f, Color::Hex(0x336698), &atlas), true, 19},
        {"its texture changed", nullptr, true, 19},
    };
    // Each case starts with a new cache and atlas version 1, so none depends on the one before. A
    // move by whole pixels keeps the fraction 0.25 and so the same edge coverage: 23.25 - 0.5 =
    // 22.75 puts the quad at 22. A move by half a pixel changes the coverage and needs a redraw.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CachedDrawing cache;
        atlas.Version = 1;
        keep(cache, card(20.25f, 10.5f, blue, &atlas));
        const uint32_t version = cache.GetTexture().Version;
        if (!c.Next) atlas.Version = 2;
        const Frame f = keep(cache, c.Next ? c.Next : card(20.25f, 10.5f, blue, &atlas));
        EXPECT_EQ(f.Changed, c.Redraws);
        EXPECT_EQ(cache.GetTexture().Version != version, c.Redraws);
        ASSERT_FALSE(f.List.Vertices().empty());
        EXPECT_EQ(f.List.Vertices()[0].X, c.QuadX);
    }
}

// Every size a texture that is drawn into has had stays with the GL renderer (a framebuffer per
// size, holding the last texture of that size): drawings of a hundred sizes make a few.
TEST(CachedDrawing, DrawingsOfManySizesShareAFewTextureSizes) {
    std::set<std::pair<int, int>> sizes;
    for (int grow = 0; grow < 100; ++grow) {
        // A new cache for every size, so no texture size is carried over from a smaller drawing.
        CachedDrawing cache;
        keep(cache, [grow](RenderList& list) {
            ShapeBuilder(list).FillRect(3, 2, 20.0f + static_cast<float>(grow),
                                        10.0f + 0.5f * static_cast<float>(grow), Color::White());
        });
        sizes.emplace(cache.GetTexture().Width, cache.GetTexture().Height);
    }
    EXPECT_LE(sizes.size(), 4u);
}

TEST(CachedDrawing, ClipBoundsTheTextureAndNothingVisibleAddsNoQuad) {
    CachedDrawing cache;
    // The card with its fringe covers pixels 19 to 81 and the clip 40 to 50, so ten columns
    // remain. The next clip starts at 150, past the card, and leaves nothing. The same cache
    // serves all three rounds, so an earlier texture must not come back as a quad.
    Frame f = keep(cache, card(20, 10, Color::Hex(0x336699)), ClipRect{40, 0, 10, 100});
    EXPECT_EQ(cache.Width(), 10);
    f = keep(cache, card(20, 10, Color::Hex(0x336699)), ClipRect{150, 0, 10, 100});
    EXPECT_EQ(f.List.TriangleCount(), 0u);
    f = keep(cache, [](RenderList&) {});
    EXPECT_EQ(f.List.TriangleCount(), 0u);
}

// A view whose subtree is kept: what the engine hands the backend.
TEST(CachedDrawing, EngineKeepsTheSubtreeButDrawsDescendantsOnOtherLayersApart) {
    Engine engine(540, 960);
    View& pad = engine.Root().AddChild<View>("pad");
    pad.Place({0, 0}, {0, 0}, {100, 100}, {400, 400});
    pad.CacheDrawing = true;
    ShapeView& key = pad.AddChild<ShapeView>("key");
    key.Stretch(10, 10, 10, 10);
    key.ShadowSize = 8;
    ShapeView& badge = pad.AddChild<ShapeView>("badge");
    badge.Place({0, 0}, {0, 0}, {}, {50, 50});
    // The badge is a child of the pad but is drawn on another layer, so it must stay out of the
    // pad's texture and reach the frame by itself.
    badge.SetDrawLayer("Dialogs");
    ShapeView& after = engine.Root().AddChild<ShapeView>("after");
    after.Place({0, 0}, {0, 0}, {600, 600}, {50, 50});
    engine.Tick(1.0f / 60);

    const CachedDrawing* kept = engine.FindCachedDrawing(pad);
    ASSERT_NE(kept, nullptr);
    const auto& batches = engine.GetRenderList().Batches();
    // The first batch is the pad's quad, two triangles with six indices. `after` and the badge
    // share one untextured batch.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Tex, &kept->GetTexture());
    EXPECT_EQ(batches[0].IndexCount, 6u);
    EXPECT_EQ(batches[1].Tex, nullptr) << "the view after the pad and the badge on its layer";
    EXPECT_GT(kept->GetTexture().Source->TriangleCount(), 20u);

    engine.Tick(1.0f / 60);
    // The cache is looked up again after each tick instead of through `kept`, since the engine
    // drops it when the view is hidden or caching is turned off.
    EXPECT_FALSE(engine.FindCachedDrawing(pad)->Changed());
    key.FillColor = Color::Hex(0xFFD66B);
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(engine.FindCachedDrawing(pad)->Changed());

    pad.SetActive(false);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(engine.FindCachedDrawing(pad), nullptr) << "a hidden view gives its texture back";
    // The pad is shown again before caching is disabled, so the missing cache below is due to the
    // switch and not to a hidden view.
    pad.SetActive(true);
    engine.SetDrawingCacheEnabled(false);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(engine.FindCachedDrawing(pad), nullptr);
    for (const RenderBatch& b : engine.GetRenderList().Batches()) EXPECT_EQ(b.Tex, nullptr);
}

}  // namespace
}  // namespace hm
