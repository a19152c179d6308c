// Plays one short course against the store file given as argv[1] and prints the play's score the
// moment the result shows, then waits to be killed: the crash test checks that the record is on disk.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "core/Log.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "monsters/MonsterManager.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "play/MonsterDisplay.h"
#include "play/PlayBot.h"
#include "play/QuestionPanel.h"
#include "play/SettingPlayRecordStore.h"
#include "progress/SettingManager.h"

int main(int argc, char** argv) {
    using namespace hm;
    if (argc != 2) return 2;
    Log::SetQuiet(true);
    SqliteKeyValueStore file(argv[1]);
    SettingManager::Instance().Create(file, "ENGLISH");
    Engine engine(1080, 1920);
    Random random(7);
    SettingPlayRecordStore store;
    CourseParam course;
    course.CourseEntry.Types = {{"AdditionLessThan5"}};
    course.CourseEntry.Monster = "SLIME";
    course.CourseEntry.PlayTime = 3;
    QuestionPanel& panel = engine.Root().AddChild<QuestionPanel>(random, store);
    panel.SetCourseParam(course);
    MonsterManager::Instance();
    panel.Show();
    PlayBot bot(engine, panel, random, 1.0, 0.2);
    bool timeUp = false;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        bot.Step(1.0 / 60.0);
        engine.Tick(1.0f / 60.0f);
        MonsterDisplay* display = panel.GetMonsterDisplay();
        timeUp = timeUp || store.ClearedCountWrites > 0;
        if (timeUp && display && display->IsInteractable()) {
            std::printf("%d\n", display->Score());
            std::fflush(stdout);
            while (true) std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }
    return 1;  // the result never showed
}
