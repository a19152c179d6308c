// One 540 × 960 frame of about 2,000 shape triangles and 300 glyphs: the cost of building its
// render list on the CPU, and of drawing it with the headless backend.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Utf8.h"
#include "engine/RenderList.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

namespace hm {
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
constexpr uint32_t SHAPE_TRIANGLES = 2000;
constexpr size_t GLYPHS = 300;

// Rows of the text block: Japanese and English, as on a menu screen.
std::vector<TextLayout> textBlock(Font& font) {
    const std::string jp = "さんすうのもんだいをたくさんといて、たまごをかえそう。";
    const std::string en = "Solve questions to hatch the egg and raise your monster 123 + 456 = 579 ";
    std::vector<TextLayout> lines;
    size_t glyphs = 0;
    for (int row = 0; glyphs < GLYPHS; ++row) {
        TextLayoutOptions o;
        o.Size = row % 2 == 0 ? 22.0f : 16.0f;
        std::vector<std::string> chars = utf8::SplitCharacters(row % 2 == 0 ? jp : en);
        std::string line;
        for (const std::string& c : chars) {
            if (glyphs >= GLYPHS) break;
            if (c != " ") ++glyphs;  // spaces draw no quad
            line += c;
        }
        TextLayout l = LayoutText(font, line, o);
        l.Offset(12, 540 + static_cast<float>(row) * 28);
        lines.push_back(std::move(l));
    }
    return lines;
}

// Shapes until the list holds SHAPE_TRIANGLES: the mix of a play screen (cards, keys, balls, lines).
void drawShapes(ShapeBuilder& sb, RenderList& list) {
    const Color brown = Color::Hex(0x68331C), key = Color::Hex(0xFFD66B), edge = Color::Hex(0xE8B640);
    for (int i = 0; list.TriangleCount() < SHAPE_TRIANGLES; ++i) {
        const float x = static_cast<float>((i * 97) % 500), y = static_cast<float>((i * 53) % 500);
        switch (i % 4) {
            case 0:
                sb.FillRoundedRect(x, y + 4, 60, 44, CornerRadii::All(10), edge);
                sb.FillRoundedRect(x, y, 60, 44, CornerRadii::All(10), key);
                break;
            case 1:
                sb.FillCircle({x + 20, y + 20}, 14, Color::Hex(0xFFB23F));
                break;
            case 2:
                sb.StrokePolyline({{x, y}, {x + 30, y + 20}, {x + 60, y + 5}}, {3, 5, 3}, brown);
                break;
            default:
                sb.FillStar({x + 20, y + 20}, 16, 7, 5, 0.3f, Color::Hex(0xFF7A6B));
                break;
        }
    }
}

void BM_FrameBuild(benchmark::State& state) {
    Font& font = Font::Default();
    const std::vector<TextLayout> text = textBlock(font);
    RenderList list;
    // Warm the atlas: the steady state of a screen is glyphs already baked.
    for (const TextLayout& l : text) TextPainter::Draw(list, Affine{}, font, l, Color::Hex(0x68331C));
    for (auto _ : state) {
        list.Clear();
        list.SetTargetSize(WIDTH, HEIGHT);
        ShapeBuilder sb(list);
        drawShapes(sb, list);
        for (const TextLayout& l : text) TextPainter::Draw(list, Affine{}, font, l, Color::Hex(0x68331C));
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(BM_FrameBuild)->Unit(benchmark::kMicrosecond);

// Laying the text out is a separate cost that a label pays only when its text or box changes.
void BM_TextLayout300Glyphs(benchmark::State& state) {
    Font& font = Font::Default();
    for (auto _ : state) benchmark::DoNotOptimize(textBlock(font));
}
BENCHMARK(BM_TextLayout300Glyphs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
