#include <benchmark/benchmark.h>

#include "platform/headless/HeadlessRenderer.h"

namespace hm {
namespace {

// A busy frame at full design size: `state.range(0)` quads, switching blend mode every 100 so the
// list has many batches, read back so the time includes the GPU's work.
void BM_HeadlessDrawAndRead(benchmark::State& state) {
    auto target = HeadlessRenderer::Create(1080, 1920);
    if (!target) {
        state.SkipWithError("no headless renderer");
        return;
    }
    RenderList list;
    list.SetTargetSize(1080, 1920);
    const int quads = static_cast<int>(state.range(0));
    for (int i = 0; i < quads; ++i) {
        list.SetState(nullptr, (i / 100) % 2 ? BlendMode::Additive : BlendMode::Alpha, {});
        const float x = static_cast<float>((i * 37) % 1000) + 0.5f,
                    y = static_cast<float>((i * 91) % 1850) + 0.25f;
        const auto c = static_cast<uint8_t>(i);
        const Vertex v[4] = {{x, y, 0, 0, c, 128, 200, 160},
                             {x + 60, y, 1, 0, c, 128, 200, 160},
                             {x + 60, y + 60, 1, 1, c, 128, 200, 160},
                             {x, y + 60, 0, 1, c, 128, 200, 160}};
        const uint32_t first = list.AddVertices(v, 4);
        list.AddTriangle(first, first + 1, first + 2);
        list.AddTriangle(first, first + 2, first + 3);
    }
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    for (auto _ : state) {
        target->Backend().Draw(list);
        target->Backend().ReadPixelsRGB(rgb, w, h);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.counters["triangles"] = 2.0 * quads;
}
BENCHMARK(BM_HeadlessDrawAndRead)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
