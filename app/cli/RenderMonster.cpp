// `hatchmath-cli render --monster KEY --level L --out FILE`: one monster as the game draws it, on the
// play screen's paper, at a level (0 shows the egg; --egg-skin picks its crack), after --time seconds
// of its idle loop. Several keys may be given comma-separated to compare them side by side.
#include <cmath>
#include <cstdio>
#include <sstream>

#include "RenderTargets.h"
#include "art/Palette.h"
#include "core/Log.h"
#include "core/ParseNumber.h"
#include "core/Resources.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeView.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Label.h"
#include "monsters/MonsterManager.h"
#include "platform/headless/HeadlessRenderer.h"
#include "progress/ParamTable.h"
#include "text/MonsterNameManager.h"

namespace hm::cli {
namespace {

std::vector<std::string> splitKeys(const std::string& text) {
    std::vector<std::string> keys;
    std::stringstream in(text);
    std::string key;
    while (std::getline(in, key, ','))
        if (!key.empty()) keys.push_back(key);
    return keys;
}

int renderMonster(const Args& args) {
    ArgParser p(args);
    if (auto unknown = p.Unknown({"monster", "level", "out", "time", "egg-skin", "size"}); !unknown.empty())
        return BadArguments("render: unknown option --" + unknown.front());
    const std::vector<std::string> keys = splitKeys(p.ValueOr("monster", ""));
    if (keys.empty()) return BadArguments("render: --monster KEY[,KEY…] is required");
    const std::string* out = p.Value("out");
    if (!out || out->empty()) return BadArguments("render: --out FILE is required");
    for (const std::string& key : keys)
        if (!IsMonsterKey(key)) return BadArguments("render: unknown monster \"" + key + "\"");
    int level = 1;
    if (!ParseIntInRange(p.ValueOr("level", "1"), 0, MonsterManager::MAX_LEVEL, level))
        return BadArguments("render: --level takes 0 … " + std::to_string(MonsterManager::MAX_LEVEL));
    double time = 0.3;
    if (!ParseDoubleInRange(p.ValueOr("time", "0.3"), 0, 600, time))
        return BadArguments("render: --time takes seconds (0 to 600)");
    int size = 720;
    if (p.Has("size") && (!ParsePositiveInt(p.ValueOr("size", ""), size) || size > 2048))
        return BadArguments("render: bad --size");

    const std::string eggSkin = p.ValueOr("egg-skin", "V1");
    if (p.Has("egg-skin") && level != 0) return BadArguments("render: --egg-skin is for --level 0 (the egg)");

    MonsterManager* monsters = nullptr;
    try {
        monsters = &MonsterManager::Instance();
        if (level == 0 && (eggSkin == "default" || !SkeletonData::Load("Egg")->FindSkin(eggSkin)))
            return BadArguments("render: the egg has no skin \"" + eggSkin + "\"");
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath-cli: %s\n", e.what());
        return EXIT_FAILURE_FOUND;
    }
    const int columns = static_cast<int>(keys.size());
    const int width = size * columns, height = size;
    auto renderer = HeadlessRenderer::Create(width, height);
    if (!renderer) {
        std::fprintf(stderr, "hatchmath-cli: render: no headless renderer available\n");
        return EXIT_FAILURE_FOUND;
    }
    Engine engine(width, height);
    ShapeView& paper = engine.Root().AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.FillColor = palette::PAPER;
    const Vec2 canvas = engine.CanvasSize();
    const float cell = canvas.X / static_cast<float>(columns);

    ParamTable& params = ParamTable::Instance();
    for (int i = 0; i < columns; ++i) {
        const std::string& key = keys[static_cast<size_t>(i)];
        const float cx = cell * (static_cast<float>(i) + 0.5f);
        const float ground = canvas.Y * 0.8f;
        ShapeView& shadow = engine.Root().AddChild<ShapeView>("Shadow");
        shadow.Place({0, 0}, {0.5f, 0.5f}, {cx, ground}, {cell * 0.5f, cell * 0.09f});
        shadow.Fill = false;
        shadow.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
            sb.FillEllipse(r.Center(), r.W * 0.5f, r.H * 0.5f, palette::BROWN.WithAlpha(0.16f) * tint);
        };
        // The rig's origin is where it stands; a 300-unit rig fills about 60 % of the cell.
        const float scale = cell * 0.6f / 300.0f;
        std::unique_ptr<SkeletonView> view;
        if (level == 0) {
            view = std::make_unique<SkeletonView>(SkeletonData::Load("Egg"), "Egg");
            view->GetSkeleton().SetSkin(eggSkin);
            view->GetSkeleton().SetAnimation(0, "Idle", true);
        } else {
            view = monsters->CreateMonsterView(key);
            const float b = monsters->GetBaseScale(key);
            view->LocalScale = {b, b};
            // The table's step for that level, as the forced-level switch would show it.
            const bool wasForced = params.IsForceMonsterLevel;
            const int wasLevel = params.ForcedMonsterLevel;
            params.IsForceMonsterLevel = true;
            // 99 ("MAX") wears the last step.
            const MonsterTransformEntry* entry = monsters->FindEntry(key);
            params.ForcedMonsterLevel = level == MonsterManager::MAX_LEVEL && entry
                                            ? static_cast<int>(entry->TransformEntries.size())
                                            : level;
            monsters->ApplyTransformToMonsterAnimaton(key, view->GetSkeleton(), 0);
            params.IsForceMonsterLevel = wasForced;
            params.ForcedMonsterLevel = wasLevel;
        }
        view->Place({0, 0}, {0.5f, 0.5f}, {cx, ground}, {10, 10});
        view->LocalScale = view->LocalScale * scale;
        engine.Root().Adopt(std::move(view));
        Label& name = engine.Root().AddChild<Label>("Name");
        name.Place({0, 0}, {0.5f, 0.5f}, {cx, canvas.Y * 0.91f}, {cell * 0.95f, canvas.Y * 0.1f});
        name.BestFit = true;
        name.MaxSize = 64;
        name.Text = MonsterNameManager::Instance().GetString(key) +
                    (level > 0 ? "  Lv " + std::to_string(level) : "");
    }
    const float dt = 1.0f / 60.0f;
    const long frames = std::max(1L, std::lround(time * 60.0));
    for (long f = 0; f < frames; ++f) engine.Tick(dt);
    renderer->Backend().Draw(engine.GetRenderList());
    if (!renderer->SavePng(*out)) return EXIT_FAILURE_FOUND;
    Log::Info("render: monster " + p.ValueOr("monster", "") + " level " + std::to_string(level) + " -> " +
              *out);
    return EXIT_OK;
}

const RenderTargetRegistration target(
    "monster",
    "--monster KEY[,KEY...] --out FILE [--level L (0: egg)] [--egg-skin V1..V4] "
    "[--time SECONDS] [--size PIXELS]",
    renderMonster);

}  // namespace
}  // namespace hm::cli
