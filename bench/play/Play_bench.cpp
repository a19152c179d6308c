#include <benchmark/benchmark.h>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/skeleton/Skeleton.h"
#include "monsters/MonsterManager.h"
#include "play/MonsterDisplay.h"
#include "play/PlayBot.h"
#include "play/PlayRecordStore.h"
#include "play/QuestionPanel.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

// One frame of a play in full swing: a bot answering, balls flying, the monster hatched and idling.
// Arg 1: the whole frame, as the window runs it; arg 0: the updates alone, as bot plays and logic
// tests run it.
void BM_PlayFrame(benchmark::State& state) {
    const bool build = state.range(0) != 0;
    Log::SetQuiet(true);
    ParamTable::Instance().SkipCountDown = true;
    Engine engine(1080, 2340);
    Random random(3);
    MemoryPlayRecordStore store;
    QuestionPanel& panel = engine.Root().AddChild<QuestionPanel>(random, store);
    CourseParam course;
    course.CourseEntry.Types = {{"AdditionLessThan10"}, {"ThreeNumberAdditionLessThan10"}};
    course.CourseEntry.Monster = "SLIME";
    course.CourseEntry.PlayTime = 100000;
    panel.SetCourseParam(course);
    panel.Show();
    PlayBot bot(engine, panel, random, 0.9, 0.2);
    // Warm up past the hatch so the frame measured is a typical one.
    for (int i = 0; i < 60 * 40; ++i) {
        bot.Step(1.0 / 60.0);
        engine.Tick(1.0f / 60.0f);
    }
    for (auto _ : state) {
        bot.Step(1.0 / 60.0);
        engine.Update(1.0f / 60.0f);
        if (build) engine.BuildRenderList();
        benchmark::DoNotOptimize(engine.GetRenderList());
    }
    state.SetLabel(build ? "update + render list" : "update only");
    state.counters["score"] = panel.GetMonsterDisplay()->Score();
    ParamTable::Instance().ResetOverrides();
}
BENCHMARK(BM_PlayFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The level walk and a step applied, as the display does on every hit.
void BM_LevelAndStepPerHit(benchmark::State& state) {
    MonsterManager& monsters = MonsterManager::Instance();
    Skeleton skeleton(monsters.GetMonsterTemplate("SLIME"));
    CourseParam course;
    course.CourseEntry.Monster = "SLIME";
    int score = 0;
    for (auto _ : state) {
        score = (score + 1) % 250;
        benchmark::DoNotOptimize(monsters.GetMonsterLevel(course, score));
        benchmark::DoNotOptimize(monsters.ApplyTransformToMonsterAnimaton("SLIME", skeleton, score));
    }
}
BENCHMARK(BM_LevelAndStepPerHit);

}  // namespace
}  // namespace hm
