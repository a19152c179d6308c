// The game window. Until the menus exist it opens straight on a play of a first-grade course and
// starts the next play when one ends; Escape (or the back button) asks to leave the course.
// The loop is the whole of the frame: collect input, tick the engine with the platform clock's dt
// (clamped to 0.1 s), draw, repeat until asked to quit.
//
//   hatchmath [--types T1,T2,…] [--monster KEY] [--play-time S] [--seed S] [--width W --height H]
//             [--quit-after SECONDS] [--screenshot FILE.png]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "core/Log.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "monsters/MonsterManager.h"
#include "platform/headless/PngFile.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "play/QuestionPanel.h"
#include "play/SettingPlayRecordStore.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

constexpr double MAX_FRAME_DT = 0.1;
// Without vsync the loop would spin; no frame is shorter than this.
constexpr double MIN_FRAME_SECONDS = 1.0 / 240.0;

struct Options {
    std::string Types =
        "AdditionLessThan5,AdditionLessThan10,SubtractionLessThan5,SubtractionLessThan10,AddUpTo10";
    std::string Monster = "SLIME";
    int PlayTime = 60;
    uint64_t Seed = 0;
    int Width = SdlWindow::DEFAULT_WIDTH;
    int Height = SdlWindow::DEFAULT_HEIGHT;
    double QuitAfter = 0;    // seconds; 0 runs until the window closes
    std::string Screenshot;  // PNG of the last frame, written at quit
};

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--types" && value(v))
            o.Types = v;
        else if (a == "--monster" && value(v))
            o.Monster = v;
        else if (a == "--play-time" && value(v))
            o.PlayTime = std::max(1, std::atoi(v.c_str()));
        else if (a == "--seed" && value(v))
            o.Seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--width" && value(v))
            o.Width = std::max(200, std::atoi(v.c_str()));
        else if (a == "--height" && value(v))
            o.Height = std::max(300, std::atoi(v.c_str()));
        else if (a == "--quit-after" && value(v))
            o.QuitAfter = std::atof(v.c_str());
        else if (a == "--screenshot" && value(v))
            o.Screenshot = v;
        else
            return false;
    }
    return true;
}

int run(const Options& options) {
    auto window = SdlWindow::Create("HatchMath", options.Width, options.Height);
    if (!window) return 1;
    Log::Info("Renderer: " + window->RendererName());

    SdlDevice device(window->NativeWindow(), [&window] { window->RequestQuit(); });
    // Opened before anything else runs, so a damaged file is set aside (and logged) at start-up; the
    // settings store is its only user. The stored language wins; the device's is only the first default.
    SqliteKeyValueStore settingsFile(SqliteKeyValueStore::DefaultPath());
    SettingManager::Instance().Create(settingsFile, device.SystemLanguage());
    // The file closes when run returns; nothing may reach it after that.
    struct StoreRelease {
        ~StoreRelease() { SettingManager::Instance().Detach(); }
    } storeRelease;
    // Before any layout: the plate's proportions depend on the device class.
    ParamTable::Instance().Start(device);

    int width = 0, height = 0;
    window->GetDrawableSize(width, height);
    Engine engine(width, height);

    // Every sound is rendered once, before the first frame, so nothing waits on it during a play.
    SoundBank bank;
    Mixer mixer;
    SdlAudioOutput audio;
    audio.Start([&mixer](float* out, int frames) { mixer.Pull(out, frames); });
    SoundEffectManager::Instance().SetOutput(&mixer, &bank);
    BgmManager::Instance().SetOutput(&mixer, &bank);

    using Clock = std::chrono::steady_clock;
    Random random(options.Seed ? options.Seed
                               : static_cast<uint64_t>(Clock::now().time_since_epoch().count()));
    SettingPlayRecordStore store;
    CourseParam course;
    std::stringstream types(options.Types);
    for (std::string t; std::getline(types, t, ',');)
        if (!t.empty()) course.CourseEntry.Types.push_back({t});
    course.CourseEntry.Monster = options.Monster;
    course.CourseEntry.PlayTime = options.PlayTime;
    course.CourseEntry.CourseTitleKey = "FIRST_GRADE";

    int status = 0;
    QuestionPanel* panel = nullptr;
    try {
        MonsterManager::Instance();
        panel = &engine.Root().AddChild<QuestionPanel>(random, store);
        panel->SetCourseParam(course);
        // No menus yet: when a play ends (its result closed, or the player left), the next begins.
        panel->OnPlayFinished.Connect([panel] { panel->Invoke(0.6f, [panel] { panel->Show(); }); });
        panel->Show();
        engine.OnBack.Connect([panel] { panel->GoBack(false); });
        SettingManager::Instance().Start();

        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
        while (window->PollEvents(engine)) {
            const Clock::time_point now = Clock::now();
            const double dt = std::min(seconds(now - last), MAX_FRAME_DT);
            last = now;
            engine.Tick(static_cast<float>(dt));
            window->DrawAndPresent(engine);

            const double frameSeconds = seconds(Clock::now() - now);
            if (frameSeconds < MIN_FRAME_SECONDS)
                std::this_thread::sleep_for(std::chrono::duration<double>(MIN_FRAME_SECONDS - frameSeconds));
            if (options.QuitAfter > 0 && seconds(now - start) >= options.QuitAfter) device.Quit();
        }
    } catch (const DataError& e) {
        // The game never plays broken content: one clear line naming the table and key, then stop.
        std::fprintf(stderr, "hatchmath: %s\n", e.what());
        status = 1;
    }
    audio.Stop();
    SoundEffectManager::Instance().SetOutput(nullptr, nullptr);
    BgmManager::Instance().SetOutput(nullptr, nullptr);
    if (status == 0 && !options.Screenshot.empty()) {
        std::vector<uint8_t> rgb;
        std::string error;
        if (!window->Backend().ReadPixelsRGB(rgb, width, height) ||
            !PngFile::WriteRgb(options.Screenshot, rgb, width, height, error)) {
            Log::Error("Cannot save the screenshot " + options.Screenshot + ": " + error);
            return 1;
        }
    }
    return status;
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
    hm::Options options;
    if (!hm::parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: hatchmath [--types T1,T2,...] [--monster KEY] [--play-time S] [--seed S] "
                     "[--width W --height H] [--quit-after SECONDS] [--screenshot FILE.png]\n");
        return 2;
    }
    return hm::run(options);
}
