// `hatchmath-cli render --monster KEY --level L --out FILE`: one monster as the game draws it, on the
// play screen's paper, at a level (0 shows the egg; --egg-skin picks its crack), after --time seconds
// of its idle loop. Several keys may be given comma-separated to compare them side by side, "all" makes
// a contact sheet of every key, and --levels draws each key across several levels, a row per key.
#include <algorithm>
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

// The step a level shows: 0 is the egg, 99 the last step, any other level the step at that position
// (or the highest one below MAX when the key has fewer steps). Returns the level actually shown.
int shownLevel(const MonsterTransformEntry* entry, int level) {
    if (level <= 0) return 0;
    if (!entry || entry->TransformEntries.empty()) return 1;
    const int steps = static_cast<int>(entry->TransformEntries.size());
    if (level >= MonsterManager::MAX_LEVEL) return MonsterManager::MAX_LEVEL;
    return std::min(level, std::max(1, steps - 1));
}

struct Cell {
    std::string Key;
    int Level;
};

int renderMonster(const Args& args) {
    ArgParser p(args);
    if (auto unknown =
            p.Unknown({"monster", "level", "levels", "out", "time", "egg-skin", "size", "columns"});
        !unknown.empty())
        return BadArguments("render: unknown option --" + unknown.front());
    const std::string monsterText = p.ValueOr("monster", "");
    std::vector<std::string> keys;
    if (monsterText == "all") {
        for (const auto& [key, rig] : MonsterManager::TemplateKeys()) keys.push_back(key);
    } else {
        keys = splitKeys(monsterText);
    }
    if (keys.empty()) return BadArguments("render: --monster KEY[,KEY…]|all is required");
    const std::string* out = p.Value("out");
    if (!out || out->empty()) return BadArguments("render: --out FILE is required");
    for (const std::string& key : keys)
        if (!IsMonsterKey(key)) return BadArguments("render: unknown monster \"" + key + "\"");
    std::vector<int> levels;
    for (const std::string& text :
         splitKeys(p.Has("levels") ? p.ValueOr("levels", "") : p.ValueOr("level", "1"))) {
        int level = 0;
        if (!ParseIntInRange(text, 0, MonsterManager::MAX_LEVEL, level))
            return BadArguments("render: levels are 0 … " + std::to_string(MonsterManager::MAX_LEVEL));
        levels.push_back(level);
    }
    if (levels.empty()) return BadArguments("render: --levels takes 0 … 99, comma-separated");
    double time = 0.3;
    if (!ParseDoubleInRange(p.ValueOr("time", "0.3"), 0, 600, time))
        return BadArguments("render: --time takes seconds (0 to 600)");

    // One level: keys side by side (a sheet wraps them in rows); several levels: a row per key.
    std::vector<Cell> cells;
    for (const std::string& key : keys)
        for (int level : levels) cells.push_back({key, level});
    int columns = levels.size() > 1 ? static_cast<int>(levels.size())
                                    : std::min(static_cast<int>(keys.size()), keys.size() > 8 ? 12 : 8);
    if (p.Has("columns") && (!ParsePositiveInt(p.ValueOr("columns", ""), columns) || columns > 64))
        return BadArguments("render: bad --columns");
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    int size = cells.size() > 8 ? 170 : 720;
    if (p.Has("size") && (!ParsePositiveInt(p.ValueOr("size", ""), size) || size > 2048))
        return BadArguments("render: bad --size");
    if (static_cast<long>(size) * columns > 8192 || static_cast<long>(size) * rows > 8192)
        return BadArguments("render: the picture would be over 8192 pixels; lower --size");

    const std::string eggSkin = p.ValueOr("egg-skin", "V1");
    const bool showsAnEgg = std::find(levels.begin(), levels.end(), 0) != levels.end();
    if (p.Has("egg-skin") && !showsAnEgg) return BadArguments("render: --egg-skin is for level 0 (the egg)");

    MonsterManager* monsters = nullptr;
    try {
        monsters = &MonsterManager::Instance();
        if (showsAnEgg && (eggSkin == "default" || !SkeletonData::Load("Egg")->FindSkin(eggSkin)))
            return BadArguments("render: the egg has no skin \"" + eggSkin + "\"");
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath-cli: %s\n", e.what());
        return EXIT_FAILURE_FOUND;
    }
    const int width = size * columns, height = size * rows;
    auto renderer = HeadlessRenderer::Create(width, height);
    if (!renderer) {
        std::fprintf(stderr, "hatchmath-cli: render: no headless renderer available\n");
        return EXIT_FAILURE_FOUND;
    }
    Engine engine(width, height);
    engine.SetDrawingCacheEnabled(renderer->Backend().KeepsDrawings());
    ShapeView& paper = engine.Root().AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.FillColor = palette::PAPER;
    const Vec2 canvas = engine.CanvasSize();
    const float cellW = canvas.X / static_cast<float>(columns);
    const float cellH = canvas.Y / static_cast<float>(rows);

    ParamTable& params = ParamTable::Instance();
    int failures = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string& key = cells[i].Key;
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const float cx = cellW * (static_cast<float>(col) + 0.5f);
        const float top = cellH * static_cast<float>(row);
        const float ground = top + cellH * 0.8f;
        ShapeView& shadow = engine.Root().AddChild<ShapeView>("Shadow");
        shadow.Place({0, 0}, {0.5f, 0.5f}, {cx, ground}, {cellW * 0.5f, cellH * 0.09f});
        shadow.Fill = false;
        shadow.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
            sb.FillEllipse(r.Center(), r.W * 0.5f, r.H * 0.5f, palette::BROWN.WithAlpha(0.16f) * tint);
        };
        // The rig's origin is where it stands; a 300-unit rig fills about 60 % of the cell.
        const float scale = std::min(cellW, cellH) * 0.6f / 300.0f;
        const MonsterTransformEntry* entry = monsters->FindEntry(key);
        const int level = shownLevel(entry, cells[i].Level);
        std::unique_ptr<SkeletonView> view;
        if (level == 0) {
            view = std::make_unique<SkeletonView>(SkeletonData::Load("Egg"), "Egg");
            view->GetSkeleton().SetSkin(eggSkin);
            view->GetSkeleton().SetAnimation(0, "Idle", true);
        } else {
            LogCapture log;
            view = monsters->CreateMonsterView(key);
            const float b = monsters->GetBaseScale(key);
            view->LocalScale = {b, b};
            // The table's step for that level, as the forced-level switch would show it.
            const bool wasForced = params.IsForceMonsterLevel;
            const int wasLevel = params.ForcedMonsterLevel;
            params.IsForceMonsterLevel = true;
            params.ForcedMonsterLevel = level == MonsterManager::MAX_LEVEL && entry
                                            ? static_cast<int>(entry->TransformEntries.size())
                                            : level;
            monsters->ApplyTransformToMonsterAnimaton(key, view->GetSkeleton(), 0);
            params.IsForceMonsterLevel = wasForced;
            params.ForcedMonsterLevel = wasLevel;
            for (const std::string& line : log.Errors()) {
                std::fprintf(stderr, "hatchmath-cli: render: %s: %s\n", key.c_str(), line.c_str());
                ++failures;
            }
        }
        view->Place({0, 0}, {0.5f, 0.5f}, {cx, ground}, {10, 10});
        view->LocalScale = view->LocalScale * scale;
        engine.Root().Adopt(std::move(view));
        Label& name = engine.Root().AddChild<Label>("Name");
        name.Place({0, 0}, {0.5f, 0.5f}, {cx, top + cellH * 0.91f}, {cellW * 0.95f, cellH * 0.1f});
        name.BestFit = true;
        name.MaxSize = 64;
        name.MinSize = 6;
        std::string caption = MonsterNameManager::Instance().GetString(key);
        if (level == MonsterManager::MAX_LEVEL)
            caption += "  MAX";
        else if (level > 0)
            caption += "  Lv " + std::to_string(level);
        name.Text = caption;
    }
    const float dt = 1.0f / 60.0f;
    const long frames = std::max(1L, std::lround(time * 60.0));
    for (long f = 0; f < frames; ++f) engine.Tick(dt);
    renderer->Backend().Draw(engine.GetRenderList());
    if (!renderer->SavePng(*out)) return EXIT_FAILURE_FOUND;
    Log::Info("render: monster " + monsterText + " -> " + *out);
    // A step naming something its rig lacks is logged while drawing; a sheet that hides it is no check.
    return failures ? EXIT_FAILURE_FOUND : EXIT_OK;
}

const RenderTargetRegistration target(
    "monster",
    "--monster KEY[,KEY...]|all --out FILE [--level L (0: egg) | --levels L1,L2,...] [--egg-skin V1..V4] "
    "[--time SECONDS] [--size PIXELS] [--columns N]",
    renderMonster);

}  // namespace
}  // namespace hm::cli
