/*
 * Draws the engine's render lists with WebGL and rebuilds its GPU objects when a lost context
 * returns. Create makes the context and runs setUp; Draw then drops retired textures, renders
 * changed kept drawings into textures of their own, clears the canvas and replays the frame's
 * batches. Both passes go through drawBatches, which asks textureFor for the GPU name behind a
 * batch's texture. The textures map ties engine ids to those names, and frameNumber stamps each
 * use so that idle entries can be released. The GL calls act on the context that Create made
 * current.
 */
#include "platform/web/WebGlRenderBackend.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstddef>

#include "core/Log.h"

namespace hm {
namespace {

// Maps engine pixels, with y going down, to clip space. On an 800x600 target uScale is (2/800,
// 2/600), so pixel (0, 0) lands at (-1, 1), the top left, when uFlip is 1, and at (-1, -1) when it
// is -1.
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScale;
uniform float uFlip;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPos.x * uScale.x - 1.0, uFlip * (1.0 - aPos.y * uScale.y), 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
})";

constexpr const char* FRAGMENT_SHADER = R"(
precision mediump float;
uniform sampler2D uTex;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTex, vUv) * vColor;
})";

// Fixed attribute locations: setUp binds them before linking, so drawBatches can set pointers
// without asking the program.
enum Attribute : unsigned { POSITION = 0, UV = 1, COLOR = 2 };

// Returns 0 on failure, which is never a shader's name, after logging the compiler's message and
// deleting the shader.
unsigned compile(unsigned kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("WebGL shader: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The same blending as the native renderer: straight alpha over (into a cleared texture it leaves
// premultiplied colour), additive light that leaves the destination's alpha alone, and a kept
// drawing's premultiplied texels put back over the frame.
void setBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            return;
        case BlendMode::Premultiplied:
            // The kept texture's colours were multiplied by their alpha when it was drawn;
            // multiplying again here would darken half-covered edges.
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case BlendMode::Alpha:
            break;
    }
    // Alpha has its own source factor of ONE so that coverage adds up in a cleared texture: 0.5
    // over 0 leaves 0.5, where GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

std::unique_ptr<WebGlRenderBackend> WebGlRenderBackend::Create(const std::string& canvasSelector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // The page behind the canvas never shows through, and shapes bring their own one-pixel fringe.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvasSelector.c_str(), &attributes);
    // A failure comes back as zero or a negative result code, which the log line shows.
    if (context <= 0) {
        Log::Error("No WebGL context on " + canvasSelector + " (" + std::to_string(context) + ")");
        return nullptr;
    }
    std::unique_ptr<WebGlRenderBackend> self(new WebGlRenderBackend());
    self->context = static_cast<int>(context);
    // GL calls go to the current context, so this must come before setUp. If setUp fails, self's
    // destructor destroys the context.
    emscripten_webgl_make_context_current(context);
    if (!self->setUp()) return nullptr;
    return self;
}

WebGlRenderBackend::~WebGlRenderBackend() {
    if (context > 0) {
        // The GL names belong to the context, so they are deleted while it still exists.
        forgetGpuObjects();
        emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context));
    }
}

bool WebGlRenderBackend::ContextLost() const {
    return context > 0 &&
           emscripten_is_webgl_context_lost(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context));
}

// Builds what drawing needs besides the engine's own textures, and sets the GL state that stays
// fixed between frames. Create calls it once, and Draw calls it again after a context loss, so
// anything added here must work on a fresh context.
bool WebGlRenderBackend::setUp() {
    // Extensions, like every GPU object, are gone after a lost context comes back.
    wideIndices = emscripten_webgl_enable_extension(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context),
                                                    "OES_element_index_uint");
    const unsigned vs = compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    const unsigned fs = compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (!vs || !fs) return false;
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Bound locations take effect only at the next link, so these calls must stay above
    // glLinkProgram.
    glBindAttribLocation(program, POSITION, "aPos");
    glBindAttribLocation(program, UV, "aUv");
    glBindAttribLocation(program, COLOR, "aColor");
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; it goes when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("WebGL program does not link");
        return false;
    }
    glUseProgram(program);
    scaleUniform = glGetUniformLocation(program, "uScale");
    flipUniform = glGetUniformLocation(program, "uFlip");
    // The sampler reads texture unit 0. This class never changes the active unit, so its binds all
    // land there.
    glUniform1i(glGetUniformLocation(program, "uTex"), 0);

    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // The arrays are enabled once; drawBatches sets where they read from.
    glEnableVertexAttribArray(POSITION);
    glEnableVertexAttribArray(UV);
    glEnableVertexAttribArray(COLOR);

    // Solid colour batches sample this, so one shader serves both kinds.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants mipmaps, and without them the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return true;
}

