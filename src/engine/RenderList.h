#pragma once
// What the engine hands the platform each frame: triangles in draw order, batched per texture,
// blend mode and clip rectangle. The engine never draws; a backend only replays this list.
#include <cstdint>
#include <memory>
#include <vector>

namespace hm {

class RenderList;

// An RGBA8 image owned by the engine (glyph atlases, generated images). A backend uploads it the
// first time it sees the Id and again whenever Version changes.
struct Texture {
    uint32_t Id = 0;
    int Width = 0;
    int Height = 0;
    // Rgba: 4 bytes a texel, straight alpha. Alpha: 1 byte a texel, the coverage of white (glyph
    // atlases), a quarter of the memory; a backend makes it white RGBA as it uploads it.
    enum class Format : uint8_t { Rgba, Alpha };
    Format PixelFormat = Format::Rgba;
    std::vector<uint8_t> Pixels;  // Width * Height texels, row 0 at the top
    uint32_t Version = 0;
    // Set for a drawing kept between frames: the backend draws this list (in the texture's own
    // pixels) into the texture instead of uploading Pixels, again whenever Version changes. Its
    // colours come out premultiplied, so it is drawn with BlendMode::Premultiplied.
    const RenderList* Source = nullptr;
    // Sampled between texels (a sprite sheet's copies land anywhere and at any size); otherwise
    // a drawn texture's texels land on pixel centres and must not mix with their neighbours.
    bool Smooth = false;

    size_t BytesPerTexel() const { return PixelFormat == Format::Alpha ? 1 : 4; }
    // A texture drawn from a list comes in whole blocks of DRAWN_BLOCK pixels, its drawing in the
    // top-left corner. SDL's GL renderer keeps a framebuffer for every size a target texture has
    // had, and each still holds the last texture of its size after that texture is destroyed:
    // with exact sizes, every new size of a kept drawing (each play's keypad, a key pressed at its
    // edge) left that texture's memory in the driver for good, megabytes over a session.
    static constexpr int DRAWN_BLOCK = 64;
    static int DrawnSize(int pixels) { return (pixels + DRAWN_BLOCK - 1) / DRAWN_BLOCK * DRAWN_BLOCK; }
    // The pixels as RGBA rows for an upload, made in `scratch` when they are alpha only; nullptr
    // when Pixels does not hold Width × Height texels.
    const uint8_t* RgbaPixels(std::vector<uint8_t>& scratch) const;

    static uint32_t NewId();
    // A texture that is gone for good (an evicted glyph atlas): backends drop their copies of it
    // on their next draw instead of holding them until they go idle.
    static void Retire(uint32_t id);
    static std::vector<uint32_t> TakeRetired();
};

struct Vertex {
    float X, Y;          // canvas pixels of the target, origin top-left, y down
    float U, V;          // 0…1; the white texture ignores them
    uint8_t R, G, B, A;  // straight alpha
};

// Premultiplied: the source colour already carries its alpha (a kept drawing put back on the frame).
enum class BlendMode : uint8_t { Alpha, Additive, Premultiplied };

struct ClipRect {
    int X = 0, Y = 0, W = 0, H = 0;  // target pixels; W <= 0 means no clipping
    bool Enabled() const { return W > 0 && H > 0; }
    bool operator==(const ClipRect&) const = default;
};

struct RenderBatch {
    const Texture* Tex = nullptr;  // nullptr: solid colour (vertex colour only)
    BlendMode Blend = BlendMode::Alpha;
    ClipRect Clip;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

class RenderList final {
public:
    void Clear();
    void SetTargetSize(int width, int height) {
        targetWidth = width;
        targetHeight = height;
    }
    int TargetWidth() const { return targetWidth; }
    int TargetHeight() const { return targetHeight; }

    // Starts a new batch when texture, blend or clip change; otherwise appends to the current one.
    void SetState(const Texture* tex, BlendMode blend, const ClipRect& clip);
    // Appends vertices; returns the index of the first so indices can be written relative to it.
    uint32_t AddVertices(const Vertex* vertices, uint32_t count);
    void AddIndices(const uint32_t* indices, uint32_t count);  // absolute indices into Vertices()
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    // For fixing up vertices already emitted this frame (texture coordinates after an atlas grew).
    std::vector<Vertex>& MutableVertices() { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<RenderBatch>& Batches() const { return batches; }
    uint32_t TriangleCount() const { return static_cast<uint32_t>(indices.size() / 3); }
    // A hash of everything a backend would draw (geometry, batches, textures by id and version,
    // clear colour, target size), with vertex positions rounded to whole pixels: equal
    // fingerprints draw the same picture to within a pixel's edge, so a loop can skip the draw
    // of a frame that moved nothing by a pixel.
    uint64_t Fingerprint() const;

    // Moves every vertex and clip rectangle by whole pixels (a drawing kept at its own origin).
    void Translate(int dx, int dy);
    // The same triangles, textures, blend modes, clips and colours, at the same positions to within
    // a thousandth of a pixel.
    bool SameDrawing(const RenderList& other) const;

    // Clear colour of the frame (straight RGBA).
    uint8_t ClearR = 255, ClearG = 246, ClearB = 229, ClearA = 255;

private:
    void ensureBatch();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<RenderBatch> batches;
    const Texture* curTex = nullptr;
    BlendMode curBlend = BlendMode::Alpha;
    ClipRect curClip;
    bool stateDirty = true;
    int targetWidth = 0, targetHeight = 0;
};

}  // namespace hm
