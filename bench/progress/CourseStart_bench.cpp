#include <benchmark/benchmark.h>

#include <chrono>

#include "core/Log.h"
#include "engine/Engine.h"
#include "monsters/MonsterManager.h"
#include "play/CountDownController.h"
#include "play/CountDownDisplay.h"
#include "play/PlayRecordStore.h"
#include "play/QuestionPanel.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "progress/courses/CourseDetailDialog.h"
#include "progress/courses/CourseSelectPanel.h"
#include "progress/courses/MemoryCourseSelectStore.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"

namespace hm {
namespace {

constexpr float DT = 1.0f / 60.0f;

// From the tap on the detail card's start to the frame that first shows the countdown: the course
// chosen, its question list made, the play panel set up. Args: grade (0 = first), course index.
// The time is the work of the frames in between (update and render list), not the frames' waits;
// "frames" says how many frames the way took.
// The course selection and the play as the game builds them, the course's card open.
struct CourseScreens {
    Engine engine{1080, 1920};
    MemoryPlayRecordStore records;
    MemoryCourseSelectStore store{records};
    Random random{7};
    CourseSelectPanel* courses = nullptr;
    QuestionPanel* play = nullptr;

    CourseScreens(Grade grade, int courseIndex) {
        PanelManager::Instance().Reset();
        courses = &engine.Root().AddChild<CourseSelectPanel>(CourseListTable::Shared(), store);
        play = &engine.Root().AddChild<QuestionPanel>(random, records, courses);
        play->SetActive(false);
        courses->AttachPlayPanel(*play);
        courses->PlayCourse = [this](const CourseParam& course) {
            play->SetCourseParam(course);
            play->Show();
        };
        engine.Tick(DT);
        store.LastIndex[grade] = courseIndex;
        courses->Load(grade);
        courses->Appear();
        for (int i = 0; i < 90; ++i) engine.Tick(DT);
    }
    ~CourseScreens() { PanelManager::Instance().Reset(); }
    CountDownDisplay& firstNumber() {
        return play->GetCountDownController().CountDownNumber(CountDownController::NUM_COUNT_DOWN_NUMBERS -
                                                              1);
    }
};

void BM_CourseStartToCountdown(benchmark::State& state) {
    const Grade grade = static_cast<Grade>(state.range(0));
    const int courseIndex = static_cast<int>(state.range(1));
    Log::SetQuiet(true);
    MonsterManager::Instance();
    int frames = 0;
    bool reached = false;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        CourseScreens screens(grade, courseIndex);
        CountDownDisplay& first = screens.firstNumber();
        const Vec2 at = screens.courses->Detail().StartButton->CanvasBounds().Center();
        const Clock::time_point start = Clock::now();
        screens.engine.PushInput(InputEvent::Down(at));
        screens.engine.PushInput(InputEvent::Up(at));
        frames = 0;
        while (!first.IsActiveInHierarchy() && frames < 600) {
            screens.engine.Tick(DT);
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        reached = first.IsActiveInHierarchy();
    }
    state.counters["frames"] = frames;
    if (!reached) state.SkipWithError("the countdown never showed");
}

void courseArgs(benchmark::internal::Benchmark* b) {
    for (int g = 0; g < 6; ++g) {
        const std::vector<CourseEntry>* list = CourseListTable::Shared().GetCourseList(static_cast<Grade>(g));
        if (!list) continue;
        for (int i = 0; i < static_cast<int>(list->size()); ++i) b->Args({g, i});
    }
}
BENCHMARK(BM_CourseStartToCountdown)
    ->Apply(courseArgs)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
