// Building a play's 500-question list: once per single-type course, and for a course mixing every
// first-grade type. The list is built synchronously before the countdown, so it must stay within
// a frame (goal: below 1 ms for any type). Its entries stay packed until read; the first read of
// a question, when it is shown, builds its map and formats its hints (BM_FirstReadOfAQuestion).
#include <benchmark/benchmark.h>

#include <iterator>

#include "progress/CourseParam.h"
#include "questions/QuestionFormatTables.h"
#include "questions/QuestionGenerator.h"
#include "questions/QuestionLoader.h"

namespace hm {
namespace {

// First grade: the sums and differences within 20, and the four mental-arithmetic types without
// carrying (two-digit plus or minus one-digit, whole tens plus or minus whole tens).
const char* const FIRST_GRADE_TYPES[] = {
    "AdditionLessThan5",
    "AdditionLessThan10",
    "AddUpTo10",
    "AdditionOn10th",
    "SubtractionLessThan5",
    "SubtractionLessThan10",
    "SubractFrom10",
    "SubtractionOn10th",
    "ThreeNumberAdditionLessThan10",
    "ThreeNumberSubtractionLessThan10",
    "ThreeNumberAdditionAndSubtractionLessThan10",
    "ThreeNumberSubtractionAdditionLessThan10",
    "ThreeNumberAdditionWith10",
    "ThreeNumberSubtractionFrom10",
    "CarryUpTo10thAddingLessThan5",
    "CarryUpTo10thAddingLessThan10",
    "ThreeNumberAdditionWithCarryUpTo10th",
    "CarryDownFrom10thSubtractingLessThan5",
    "CarryDownFrom10thSubtractingLessThan10",
    "ThreeNumberSubtractionWithCarryDownFrom10th",
    "AddingZero",
    "SubtractingZero",
    "2DigitPlus1Digit",
    "2Digit10sPlus2Digit10s",
    "2DigitMinus1Digit",
    "2Digit10sMinus2Digit10s",
};

void buildList(benchmark::State& state, const CourseParam& course) {
    Random random(42);
    QuestionLoader loader(random);
    for (auto _ : state) {
        loader.LoadSingleQuestionList(course);
        benchmark::DoNotOptimize(loader.ActiveEntries.data());
    }
}

void BM_FirstGradeMixedCourse(benchmark::State& state) {
    CourseParam course;
    for (const char* type : FIRST_GRADE_TYPES) course.CourseEntry.Types.push_back({type});
    buildList(state, course);
}
BENCHMARK(BM_FirstGradeMixedCourse)->Unit(benchmark::kMillisecond)->MinTime(0.2);

const bool singleTypesRegistered = [] {
    for (const std::string& type : QuestionGenerator::AllTypes()) {
        benchmark::RegisterBenchmark(("BM_SingleType/" + type).c_str(),
                                     [type](benchmark::State& state) {
                                         CourseParam course;
                                         course.CourseEntry.Types.push_back({type});
                                         buildList(state, course);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.05);
    }
    return true;
}();

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// The parts of a list build, to see where its time goes.
void BM_ReadBothTables(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuestionFormatTables::LoadTypeTable());
        benchmark::DoNotOptimize(QuestionFormatTables::LoadFormatTable());
    }
}
BENCHMARK(BM_ReadBothTables)->Unit(benchmark::kMicrosecond)->MinTime(0.1);

void BM_Generate500(benchmark::State& state, const char* type) {
    Random random(42);
    for (auto _ : state) {
        for (int i = 0; i < QuestionLoader::NUM_MAX_QUESTIONS; ++i) {
            std::string format;
            benchmark::DoNotOptimize(QuestionGenerator::GenerateQuestionParams(type, format, random));
        }
    }
}
BENCHMARK_CAPTURE(BM_Generate500, Column3DigitTimes2DigitWCarryUp, "Column3DigitTimes2DigitWCarryUp")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.1);
BENCHMARK_CAPTURE(BM_Generate500, AdditionLessThan5, "AdditionLessThan5")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.1);

// What a list leaves for later: the map and hint texts of one question, made when it is shown.
void BM_FirstReadOfAQuestion(benchmark::State& state, const char* type) {
    Random random(42);
    QuestionLoader loader(random);
    CourseParam course;
    course.CourseEntry.Types.push_back({type});
    loader.LoadSingleQuestionList(course);
    size_t k = 0;
    for (auto _ : state) {
        // The copy keeps the list packed for the next rounds; it costs a fraction of the read.
        QuestionParams params = loader.ActiveEntries[k++ % loader.ActiveEntries.size()].QuestionParams;
        benchmark::DoNotOptimize(params.find("HINT1"));
    }
}
BENCHMARK_CAPTURE(BM_FirstReadOfAQuestion, Column3DigitTimes2DigitWCarryUp, "Column3DigitTimes2DigitWCarryUp")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstReadOfAQuestion, AdditionLessThan5, "AdditionLessThan5")
    ->Unit(benchmark::kMicrosecond);

// The generator's share of the mixed course: the same draws without the list around them.
void BM_Generate500FirstGradeMixed(benchmark::State& state) {
    Random random(42);
    const int numTypes = static_cast<int>(std::size(FIRST_GRADE_TYPES));
    for (auto _ : state) {
        for (int i = 0; i < QuestionLoader::NUM_MAX_QUESTIONS; ++i) {
            std::string format;
            benchmark::DoNotOptimize(QuestionGenerator::GenerateQuestionParams(
                FIRST_GRADE_TYPES[random.Range(0, numTypes - 1)], format, random));
        }
    }
}
BENCHMARK(BM_Generate500FirstGradeMixed)->Unit(benchmark::kMillisecond)->MinTime(0.1);

}  // namespace
}  // namespace hm
