// `hatchmath-cli render --question TYPE --seed S [--solve K] [--hint] [--strokes FILE.json] --out
// FILE`: the plate and keypad of one generated question of TYPE on a phone-sized canvas, after K
// blanks were typed in correctly on the keypad, optionally with strokes dragged on the plate (a
// JSON list of strokes, each a list of [x, y] points, 0 to 1 across the plate) and the hint open;
// `--tablet` draws it on a 3:4 window, `--caption` replaces the type and layout written above it,
// `--wrong` types one wrong answer at the end and pictures the plate as it shakes.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "QuestionCliOptions.h"
#include "QuestionPreview.h"
#include "RenderTargets.h"
#include "core/Resources.h"
#include "platform/headless/HeadlessRunner.h"
#include "questions/QuestionGenerator.h"

namespace hm::cli {
namespace {

int renderQuestion(const Args& args) {
    ArgParser p(args);
    if (!CheckKnownOptions(
            p, {"question", "seed", "solve", "hint", "strokes", "tablet", "caption", "wrong", "out", "lang"},
            "render"))
        return EXIT_BAD_ARGUMENTS;
    const std::string type = p.ValueOr("question", "");
    if (!QuestionGenerator::IsKnownType(type))
        return BadArguments("render: unknown question type \"" + type + "\"");
    const std::string* out = p.Value("out");
    if (!out || out->empty()) return BadArguments("render: --out FILE is required");
    uint64_t seed = 1;
    if (p.Has("seed") && !ParseUInt64(p.ValueOr("seed", ""), seed)) return BadArguments("render: bad --seed");
    int solve = 0;
    if (const std::string* k = p.Value("solve"); k && *k != "0" && !ParsePositiveInt(*k, solve))
        return BadArguments("render: --solve takes a count of blanks");
    if (!ApplyLanguageOption(p, "render")) return EXIT_BAD_ARGUMENTS;
    std::vector<std::vector<Vec2>> strokes;
    if (const std::string* file = p.Value("strokes")) {
        std::ifstream in(*file);
        if (!in) return BadArguments("render: cannot read --strokes file \"" + *file + "\"");
        std::stringstream text;
        text << in.rdbuf();
        try {
            strokes = ParseStrokes(text.str());
        } catch (const std::runtime_error& e) {
            return BadArguments("render: " + *file + ": " + e.what());
        }
    }

    const bool tablet = p.Has("tablet");
    auto runner = HeadlessRunner::Create(tablet ? TABLET_PREVIEW_WIDTH : PREVIEW_WIDTH,
                                         tablet ? TABLET_PREVIEW_HEIGHT : PREVIEW_HEIGHT);
    if (!runner) {
        std::fprintf(stderr, "hatchmath-cli: render: no headless renderer available\n");
        return EXIT_FAILURE_FOUND;
    }
    std::vector<QuestionEntry> entries;
    try {
        entries = PreviewQuestions(type, seed);
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath-cli: render: %s\n", e.what());
        return EXIT_FAILURE_FOUND;
    }
    PreviewOptions options;
    options.SolveBlanks = solve;
    options.OpenHint = p.Has("hint");
    options.Strokes = std::move(strokes);
    options.TypeWrong = p.Has("wrong");
    options.Caption = p.ValueOr("caption", type + "  (" + entries.front().FormatName + ")");
    if (tablet) {
        options.Width = TABLET_PREVIEW_WIDTH;
        options.Height = TABLET_PREVIEW_HEIGHT;
    }
    const PreviewResult result = RenderQuestionPreview(*runner, entries.front(), seed, options, *out);
    if (!result.Error.empty()) std::fprintf(stderr, "hatchmath-cli: render: %s\n", result.Error.c_str());
    if (!result.Saved) return EXIT_FAILURE_FOUND;
    std::printf("%s: %s, %d of %d blanks solved, %d strokes -> %s\n", type.c_str(),
                entries.front().FormatName.c_str(), result.BlanksSolved, result.Blanks, result.Strokes,
                out->c_str());
    return result.Error.empty() ? EXIT_OK : EXIT_FAILURE_FOUND;
}

const RenderTargetRegistration target("question",
                                      "--question TYPE --out FILE [--seed S] [--solve K] [--hint] [--strokes "
                                      "FILE.json] [--tablet] [--caption TEXT] [--wrong]",
                                      renderQuestion);

}  // namespace
}  // namespace hm::cli
