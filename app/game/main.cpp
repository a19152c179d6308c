// The game window. Until the menus exist it opens straight on a play of a first-grade course and
// starts the next play when one ends; Escape (or the back button) asks to leave the course.
//
//   hatchmath [--types T1,T2,…] [--monster KEY] [--play-time S] [--seed S] [--width W --height H]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "core/Log.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "monsters/MonsterManager.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlWindow.h"
#include "play/PlayRecordStore.h"
#include "play/QuestionPanel.h"
#include "shell/SoundEffectManager.h"

namespace {

struct Options {
    std::string Types = "AdditionLessThan5,AdditionLessThan10,SubtractionLessThan5,SubtractionLessThan10,AddUpTo10";
    std::string Monster = "SLIME";
    int PlayTime = 60;
    uint64_t Seed = 0;
    int Width = hm::SdlWindow::DEFAULT_WIDTH;
    int Height = hm::SdlWindow::DEFAULT_HEIGHT;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--types" && value(v)) o.Types = v;
        else if (a == "--monster" && value(v)) o.Monster = v;
        else if (a == "--play-time" && value(v)) o.PlayTime = std::max(1, std::atoi(v.c_str()));
        else if (a == "--seed" && value(v)) o.Seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--width" && value(v)) o.Width = std::max(200, std::atoi(v.c_str()));
        else if (a == "--height" && value(v)) o.Height = std::max(300, std::atoi(v.c_str()));
        else return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace hm;
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: hatchmath [--types T1,T2,...] [--monster KEY] [--play-time S] [--seed S] "
                     "[--width W --height H]\n");
        return 2;
    }
    auto window = SdlWindow::Create("HatchMath", options.Width, options.Height);
    if (!window) return 1;
    int w = 0, h = 0;
    window->GetDrawableSize(w, h);
    Engine engine(w, h);

    // Every sound is rendered once, before the first frame, so nothing waits on it during a play.
    SoundBank bank;
    Mixer mixer;
    SdlAudioOutput audio;
    audio.Start([&mixer](float* out, int frames) { mixer.Pull(out, frames); });
    SoundEffectManager::Instance().SetOutput(&mixer, &bank);
    BgmManager::Instance().SetOutput(&mixer, &bank);

    Random random(options.Seed ? options.Seed
                               : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    MemoryPlayRecordStore store;
    CourseParam course;
    std::stringstream types(options.Types);
    for (std::string t; std::getline(types, t, ',');)
        if (!t.empty()) course.CourseEntry.Types.push_back({t});
    course.CourseEntry.Monster = options.Monster;
    course.CourseEntry.PlayTime = options.PlayTime;
    course.CourseEntry.CourseTitleKey = "FIRST_GRADE";

    QuestionPanel* panel = nullptr;
    try {
        MonsterManager::Instance();
        panel = &engine.Root().AddChild<QuestionPanel>(random, store);
        panel->SetCourseParam(course);
        // No menus yet: when a play ends (its result closed, or the player left), the next begins.
        panel->OnPlayFinished.Connect([panel] {
            panel->Invoke(0.6f, [panel] { panel->Show(); });
        });
        panel->Show();
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath: %s\n", e.what());
        return 1;
    }
    engine.OnBack.Connect([panel] { panel->GoBack(false); });

    auto last = std::chrono::steady_clock::now();
    while (window->PollEvents(engine)) {
        const auto now = std::chrono::steady_clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        try {
            engine.Tick(dt);
        } catch (const DataError& e) {
            std::fprintf(stderr, "hatchmath: %s\n", e.what());
            return 1;
        }
        window->DrawAndPresent(engine);
    }
    audio.Stop();
    SoundEffectManager::Instance().SetOutput(nullptr, nullptr);
    BgmManager::Instance().SetOutput(nullptr, nullptr);
    return 0;
}
