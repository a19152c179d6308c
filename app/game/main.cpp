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
#include "core/ParseNumber.h"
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

constexpr const char* USAGE =
    "usage: hatchmath [--types T1,T2,...] [--monster KEY] [--play-time S] [--seed S] "
    "[--width W --height H] [--quit-after SECONDS] [--screenshot FILE.png]\n";

// Every option is checked in full before anything starts: a typo is one line on stderr and exit 2,
// never a silent default. An empty text means the options are good.
std::string parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") return "help";
        if (a.rfind("--", 0) != 0) return "unexpected argument '" + a + "'";
        if (a != "--types" && a != "--monster" && a != "--play-time" && a != "--seed" && a != "--width" &&
            a != "--height" && a != "--quit-after" && a != "--screenshot")
            return "unknown option " + a;
        if (i + 1 >= argc) return a + " needs a value";
        const std::string v = argv[++i];
        auto bad = [&](const std::string& wants) { return a + " takes " + wants + ", not '" + v + "'"; };
        if (a == "--types") {
            o.Types = v;
            if (v.find_first_not_of(',') == std::string::npos) return bad("a list of question types");
        } else if (a == "--monster") {
            o.Monster = v;
            bool known = false;
            for (const auto& [key, rig] : MonsterManager::TemplateKeys()) known = known || key == v;
            if (!known) return bad("a monster key such as SLIME");
        } else if (a == "--play-time") {
            if (!ParseIntInRange(v, 1, 3600, o.PlayTime)) return bad("whole seconds from 1 to 3600");
        } else if (a == "--seed") {
            if (!ParseUInt64(v, o.Seed)) return bad("a whole number from 0 to 18446744073709551615");
        } else if (a == "--width") {
            if (!ParseIntInRange(v, 200, 8192, o.Width)) return bad("pixels from 200 to 8192");
        } else if (a == "--height") {
            if (!ParseIntInRange(v, 300, 8192, o.Height)) return bad("pixels from 300 to 8192");
        } else if (a == "--quit-after") {
            if (!ParseDoubleInRange(v, 0, 86400, o.QuitAfter)) return bad("seconds from 0 to 86400");
        } else if (a == "--screenshot") {
            o.Screenshot = v;
            if (v.empty()) return bad("a file name");
        }
    }
    return {};
}

int run(const Options& options) {
    auto window = SdlWindow::Create("HatchMath", options.Width, options.Height);
    if (!window) return 1;
    Log::Info("Renderer: " + window->RendererName());

    SdlDevice device(window->NativeWindow(), [&window] { window->RequestQuit(); });
    // Opened before anything else runs, so a damaged file is set aside (and logged) at start-up; the
    // settings store is its only user. It never throws: a store that cannot be kept on disk lives in
    // memory for the run and has said so. The stored language wins; the device's is only the first default.
    SqliteKeyValueStore settingsFile(SqliteKeyValueStore::DefaultPath());
    try {
        SettingManager::Instance().Create(settingsFile, device.SystemLanguage());
    } catch (const DataError& e) {
        std::fprintf(stderr, "hatchmath: %s\n", e.what());
        return 1;
    }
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
    } catch (const std::exception& e) {
        // Whatever else escapes still ends the game with its reason, not with an abort.
        std::fprintf(stderr, "hatchmath: stopped: %s\n", e.what());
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
    const std::string problem = hm::parseOptions(argc, argv, options);
    if (problem == "help") {
        std::fputs(hm::USAGE, stdout);
        return 0;
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "hatchmath: %s (see --help)\n", problem.c_str());
        return 2;
    }
    try {
        return hm::run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hatchmath: stopped: %s\n", e.what());
        return 1;
    }
}
