/*
 * Times a whole engine tick and a single hit test on the same synthetic scene. Each benchmark
 * builds the scene before its timed loop, so construction is not measured, and the argument is the
 * panel count: 5 or 20 panels give 500 or 2,000 cells.
 */
#include <benchmark/benchmark.h>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Clips.h"
#include "engine/DrawContext.h"
#include "engine/Engine.h"

namespace hm {
namespace {

class Box final : public View {
public:
    void Draw(DrawContext& ctx) override { ctx.FillRect(LocalRect(), Color::Hex(0xFFD66B)); }
};

// A screen-sized scene: `panels` panels of 10 × 10 boxes, a quarter of them buttons, every tenth
// one animating, every box on the default layer except one panel on "Dialogs".
void buildScene(Engine& engine, int panels) {
    for (int p = 0; p < panels; ++p) {
        View& panel = engine.Root().AddChild<View>("panel");
        panel.Stretch(10.0f * static_cast<float>(p), 0, 0, 0);
        if (p == 0) panel.SetDrawLayer("Dialogs");
        for (int i = 0; i < 100; ++i) {
            // The cast gives both arms one type: Button& and Box& do not convert to each other,
            // but Box& converts to View&.
            View& cell = (i % 4 == 0) ? static_cast<View&>(panel.AddChild<Button>()) : panel.AddChild<Box>();
            // Integer division picks the row: i = 37 is column 7, row 3, so its offset is (750,
            // 500).
            cell.Place({0, 0}, {0.5f, 0.5f},
                       {static_cast<float>(i % 10) * 100 + 50, static_cast<float>(i / 10) * 150 + 50},
                       {90, 90});
            if (i % 10 == 0) {
                cell.GetAnimator().AddState(Clips::Wiggle());
                cell.GetAnimator().Play("Wiggle");
            }
        }
    }
}

void BM_EngineTick(benchmark::State& state) {
    Engine engine(1080, 2340);
    buildScene(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(engine.GetRenderList().TriangleCount());
    }
    // Counts cells, not panels, so the rate compares across arguments.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 100);
}
BENCHMARK(BM_EngineTick)->Arg(5)->Arg(20);

void BM_HitTest(benchmark::State& state) {
    Engine engine(1080, 2340);
    buildScene(engine, static_cast<int>(state.range(0)));
    float y = 0;
    for (auto _ : state) {
        // Sweeps y down in steps of 7 up to 1505, then restarts at 0, so successive tests probe
        // different heights.
        y = y > 1500 ? 0 : y + 7;
        benchmark::DoNotOptimize(engine.HitTest({500, y}));
    }
}
BENCHMARK(BM_HitTest)->Arg(5)->Arg(20);

}  // namespace
}  // namespace hm
