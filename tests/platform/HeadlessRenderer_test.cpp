/*
 * Draws small frames without a display, reads the pixels back and compares them with worked-out
 * colours or with a second drawing of the same scene. In the simpler tests a list is filled with
 * quads, draw() sends it to the fixture's 64 by 64 renderer, and at() looks up single pixels of
 * the frame it read. The later tests compare two ways of drawing the same thing, such as kept or
 * partial against direct and whole, and use the backend's counters to prove that the cheaper way
 * was really taken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include <SDL.h>

#include "TempFolder.h"
#include "core/Log.h"
#include "engine/CachedDrawing.h"
#include "engine/DrawContext.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/shapes/ShapeView.h"
#include "platform/headless/HeadlessRenderer.h"

#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace hm {
namespace {

using Rgb = std::array<int, 3>;

// Edges are in target pixels with y pointing down. X1 and Y1 are the far edges, so {0, 0, 32, 32}
// covers pixels 0 to 31 each way.
struct Quad {
    float X0, Y0, X1, Y1;
    uint8_t R, G, B, A;
};

// Two triangles; the left edge may carry another alpha so an edge fringe can be built.
void addQuad(RenderList& list, const Quad& q, std::optional<uint8_t> leftAlpha = std::nullopt, float u0 = 0,
             float u1 = 1) {
    // Goes to the two left corners, while the right ones keep q.A; alpha is then interpolated
    // across the quad.
    const uint8_t la = leftAlpha.value_or(q.A);
    const Vertex v[4] = {{q.X0, q.Y0, u0, 0, q.R, q.G, q.B, la},
                         {q.X1, q.Y0, u1, 0, q.R, q.G, q.B, q.A},
                         {q.X1, q.Y1, u1, 1, q.R, q.G, q.B, q.A},
                         {q.X0, q.Y1, u0, 1, q.R, q.G, q.B, la}};
    // The list may already hold vertices, so the triangles count from the index returned here.
    const uint32_t first = list.AddVertices(v, 4);
    list.AddTriangle(first, first + 1, first + 2);
    list.AddTriangle(first, first + 2, first + 3);
}

// Each test gets a fresh fixture, so the backend's upload and frame counters start from zero and
// can be checked as exact numbers.
class HeadlessDraw : public ::testing::Test {
protected:
    void SetUp() override {
        target = HeadlessRenderer::Create(64, 64);
        ASSERT_NE(target, nullptr);
        list.SetTargetSize(64, 64);
        list.ClearR = list.ClearG = list.ClearB = 255;
    }
    // Draws the list as it stands and leaves it filled, so a second call repeats the same frame
    // unless the test clears or changes something. A failed assertion in here leaves this helper
    // only, not the test that called it.
    void draw() {
        target->Backend().Draw(list);
        ASSERT_TRUE(target->Backend().ReadPixelsRGB(pixels, width, height));
        ASSERT_EQ(width, 64);
        ASSERT_EQ(height, 64);
    }
    // Reads from the last frame that draw() fetched, so draw() has to come first and x and y must
    // lie inside that frame. Rows are stored top first, three bytes a pixel without padding: at(4,
    // 2) starts at byte (2 * 64 + 4) * 3 = 396.
    Rgb at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    std::unique_ptr<HeadlessRenderer> target;
    RenderList list;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

// The tolerance holds for each channel by itself, and 0 asks for an exact match. The whole colour
// is reported at the first channel that is out, so a failure shows all three values.
MATCHER_P2(IsColour, expected, tolerance, "") {
    for (int c = 0; c < 3; ++c)
        if (std::abs(arg[c] - expected[c]) > tolerance) {
            *result_listener << "got (" << arg[0] << ", " << arg[1] << ", " << arg[2] << ")";
            return false;
        }
    return true;
}

TEST_F(HeadlessDraw, UsesOpenGlWithoutADisplay) {
    EXPECT_EQ(target->RendererName(), "opengl");
    EXPECT_FALSE(target->GlRenderer().empty());
    int w = 0, h = 0;
    target->Backend().GetOutputSize(w, h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 64);
    std::vector<uint8_t> rgb;
    EXPECT_FALSE(target->Backend().ReadPixelsRGB(rgb, w, h)) << "nothing has been drawn yet";
}

TEST_F(HeadlessDraw, ClearSolidAndAlphaBlendedTriangles) {
    list.ClearR = 10, list.ClearG = 20, list.ClearB = 30;
    list.SetState(nullptr, BlendMode::Alpha, {});
    addQuad(list, {0, 0, 32, 32, 255, 0, 0, 255});
    // Alpha 128 is about 0.502, so over (10, 20, 30) red falls to 5, green to 10, and blue becomes
    // 30 * 0.498 + 255 * 0.502, about 143.
    addQuad(list, {32, 0, 64, 32, 0, 0, 255, 128});  // half blue over the clear colour
    addQuad(list, {0, 0, 8, 8, 0, 255, 0, 255});     // drawn later: on top of the red
    draw();
    EXPECT_THAT(at(20, 20), IsColour(Rgb{255, 0, 0}, 0));
    EXPECT_THAT(at(4, 4), IsColour(Rgb{0, 255, 0}, 0));
    EXPECT_THAT(at(48, 16), IsColour(Rgb{5, 10, 143}, 3));
    EXPECT_THAT(at(20, 50), IsColour(Rgb{10, 20, 30}, 0));
    // Row 0 is the top: the quads are in the upper half only.
    EXPECT_THAT(at(20, 33), IsColour(Rgb{10, 20, 30}, 0));
}

TEST_F(HeadlessDraw, AdditiveBatchAddsOntoWhatIsBelow) {
    list.ClearR = 100, list.ClearG = 0, list.ClearB = 0;
    list.SetState(nullptr, BlendMode::Additive, {});
    addQuad(list, {0, 0, 64, 32, 0, 100, 0, 255});
    // Adds 200 * 128 / 255, about 100, to blue. With red 100 from the clear colour and green 100
    // from the quad before it, the overlap reads (100, 100, 100).
    addQuad(list, {0, 0, 32, 32, 0, 0, 200, 128});  // alpha scales what is added
    list.SetState(nullptr, BlendMode::Alpha, {});
    addQuad(list, {0, 40, 64, 64, 0, 100, 0, 255});  // an alpha batch after it replaces
    draw();
    // Both additive quads were added under one state and share a batch; the change back to alpha
    // starts the second.
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_THAT(at(48, 16), IsColour(Rgb{100, 100, 0}, 1));
    EXPECT_THAT(at(16, 16), IsColour(Rgb{100, 100, 100}, 2));
    EXPECT_THAT(at(16, 50), IsColour(Rgb{0, 100, 0}, 0));
}

TEST_F(HeadlessDraw, ClipRectLimitsItsBatchOnly) {
    list.SetState(nullptr, BlendMode::Alpha, ClipRect{16, 8, 8, 4});
    addQuad(list, {0, 0, 64, 64, 255, 0, 0, 255});
    list.SetState(nullptr, BlendMode::Alpha, {});
    addQuad(list, {0, 60, 64, 64, 0, 0, 255, 255});
    draw();
    // The clip is x, y, width and height, so it lets through columns 16 to 23 and rows 8 to 11.
    // These two points are its first and last pixels.
    EXPECT_THAT(at(16, 8), IsColour(Rgb{255, 0, 0}, 0));
    EXPECT_THAT(at(23, 11), IsColour(Rgb{255, 0, 0}, 0));
    // The first four points lie just outside the left, right, top and bottom edges, where a clip
    // wrong by one pixel would show; the fifth is far away.
    for (auto [x, y] : {std::pair{15, 9}, {24, 9}, {18, 7}, {18, 12}, {40, 40}})
        EXPECT_THAT(at(x, y), IsColour(Rgb{255, 255, 255}, 0)) << x << "," << y;
    EXPECT_THAT(at(40, 62), IsColour(Rgb{0, 0, 255}, 0)) << "the next batch is not clipped";
}

TEST_F(HeadlessDraw, FractionalEdgeFringeKeepsItsPartialAlpha) {
    // An edge fringe as the shape tessellator makes it: alpha 0 at x = 19.25 rising to 255 at 20.25.
    // Pixel 19's centre (19.5) is a quarter of the way in; snapping vertices to whole pixels loses that.
    list.SetState(nullptr, BlendMode::Alpha, {});
    addQuad(list, {19.25f, 0, 20.25f, 64, 255, 0, 0, 255}, uint8_t{0});
    addQuad(list, {20.25f, 0, 40, 64, 255, 0, 0, 255});
    draw();
    // A quarter of full alpha leaves three quarters of the white in green and blue: 255 * 0.75 is
    // about 191. With the edges snapped to 19 and 20 the pixel would be half covered and read
    // about 128, well outside the tolerance.
    EXPECT_THAT(at(19, 30), IsColour(Rgb{255, 191, 191}, 6));
    EXPECT_THAT(at(21, 30), IsColour(Rgb{255, 0, 0}, 0));
    EXPECT_THAT(at(18, 30), IsColour(Rgb{255, 255, 255}, 0));
}

TEST_F(HeadlessDraw, TexturesUploadOnceAndAgainWhenTheirVersionChanges) {
    Texture tex;
    tex.Id = Texture::NewId();
    tex.Width = 2;
    tex.Height = 1;
    // Four bytes a texel, RGBA: opaque red on the left, opaque blue on the right.
    tex.Pixels = {255, 0, 0, 255, /**/ 0, 0, 255, 255};
    tex.Version = 1;
    // Shows the texture in two quads, plain above and tinted below. The list is rebuilt on each
    // call, so from one frame to the next it is only the texture's pixels and version that differ.
    auto frame = [&] {
        list.Clear();
        list.SetState(&tex, BlendMode::Alpha, {});
        addQuad(list, {0, 0, 64, 32, 255, 255, 255, 255});
        list.SetState(&tex, BlendMode::Alpha, {});
        addQuad(list, {0, 32, 64, 64, 255, 255, 0, 255});  // vertex colour tints the texture
        draw();
    };
    frame();
    EXPECT_THAT(at(2, 10), IsColour(Rgb{255, 0, 0}, 0));
    EXPECT_THAT(at(61, 10), IsColour(Rgb{0, 0, 255}, 0));
    // The texel centres lie at a quarter and three quarters of the width. Pixel 32 has its centre
    // at 32.5 / 64 = 0.508, just past the middle between them, so red and blue mix almost evenly.
    EXPECT_THAT(at(32, 10), IsColour(Rgb{128, 0, 128}, 8)) << "linear filtering between the texels";
    EXPECT_THAT(at(61, 40), IsColour(Rgb{0, 0, 0}, 0)) << "yellow tint times blue";
    EXPECT_EQ(target->Backend().TextureUploads(), 1u);

    // Changing Pixels is not enough to be seen: whoever edits them must also change Version, or
    // the backend goes on drawing its earlier copy.
    tex.Pixels = {0, 255, 0, 255, /**/ 0, 255, 0, 255};
    frame();
    EXPECT_THAT(at(2, 10), IsColour(Rgb{255, 0, 0}, 0)) << "same version: the uploaded copy is used";
    tex.Version = 2;
    frame();
    EXPECT_THAT(at(2, 10), IsColour(Rgb{0, 255, 0}, 0));
    EXPECT_EQ(target->Backend().TextureUploads(), 2u);
    // The new version takes the place of the old one, so two uploads still leave one texture held.
    EXPECT_EQ(target->Backend().UploadedTextureCount(), 1u);
}

