/*
 * Draws the engine's render lists with SDL and keeps as much as it can between frames. Draw first
 * brings changed kept drawings up to date in their own textures, then draws the list whole or only
 * its damaged parts, and Present puts the result on the screen. Uploaded textures are cached by id
 * and checked by version and size. holdsLast links the two calls: a frame may be drawn in part
 * only while the target still holds the previous one, so whatever loses those pixels must go
 * through InvalidateFrame or clear the flag.
 */
#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/Log.h"

namespace hm {
namespace {

// drawBatches hands SDL the address of R as a pointer to SDL_Color, stepping by sizeof(Vertex).
static_assert(sizeof(SDL_Color) == 4 && offsetof(Vertex, G) == offsetof(Vertex, R) + 1 &&
                  offsetof(Vertex, A) == offsetof(Vertex, R) + 3,
              "vertex colour must lay out as SDL_Color so vertices go to SDL without copying");

// Premultiplied adds the source colour as it is and scales only the destination by one minus the
// source alpha. Half-transparent white stored as 128 with alpha 128 gives 128 over black; plain
// alpha blending would multiply again and give about 64. The composed mode is built once, on first
// use.
SDL_BlendMode sdlBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Premultiplied: {
            static const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
            return premultiplied;
        }
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

// Tries a 1x1 target texture with the premultiplied blend mode, because a renderer may accept
// target textures and still refuse the blend. Either failure sets keptUnsupported before any frame
// is drawn.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* r, FrameTarget t) : renderer(r), target(t) {
    SDL_RendererInfo info{};
    SDL_Texture* probe = nullptr;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0)
        probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1);
    keptUnsupported = !probe || SDL_SetTextureBlendMode(probe, sdlBlend(BlendMode::Premultiplied)) != 0;
    if (probe) SDL_DestroyTexture(probe);
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, up] : textures) SDL_DestroyTexture(up.Tex);
    if (frame) SDL_DestroyTexture(frame);
}

// A failed query reports 0 by 0, which Draw takes as nothing to draw on.
void SdlRenderBackend::GetOutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) width = height = 0;
}

// Keeps the frame texture while the size is unchanged. A new one has no defined content, so
// frameDrawn and holdsLast are cleared and the next frame is drawn whole. After a failure frame
// stays null and the next Draw tries again.
bool SdlRenderBackend::ensureFrame(int width, int height) {
    if (frame && frameWidth == width && frameHeight == height) return true;
    if (frame) SDL_DestroyTexture(frame);
    frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    frameWidth = frame ? width : 0;
    frameHeight = frame ? height : 0;
    frameDrawn = false;
    InvalidateFrame();
    if (!frame) Log::Error(std::string("Cannot create the frame target: ") + SDL_GetError());
    return frame != nullptr;
}

// Returns the SDL texture for tex, uploading only when the cached version or size differs. A new
// version at the same size reuses the SDL texture; a new size needs a new one. Null means the
// batch cannot be drawn with its texture, and drawBatches handles that.
SDL_Texture* SdlRenderBackend::textureFor(const Texture& tex) {
    if (tex.Source) return keptTextureFor(tex);
    auto it = textures.find(tex.Id);
    if (it != textures.end() && it->second.Version == tex.Version && it->second.Width == tex.Width &&
        it->second.Height == tex.Height) {
        it->second.LastUsed = frameNumber;
        return it->second.Tex;
    }
    const uint8_t* rgba = tex.RgbaPixels(expanded);
    if (!rgba) {
        Log::Error("Texture " + std::to_string(tex.Id) + " has " + std::to_string(tex.Pixels.size()) +
                   " bytes for " + std::to_string(tex.Width) + "x" + std::to_string(tex.Height));
        return nullptr;
    }
    Uploaded& up = textures[tex.Id];
    if (up.Tex && (up.Width != tex.Width || up.Height != tex.Height)) {
        SDL_DestroyTexture(up.Tex);
        up.Tex = nullptr;
    }
    if (!up.Tex) {
        up.Tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex.Width,
                                   tex.Height);
        if (!up.Tex) {
            Log::Error(std::string("Cannot create texture: ") + SDL_GetError());
            // The entry was added by the lookup above; it must not stay in the cache without a
            // texture.
            textures.erase(tex.Id);
            return nullptr;
        }
        SDL_SetTextureScaleMode(up.Tex, SDL_ScaleModeLinear);
    }
    // The pitch is in bytes, four per pixel: a texture 64 wide has rows of 256 bytes.
    SDL_UpdateTexture(up.Tex, nullptr, rgba, tex.Width * 4);
    up.Version = tex.Version;
    up.Width = tex.Width;
    up.Height = tex.Height;
    up.LastUsed = frameNumber;
    ++uploads;
    return up.Tex;
}

