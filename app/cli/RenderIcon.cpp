// `hatchmath-cli render --icon SIZE --out FILE`: the application icon, the title egg on a sky tile,
// drawn by the same painter as the menu so the launcher and the game show one egg.
#include <cstdio>

#include "RenderTargets.h"
#include "art/Palette.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeView.h"
#include "platform/headless/HeadlessRenderer.h"
#include "shell/menu/MenuArt.h"

namespace hm::cli {
namespace {

int renderIcon(const Args& args) {
    ArgParser p(args);
    if (auto unknown = p.Unknown({"icon", "out"}); !unknown.empty())
        return BadArguments("render: unknown option --" + unknown.front());
    int size = 0;
    if (!ParsePositiveInt(p.ValueOr("icon", ""), size) || size < 16 || size > 1024)
        return BadArguments("render: --icon takes a size from 16 to 1024 pixels");
    const std::string* out = p.Value("out");
    if (!out || out->empty()) return BadArguments("render: --out FILE is required");

    auto renderer = HeadlessRenderer::Create(size, size);
    if (!renderer) {
        std::fprintf(stderr, "hatchmath-cli: render: no headless renderer available\n");
        return EXIT_FAILURE_FOUND;
    }
    Engine engine(size, size);
    engine.SetDrawingCacheEnabled(renderer->Backend().KeepsDrawings());
    const Vec2 canvas = engine.CanvasSize();
    ShapeView& tile = engine.Root().AddChild<ShapeView>("Tile");
    tile.Stretch();
    tile.Fill = false;
    tile.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        // Edge to edge: the PNG has no alpha, so round corners would show the paper behind them.
        sb.FillRect(r.X, r.Y, r.W, r.H, palette::SKY * tint);
        sb.FillCircle({r.X + r.W * 0.5f, r.Y + r.H * 0.58f}, r.W * 0.36f,
                      palette::CREAM_LIGHT.WithAlpha(0.35f) * tint);
    };
    View& egg = MenuArt::AddEgg(engine.Root(), "Egg", palette::CORAL);
    egg.Place({0, 0}, {0.5f, 0.5f}, {canvas.X * 0.5f, canvas.Y * 0.52f},
              {canvas.X * 0.62f, canvas.Y * 0.78f});

    engine.Tick(0.0f);  // lays the views out; no time passes, so the egg stands upright
    renderer->Backend().Draw(engine.GetRenderList());
    if (!renderer->SavePng(*out)) return EXIT_FAILURE_FOUND;
    Log::Info("render: icon " + std::to_string(size) + " -> " + *out);
    return EXIT_OK;
}

const RenderTargetRegistration target("icon", "--icon SIZE --out FILE", renderIcon);

}  // namespace
}  // namespace hm::cli