// A glyph atlas keeps one byte a texel, its coverage of white; drawn, it is the RGBA texture it
// stands for. The size check counts its bytes as texels.
TEST_F(HeadlessDraw, AnAlphaOnlyTextureDrawsAsWhiteWithItsCoverage) {
    Texture tex;
    tex.Id = Texture::NewId();
    tex.Width = 2;
    tex.Height = 1;
    tex.PixelFormat = Texture::Format::Alpha;
    tex.Pixels = {255, 64};
    // Over black, what is read back is the tint times the coverage, with nothing added from
    // behind.
    list.ClearR = list.ClearG = list.ClearB = 0;
    list.SetState(&tex, BlendMode::Alpha, {});
    addQuad(list, {0, 0, 64, 64, 255, 128, 0, 255});  // the vertex colour tints the white
    draw();
    EXPECT_THAT(at(2, 30), IsColour(Rgb{255, 128, 0}, 1));
    // The right texel covers 64 of 255, which scales the tint (255, 128, 0) to (64, 32, 0).
    EXPECT_THAT(at(61, 30), IsColour(Rgb{64, 32, 0}, 2));

    LogCapture log;
    // Eight bytes would be right for two RGBA texels, but this format needs two, so the size check
    // has to go by the format. The list still refers to tex, so it need not be rebuilt.
    tex.Pixels = {255, 64, 0, 0, 0, 0, 0, 0};  // an RGBA texture's worth of bytes
    // Without a new version the copy already uploaded would be used and the wrong size would not
    // come to light.
    ++tex.Version;
    draw();
    EXPECT_EQ(log.CountErrorsStartingWith("Texture " + std::to_string(tex.Id)), 1);
}