void WebGlRenderBackend::forgetGpuObjects() {
    // After a context loss the names are already gone; deleting them is harmless either way.
    for (auto& [id, up] : textures) deleteUploaded(up);
    textures.clear();
    if (whiteTexture) glDeleteTextures(1, &whiteTexture);
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
    if (program) glDeleteProgram(program);
    // With the names at zero, a second call deletes nothing.
    whiteTexture = vertexBuffer = indexBuffer = program = 0;
}

// Reads the size from the context, since the browser may give a smaller drawing buffer than the
// canvas asks for. A failure gives 0 by 0, which Draw and ReadPixelsRGB take as nothing to do.
void WebGlRenderBackend::GetOutputSize(int& width, int& height) const {
    if (emscripten_webgl_get_drawing_buffer_size(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context),
                                                 &width, &height) != EMSCRIPTEN_RESULT_SUCCESS)
        width = height = 0;
}

// Zeroes the names in the map entry itself, so the caller can either erase the entry or fill it
// again.
void WebGlRenderBackend::deleteUploaded(Uploaded& up) {
    if (up.Framebuffer) glDeleteFramebuffers(1, &up.Framebuffer);
    if (up.Name) glDeleteTextures(1, &up.Name);
    up.Framebuffer = up.Name = 0;
}

// Returns the GL name to sample for an engine texture, or 0 when the batch has to be skipped.
// Ordinary textures are uploaded on first use and whenever their version or size differs from the
// stored copy; kept drawings are only looked up.
unsigned WebGlRenderBackend::textureFor(const Texture& tex) {
    auto it = textures.find(tex.Id);
    if (tex.Source) {
        // Drawn before the frame by drawKeptTextures; missing only when that failed.
        if (it == textures.end() || !it->second.Framebuffer || it->second.Version != tex.Version) return 0;
        it->second.LastUsed = frameNumber;
        return it->second.Name;
    }
    if (it != textures.end() && it->second.Version == tex.Version && it->second.Width == tex.Width &&
        it->second.Height == tex.Height) {
        it->second.LastUsed = frameNumber;
        return it->second.Name;
    }
    const uint8_t* rgba = tex.RgbaPixels(expanded);
    if (!rgba) {
        Log::Error("Texture " + std::to_string(tex.Id) + " has " + std::to_string(tex.Pixels.size()) +
                   " bytes for " + std::to_string(tex.Width) + "x" + std::to_string(tex.Height));
        return 0;
    }
    Uploaded& up = textures[tex.Id];
    // A new entry has Name 0 and so is never the same size: its storage is allocated by
    // glTexImage2D. Only a copy with matching dimensions can be overwritten in place.
    const bool sameSize = up.Name && up.Width == tex.Width && up.Height == tex.Height;
    if (!up.Name) {
        glGenTextures(1, &up.Name);
        glBindTexture(GL_TEXTURE_2D, up.Name);
        // Atlases are not powers of two: WebGL 1 allows that only clamped and without mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, up.Name);
    }
    if (sameSize)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tex.Width, tex.Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tex.Width, tex.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    up.Version = tex.Version;
    up.Width = tex.Width;
    up.Height = tex.Height;
    up.LastUsed = frameNumber;
    return up.Name;
}

