// `hatchmath-cli render --scene NAME --time T --out FILE`: runs a scene headless with a fixed dt up
// to time T and writes the frame as an RGB PNG, drawn by the same backend the game uses.
#include <cmath>
#include <cstdio>
#include <map>

#include "GalleryScene.h"
#include "RenderTargets.h"
#include "SceneRegistry.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessRenderer.h"

namespace hm::cli {
namespace {

// A function-local static, since scenes register from static objects in several files and the map
// must exist before the first of them runs.
std::map<std::string, SceneBuilder>& scenes() {
    static std::map<std::string, SceneBuilder> s;
    return s;
}

// Ticks are cheap but not free: an hour at 60 frames a second is as long as any scene runs.
constexpr int MAX_FPS = 240;
// That is 216000 frames, so at 240 frames a second the longest time is 900 s.
constexpr double MAX_FRAMES = 3600.0 * 60;

// The whole text must be a number: "2s" fails because parsing stops before its end. Empty text
// needs its own test, as strtod then also stops at the terminator. On failure out keeps its value.
bool parseSeconds(const std::string& text, float& out) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0 || v > 3600) return false;
    out = static_cast<float>(v);
    return true;
}

int renderScene(const Args& args) {
    ArgParser p(args);
    if (auto unknown = p.Unknown({"scene", "time", "out", "width", "height", "fps", "seed"});
        !unknown.empty())
        return BadArguments("render: unknown option --" + unknown.front());
    const std::string name = p.ValueOr("scene", "");
    const SceneBuilder* builder = FindScene(name);
    if (!builder) {
        std::string known;
        for (const std::string& n : SceneNames()) known += " " + n;
        return BadArguments("render: unknown scene \"" + name + "\"; scenes:" + known);
    }
    const std::string* out = p.Value("out");
    if (!out || out->empty()) return BadArguments("render: --out FILE is required");
    float time = 0;
    if (!parseSeconds(p.ValueOr("time", "0"), time))
        return BadArguments("render: --time takes seconds (0 to 3600)");
    int width = 1080, height = 1920, fps = 60;
    if (p.Has("width") && !ParsePositiveInt(p.ValueOr("width", ""), width))
        return BadArguments("render: bad --width");
    if (p.Has("height") && !ParsePositiveInt(p.ValueOr("height", ""), height))
        return BadArguments("render: bad --height");
    if (p.Has("fps") && (!ParsePositiveInt(p.ValueOr("fps", ""), fps) || fps > MAX_FPS))
        return BadArguments("render: --fps takes 1 to " + std::to_string(MAX_FPS));
    if (static_cast<double>(time) * fps > MAX_FRAMES)
        return BadArguments("render: --time × --fps is more than " + std::to_string(MAX_FRAMES) + " frames");
    if (width > 8192 || height > 8192) return BadArguments("render: at most 8192 pixels a side");
    uint64_t seed = 1;
    if (p.Has("seed") && !ParseUInt64(p.ValueOr("seed", ""), seed)) return BadArguments("render: bad --seed");

    auto renderer = HeadlessRenderer::Create(width, height);
    if (!renderer) {
        std::fprintf(stderr, "hatchmath-cli: render: no headless renderer available\n");
        return EXIT_FAILURE_FOUND;
    }
    Engine engine(width, height);
    engine.SetDrawingCacheEnabled(renderer->Backend().KeepsDrawings());
    Random random(seed);
    // Declared after engine and random, which the builder takes by reference, so whatever the
    // scene keeps alive is released before them. It has to be held until the frame is drawn; a
    // null result is fine for scenes whose views all live in the engine.
    std::shared_ptr<void> scene = (*builder)(engine, random);
    // Fixed steps, so the same time always gives the same frame; the first tick builds the list.
    const float dt = 1.0f / static_cast<float>(fps);
    // Rounds to the nearest whole frame: 1.5 s at 60 is 90 ticks, 0.01 s is 0.6 and becomes 1.
    const long frames = std::lround(static_cast<double>(time) * fps);
    // The loop below does nothing for zero frames, which also covers short times such as 0.005 s
    // at 60 (0.3 rounds to 0), so one tick of no length prepares the list to draw.
    if (frames == 0) engine.Tick(0);
    for (long i = 0; i < frames; ++i) engine.Tick(dt);
    renderer->Backend().Draw(engine.GetRenderList());
    if (!renderer->SavePng(*out)) return EXIT_FAILURE_FOUND;
    Log::Info("render: " + name + " at " + std::to_string(time) + " s (" + renderer->RendererName() +
              ") -> " + *out);
    return EXIT_OK;
}

const RenderTargetRegistration target(
    "scene", "--scene NAME --out FILE [--time SECONDS] [--width W --height H] [--fps N] [--seed S]",
    renderScene);

// The returned object is what keeps the gallery alive; renderScene holds it through the ticks and
// the draw.
const SceneRegistration gallery("gallery", [](Engine& engine, Random& random) -> std::shared_ptr<void> {
    return std::make_shared<GalleryScene>(engine, random);
});

}  // namespace

// Registering a name a second time replaces the earlier builder.
SceneRegistration::SceneRegistration(const char* name, SceneBuilder builder) {
    scenes()[name] = std::move(builder);
}

// Returns null for an unknown name. The pointer leads into the map itself, where later insertions
// do not move entries, though registering the same name again changes what it points to.
const SceneBuilder* FindScene(const std::string& name) {
    auto it = scenes().find(name);
    return it == scenes().end() ? nullptr : &it->second;
}

// Names come out in the map's sorted order, so the list in the error message does not depend on
// registration order.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& [n, b] : scenes()) names.push_back(n);
    return names;
}

}  // namespace hm::cli
