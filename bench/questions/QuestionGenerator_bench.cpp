// A play builds 500 questions synchronously before its countdown: these measure that cost for the
// slowest routine (the three-addend sum, which redraws most) and for a mix of every type.
#include <benchmark/benchmark.h>

#include "core/Random.h"
#include "questions/QuestionGenerator.h"

namespace {

void BM_FiveHundredOfType(benchmark::State& state, const char* type) {
    hm::Random random(12345);
    std::string format;
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i)
            benchmark::DoNotOptimize(hm::QuestionGenerator::GenerateQuestionParams(type, format, random));
    }
}
BENCHMARK_CAPTURE(BM_FiveHundredOfType, ThreeNumberAddition, "ThreeNumberAdditionLessThan10")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FiveHundredOfType, ColumnTimes2Digit, "Column3DigitTimes2DigitWCarryUp")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FiveHundredOfType, UnitCalculation, "WeightCalculationWCarry")
    ->Unit(benchmark::kMillisecond);

void BM_FiveHundredMixed(benchmark::State& state) {
    hm::Random random(12345);
    std::string format;
    const auto& types = hm::QuestionGenerator::AllTypes();
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i)
            benchmark::DoNotOptimize(hm::QuestionGenerator::GenerateQuestionParams(
                types[static_cast<size_t>(i) % types.size()], format, random));
    }
}
BENCHMARK(BM_FiveHundredMixed)->Unit(benchmark::kMillisecond);

}  // namespace