TEST_F(HeadlessDraw, AfterADeviceResetTexturesAreUploadedAgain) {
    Texture tex;
    tex.Id = Texture::NewId();
    tex.Width = tex.Height = 1;
    tex.Pixels = {0, 0, 255, 255};
    list.SetState(&tex, BlendMode::Alpha, {});
    addQuad(list, {0, 0, 64, 64, 255, 255, 255, 255});
    draw();
    // The texture's version stays the same, so the second upload below can only come from the
    // backend having dropped its copy. The upload counter is not reset and goes from one to two.
    target->Backend().ForgetTextures();
    EXPECT_EQ(target->Backend().UploadedTextureCount(), 0u);
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    EXPECT_FALSE(target->Backend().ReadPixelsRGB(rgb, w, h)) << "the frame went with the device";
    draw();
    EXPECT_EQ(target->Backend().TextureUploads(), 2u);
    EXPECT_THAT(at(30, 30), IsColour(Rgb{0, 0, 255}, 0));
}

TEST_F(HeadlessDraw, BadTextureIsSkippedWithAnError) {
    Texture broken;
    broken.Id = Texture::NewId();
    broken.Width = 4;
    broken.Height = 4;
    // A 4 by 4 RGBA texture needs 64 bytes.
    broken.Pixels.resize(10);
    LogCapture log;
    list.SetState(&broken, BlendMode::Alpha, {});
    addQuad(list, {0, 0, 64, 64, 255, 0, 0, 255});
    draw();
    // The quad's own colour is red, so white shows that its batch was left out altogether and not
    // drawn without the texture.
    EXPECT_THAT(at(30, 30), IsColour(Rgb{255, 255, 255}, 0));
    EXPECT_EQ(log.CountErrorsStartingWith("Texture " + std::to_string(broken.Id)), 1);
}

