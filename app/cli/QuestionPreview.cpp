#include "QuestionPreview.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "art/Palette.h"
#include "art/SquaredPaper.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "plate/QuestionDrill.h"
#include "plate/QuestionPlate.h"
#include "platform/headless/HeadlessRunner.h"
#include "questions/QuestionLoader.h"

namespace hm::cli {
namespace {

constexpr double TAP_GAP = 0.15;
constexpr double TAP_HOLD = 0.06;
// Long enough for balls, carries and the reveal pop of the last answer to settle.
constexpr double SETTLE_TIME = 1.2;
constexpr double HINT_OPEN_TIME = 0.9;
constexpr double GIVE_UP_TIME = 60.0;

}  // namespace

std::vector<QuestionEntry> PreviewQuestions(const std::string& type, uint64_t seed) {
    Random random(seed);
    QuestionLoader loader(random);
    CourseParam course;
    course.CourseEntry.Types.push_back({type});
    loader.LoadSingleQuestionList(course);
    std::vector<QuestionEntry> picked;
    std::set<std::string> formats;
    for (const QuestionEntry& entry : loader.ActiveEntries)
        if (formats.insert(entry.FormatName).second) picked.push_back(entry);
    return picked;
}

PreviewResult RenderQuestionPreview(HeadlessRunner& runner, const QuestionEntry& entry, uint64_t seed,
                                    const PreviewOptions& options, const std::filesystem::path& out) {
    PreviewResult result;
    Engine engine(PREVIEW_WIDTH, PREVIEW_HEIGHT);
    Random random(seed);
    auto& paper = engine.Root().AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.FillColor = palette::PAPER;
    paper.Painter = SquaredPaper::Paint;
    if (!options.Caption.empty()) {
        auto& caption = engine.Root().AddChild<Label>("Caption", options.Caption);
        caption.Place({0.5f, 0}, {0.5f, 0}, {0, 120}, {1000, 90});
        caption.BestFit = true;
        caption.MaxSize = 56;
        caption.TextColor = palette::BROWN.WithAlpha(0.6f);
    }
    auto& drill = engine.Root().AddChild<QuestionDrill>(random);
    engine.Tick(0);  // settle the layout so the plate lays out in its final rectangle
    drill.Start(entry);
    result.Blanks = static_cast<int>(drill.Plate()->QuestionBlanks.size());
    const int wanted = std::min(options.SolveBlanks, result.Blanks);

    const double start = runner.Time();
    double now = start;
    const double dt = runner.Dt();
    auto solved = [&drill] {
        int n = 0;
        for (const auto& j : drill.Judgements) n += j.Correct ? 1 : 0;
        return n;
    };
    while (now - start < GIVE_UP_TIME) {
        if (solved() >= wanted) break;
        if (drill.IsAwaitingAnswer()) {
            const std::string answer = drill.Plate()->GetCurrentBlankCorrectAnswer();
            const std::vector<Vec2> keys = drill.KeyPointsFor(answer);
            if (keys.empty()) {
                result.Error = "no keys type \"" + answer + "\" for " + drill.Plate()->GetCurrentBlankKey();
                break;
            }
            double at = now + TAP_GAP;
            for (Vec2 key : keys) {
                runner.Schedule(HeadlessRunner::Tap(at, key, TAP_HOLD));
                at += TAP_GAP;
            }
            runner.RunEngine(engine, at + dt);
            now = runner.Time();
            continue;
        }
        runner.RunEngine(engine, now + 0.05);
        now = runner.Time();
    }
    result.BlanksSolved = solved();
    if (result.Error.empty() && result.BlanksSolved < wanted)
        result.Error = "only " + std::to_string(result.BlanksSolved) + " of " + std::to_string(wanted) +
                       " blanks could be answered";
    runner.RunEngine(engine, now + SETTLE_TIME);
    if (options.OpenHint) {
        drill.ShowHint();
        runner.RunEngine(engine, runner.Time() + HINT_OPEN_TIME);
    }
    result.Saved = runner.SavePng(out);
    return result;
}

}  // namespace hm::cli