void WebGlRenderBackend::releaseIdleTextures() {
    for (auto it = textures.begin(); it != textures.end();) {
        // A texture last used in frame 100 goes in frame 701, the first where the difference
        // exceeds 600. LastUsed is never ahead of frameNumber, so the unsigned subtraction does
        // not wrap.
        if (frameNumber - it->second.LastUsed > TEXTURE_IDLE_FRAMES) {
            deleteUploaded(it->second);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Brings the texture of each kept drawing in the list up to date, rendering its Source list only
// when the version or size changed. A drawing used by several batches is rendered once, because
// the later batches find the version already matching. Once it knows framebuffers do not work, it
// returns at once.
void WebGlRenderBackend::drawKeptTextures(const RenderList& list) {
    if (keptUnsupported) return;
    for (const RenderBatch& batch : list.Batches()) {
        const Texture* tex = batch.Tex;
        if (!tex || !tex->Source || tex->Width <= 0 || tex->Height <= 0) continue;
        Uploaded& up = textures[tex->Id];
        up.LastUsed = frameNumber;
        if (up.Framebuffer && up.Version == tex->Version && up.Width == tex->Width &&
            up.Height == tex->Height)
            continue;
        // A new size needs new storage, so texture and framebuffer go together. When only the
        // version changed, both are kept and drawn over.
        if (up.Name && (up.Width != tex->Width || up.Height != tex->Height || !up.Framebuffer))
            deleteUploaded(up);
        if (!up.Name) {
            glGenTextures(1, &up.Name);
            glBindTexture(GL_TEXTURE_2D, up.Name);
            // A kept drawing's texels land on pixel centres, so sampling them must not mix
            // neighbours; a sprite sheet's copies land anywhere and must.
            const GLint filter = tex->Smooth ? GL_LINEAR : GL_NEAREST;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // Null pixels reserve storage only; the clear below gives it its first contents.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tex->Width, tex->Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
            glGenFramebuffers(1, &up.Framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, up.Framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, up.Name, 0);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Log::Info("Kept drawings are drawn directly: WebGL cannot draw into a texture here");
                // The canvas is bound again before leaving, or the rest of the frame would go to
                // the broken framebuffer. Erasing the entry ends the life of up, so nothing may
                // use it afterwards. The flag is never reset, even by a new context.
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                deleteUploaded(up);
                textures.erase(tex->Id);
                keptUnsupported = true;
                return;
            }
            up.Width = tex->Width;
            up.Height = tex->Height;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, up.Framebuffer);
        glViewport(0, 0, up.Width, up.Height);
        // The scissor test also limits glClear, so it has to be off for the whole texture to be
        // cleared.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // This call may add textures to the map while up is still held; references into an
        // unordered_map survive insertion, but would not survive in a container that moves its
        // elements.
        drawBatches(*tex->Source, up.Width, up.Height, true);
        up.Version = tex->Version;
        ++keptRenders;
    }
    // Framebuffer 0 is the canvas, which Draw clears and fills next.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WebGlRenderBackend::Draw(const RenderList& list) {
    // Stays false through each early return below, so ReadPixelsRGB refuses to read a frame that
    // was not drawn.
    drawn = false;
    // Only the address is kept: the list must still be alive when RedrawAndReadPixelsRGB draws it
    // again.
    lastList = &list;
    if (ContextLost()) {
        // Everything on the GPU went with the context; the next frame after its return uploads anew.
        textures.clear();
        // A zero program tells the next Draw with a working context to run setUp.
        program = 0;
        return;
    }
    if (!program) {
        // The buffers and white texture still hold names from the lost context; they are cleared
        // before setUp makes new ones.
        forgetGpuObjects();
        if (!setUp()) return;
    }
    ++frameNumber;
    // Copies of retired textures are deleted now instead of waiting out the idle limit. An id that
    // was never uploaded has no entry and is passed over.
    for (uint32_t id : Texture::TakeRetired()) {
        auto it = textures.find(id);
        if (it == textures.end()) continue;
        deleteUploaded(it->second);
        textures.erase(it);
    }
    int width = 0, height = 0;
    GetOutputSize(width, height);
    if (width <= 0 || height <= 0) return;
    glUseProgram(program);
    // Each kept drawing that changed is drawn into its texture first: the frame samples them.
    drawKeptTextures(list);

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(list.ClearR / 255.0f, list.ClearG / 255.0f, list.ClearB / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    drawBatches(list, width, height, false);
    drawn = true;
    // Comes after drawing, when the textures this frame used carry its number.
    releaseIdleTextures();
}

// Uploads the list's vertices once and issues a draw call for each batch it can show, into
// whichever framebuffer is bound. With 32-bit indices the index list is also uploaded once;
// without them each batch uploads its own 16-bit copy. The caller sets the viewport and clears
// first.
void WebGlRenderBackend::drawBatches(const RenderList& list, int width, int height, bool intoTexture) {
    // A texture's row 0 is its top, as in the engine's pixels; the canvas's row 0 is its bottom.
    glUniform2f(scaleUniform, 2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height));
    glUniform1f(flipUniform, intoTexture ? -1.0f : 1.0f);
    const std::vector<Vertex>& vertices = list.Vertices();
    const std::vector<uint32_t>& indices = list.Indices();
    if (vertices.empty() || indices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    if (wideIndices)
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STREAM_DRAW);
    // WebGL 1 has no base vertex for indexed draws, so the attribute pointers are moved instead:
    // index 0 then means firstVertex.
    auto pointAttributesAt = [](size_t firstVertex) {
        const size_t base = firstVertex * sizeof(Vertex);
        const GLsizei stride = static_cast<GLsizei>(sizeof(Vertex));
        glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Vertex, X)));
        glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Vertex, U)));
        // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Vertex, R)));
    };
    if (wideIndices) pointAttributesAt(0);

    ClipRect clip;
    // Mirrors GL's own state: both callers turn the scissor test off before clearing, so it starts
    // as false.
    bool scissorOn = false;
    for (const RenderBatch& batch : list.Batches()) {
        if (batch.IndexCount == 0 || batch.FirstIndex + batch.IndexCount > indices.size()) continue;
        const unsigned tex = batch.Tex ? textureFor(*batch.Tex) : whiteTexture;
        // A kept drawing without its texture shows nothing this frame; the game then turns keeping off.
        if (!tex) continue;
        glBindTexture(GL_TEXTURE_2D, tex);
        setBlend(batch.Blend);
        if (batch.Clip.Enabled() != scissorOn) {
            scissorOn = batch.Clip.Enabled();
            if (scissorOn)
                glEnable(GL_SCISSOR_TEST);
            else
                glDisable(GL_SCISSOR_TEST);
            // Forgets the last rectangle, so the next clipped batch sets its own.
            clip = ClipRect{};
        }
        if (scissorOn && !(batch.Clip == clip)) {
            clip = batch.Clip;
            // The canvas counts rows from the bottom; a kept texture, drawn flipped, from the top.
            glScissor(clip.X, intoTexture ? clip.Y : height - clip.Y - clip.H, clip.W, clip.H);
        }
        const uint32_t* first = indices.data() + batch.FirstIndex;
        if (wideIndices) {
            // With an index buffer bound, the last argument is a byte offset: FirstIndex 6 means
            // 24.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<size_t>(batch.FirstIndex) * sizeof(uint32_t)));
        } else {
            // Rebases the batch on its lowest vertex: indices 70000, 70001 and 70002 become 0, 1
            // and 2, with the attribute pointers moved to vertex 70000. What has to fit in 16 bits
            // is the span, not the index: 65535 passes and 65536 does not.
            const auto [lo, hi] = std::minmax_element(first, first + batch.IndexCount);
            if (*hi >= vertices.size() || *hi - *lo > 0xFFFF) {
                Log::Error("A batch spans more vertices than 16-bit indices reach; skipped");
                continue;
            }
            narrow.resize(batch.IndexCount);
            for (uint32_t i = 0; i < batch.IndexCount; ++i) narrow[i] = static_cast<uint16_t>(first[i] - *lo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * sizeof(uint16_t)),
                         narrow.data(), GL_STREAM_DRAW);
            pointAttributesAt(*lo);
            // The index buffer now holds this batch alone, so its offset is 0.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_SHORT, nullptr);
        }
        ++drawCalls;
    }
    // Leaves the test off, so a clip from this list cannot cut into what is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