// Only looks up and never draws, since drawing here would switch the render target in the middle
// of a frame. drawKeptTextures must have run first; an absent or outdated texture gives null, and
// drawBatches falls back.
SDL_Texture* SdlRenderBackend::keptTextureFor(const Texture& tex) {
    auto it = textures.find(tex.Id);
    if (it == textures.end() || !it->second.Target || it->second.Version != tex.Version) return nullptr;
    it->second.LastUsed = frameNumber;
    return it->second.Tex;
}

void SdlRenderBackend::drawKeptTextures(const RenderList& list) {
    if (keptUnsupported) return;
    // SDL reports the current target's size as the output's: the frame must find its own target.
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer);
    // Puts the previous target back on every way out, including the early return when a texture
    // cannot be made.
    struct Restore {
        SDL_Renderer* R;
        SDL_Texture* T;
        ~Restore() {
            if (SDL_GetRenderTarget(R) != T) SDL_SetRenderTarget(R, T);
        }
    } restore{renderer, previous};
    for (const RenderBatch& batch : list.Batches()) {
        const Texture* tex = batch.Tex;
        if (!tex || !tex->Source || tex->Width <= 0 || tex->Height <= 0) continue;
        Uploaded& up = textures[tex->Id];
        up.LastUsed = frameNumber;
        // An unchanged drawing costs nothing here beyond the LastUsed mark that keeps it from
        // being released as idle.
        if (up.Tex && up.Target && up.Version == tex->Version && up.Width == tex->Width &&
            up.Height == tex->Height)
            continue;
        if (up.Tex && (up.Width != tex->Width || up.Height != tex->Height || !up.Target)) {
            SDL_DestroyTexture(up.Tex);
            up.Tex = nullptr;
        }
        if (!up.Tex) {
            up.Tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, tex->Width,
                                       tex->Height);
            // A kept drawing's texels land on pixel centres, so sampling them must not mix
            // neighbours; a sprite sheet's copies land anywhere and must.
            if (up.Tex)
                SDL_SetTextureScaleMode(up.Tex, tex->Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            if (!up.Tex || SDL_SetTextureBlendMode(up.Tex, sdlBlend(BlendMode::Premultiplied)) != 0) {
                Log::Info(std::string("Kept drawings are drawn directly: ") + SDL_GetError());
                if (up.Tex) SDL_DestroyTexture(up.Tex);
                textures.erase(tex->Id);
                // From here on KeepsDrawings() answers false and this method returns at once.
                keptUnsupported = true;
                return;
            }
            up.Target = true;
            up.Width = tex->Width;
            up.Height = tex->Height;
        }
        SDL_SetRenderTarget(renderer, up.Tex);
        SDL_RenderSetClipRect(renderer, nullptr);
        // Clears to fully transparent, so pixels the drawing leaves uncovered let the frame show
        // through when its texture is drawn.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        drawBatches(*tex->Source, 0, 0);
        SDL_RenderSetClipRect(renderer, nullptr);
        // The version is recorded only after drawing. The reference up is still valid even if
        // drawBatches added textures to the map, since inserting into an unordered_map does not
        // move its elements.
        up.Version = tex->Version;
        ++keptRenders;
    }
}

// For lost render targets: ordinary uploads survive and stay cached. Setting a kept drawing's
// width to 0 makes the size test in drawKeptTextures fail, which forces a new texture.
void SdlRenderBackend::ForgetFrame() {
    frameDrawn = false;
    InvalidateFrame();
    // Kept drawings live in render targets too, which the same reset empties.
    for (auto& [id, up] : textures)
        if (up.Target) up.Width = 0;  // made and drawn again on next use
}