TEST_F(HeadlessDraw, IdleTexturesAreReleased) {
    Texture tex;
    tex.Id = Texture::NewId();
    tex.Width = tex.Height = 1;
    tex.Pixels = {1, 2, 3, 255};
    list.SetState(&tex, BlendMode::Alpha, {});
    addQuad(list, {0, 0, 8, 8, 255, 255, 255, 255});
    target->Backend().Draw(list);
    EXPECT_EQ(target->Backend().UploadedTextureCount(), 1u);
    RenderList empty;
    // The bound is inclusive, which makes one empty frame more than the idle limit, so the texture
    // is past it whether or not the limit itself still counts as in use.
    for (uint64_t i = 0; i <= SdlRenderBackend::TEXTURE_IDLE_FRAMES; ++i) target->Backend().Draw(empty);
    EXPECT_EQ(target->Backend().UploadedTextureCount(), 0u);
}

TEST_F(HeadlessDraw, SavedPngHoldsTheFrame) {
    list.SetState(nullptr, BlendMode::Alpha, {});
    addQuad(list, {0, 0, 32, 64, 12, 200, 90, 255});
    draw();
    test::TempFolder folder;
    // The test makes no folder called "sub", so SavePng has to create it.
    const auto file = folder / "sub" / "frame.png";
    ASSERT_TRUE(target->SavePng(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    int w = 0, h = 0, channels = 0;
    // Asking for 0 channels keeps the file's own number, so the check for 3 below tells what was
    // written and not what the loader converted to.
    unsigned char* png = stbi_load(file.c_str(), &w, &h, &channels, 0);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 64);
    EXPECT_EQ(channels, 3);
    // Holds only if the file has the same layout as the read-back: top row first, three bytes a
    // pixel.
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), png));
    stbi_image_free(png);
}

// Translucent, additive, clipped and textured drawing on a coloured background.
void paintMix(RenderList& l, const Texture& tex) {
    ShapeBuilder sb(l);
    sb.FillRoundedRect(6.3f, 5.6f, 40, 30, CornerRadii::All(9), Color::Hex(0x68331C, 0.35f));
    sb.FillCircle({30.5f, 30.2f}, 14.3f, Color::Hex(0xFFD66B));
    sb.SetBlend(BlendMode::Additive);
    sb.FillRadialGradient({40, 40}, 16, Color::Hex(0xFFB23F, 0.6f), Color::Hex(0xFFB23F, 0));
    sb.SetBlend(BlendMode::Alpha);
    // Limits the next rectangle, which spans the full width, to columns 20 to 39.
    sb.SetClip({20, 0, 20, 64});
    sb.FillRect(0, 44, 64, 6, Color::Hex(0x2A9D8F, 0.8f));
    // Sets the state on the list itself, without the builder's clip. The quad runs from x 8 to 24
    // and would otherwise lose everything left of 20.
    l.SetState(&tex, BlendMode::Alpha, {});
    addQuad(l, {8, 52, 24, 60, 255, 255, 255, 200});
}