// Runs a full Draw, so it advances frameNumber and the counters like any frame. False means that
// no list was drawn yet or that the canvas could not be drawn or read.
bool WebGlRenderBackend::RedrawAndReadPixelsRGB(std::vector<uint8_t>& rgb, int& width, int& height) {
    if (!lastList) return false;
    Draw(*lastList);
    return ReadPixelsRGB(rgb, width, height);
}

// Must run before the browser takes the frame. When it returns false, rgb, width and height are
// left as they were.
bool WebGlRenderBackend::ReadPixelsRGB(std::vector<uint8_t>& rgb, int& width, int& height) {
    if (!drawn) return false;
    int w = 0, h = 0;
    GetOutputSize(w, h);
    if (w <= 0 || h <= 0) return false;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // RGBA bytes are the format WebGL 1 always accepts for reading, so alpha is read too and
    // dropped in the copy below.
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    rgb.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    // GL's first row is the bottom one.
    for (int y = 0; y < h; ++y) {
        // Rows are copied in reverse: with h 3, output row 0 comes from GL row 2.
        const uint8_t* src = rgba.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        uint8_t* dst = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
        for (int x = 0; x < w; ++x) {
            dst[x * 3] = src[x * 4];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    width = w;
    height = h;
    return true;
}

}  // namespace hm
