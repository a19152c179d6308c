// Laying out one question and answering it on the model: done once per question when its plate is
// set up, on the frame the previous plate leaves. Goal: well under a millisecond for the largest
// shipped layout (four-digit column subtraction with its carry marks), so set-up never drops a frame.
#include <benchmark/benchmark.h>

#include "plate/QuestionPlateModel.h"
#include "questions/QuestionFormatTables.h"

namespace hm {
namespace {

QuestionEntry subtraction(const std::string& formatName) {
    QuestionEntry entry;
    for (const QuestionEntry& format : QuestionFormatTables::LoadFormatTable()->Entries) {
        if (format.FormatName == formatName) entry = format;
    }
    // 3005 − 1278 = 1727: a borrow through two zeros.
    entry.QuestionParams = {{"IN1", "5"},      {"IN2", "0"},     {"IN3", "0"},    {"IN4", "3"},
                            {"IN5", "8"},      {"IN6", "7"},     {"IN7", "2"},    {"IN8", "1"},
                            {"OUT1", "7"},     {"OUT2", "2"},    {"OUT3", "7"},   {"OUT4", "1"},
                            {"CARRY1", "5"},   {"CARRY2", "9"},  {"CARRY3", "9"}, {"CARRY4", "2"},
                            {"HINT1", "O1:a"}, {"HINT2", "O2:b"}};
    return entry;
}

void BM_LayOutColumnSubtraction(benchmark::State& state) {
    const QuestionEntry entry = subtraction("Column_Sub_4Minus4");
    for (auto _ : state) {
        PlateLayout layout = PlateLayout::Build(entry, 900, 900);
        benchmark::DoNotOptimize(layout.Elements.data());
    }
}
BENCHMARK(BM_LayOutColumnSubtraction);

void BM_AnswerEveryBlank(benchmark::State& state) {
    const QuestionEntry entry = subtraction("Column_Sub_4Minus4");
    const PlateLayout layout = PlateLayout::Build(entry, 900, 900);
    for (auto _ : state) {
        QuestionPlateModel model(entry, layout);
        while (true) {
            for (const PlateEvent& e : model.TriggerCurrentBlank()) {
                if (e.Kind == PlateEventKind::LaunchBall)
                    benchmark::DoNotOptimize(model.OnBallArrived(e.BallId));
            }
            benchmark::DoNotOptimize(model.ShowHint());
            if (model.IsCurrentBlankTheLast()) break;
            benchmark::DoNotOptimize(model.ProceedToNextBlank());
        }
    }
}
BENCHMARK(BM_AnswerEveryBlank);

}  // namespace
}  // namespace hm