// For a lost device: every handle is dropped, uploads included, and the next Draw builds what it
// needs.
void SdlRenderBackend::ForgetTextures() {
    for (auto& [id, up] : textures) SDL_DestroyTexture(up.Tex);
    textures.clear();
    if (frame) SDL_DestroyTexture(frame);
    frame = nullptr;
    frameWidth = frameHeight = 0;
    frameDrawn = false;
    InvalidateFrame();
}

void SdlRenderBackend::releaseIdleTextures() {
    for (auto it = textures.begin(); it != textures.end();) {
        // A texture last used in frame 100 survives frame 700 and is released in frame 701.
        // LastUsed is never ahead of frameNumber, so the unsigned difference cannot wrap. Textures
        // used only inside an unchanged kept drawing are not marked, so they may go while that
        // drawing is still shown; they are uploaded again when it is redrawn.
        if (frameNumber - it->second.LastUsed > TEXTURE_IDLE_FRAMES) {
            SDL_DestroyTexture(it->second.Tex);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::EnablePartialRedraw(ShowParts parts) {
    // SDL's software renderer blends a clipped triangle a level or two off the unclipped one, so a
    // part drawn again would show its seams; it keeps drawing whole frames.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) return;
    partial = true;
    showParts = std::move(parts);
    InvalidateFrame();
}

// Both halves belong together: holdsLast stops the next frame from building on lost pixels, and
// the damage record drops the list it would have compared with.
void SdlRenderBackend::InvalidateFrame() {
    holdsLast = false;
    damage.Forget();
}

void SdlRenderBackend::drawWhole(const RenderList& list) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, list.ClearR, list.ClearG, list.ClearB, list.ClearA);
    SDL_RenderClear(renderer);
    drawBatches(list, 0, 0);
}

void SdlRenderBackend::Draw(const RenderList& list) {
    // Counted up first, because textures used below are stamped with this number.
    ++frameNumber;
    lastList = &list;
    for (uint32_t id : Texture::TakeRetired()) {
        auto it = textures.find(id);
        // An id may never have been uploaded here, or may already have been released as idle, so a
        // miss is normal.
        if (it == textures.end()) continue;
        SDL_DestroyTexture(it->second.Tex);
        textures.erase(it);
    }
    // Before the frame's own target is set: each kept drawing that changed needs the target once.
    drawKeptTextures(list);
    int width = 0, height = 0;
    GetOutputSize(width, height);
    if (width <= 0 || height <= 0) return;
    if (target == FrameTarget::Texture) {
        if (!ensureFrame(width, height)) return;
        SDL_SetRenderTarget(renderer, frame);
    } else {
        SDL_SetRenderTarget(renderer, nullptr);
        frameWidth = width;
        frameHeight = height;
    }
    const bool windowParts = target == FrameTarget::Window && showParts != nullptr;
    const bool canPart = partial && (target == FrameTarget::Texture || windowParts);
    const FrameDamage::Result* changed = canPart ? &damage.Compare(list) : nullptr;
    // Drawing in part needs a usable comparison, a target that still holds the previous frame, and
    // the same output size; otherwise the frame is drawn whole.
    if (changed && !changed->Full && holdsLast && drawnWidth == width && drawnHeight == height) {
        for (const ClipRect& part : changed->Rects) {
            SDL_Rect r{part.X, part.Y, part.W, part.H};
            SDL_RenderSetClipRect(renderer, &r);
            // SDL_RenderClear ignores the clip and would wipe the whole target, so the part is
            // cleared with a filled rectangle. Without blending the fill replaces old pixels even
            // when the clear colour is transparent. The mode is set for each part because
            // drawBatches changes it.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, list.ClearR, list.ClearG, list.ClearB, list.ClearA);
            SDL_RenderFillRect(renderer, &r);
            drawBatches(list, 0, 0, &part, true);
            partialPixels += static_cast<uint64_t>(part.W) * static_cast<uint64_t>(part.H);
        }
        ++partialFrames;
        // Kept for Present, which shows just these rectangles.
        shownParts = changed->Rects;
        showWhole = false;
    } else {
        drawWhole(list);
        showWhole = true;
        // A frame that changed little is shown by copying, so the back buffer keeps it for the
        // frames in part that follow; one that changed much is swapped, in step with the display.
        wholeByCopy = windowParts && changed && !changed->Full;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    drawnWidth = width;
    drawnHeight = height;
    frameDrawn = true;
    // A frame texture holds the frame as soon as it is drawn. For the window this waits for
    // Present, since a swap would lose it.
    if (target == FrameTarget::Texture) holdsLast = canPart;
    releaseIdleTextures();
}

// Draws a list's batches in order. Each batch goes through the same steps: narrow its clip to the
// part, find its texture, set blend and clip, then submit its triangles with indices counted from
// its own lowest vertex. A batch whose indices reach outside the list is skipped.
void SdlRenderBackend::drawBatches(const RenderList& list, float dx, float dy, const ClipRect* only,
                                   bool compared) {
    const std::vector<Vertex>& vertices = list.Vertices();
    const std::vector<uint32_t>& indices = list.Indices();
    // The overlap of two rectangles, with size 0 where they do not meet: {0, 0, 100, 50} and {80,
    // 10, 40, 40} give {80, 10, 20, 40}.
    auto meet = [](const ClipRect& a, const ClipRect& b) {
        const int x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
        const int x1 = std::min(a.X + a.W, b.X + b.W), y1 = std::min(a.Y + a.H, b.Y + b.H);
        return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    };
    const std::vector<RenderBatch>& batches = list.Batches();
    for (size_t bi = 0; bi < batches.size(); ++bi) {
        const RenderBatch& batch = batches[bi];
        if (batch.IndexCount == 0 || batch.FirstIndex + batch.IndexCount > indices.size()) continue;
        ClipRect clip = batch.Clip;
        if (only) {
            // The list last compared knows which of its triangles reach into the part.
            if (compared) {
                damage.TrianglesIn(bi, *only, inPart);
                if (inPart.empty()) continue;
            }
            // The part is in the target's pixels; this list's own are moved by (dx, dy).
            ClipRect area = *only;
            // With dx = 100, a part starting at 110 on the target starts at 10 in this list's own
            // pixels; the offset is added back when the SDL clip is set.
            area.X -= static_cast<int>(std::lround(dx));
            area.Y -= static_cast<int>(std::lround(dy));
            clip = clip.Enabled() ? meet(clip, area) : area;
            // A clip that is not enabled would reach the branch below that removes clipping and
            // paint outside the part, so the batch is skipped.
            if (!clip.Enabled()) continue;
        }
        const uint32_t* first = indices.data() + batch.FirstIndex;
        const auto [lo, hi] = std::minmax_element(first, first + batch.IndexCount);
        if (*hi >= vertices.size()) continue;
        SDL_Texture* tex = batch.Tex ? textureFor(*batch.Tex) : nullptr;
        // The nested list is placed at the quad's lowest-numbered vertex, added to the offset so
        // far. It gets the part but not the compared flag, because the damage record knows only
        // the outer list's triangles. The test against &list stops a list from drawing itself
        // without end.
        if (batch.Tex && !tex) {
            // A kept drawing the renderer cannot keep: its list goes into the frame where the quad
            // would have shown it. A sprite sheet's copies have no such place; they are left out
            // (their views draw directly once the engine's drawing cache is off).
            if (batch.Tex->Source && !batch.Tex->Smooth && batch.Tex->Source != &list)
                drawBatches(*batch.Tex->Source, dx + vertices[*lo].X, dy + vertices[*lo].Y, only);
            continue;
        }
        const SDL_BlendMode blend = sdlBlend(batch.Blend);
        if (tex) SDL_SetTextureBlendMode(tex, blend);
        SDL_SetRenderDrawBlendMode(renderer, blend);  // what SDL uses for untextured geometry
        if (clip.Enabled()) {
            const SDL_Rect r{clip.X + static_cast<int>(dx), clip.Y + static_cast<int>(dy), clip.W, clip.H};
            SDL_RenderSetClipRect(renderer, &r);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }

        // Hand SDL only the batch's own vertex range, so the cost of a batch is its own size; a
        // part drawn again takes only the triangles that reach into it.
        if (only && compared) {
            rebased.clear();
            // Triangle t owns indices 3t to 3t + 2, so t = 2 takes 6, 7 and 8; the bound keeps the
            // read inside the batch.
            for (uint32_t t : inPart)
                for (uint32_t k = 0; k < 3 && 3 * t + k < batch.IndexCount; ++k)
                    rebased.push_back(first[3 * t + k]);
        } else {
            rebased.assign(first, first + batch.IndexCount);
        }
        // Indices 40, 41, 42, 40, 42, 43 become 0, 1, 2, 0, 2, 3 with a count of 4 vertices. The
        // range comes from the whole batch, so it also covers a selection of its triangles.
        for (uint32_t& i : rebased) i -= *lo;
        const Vertex* v = vertices.data() + *lo;
        const int count = static_cast<int>(*hi - *lo + 1);
        if (dx != 0 || dy != 0) {
            // The list is const and its vertices may be drawn elsewhere at another offset, so a
            // copy is moved.
            moved.assign(v, v + count);
            for (Vertex& m : moved) {
                m.X += dx;
                m.Y += dy;
            }
            v = moved.data();
        }
        const int stride = static_cast<int>(sizeof(Vertex));
        if (SDL_RenderGeometryRaw(renderer, tex, &v->X, stride, reinterpret_cast<const SDL_Color*>(&v->R),
                                  stride, tex ? &v->U : nullptr, stride, count, rebased.data(),
                                  static_cast<int>(rebased.size()), 4) != 0)
            Log::Error(std::string("Drawing a batch failed: ") + SDL_GetError());
    }
}

void SdlRenderBackend::Present() {
    if (target == FrameTarget::Window) {
        if (showParts && frameDrawn && (!showWhole || wholeByCopy)) {
            // SDL queues its draw commands; they must reach the back buffer before showParts shows
            // it.
            SDL_RenderFlush(renderer);
            const std::vector<ClipRect> whole{ClipRect{0, 0, drawnWidth, drawnHeight}};
            const std::vector<ClipRect>& parts = showWhole ? whole : shownParts;
            // With no changed parts the window already shows this frame, so nothing is copied or
            // swapped.
            if (parts.empty() || showParts(parts, drawnHeight)) {
                holdsLast = true;  // not swapped: the back buffer still holds the frame
                return;
            }
            Log::Info("Parts of a frame cannot be shown; every frame is drawn whole from now on");
            // Without showParts, Draw can no longer work in parts on the window. A frame drawn in
            // part is drawn whole again before the swap below; one already whole is swapped as it
            // is.
            showParts = nullptr;
            if (!showWhole && lastList) drawWhole(*lastList);
        }
        SDL_RenderPresent(renderer);
        frameDrawn = false;  // the back buffer is undefined after the swap
        holdsLast = false;
        return;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    if (frame && frameDrawn) {
        // Copies the frame's pixels as they are, so its alpha does not blend them with what the
        // window held.
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
}

bool SdlRenderBackend::ReadPixelsRGB(std::vector<uint8_t>& rgb, int& width, int& height) {
    // After a swap frameDrawn is false, so the last list is drawn again to have something to read.
    // If the output has no size, that Draw leaves the flag false and the method gives up on the
    // next line.
    if (target == FrameTarget::Window && !frameDrawn && lastList) Draw(*lastList);
    if (!frameDrawn || (target == FrameTarget::Texture && !frame)) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target == FrameTarget::Texture ? frame : nullptr);
    // Three bytes per pixel in rows without padding: 640 by 360 needs 691200 bytes with a pitch of
    // 1920.
    rgb.resize(static_cast<size_t>(frameWidth) * static_cast<size_t>(frameHeight) * 3);
    const bool ok =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), frameWidth * 3) == 0;
    SDL_SetRenderTarget(renderer, previous);
    if (!ok) {
        Log::Error(std::string("Reading the frame back failed: ") + SDL_GetError());
        return false;
    }
    // width and height are written only on success, whereas rgb may already have been resized when
    // false is returned.
    width = frameWidth;
    height = frameHeight;
    return true;
}

}  // namespace hm