// A kept drawing puts the pixels a direct drawing would (premultiplied 8-bit colour rounds by one),
// is drawn into its texture only when it changes, and on SDL's software renderer, which cannot
// blend premultiplied colour, is drawn into the frame directly.
TEST_F(HeadlessDraw, KeptDrawingShowsWhatDrawingDirectlyShows) {
    Texture tex;
    tex.Id = Texture::NewId();
    tex.Width = 2;
    tex.Height = 1;
    tex.Pixels = {255, 0, 0, 255, /**/ 0, 0, 255, 128};
    tex.Version = 1;
    for (const auto kind : {HeadlessRenderer::Kind::OpenGl, HeadlessRenderer::Kind::Software}) {
        SCOPED_TRACE(kind == HeadlessRenderer::Kind::OpenGl ? "OpenGL" : "software");
        // The first pass takes over the fixture's renderer, which leaves target null. From here on
        // the test has to use the local backend and not draw() or at().
        auto renderer = kind == HeadlessRenderer::Kind::OpenGl ? std::move(target)
                                                               : HeadlessRenderer::Create(64, 64, kind);
        ASSERT_NE(renderer, nullptr);
        SdlRenderBackend& backend = renderer->Backend();
        auto frame = [&](RenderList& l, std::vector<uint8_t>& out) {
            l.ClearR = 30, l.ClearG = 60, l.ClearB = 90;
            backend.Draw(l);
            int w = 0, h = 0;
            ASSERT_TRUE(backend.ReadPixelsRGB(out, w, h));
        };
        RenderList direct;
        direct.SetTargetSize(64, 64);
        paintMix(direct, tex);
        std::vector<uint8_t> expected, got;
        frame(direct, expected);

        // Made anew in each pass, so neither renderer starts with a drawing kept for the other.
        CachedDrawing cache;
        RenderList kept;
        // Records the same scene through the cache each time: Begin hands out the list to paint
        // into, and End places the result in the outer list. The scene is recorded on every frame,
        // so any saving must come from finding that the recording is unchanged.
        auto keptFrame = [&] {
            kept.Clear();
            kept.SetTargetSize(64, 64);
            paintMix(cache.Begin(64, 64), tex);
            cache.End(kept, {});
            frame(kept, got);
        };
        keptFrame();
        keptFrame();
        ASSERT_EQ(got.size(), expected.size());
        int worst = 0;
        for (size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::abs(got[i] - expected[i]));
        EXPECT_LE(worst, 2);
        const bool keeps = kind == HeadlessRenderer::Kind::OpenGl;
        EXPECT_EQ(backend.KeptDrawingRenders(), keeps ? 1u : 0u) << "the second frame reuses the texture";
        // The recorded shapes are the same as before. A kept drawing must therefore also watch the
        // versions of the textures it uses, or it would go on showing old pixels.
        tex.Version = 2;
        keptFrame();
        EXPECT_EQ(backend.KeptDrawingRenders(), keeps ? 2u : 0u) << "a texture it draws from changed";
    }
}

// Under an opaque card only a band of each shadow layer is drawn; the pixels are those of whole
// layers under the card.
TEST_F(HeadlessDraw, ShadowBandUnderAnOpaqueCardLooksLikeTheWholeShadow) {
    const float scale = 0.3f;
    // At this scale the 180 by 170 card is 54 by 51 pixels, small enough to fit the target
    // together with its shadow.
    const Affine xf = Affine::Translate(5.5f, 7.25f) * Affine::ScaleBy(scale, scale);
    ShapeView card;
    card.Place({0, 0}, {0, 0}, {}, {180, 170});
    card.Radii = CornerRadii::All(40);
    card.ShadowSize = 10;
    RenderList banded;
    banded.SetTargetSize(64, 64);
    DrawContext ctx(banded, xf, Color::White(), {});
    card.Draw(ctx);

    RenderList whole;
    whole.SetTargetSize(64, 64);
    ShapeBuilder sb(whole);
    sb.SetTransform(xf);
    // Builds the shadow by hand as four full layers, largest first, reaching 10, 7.5, 5 and 2.5
    // units past the card and shifted 8 down. Each has a quarter of the shadow's alpha, so they
    // add up towards the card. The corner radius grows with the reach to keep the curves parallel.
    for (int i = 4; i >= 1; --i) {
        const float g = 10.0f * static_cast<float>(i) / 4;
        sb.FillRoundedRect(-g, -g + 8, 180 + 2 * g, 170 + 2 * g, CornerRadii::All(40 + g),
                           card.ShadowColor.WithAlpha(card.ShadowColor.A / 4));
    }
    sb.FillRoundedRect(0, 0, 180, 170, card.Radii, Color::White());
    // Sums the areas of the triangles, counting overlaps each time they are drawn, so it measures
    // the filling work and not the visible shape. The absolute value makes the winding order
    // irrelevant.
    auto area = [](const RenderList& l) {
        double a = 0;
        const auto& v = l.Vertices();
        const auto& ix = l.Indices();
        for (size_t i = 0; i + 2 < ix.size(); i += 3) {
            const Vertex &p = v[ix[i]], &q = v[ix[i + 1]], &r = v[ix[i + 2]];
            a += std::abs((q.X - p.X) * (r.Y - p.Y) - (r.X - p.X) * (q.Y - p.Y)) / 2;
        }
        return a;
    };
    // Equal pixels alone would also pass if the card drew its layers whole; this shows that less
    // is really filled.
    EXPECT_LT(area(banded), area(whole) * 0.6) << "the layers' middles are not filled";

    // Both lists are moved into the fixture's list and drawn by the same renderer, so exact
    // equality can be asked for. The areas have to be measured before this, while the lists are
    // still filled.
    list = std::move(whole);
    draw();
    const std::vector<uint8_t> expected = pixels;
    list = std::move(banded);
    draw();
    EXPECT_EQ(pixels, expected);
}

