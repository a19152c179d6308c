/*
 * Picks sample questions of a type and pictures one by playing it: the question runs in a real
 * drill, and the simulated input goes through the runner's schedule. Time is the runner's
 * simulated time, so input is scheduled ahead and the engine is then run past it. A picture is
 * built in a fixed order: correct answers, a pause to settle, pen strokes, a wrong answer, the
 * hint, then the PNG. Trouble while answering is recorded in the result's Error and the picture is
 * still saved, so callers need to look at both Error and Saved.
 */
#include "QuestionPreview.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "art/Palette.h"
#include "art/SquaredPaper.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "pen/PathDrawer.h"
#include "plate/AnswerInputButton.h"
#include "plate/AnswerInputGroup.h"
#include "plate/QuestionDrill.h"
#include "plate/QuestionPlate.h"
#include "platform/headless/HeadlessRunner.h"
#include "questions/QuestionLoader.h"

namespace hm::cli {
namespace {

// The gap must stay longer than the hold, so that one key is released before the next is pressed:
// a tap at 1.00 lifts at 1.06 and the next starts at 1.15.
constexpr double TAP_GAP = 0.15;
constexpr double TAP_HOLD = 0.06;
// Long enough for balls, carries and the reveal pop of the last answer to settle.
constexpr double SETTLE_TIME = 1.2;
constexpr double HINT_OPEN_TIME = 0.9;
// Simulated seconds the answering loop may take before it gives up on a drill that makes no
// progress.
constexpr double GIVE_UP_TIME = 60.0;
// One point a frame, as a finger moving at a steady pace would give them.
constexpr double STROKE_GAP = 0.1;

}  // namespace

std::vector<std::vector<Vec2>> ParseStrokes(const std::string& text) {
    // With exceptions turned off, bad JSON comes back as a discarded value, so it is reported as
    // the same runtime_error as the other mistakes. An empty list is valid and gives no strokes.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array())
        throw std::runtime_error("strokes: not a JSON list of strokes");
    std::vector<std::vector<Vec2>> strokes;
    for (size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& stroke = json[i];
        // Empty strokes are refused because dragStrokes takes the first and last point of each
        // without checking. Messages count strokes from 1.
        if (!stroke.is_array() || stroke.empty())
            throw std::runtime_error("strokes: stroke " + std::to_string(i + 1) + " is not a list of points");
        std::vector<Vec2> points;
        for (const nlohmann::json& point : stroke) {
            // The size is tested before the elements are read. The range is not tested, so a
            // coordinate below 0 or above 1 maps to a place outside the plate's rectangle.
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
                throw std::runtime_error("strokes: stroke " + std::to_string(i + 1) +
                                         " has a point that is not [x, y]");
            points.push_back({point[0].get<float>(), point[1].get<float>()});
        }
        strokes.push_back(std::move(points));
    }
    return strokes;
}

namespace {

// Each stroke as a child would draw it: a press at its first point, a move a frame to each next
// one, and a lift at the last.
void dragStrokes(HeadlessRunner& runner, Engine& engine, const QuestionPlate& plate,
                 const std::vector<std::vector<Vec2>>& strokes) {
    // The rectangle and transform are read once for all strokes, so the plate has to stay in place
    // while they are drawn.
    const Rect r = plate.LocalRect();
    const Affine toCanvas = plate.LocalToCanvas();
    // Scales a unit point to the plate's rectangle, then maps it to the canvas: (0.5, 0.25) in a
    // 400 by 200 rectangle at (-200, -100) becomes (0, -50) before the transform.
    auto canvas = [&](Vec2 unit) { return toCanvas.Apply({r.X + unit.X * r.W, r.Y + unit.Y * r.H}); };
    const double dt = runner.Dt();
    for (const std::vector<Vec2>& stroke : strokes) {
        // Three points give a press after one frame, moves after two and three, and a lift after
        // four. A single point is just a press and a lift.
        double at = runner.Time() + dt;
        runner.Schedule({at, InputEvent::Down(canvas(stroke.front()))});
        for (size_t i = 1; i < stroke.size(); ++i) {
            at += dt;
            runner.Schedule({at, InputEvent::Move(canvas(stroke[i]))});
        }
        at += dt;
        runner.Schedule({at, InputEvent::Up(canvas(stroke.back()))});
        // Runs past the lift before the next stroke reads the time, so strokes never overlap.
        runner.RunEngine(engine, at + STROKE_GAP);
    }
}

}  // namespace

std::vector<QuestionEntry> PreviewQuestions(const std::string& type, uint64_t seed) {
    Random random(seed);
    QuestionLoader loader(random);
    CourseParam course;
    course.CourseEntry.Types.push_back({type});
    loader.LoadSingleQuestionList(course);
    std::vector<QuestionEntry> picked;
    std::set<std::string> formats;
    // insert reports true only the first time a format is seen, so formats A, A, B, A give the
    // first and third entries, in list order.
    for (const QuestionEntry& entry : loader.ActiveEntries)
        if (formats.insert(entry.FormatName).second) picked.push_back(entry);
    return picked;
}

namespace {

// A key that does not type the current answer, then Enter where the keypad has one; the picture is
// taken while the plate still shakes.
void typeWrongAnswer(HeadlessRunner& runner, Engine& engine, QuestionDrill& drill) {
    // Uses the first shown key that has a label other than the answer and a place to tap. If there
    // is none, nothing is typed and the picture is taken without a wrong answer.
    const std::string answer = drill.Plate()->GetCurrentBlankCorrectAnswer();
    const AnswerInputGroup* group = drill.Group();
    if (!group) return;
    for (const AnswerInputButton* key : group->NumberInputButtons) {
        if (!key || !key->IsShown()) continue;
        const std::string label = key->AnswerLabel();
        if (label.empty() || label == answer || drill.KeyPointsFor(label).empty()) continue;
        double at = runner.Time() + 0.1;
        runner.Schedule(HeadlessRunner::Tap(at, drill.KeyPointsFor(label).front(), TAP_HOLD));
        if (const auto enter = drill.EnterKeyPoint()) {
            at += TAP_GAP;
            runner.Schedule(HeadlessRunner::Tap(at, *enter, TAP_HOLD));
        }
        // Stops 0.35 seconds after the last tap begins; a much longer run would let the shake end
        // before the picture.
        runner.RunEngine(engine, at + 0.35);
        return;
    }
}

}  // namespace

PreviewResult RenderQuestionPreview(HeadlessRunner& runner, const QuestionEntry& entry, uint64_t seed,
                                    const PreviewOptions& options, const std::filesystem::path& out) {
    PreviewResult result;
    Engine engine(options.Width, options.Height);
    Random random(seed);
    auto& paper = engine.Root().AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.FillColor = palette::PAPER;
    paper.Painter = SquaredPaper::Paint;
    if (!options.Caption.empty()) {
        auto& caption = engine.Root().AddChild<Label>("Caption", options.Caption);
        // Keeps 60 units free on narrow canvases: 900 wide gives 840, while 1060 or wider gives
        // the full 1000.
        caption.Place({0.5f, 0}, {0.5f, 0}, {0, 120}, {std::min(1000.0f, engine.CanvasSize().X - 60), 90});
        caption.BestFit = true;
        caption.MaxSize = 56;
        caption.TextColor = palette::BROWN.WithAlpha(0.6f);
    }
    auto& drill = engine.Root().AddChild<QuestionDrill>(random);
    engine.Tick(0);  // settle the layout so the plate lays out in its final rectangle
    drill.Start(entry);
    result.Blanks = static_cast<int>(drill.Plate()->QuestionBlanks.size());
    // Asking for 99 of 3 blanks means 3; asking for 0 ends the loop at once.
    const int wanted = std::min(options.SolveBlanks, result.Blanks);

    const double start = runner.Time();
    double now = start;
    const double dt = runner.Dt();
    // Counts correct judgements only, so a tap that was judged wrong does not bring the loop
    // nearer its end.
    auto solved = [&drill] {
        int n = 0;
        for (const auto& j : drill.Judgements) n += j.Correct ? 1 : 0;
        return n;
    };
    while (now - start < GIVE_UP_TIME) {
        if (solved() >= wanted) break;
        // Keys are tapped only while the drill waits for an answer. Otherwise time moves on by
        // 0.05 seconds and the drill is asked again, which lets it get ready for the next blank.
        if (drill.IsAwaitingAnswer()) {
            const std::string answer = drill.Plate()->GetCurrentBlankCorrectAnswer();
            const std::vector<Vec2> keys = drill.KeyPointsFor(answer);
            if (keys.empty()) {
                result.Error = "no keys type \"" + answer + "\" for " + drill.Plate()->GetCurrentBlankKey();
                break;
            }
            // Two keys are tapped at 0.15 and 0.30 seconds from now and the engine runs to just
            // past 0.45, so the last tap has been released before the drill is looked at again.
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
    // Keeps the more exact message when the loop stopped because no keys type the answer.
    if (result.Error.empty() && result.BlanksSolved < wanted)
        result.Error = "only " + std::to_string(result.BlanksSolved) + " of " + std::to_string(wanted) +
                       " blanks could be answered";
    runner.RunEngine(engine, now + SETTLE_TIME);
    if (!options.Strokes.empty() && drill.Plate()) {
        dragStrokes(runner, engine, *drill.Plate(), options.Strokes);
        // This is the plate's own count of drawn paths, which need not equal the number of strokes
        // sent.
        result.Strokes = drill.Plate()->GetNumDrawnPaths();
    }
    // Once the drill no longer waits for an answer, this option does nothing. If the hint is
    // wanted too, its opening time passes after the wrong answer and before the picture.
    if (options.TypeWrong && drill.IsAwaitingAnswer()) typeWrongAnswer(runner, engine, drill);
    if (options.OpenHint) {
        drill.ShowHint();
        runner.RunEngine(engine, runner.Time() + HINT_OPEN_TIME);
    }
    result.Saved = runner.SavePng(out);
    return result;
}

}  // namespace hm::cli
