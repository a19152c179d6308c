// The scratch pad under load: a plate holding 2,000 accepted pen points (twenty strokes of a hundred
// points, each at least the pen's threshold from the last), as a child covering the card with
// working would. A frame must stay well inside 16.7 ms on the headless renderer; the stroke that is
// being drawn also rebuilds its positions and width curve on every accepted point.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Engine.h"
#include "pen/DrawnPath.h"
#include "pen/PathDrawer.h"
#include "plate/QuestionPlate.h"
#include "platform/headless/HeadlessRenderer.h"
#include "questions/QuestionEntry.h"

namespace hm {
namespace {

constexpr int WIDTH = 1080, HEIGHT = 1920;
constexpr int STROKES = 20;
constexpr int POINTS_PER_STROKE = 100;

QuestionEntry sum() {
    QuestionEntry entry;
    entry.FormatName = "Bench";
    for (int i = 0; i < 5; ++i) entry.X_Spacings.push_back({1});
    entry.Y_Spacings.push_back({1});
    entry.TextFormats.push_back({"[IN1][PL][IN2][EQ][OUT1]"});
    entry.QuestionParams = {{"IN1", "23"}, {"IN2", "45"}, {"OUT1", "68"}};
    return entry;
}

// A wavy stroke across the plate, in world units: one row of working per stroke.
Vec2 strokePoint(int stroke, int i) {
    const float x = -2.6f + 5.2f * static_cast<float>(i) / POINTS_PER_STROKE;
    const float y = 2.0f - 0.2f * static_cast<float>(stroke) + 0.08f * std::sin(static_cast<float>(i) * 0.7f);
    return {x, y};
}

struct PenScene {
    Engine engine{WIDTH, HEIGHT};
    Random random{1};
    QuestionPlate* plate = nullptr;

    PenScene() {
        View& frame = engine.Root().AddChild<View>("QuestionPlateBase");
        frame.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1000});
        plate = &frame.AddChild<QuestionPlate>(random);
        plate->Stretch();
        plate->Setup(sum());
        engine.Update(0);
    }
    void fill() {
        PathDrawer& pen = *plate->PathDrawer();
        for (int s = 0; s < STROKES; ++s) {
            Vec2 p = strokePoint(s, 0);
            pen.HandleMouseInput(p.X, p.Y, true, false);
            for (int i = 1; i <= POINTS_PER_STROKE; ++i) {
                p = strokePoint(s, i);
                pen.HandleMouseInput(p.X, p.Y, true, false);
            }
            pen.HandleMouseInput(p.X, p.Y, false, true);
        }
    }
    int points() const {
        int n = 0;
        for (const DrawnPath* stroke : plate->PathDrawer()->DrawnPaths)
            n += static_cast<int>(stroke->Points.size());
        return n;
    }
};

// Building the frame's render list: the plate's digits and the 2,000-point strokes.
void BM_PenStrokesFrameBuild(benchmark::State& state) {
    PenScene scene;
    scene.fill();
    for (auto _ : state) {
        scene.engine.Tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(scene.engine.GetRenderList().Vertices().data());
    }
    state.counters["points"] = scene.points();
    state.counters["triangles"] = static_cast<double>(scene.engine.GetRenderList().TriangleCount());
}
BENCHMARK(BM_PenStrokesFrameBuild)->Unit(benchmark::kMillisecond);

// The whole frame on the headless renderer: update, build, draw and read the pixels back (which
// waits for the driver).
void BM_PenStrokesFrameHeadless(benchmark::State& state) {
    auto renderer = HeadlessRenderer::Create(WIDTH, HEIGHT);
    if (!renderer) {
        state.SkipWithError("no headless renderer");
        return;
    }
    PenScene scene;
    scene.fill();
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    scene.engine.Tick(1.0f / 60.0f);
    renderer->Backend().Draw(scene.engine.GetRenderList());
    renderer->Backend().ReadPixelsRGB(rgb, w, h);
    for (auto _ : state) {
        scene.engine.Tick(1.0f / 60.0f);
        renderer->Backend().Draw(scene.engine.GetRenderList());
        renderer->Backend().ReadPixelsRGB(rgb, w, h);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.counters["points"] = scene.points();
    state.SetLabel(renderer->RendererName());
}
BENCHMARK(BM_PenStrokesFrameHeadless)->Unit(benchmark::kMillisecond);

// Drawing all twenty strokes point by point: each accepted point rebuilds its stroke's positions
// and width curve, so the longest stroke is the costliest frame.
void BM_PenDrawTwoThousandPoints(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        PenScene scene;
        state.ResumeTiming();
        scene.fill();
        benchmark::DoNotOptimize(scene.points());
    }
}
BENCHMARK(BM_PenDrawTwoThousandPoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