// Drawing only what changed leaves the same pixels as drawing every frame whole: a sequence of
// frames in which quads move by fractions of a pixel, change colour and blend, come and go, and a
// texture they show changes, compared after each frame with a renderer that draws them whole.
TEST_F(HeadlessDraw, DrawingOnlyWhatChangedMatchesDrawingWhole) {
    constexpr int SIZE = 160;
    Texture tex;
    tex.Id = Texture::NewId();
    tex.Width = 2;
    tex.Height = 1;
    tex.Pixels = {255, 0, 0, 255, /**/ 0, 0, 255, 128};
    tex.Version = 1;
    struct Item {
        Quad Q;
        bool Textured;
        bool Clipped;
    };
    // A fixed seed makes each run play the same changes, so a failing frame number can be
    // reproduced.
    uint32_t seed = 12345;
    // Gives a number from 0 to n - 1; n must not be 0. The low eight bits are dropped because in a
    // generator of this kind they repeat after short cycles.
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    std::vector<Item> items;
    // Quads start at whole pixels from 0 to 139 and are 6 to 25 wide and high, so many overlap and
    // a few may reach past the edge at 160. Alpha is at least 128 but seldom full, so a wrong
    // order or a part blended twice changes the result.
    for (int i = 0; i < 24; ++i) {
        const float x = static_cast<float>(next(140)), y = static_cast<float>(next(140));
        items.push_back({{x, y, x + 6 + static_cast<float>(next(20)), y + 6 + static_cast<float>(next(20)),
                          static_cast<uint8_t>(next(256)), static_cast<uint8_t>(next(256)),
                          static_cast<uint8_t>(next(256)), static_cast<uint8_t>(128 + next(128))},
                         next(4) == 0,
                         next(5) == 0});
    }
    // The order of items is the drawing order, so inserting or erasing in the middle changes what
    // lies over what.
    auto build = [&](RenderList& l) {
        l.Clear();
        l.SetTargetSize(SIZE, SIZE);
        l.ClearR = 250, l.ClearG = 240, l.ClearB = 220;
        for (const Item& it : items) {
            l.SetState(it.Textured ? &tex : nullptr, BlendMode::Alpha,
                       it.Clipped ? ClipRect{20, 20, 100, 100} : ClipRect{});
            addQuad(l, it.Q);
        }
    };
    // The items, the seed and the texture carry over from the first pass, so the software renderer
    // plays a different sequence. Its two renderers are new and begin with a whole frame.
    for (const auto kind : {HeadlessRenderer::Kind::OpenGl, HeadlessRenderer::Kind::Software}) {
        SCOPED_TRACE(kind == HeadlessRenderer::Kind::OpenGl ? "OpenGL" : "software");
        auto inParts = HeadlessRenderer::Create(SIZE, SIZE, kind);
        auto whole = HeadlessRenderer::Create(SIZE, SIZE, kind);
        ASSERT_NE(inParts, nullptr);
        ASSERT_NE(whole, nullptr);
        inParts->Backend().EnablePartialRedraw();
        RenderList l;
        std::vector<uint8_t> got, expected;
        int w = 0, h = 0;
        for (int frame = 0; frame < 40; ++frame) {
            SCOPED_TRACE(frame);
            if (frame > 0) {
                // This reference points into the vector. Erasing or inserting below can make it
                // invalid, so those cases must not use it.
                Item& it = items[next(static_cast<uint32_t>(items.size()))];
                switch (next(5)) {
                    case 0: {
                        // Moves by -1.0 to 1.1 pixels in steps of 0.35, so edges come to lie
                        // between pixel centres.
                        const float dx = static_cast<float>(next(7)) * 0.35f - 1.0f;
                        it.Q.X0 += dx;
                        it.Q.X1 += dx;
                        break;
                    }
                    case 1:
                        it.Q.G = static_cast<uint8_t>(next(256));
                        it.Q.A = static_cast<uint8_t>(64 + next(192));
                        break;
                    case 2:
                        items.erase(items.begin() +
                                    static_cast<std::ptrdiff_t>(next(static_cast<uint32_t>(items.size()))));
                        break;
                    case 3:
                        // Goes in before an existing item, so the new quad appears beneath others
                        // and not simply on top.
                        items.insert(items.begin() + static_cast<std::ptrdiff_t>(
                                                         next(static_cast<uint32_t>(items.size()))),
                                     Item{{40, 50, 58, 61, 10, 200, 90, 200}, next(2) == 0, false});
                        break;
                    default:
                        // Byte 4 is the red of the second texel. Just the texture changes here, so
                        // the quads showing it must be found by its version.
                        tex.Pixels[4] = static_cast<uint8_t>(next(256));
                        ++tex.Version;
                        break;
                }
            }
            build(l);
            inParts->Backend().Draw(l);
            ASSERT_TRUE(inParts->Backend().ReadPixelsRGB(got, w, h));
            inParts->Backend().Present();
            whole->Backend().Draw(l);
            ASSERT_TRUE(whole->Backend().ReadPixelsRGB(expected, w, h));
            whole->Backend().Present();
            ASSERT_EQ(got.size(), expected.size());
            int differ = 0, worst = 0, firstAt = -1;
            for (size_t i = 0; i < got.size(); ++i) {
                const int d = std::abs(got[i] - expected[i]);
                if (d == 0) continue;
                // Three bytes make a pixel: byte 1446 belongs to pixel 482, which at a width of
                // 160 is reported as (2, 3).
                if (firstAt < 0) firstAt = static_cast<int>(i / 3);
                ++differ;
                worst = std::max(worst, d);
            }
            ASSERT_EQ(differ, 0) << "worst " << worst << ", first at (" << firstAt % SIZE << ", "
                                 << firstAt / SIZE << ")";
        }
        // Partial redraw was asked for here too, but on this renderer the backend goes on drawing
        // whole frames. The pixels still had to match above; the limits below are for OpenGL.
        if (kind == HeadlessRenderer::Kind::Software) {
            EXPECT_EQ(inParts->Backend().PartialFrames(), 0u) << "its clipped blending is a level off";
            continue;
        }
        EXPECT_GE(inParts->Backend().PartialFrames(), 30u);
        // The limit is a quarter of what 40 whole frames would cost, 256000 pixels, so parts that
        // grew to nearly the full frame would fail even with correct colours.
        EXPECT_LT(inParts->Backend().PartialPixels(), 40u * SIZE * SIZE / 4) << "the parts are small";
        EXPECT_EQ(whole->Backend().PartialFrames(), 0u);
    }
}

