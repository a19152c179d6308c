// A play frame at its busiest, as a 540 × 960 window shows it: squared paper, the plate and keypad
// of the current question, the hatched monster idling, 20 energy balls in flight and particles,
// built into a render list, drawn with the headless backend and read back (the read waits for the
// driver, so the time is the whole frame). The play advances between frames untimed; the balls are
// topped up so every frame draws 20 of them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "platform/headless/HeadlessRenderer.h"
#include "play/MonsterDisplay.h"
#include "play/PlayBot.h"
#include "play/PlayRecordStore.h"
#include "play/QuestionPanel.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
constexpr size_t BALLS = 20;

class BusyPlay {
public:
    BusyPlay()
        : engine(WIDTH, HEIGHT), random(3), panel(engine.Root().AddChild<QuestionPanel>(random, store)) {
        ParamTable::Instance().SkipCountDown = true;
        CourseParam course;
        course.CourseEntry.Types = {{"AdditionLessThan10"}, {"ThreeNumberAdditionLessThan10"}};
        course.CourseEntry.Monster = "SLIME";
        course.CourseEntry.PlayTime = 100000;
        panel.SetCourseParam(course);
        panel.Show();
        bot = std::make_unique<PlayBot>(engine, panel, random, 0.9, 0.2);
        // Past the hatch, so the monster is the rig of a hatched one rather than the egg.
        for (int i = 0; i < 60 * 40; ++i) Step();
    }
    ~BusyPlay() { ParamTable::Instance().ResetOverrides(); }

    void Step() {
        bot->Step(1.0 / 60.0);
        engine.Update(1.0f / 60.0f);
        MonsterDisplay* monster = panel.GetMonsterDisplay();
        if (!monster) return;
        const Vec2 target = monster->WorldPosition();
        // Launched from across the plate and keypad, as volleys from blanks and combos are.
        const Vec2 canvas = engine.CanvasSize();
        for (size_t i = panel.ActiveEnergyBalls.size(); i < BALLS; ++i) {
            const Vec2 from{canvas.X * (0.15f + 0.7f * static_cast<float>(launched % 7) / 6.0f),
                            canvas.Y * (0.35f + 0.55f * static_cast<float>(launched % 5) / 4.0f)};
            panel.shootEnergyBall(engine.CanvasToWorld(from), target,
                                  0.5f + 0.1f * static_cast<float>(launched % 6), {}, launched % 2 == 0,
                                  1.2f);
            ++launched;
        }
        if (++frame % 30 == 0) {
            monster->ScoredParticle().Play();
            monster->SparkleParticle().Play();
        }
        if (frame % 120 == 0) panel.PlayConfettiParticles();
    }

    Engine engine;
    Random random;
    MemoryPlayRecordStore store;
    QuestionPanel& panel;
    std::unique_ptr<PlayBot> bot;
    int frame = 0;
    int launched = 0;
};

// The pixels the frame's triangles cover, in screens: what a software rasteriser shades, besides
// setting up each triangle. Overlaps count each time; the kept keypad counts as its one quad.
double coveredScreens(const RenderList& list) {
    double area = 0;
    const auto& v = list.Vertices();
    const auto& ix = list.Indices();
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
        const Vertex &a = v[ix[i]], &b = v[ix[i + 1]], &c = v[ix[i + 2]];
        area += std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) * 0.5;
    }
    return area / (WIDTH * HEIGHT);
}

void BM_BusyPlayFrameDraw(benchmark::State& state) {
    Log::SetQuiet(true);
    auto renderer = HeadlessRenderer::Create(WIDTH, HEIGHT);
    if (!renderer) {
        state.SkipWithError("no headless renderer");
        return;
    }
    BusyPlay play;
    // HATCHMATH_BUSY_FRAME_PNG=stem writes the first frames, a second apart, as stem-1.png …, to
    // compare the look of the frame between builds (the play is seeded, so they repeat).
    if (const char* stem = std::getenv("HATCHMATH_BUSY_FRAME_PNG")) {
        for (int shot = 1; shot <= 3; ++shot) {
            play.engine.BuildRenderList();
            renderer->Backend().Draw(play.engine.GetRenderList());
            renderer->SavePng(std::string(stem) + "-" + std::to_string(shot) + ".png");
            for (int i = 0; i < 60; ++i) play.Step();
        }
    }
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    double triangles = 0, batches = 0, fill = 0;
    const uint64_t keptBefore = renderer->Backend().KeptDrawingRenders();
    for (auto _ : state) {
        state.PauseTiming();
        play.Step();
        state.ResumeTiming();
        play.engine.BuildRenderList();
        renderer->Backend().Draw(play.engine.GetRenderList());
        renderer->Backend().ReadPixelsRGB(rgb, w, h);
        benchmark::DoNotOptimize(rgb.data());
        state.PauseTiming();
        const RenderList& list = play.engine.GetRenderList();
        triangles += list.TriangleCount();
        batches += static_cast<double>(list.Batches().size());
        fill += coveredScreens(list);
        state.ResumeTiming();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["kept_redraws"] =
        static_cast<double>(renderer->Backend().KeptDrawingRenders() - keptBefore) / frames;
    state.counters["triangles"] = triangles / frames;
    state.counters["batches"] = batches / frames;
    state.counters["fill_screens"] = fill / frames;
    state.counters["balls"] = static_cast<double>(play.panel.ActiveEnergyBalls.size());
    state.SetLabel(renderer->RendererName());
}
BENCHMARK(BM_BusyPlayFrameDraw)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same frames built into a render list only: the part of the frame that is the game's own
// work, beside what the driver spends drawing it.
void BM_BusyPlayFrameBuild(benchmark::State& state) {
    Log::SetQuiet(true);
    BusyPlay play;
    for (auto _ : state) {
        state.PauseTiming();
        play.Step();
        state.ResumeTiming();
        play.engine.BuildRenderList();
        benchmark::DoNotOptimize(play.engine.GetRenderList().Vertices().data());
    }
    state.counters["triangles"] = static_cast<double>(play.engine.GetRenderList().TriangleCount());
}
BENCHMARK(BM_BusyPlayFrameBuild)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A frame with nothing on it but the clear colour, drawn and read back the same way: what the
// driver costs before any triangle, the floor under BM_BusyPlayFrameDraw.
void BM_EmptyFrameDraw(benchmark::State& state) {
    Log::SetQuiet(true);
    auto renderer = HeadlessRenderer::Create(WIDTH, HEIGHT);
    if (!renderer) {
        state.SkipWithError("no headless renderer");
        return;
    }
    RenderList list;
    list.SetTargetSize(WIDTH, HEIGHT);
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    uint8_t shade = 0;
    for (auto _ : state) {
        // A new colour each frame, so nothing can be skipped as unchanged.
        list.ClearR = ++shade;
        renderer->Backend().Draw(list);
        renderer->Backend().ReadPixelsRGB(rgb, w, h);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetLabel(renderer->RendererName());
}
BENCHMARK(BM_EmptyFrameDraw)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace hm