// In a window, a frame that changes little is shown by copying parts of the back buffer, which then
// still holds it; one that changes much is swapped, after which the next is drawn and shown whole.
TEST_F(HeadlessDraw, WindowShowsPartsOnlyWhileItsBackBufferHoldsTheLastFrame) {
    // The fixture's renderer has started SDL's offscreen video; this window's GL context is its own.
    SDL_Window* window = SDL_CreateWindow("parts", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        SDL_DestroyWindow(window);
        GTEST_SKIP() << "no GL renderer for a window: " << SDL_GetError();
    }
    // One entry for each time the backend asks to have parts copied to the window. A swapped or
    // unchanged frame adds none, so the size tells which way a frame was shown.
    std::vector<std::vector<ClipRect>> shown;
    bool canShow = true;
    {
        // The backend borrows the renderer made above. This scope ends before SDL_DestroyRenderer,
        // so the backend is gone while its renderer still exists.
        SdlRenderBackend backend(renderer, SdlRenderBackend::FrameTarget::Window);
        // Stands in for the real copying: it notes the rectangles, and its return value tells the
        // backend whether the copy worked.
        backend.EnablePartialRedraw([&](const std::vector<ClipRect>& rects, int outputHeight) {
            EXPECT_EQ(outputHeight, 64);
            shown.push_back(rects);
            return canShow;
        });
        float x = 10;
        auto frame = [&](bool everything = false) {
            list.Clear();
            list.SetTargetSize(64, 64);
            list.ClearR = list.ClearG = list.ClearB = 255;
            // One level of green is hardly visible but changes the whole background, which is too
            // much to show in parts.
            if (everything) list.ClearG = 254;
            addQuad(list, {x, 10, x + 8, 18, 200, 30, 30, 255});
            addQuad(list, {40, 40, 60, 60, 30, 30, 200, 255});
            backend.Draw(list);
            backend.Present();
        };
        frame();
        EXPECT_TRUE(shown.empty()) << "the first frame is swapped";
        x = 11;
        frame();
        ASSERT_EQ(shown.size(), 1u) << "after a swap, a small change is drawn whole and copied whole";
        EXPECT_EQ(shown[0].size(), 1u);
        // A swap leaves the contents of the back buffer undefined, so no part of it can be relied
        // on. Copying the whole frame without a swap leaves the buffer holding it, and the next
        // frame can be shown in parts.
        EXPECT_EQ(shown[0][0], (ClipRect{0, 0, 64, 64}));
        x = 12;
        frame();
        ASSERT_EQ(shown.size(), 2u);
        ASSERT_EQ(shown[1].size(), 1u);
        // The quad moves from x 11 to 12, so its old and new places together cover 9 by 8 = 72
        // pixels, far below the limit of 1024 even with some margin.
        EXPECT_LT(shown[1][0].W * shown[1][0].H, 64 * 64 / 4) << "then only the part that changed";
        EXPECT_EQ(backend.PartialFrames(), 1u);
        // The part drawn again is the frame that drawing it whole gives.
        ASSERT_TRUE(backend.ReadPixelsRGB(pixels, width, height));
        EXPECT_THAT(at(13, 14), IsColour(Rgb{200, 30, 30}, 0));
        // Column 11 was the quad's left edge in the frame before. The changed part has to include
        // the place it left, not just the place it went to.
        EXPECT_THAT(at(11, 14), IsColour(Rgb{255, 255, 255}, 0)) << "where the quad was";
        EXPECT_THAT(at(50, 50), IsColour(Rgb{30, 30, 200}, 0));
        frame();
        EXPECT_EQ(shown.size(), 2u) << "nothing changed: nothing to show";
        frame(true);
        EXPECT_EQ(shown.size(), 2u) << "much changed: swapped";
        backend.InvalidateFrame();
        x = 13;
        frame();
        EXPECT_EQ(shown.size(), 2u) << "a lost window: drawn whole and swapped";
        x = 14;
        frame();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[2][0], (ClipRect{0, 0, 64, 64})) << "after a swap, whole again";
        // The next frame still asks for a copy, which is refused; after that the callback must not
        // be called again.
        canShow = false;
        x = 15;
        frame();
        ASSERT_EQ(shown.size(), 4u);
        x = 16;
        frame();
        EXPECT_EQ(shown.size(), 4u) << "a copy that failed is not tried again";
        // Giving up on copies must not harm the drawing: the quad is now at columns 16 to 23, and
        // column 15 is background again.
        ASSERT_TRUE(backend.ReadPixelsRGB(pixels, width, height));
        EXPECT_THAT(at(17, 14), IsColour(Rgb{200, 30, 30}, 0));
        EXPECT_THAT(at(15, 14), IsColour(Rgb{255, 255, 255}, 0));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

// A kept drawing that is gone gives its texture back on the backend's next draw, not hundreds of
// frames later: each play leaves its keypad's behind.
TEST_F(HeadlessDraw, AKeptDrawingThatIsGoneGivesItsTextureBackAtOnce) {
    SdlRenderBackend& backend = target->Backend();
    {
        // Lives only to the end of this block, so the drawing is destroyed after one frame has
        // used it.
        CachedDrawing cache;
        RenderList& inside = cache.Begin(64, 64);
        inside.SetState(nullptr, BlendMode::Alpha, {});
        addQuad(inside, {8, 8, 40, 40, 200, 40, 40, 255});
        list.Clear();
        list.SetTargetSize(64, 64);
        cache.End(list, {});
        draw();
        EXPECT_THAT(at(20, 20), IsColour(Rgb{200, 40, 40}, 2));
    }
    // Counted after the drawing is gone but before the backend draws again, so its texture is
    // still included.
    const size_t held = backend.UploadedTextureCount();
    // The list's contents came from the destroyed cache, so they are cleared before anything is
    // drawn again.
    list.Clear();
    list.SetTargetSize(64, 64);
    draw();
    EXPECT_EQ(backend.UploadedTextureCount(), held - 1);
}

}  // namespace
}  // namespace hm
