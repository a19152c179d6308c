// The game window: it opens on the curtain and the main menu; a grade button starts a play of a
// sample course of that grade until the course selection screen exists; Escape (or the window's
// back) is the back request of the active screen, and on the main menu it asks to leave the app.
// The loop draws only what changed: it advances the engine by the wall clock's time (a slow frame
// in full, in steps of at most 0.1 s; a long gap such as a suspend counts as half a second) at the
// display's pace while anything moves, draws a frame only when its render list differs from the
// one on screen (or the window lost it), and once the engine reports nothing moving and the
// picture has settled it sleeps until an event or the next delayed call. A hidden or minimised
// window neither moves nor draws: the game is paused until it is shown again.
//
//   hatchmath [--types T1,T2,…] [--monster KEY] [--play-time S] [--seed S] [--width W --height H]
//             [--quit-after SECONDS] [--screenshot FILE.png] [--script FILE.json [--realtime]]
//             [--forced-play-time S] [--notification-intent G,I]
//
// --types, --monster and --play-time replace the course every grade button plays;
// --forced-play-time keeps the catalogue's courses but cuts every play to S seconds. --script runs
// the game headless (the offscreen video driver) at a fixed 60 frames a second, driven by the
// steps of the file (see ShellScript.h); with --realtime the script drives the real window through
// the real loop on the wall clock instead (what a player's machine pays: measurement runs), and
// each step's line also tells the process's CPU seconds and resident memory.
// --notification-intent is how a clicked reminder starts the
// game: grade number and course index of the course it suggests, which the main menu then opens.
// Hiding or closing the window schedules the reminders; showing it again cancels them.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "GameWiring.h"
#include "Monkey.h"
#include "PlayPanelSlot.h"
#include "PlayWatch.h"
#include "SampleCourses.h"
#include "ShellScript.h"
#include "core/Log.h"
#include "core/ParseNumber.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "monsters/MonsterManager.h"
#include "monsters/cards/CardRecordStores.h"
#include "monsters/cards/CardViewerPanel.h"
#include "platform/ProcessStats.h"
#include "platform/SingleInstance.h"
#include "platform/headless/PngFile.h"
#include "platform/notify/ChildProcess.h"
#include "platform/notify/DesktopPushNotifications.h"
#include "platform/notify/SystemdReminderScheduler.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/DesktopShare.h"
#include "platform/services/ProjectPageReview.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "platform/usage/JsonLinesUsageLog.h"
#include "play/PlayBot.h"
#include "play/SettingPlayRecordStore.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "progress/courses/CourseSelectPanel.h"
#include "progress/courses/SettingCourseSelectStore.h"
#include "services/GameCardSource.h"
#include "services/GameServices.h"
#include "services/HouseAdService.h"
#include "services/NotificationManager.h"
#include "shell/Dialog.h"
#include "shell/PanelManager.h"
#include "shell/SoundEffectManager.h"
#include "shell/menu/MainPanel.h"
#include "shell/menu/OpeningShade.h"
#include "shell/menu/SettingPanel.h"
#include "shell/menu/SettingStartupRecords.h"
#include "shell/menu/Shell.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

struct Options {
    std::string Types;  // empty: each grade's sample course
    std::string Monster;
    int PlayTime = 0;
    uint64_t Seed = 0;
    int Width = SdlWindow::DEFAULT_WIDTH;
    int Height = SdlWindow::DEFAULT_HEIGHT;
    double QuitAfter = 0;    // seconds; 0 runs until the window closes
    std::string Screenshot;  // PNG of the last frame, written at quit
    std::string Script;
    int ForcedPlayTime = 0;          // seconds every play lasts (a developer override); 0: the course's
    std::string NotificationIntent;  // "G,I" when a reminder started the game
    bool Realtime = false;           // --script on the window and the wall clock
};

constexpr const char* USAGE =
    "usage: hatchmath [--types T1,T2,...] [--monster KEY] [--play-time S] [--seed S] "
    "[--width W --height H] [--quit-after SECONDS] [--screenshot FILE.png] [--script FILE.json] "
    "[--realtime] [--forced-play-time S] [--notification-intent G,I]\n"
    "       hatchmath --version\n\n"
    "HatchMath, an arithmetic drill game: answer sums to hatch and grow monsters.\n";

// Every option is checked in full before anything starts: a typo is one line on stderr and exit 2,
// never a silent default. An empty text means the options are good.
std::string parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") return "help";
        if (a == "--version") return "version";
        if (a.rfind("--", 0) != 0) return "unexpected argument '" + a + "'";
        if (a == "--realtime") {
            o.Realtime = true;
            continue;
        }
        if (a != "--types" && a != "--monster" && a != "--play-time" && a != "--seed" && a != "--width" &&
            a != "--height" && a != "--quit-after" && a != "--screenshot" && a != "--script" &&
            a != "--forced-play-time" && a != "--notification-intent")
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
        } else if (a == "--forced-play-time") {
            if (!ParseIntInRange(v, 1, 3600, o.ForcedPlayTime)) return bad("whole seconds from 1 to 3600");
        } else if (a == "--notification-intent") {
            o.NotificationIntent = v;
            const size_t comma = v.find(',');
            int g = 0, i = 0;
            if (comma == std::string::npos || !ParseIntInRange(v.substr(0, comma), 1, 7, g) ||
                !ParseIntInRange(v.substr(comma + 1), 0, 9999, i))
                return bad("a grade from 1 to 7, a comma and a course index");
        } else if (a == "--script") {
            o.Script = v;
            if (v.empty()) return bad("a script file name");
        }
    }
    if (o.Realtime && o.Script.empty()) return "--realtime needs --script";
    return {};
}

// The active view of that name, depth first: the same name may sit on a hidden screen too.
View* findActive(View& view, const std::string& name) {
    if (!view.IsActiveSelf()) return nullptr;
    if (view.Name() == name) return &view;
    for (const auto& child : view.Children())
        if (View* found = findActive(*child, name)) return found;
    return nullptr;
}

std::string activePanelName() {
    Panel* panel = PanelManager::Instance().ActivePanel();
    return panel ? panel->Name() : "";
}

// The run's watch; it knows whether the course-cleared dialog (a view of the play) is open.
const PlayWatch* runWatch = nullptr;
// Frames ticked and frames drawn so far on the wall clock, for the measurement lines.
uint64_t framesTicked = 0, framesDrawn = 0;

std::string topDialogName() {
    Panel* panel = PanelManager::Instance().ActivePanel();
    Dialog* dialog = panel ? panel->TopDialog() : nullptr;
    if (!dialog && runWatch && runWatch->IsCourseClearedDialogOpen()) return "CourseClearedDialog";
    return dialog ? dialog->Name() : "";
}

bool saveScreenshot(SdlWindow& window, const Engine& engine, const std::string& file) {
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    std::string error;
    if (!window.DrawAndCapture(engine, rgb, width, height) ||
        !PngFile::WriteRgb(file, rgb, width, height, error)) {
        Log::Error("Cannot save the screenshot " + file + ": " + error);
        return false;
    }
    return true;
}

// Feeds the script's steps to the engine, one frame at a time.
class ScriptPlayer final {
public:
    static constexpr double DT = 1.0 / 60.0;
    static constexpr double TAP_HOLD = 0.1;
    static constexpr int EXIT_EXPECTATION_FAILED = 3;

    static constexpr double HOME_PRESS_INTERVAL = 0.3;

    explicit ScriptPlayer(ShellScript s) : script(std::move(s)) {}
    // Whether the run goes on the wall clock (each step line then carries the process's figures).
    bool Realtime = false;
    bool Done() const { return next >= script.Steps.size() && !inStep; }
    // The bot asked for by the last bot step; the run owns it, the script only says when.
    std::function<void(const ScriptStep&)> OnBot;
    // The play's phase by name, for until steps.
    std::function<std::string()> PhaseName;
    std::function<bool()> Hatching;
    int Status() const { return status; }
    // The random tester may well say yes to leaving the app; the run goes on under it, as a
    // restarted game would, instead of ending the test. That holds a moment past its end too: the
    // touches it let go of last are still in the window's queue, and one may land on "Yes".
    bool SwallowsQuit() const { return monkey.has_value() || monkeyAftermath > 0; }

    // After each frame: the rules every scripted run checks.
    void AfterFrame(PlayWatch& watch, double dt) {
        if (monkeyAftermath > 0) --monkeyAftermath;
        if (status != 0) return;
        const std::string broken = watch.AfterFrame(dt);
        if (!broken.empty()) fail(broken);
    }

    // Seconds from `now` until the script next needs a frame: 0 while a gesture is under way or
    // the next step is due, the rest of a wait, infinity once done.
    double WakeIn(double now) const {
        if (Done()) return std::numeric_limits<double>::infinity();
        if (!inStep) return 0.0;
        const ScriptStep& step = script.Steps[next - 1];
        if (step.Type == ScriptStep::Kind::Wait) return std::max(0.0, stepStart + step.Seconds - now);
        return 0.0;
    }

    // Before each frame at run time `now`.
    void BeforeFrame(Engine& engine, SdlWindow& window, double now) {
        while (!Done()) {
            if (!inStep) {
                const int before = status;
                begin(engine, window, now);
                if (inStep) return;
                if (status == before) report(now);
                continue;
            }
            const bool over = advance(engine, window, now);
            if (status == EXIT_EXPECTATION_FAILED) inStep = false;
            if (!over || status == EXIT_EXPECTATION_FAILED) return;
            inStep = false;
            report(now);
        }
    }

private:
    void begin(Engine& engine, SdlWindow& window, double now) {
        const ScriptStep& step = script.Steps[next];
        stepStart = now;
        switch (step.Type) {
            case ScriptStep::Kind::Wait:
                inStep = step.Seconds > 0;
                break;
            case ScriptStep::Kind::Tap: {
                Vec2 at = step.Point;
                if (!step.Target.empty()) {
                    View* view = findActive(engine.Root(), step.Target);
                    if (!view) {
                        fail("no active view named " + step.Target);
                        break;
                    }
                    at = view->CanvasBounds().Center();
                }
                engine.PushInput(InputEvent::Down(at));
                pointer = at;
                inStep = true;
                break;
            }
            case ScriptStep::Kind::Drag:
                engine.PushInput(InputEvent::Down(step.Point));
                inStep = true;
                break;
            case ScriptStep::Kind::Back:
                engine.PushInput(InputEvent::KeyPress(Key::Escape));
                break;
            case ScriptStep::Kind::Screenshot:
                if (!saveScreenshot(window, engine, step.File)) status = 1;
                break;
            case ScriptStep::Kind::Bot:
                if (OnBot) OnBot(step);
                break;
            case ScriptStep::Kind::Expect:
                if (step.Panel && *step.Panel != activePanelName())
                    fail("expected panel \"" + *step.Panel + "\", found \"" + activePanelName() + "\"");
                if (step.Dialog && *step.Dialog != topDialogName())
                    fail("expected dialog \"" + *step.Dialog + "\", found \"" + topDialogName() + "\"");
                if (step.Phase && PhaseName && *step.Phase != PhaseName())
                    fail("expected play phase \"" + *step.Phase + "\", found \"" + PhaseName() + "\"");
                break;
            case ScriptStep::Kind::Until:
            case ScriptStep::Kind::Home:
                presses = 0;
                lastPress = now - HOME_PRESS_INTERVAL;
                inStep = true;
                break;
            case ScriptStep::Kind::Monkey:
                monkey.emplace(step.Seed, step.Inhuman ? Monkey::Pace::Inhuman : Monkey::Pace::Human);
                inStep = true;
                break;
        }
        ++next;
    }

    bool matches(const ScriptStep& step) const {
        return (!step.Panel || *step.Panel == activePanelName()) &&
               (!step.Dialog || *step.Dialog == topDialogName()) &&
               (!step.Phase || (PhaseName && *step.Phase == PhaseName())) &&
               (!step.Hatching || (Hatching && *step.Hatching == Hatching()));
    }

    std::string where() const {
        return "panel \"" + activePanelName() + "\", dialog \"" + topDialogName() + "\", phase \"" +
               (PhaseName ? PhaseName() : "") + "\"";
    }

    static void inject(SdlWindow& window, const std::vector<MonkeyAction>& actions) {
        using I = SdlWindow::Injected;
        for (const MonkeyAction& a : actions) {
            switch (a.Type) {
                case MonkeyAction::Kind::Down:
                    window.Inject(a.Finger ? I::FingerDown : I::MouseDown, a.X, a.Y);
                    break;
                case MonkeyAction::Kind::Move:
                    window.Inject(a.Finger ? I::FingerMove : I::MouseMove, a.X, a.Y);
                    break;
                case MonkeyAction::Kind::Up:
                    window.Inject(a.Finger ? I::FingerUp : I::MouseUp, a.X, a.Y);
                    break;
                case MonkeyAction::Kind::Back:
                    window.Inject(I::Back);
                    break;
                case MonkeyAction::Kind::FocusLost:
                    window.Inject(I::FocusLost);
                    break;
                case MonkeyAction::Kind::Resize:
                    window.Resize(a.X, a.Y);
                    break;
            }
        }
    }

    // True once the step in progress is over.
    bool advance(Engine& engine, SdlWindow& window, double now) {
        const ScriptStep& step = script.Steps[next - 1];
        const double elapsed = now - stepStart;
        switch (step.Type) {
            case ScriptStep::Kind::Wait:
                return elapsed >= step.Seconds - 1e-9;
            case ScriptStep::Kind::Tap:
                if (elapsed < TAP_HOLD - 1e-9) return false;
                engine.PushInput(InputEvent::Up(pointer));
                return true;
            case ScriptStep::Kind::Drag: {
                const float f = static_cast<float>(std::min(1.0, elapsed / step.Seconds));
                const Vec2 at = step.Point + (step.To - step.Point) * f;
                engine.PushInput(f < 1 ? InputEvent::Move(at) : InputEvent::Up(at));
                return f >= 1;
            }
            case ScriptStep::Kind::Until:
                if (matches(step)) return true;
                if (elapsed >= step.Seconds)
                    fail("until: not reached in " + std::to_string(step.Seconds) + " s (" + where() + ")");
                return false;
            case ScriptStep::Kind::Home:
                if (activePanelName() == "MainPanel" && topDialogName().empty()) return true;
                if (now - lastPress < HOME_PRESS_INTERVAL - 1e-9) return false;
                if (presses >= step.Presses) {
                    fail("stuck: not back on the main menu after " + std::to_string(presses) +
                         " back presses (" + where() + ")");
                    return false;
                }
                engine.PushInput(InputEvent::KeyPress(Key::Escape));
                ++presses;
                lastPress = now;
                return false;
            case ScriptStep::Kind::Monkey: {
                if (elapsed >= step.Seconds - 1e-9) {
                    inject(window, monkey->Release());
                    std::printf("{\"monkey\":{\"seed\":%llu,\"gestures\":%d,\"quits_swallowed\":%d}}\n",
                                static_cast<unsigned long long>(step.Seed), monkey->Gestures(),
                                quitsSwallowed);
                    monkey.reset();
                    monkeyAftermath = MONKEY_AFTERMATH_FRAMES;
                    return true;
                }
                int w = 0, h = 0;
                window.GetWindowSize(w, h);
                inject(window, monkey->Frame(DT, w, h, true));
                return false;
            }
            default:
                return true;
        }
    }

public:
    void NoteSwallowedQuit() { ++quitsSwallowed; }

private:
    void report(double now) {
        static const char* NAMES[] = {"wait",   "tap", "drag",  "back", "screenshot",
                                      "expect", "bot", "until", "home", "monkey"};
        const ScriptStep& step = script.Steps[next - 1];
        std::printf("{\"step\":%zu,\"action\":\"%s\",\"time\":%.3f,\"panel\":\"%s\",\"dialog\":\"%s\"",
                    next - 1, NAMES[static_cast<int>(step.Type)], now, activePanelName().c_str(),
                    topDialogName().c_str());
        // Only a run on the wall clock measures the process; a fixed-step run's lines must repeat
        // exactly for the same script and seed.
        if (Realtime)
            std::printf(",\"cpu_s\":%.3f,\"rss_mib\":%.1f,\"ticks\":%llu,\"draws\":%llu",
                        ProcessStats::CpuSeconds(), ProcessStats::ResidentMiB(),
                        static_cast<unsigned long long>(framesTicked),
                        static_cast<unsigned long long>(framesDrawn));
        std::printf("}\n");
        std::fflush(stdout);
    }

    void fail(const std::string& message) {
        // A random run is only worth its failure with the seed that repeats it.
        const std::string seed =
            monkey ? " (monkey seed " + std::to_string(script.Steps[next - 1].Seed) + ")" : "";
        std::fprintf(stderr, "hatchmath: script step %zu: %s%s\n", next, message.c_str(), seed.c_str());
        status = EXIT_EXPECTATION_FAILED;
        // The rest of the script would only report on a run that already went wrong.
        next = script.Steps.size();
    }

    ShellScript script;
    size_t next = 0;
    bool inStep = false;
    double stepStart = 0;
    Vec2 pointer;
    int status = 0;
    int presses = 0;
    double lastPress = 0;
    std::optional<Monkey> monkey;
    int quitsSwallowed = 0;
    // Frames after a random tester's run in which a quit is still its doing.
    static constexpr int MONKEY_AFTERMATH_FRAMES = 10;
    int monkeyAftermath = 0;
};

// Where start-up goes, up to the first frame on screen: one log line, so a slow start can be
// told apart from a slow machine without a profiler.
struct StartupClock {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point& ProcessStart() {
        static Clock::time_point t = Clock::now();
        return t;
    }
    Clock::time_point last = ProcessStart();
    std::string parts;
    // Fixed-step runs must print the same lines for the same script and seed: no timings.
    bool Quiet = false;
    void Mark(const char* what) {
        const Clock::time_point now = Clock::now();
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%s %.1f ms", parts.empty() ? "" : ", ", what,
                      std::chrono::duration<double, std::milli>(now - last).count());
        parts += buf;
        last = now;
    }
    // One line of the parts marked since the last report, ending on `what` and its time since start.
    void Report(const char* what) {
        const double total = std::chrono::duration<double, std::milli>(Clock::now() - ProcessStart()).count();
        char buf[96];
        std::snprintf(buf, sizeof buf, "; %s %.1f ms after start", what, total);
        if (!Quiet) Log::Info("Start-up: " + parts + buf);
        parts.clear();
    }
};

CourseParam courseFor(const Options& options, Grade grade) {
    CourseParam course = SampleCourseForGrade(grade);
    if (!options.Types.empty()) {
        course.CourseEntry.Types.clear();
        std::stringstream types(options.Types);
        for (std::string t; std::getline(types, t, ',');)
            if (!t.empty()) course.CourseEntry.Types.push_back({t});
    }
    if (!options.Monster.empty()) course.CourseEntry.Monster = options.Monster;
    if (options.PlayTime > 0) course.CourseEntry.PlayTime = options.PlayTime;
    return course;
}

int run(const Options& options) {
    std::optional<ScriptPlayer> script;
    if (!options.Script.empty()) {
        std::ifstream in(options.Script);
        std::stringstream text;
        text << in.rdbuf();
        ShellScript parsed;
        std::string error;
        if (!in || !ShellScript::Parse(text.str(), parsed, error)) {
            std::fprintf(stderr, "hatchmath: %s: %s\n", options.Script.c_str(),
                         in ? error.c_str() : "cannot read the file");
            return 2;
        }
        script.emplace(std::move(parsed));
        script->Realtime = options.Realtime;
        // A script run needs no screen; an explicit driver in the environment still wins.
        if (!options.Realtime) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }

    if (options.ForcedPlayTime > 0) {
        // The run parameters' own override: a release build switches it off at start-up.
        ParamTable::Instance().IsForceChangePlayTime = true;
        ParamTable::Instance().ForcedPlayTime = options.ForcedPlayTime;
    }

    // One game per player: a reminder clicked while the game runs starts a copy that hands its
    // course over here and leaves, instead of a second window on the same store.
    SingleInstance instance(SingleInstance::DefaultLockFile(), options.NotificationIntent,
                            [] { SdlWindow::WakeLoop(); });
    if (instance.Result() == SingleInstance::Outcome::HandedOver) {
        std::printf("hatchmath: already running; handed over to it\n");
        return 0;
    }

    StartupClock startup;
    startup.Quiet = script && !options.Realtime;
    startup.Mark("options");
    auto window = SdlWindow::Create("HatchMath", options.Width, options.Height);
    if (!window) return 1;
    startup.Mark("window");
    Log::Info("Renderer: " + window->RendererName());

    SdlDevice device(window->NativeWindow(), [&window, &script] {
        if (script && script->SwallowsQuit()) {
            script->NoteSwallowedQuit();
            return;
        }
        window->RequestQuit();
    });
    device.OpensUrls = !script;
    startup.Mark("device");
    // Opened before the screens are made, so a damaged file is set aside (and logged) at start-up;
    // the settings store is its only user. It never throws: a store that cannot be kept on disk
    // lives in memory for the run and has said so. Closed after every view has gone. The stored
    // language wins; the device's is only the first run's default.
    const std::filesystem::path settingsPath = SqliteKeyValueStore::DefaultPath();
    std::optional<SqliteKeyValueStore> settingsFile;
    // Nothing may reach the file once run returns.
    struct StoreRelease {
        ~StoreRelease() { SettingManager::Instance().Detach(); }
    } storeRelease;
    auto openSettings = [&] {
        settingsFile.emplace(settingsPath);
        startup.Mark("settings file");
        try {
            SettingManager::Instance().Create(*settingsFile, device.SystemLanguage());
        } catch (const DataError& e) {
            std::fprintf(stderr, "hatchmath: %s\n", e.what());
            return false;
        }
        startup.Mark("settings");
        return true;
    };
    // A first start has no settings file and shows the device's language, so its curtain needs
    // nothing from the store: making the file (its creation and first writes, each synced to disk,
    // the dearest part of a first start) waits until the curtain is on screen. A later start reads
    // its stored language first, which takes a millisecond or two.
    std::error_code noFile;
    const bool firstStart = !std::filesystem::exists(settingsPath, noFile);
    if (firstStart)
        MenuStringManager::Instance().SetMenuLanguage(
            MenuStringManager::StringToLanguage(device.SystemLanguage()));
    else if (!openSettings())
        return 1;

    int width = 0, height = 0;
    window->GetDrawableSize(width, height);
    Engine engine(width, height);
    engine.SetDrawingCacheEnabled(window->Backend().KeepsDrawings());
    startup.Mark("engine");
    // The curtain is the first thing on screen, drawn on its own before the screens behind it are
    // made: the same paper, egg and title as the shell's curtain, which takes over from it with the
    // same picture. Only the title's few glyphs are baked for it.
    {
        OpeningShade& curtain = engine.Root().AddChild<OpeningShade>();
        engine.Tick(0);
        startup.Mark("curtain tick");
        window->DrawAndPresent(engine);
        startup.Mark("curtain draw");
        startup.Report("first frame");
        curtain.Destroy();  // swept on the next frame, and never drawn again
    }
    if (firstStart && !openSettings()) return 1;
    SettingStartupRecords startupRecords;
    // Installed before the first view starts: the game-start event is the shell's first.
    JsonLinesUsageLog usageLog(JsonLinesUsageLog::DefaultPath());
    ScopedUsageLog usageLogInstalled(usageLog);

    // Nothing audio-related stands before the first frame: the bank renders sounds as they are
    // asked for (music on its worker), and the device opens once the first frame is on screen,
    // when the worker also renders the effects so no tap waits for one.
    SoundBank bank;
    Mixer mixer;
    SdlAudioOutput audio;
    bool audioStarted = false;
    auto startAudio = [&] {
        if (audioStarted) return;
        audioStarted = true;
        audio.Start([&mixer](float* out, int frames) { mixer.Pull(out, frames); });
        bank.WarmUp();
    };
    SoundEffectManager::Instance().SetOutput(&mixer, &bank);
    BgmManager::Instance().SetOutput(&mixer, &bank);

    using Clock = std::chrono::steady_clock;
    Random random(options.Seed ? options.Seed
                               : static_cast<uint64_t>(Clock::now().time_since_epoch().count()));
    SettingPlayRecordStore store;
    store.Today = [&device] { return device.Now(); };
    SettingCourseSelectStore courseStore;
    SettingCardRecordStore cardStore;

    int status = 0;
    try {
        ProjectPageReview review(device, build::REVIEW_PAGE_URL);
        DesktopShare share(&window->Backend());
        GameScreens screens =
            WireGame(engine, {.Dev = device, .Usage = usageLog, .Review = review, .Share = &share},
                     {.Plays = store, .Courses = courseStore, .Cards = cardStore}, random, &startupRecords);
        Shell& shell = screens.Main;
        PlayPanelSlot& play = screens.Play;
        // --types, --monster or --play-time play that course from every grade button instead.
        const bool customCourse = !options.Types.empty() || !options.Monster.empty() || options.PlayTime > 0;
        if (customCourse)
            shell.GetMainPanel().GradeOpener = [&play, &options](Grade grade) {
                play.StartCourse(courseFor(options, grade));
            };
        SettingManager::Instance().Start();
        startup.Mark("screens");

        // Reminders: timers of the user's systemd run hatchmath-cli beside this program, which
        // shows them and starts the game again on a click.
        const std::filesystem::path reminderFile = ReminderSchedule::DefaultPath();
        SystemdReminderScheduler reminderScheduler(
            std::filesystem::path(ChildProcess::OwnFolder()) / "hatchmath-cli", reminderFile);
        DesktopPushNotifications reminders(reminderScheduler, reminderFile, options.NotificationIntent);
        NotificationManager notifications(reminders, CourseListTable::Shared());
        notifications.OpenCourse = [&shell](Grade grade, int index) {
            shell.GetMainPanel().OpenCourse(grade, index);
        };
        shell.GetSettingPanel().SetRowNote(NotificationManager::SETTING_KEY, reminders.MissingRequirement());
        // Scripted runs are tests: they must not arrange reminders on the machine running them.
        const bool remindersOn = !script;
        bool inBackground = false;
        auto toBackground = [&](bool hidden) {
            if (!remindersOn || hidden == inBackground) return;
            inBackground = hidden;
            notifications.OnApplicationPause(hidden);
        };
        window->OnBackgroundChanged = toBackground;
        // The game is in front now: whatever an earlier run left scheduled is not needed.
        if (remindersOn) reminders.AllClear();
        notifications.HandleLaunchIntent();

        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
        double scriptTime = 0;
        // Its own sequence, so a script's taps and waits do not shift the questions' seed.
        Random botRandom(options.Seed + 1);
        std::optional<PlayBot> bot;
        PlayWatch watch(play.Play(), engine.Root());
        runWatch = &watch;
        struct WatchRelease {
            ~WatchRelease() { runWatch = nullptr; }
        } watchRelease;
        if (script) {
            script->OnBot = [&](const ScriptStep& step) {
                bot.reset();
                if (step.BotOn) bot.emplace(engine, play.Play(), botRandom, step.Accuracy, step.Seconds);
            };
            script->PhaseName = [&play] { return std::string(PlayPhaseName(play.Play().Session().Phase())); };
            script->Hatching = [&play] { return play.Play().Session().Monster.IsHatching(); };
        }
        const double frameInterval = window->FrameInterval();
        bool awake = true;  // false: the last frame settled and the loop sleeps until it is needed
        bool drawnOnce = false;
        uint64_t shownFingerprint = 0;
        Clock::time_point nextFrameAt = start;
        const bool fixedSteps = script && !options.Realtime;
        auto runTime = [&] { return seconds(Clock::now() - start); };
        auto nextEvents = [&] {
            if (fixedSteps) return window->PollEvents(engine);
            if (window->IsHidden()) {
                // Out of sight the game is paused, as an app sent to the background is: no frame,
                // no clock, until the window is shown again (or a quit-after runs out).
                double timeout = std::numeric_limits<double>::infinity();
                if (options.QuitAfter > 0) timeout = std::max(0.0, options.QuitAfter - runTime());
                return window->WaitEvents(engine, timeout);
            }
            if (awake) {
                // Waiting out the frame's pace on the event queue, so a touch is taken at once.
                const double rest = seconds(nextFrameAt - Clock::now());
                if (rest <= 0.001) return window->PollEvents(engine);
                if (!window->WaitEvents(engine, std::floor(rest * 1000.0) / 1000.0)) return false;
                std::this_thread::sleep_until(
                    std::min(nextFrameAt, Clock::now() + std::chrono::milliseconds(1)));
                return true;
            }
            double timeout = engine.NextFrameDelay();
            if (script) timeout = std::min(timeout, script->WakeIn(runTime()));
            if (options.QuitAfter > 0)
                timeout = std::min(timeout, std::max(0.0, options.QuitAfter - seconds(Clock::now() - start)));
            return window->WaitEvents(engine, timeout);
        };
        if (script) startAudio();
        while (nextEvents()) {
            for (const std::string& intent : instance.TakeMessages()) {
                window->Raise();
                if (intent.empty()) continue;
                reminders.Receive(intent);
                // Without a pause before it (the window never hidden) no handler waits for it.
                notifications.HandleLaunchIntent();
            }
            if (fixedSteps) {
                // Fixed steps: the same script gives the same run, however fast the machine.
                script->BeforeFrame(engine, *window, scriptTime);
                if (script->Done()) break;
                if (bot) bot->Step(ScriptPlayer::DT);
                engine.Tick(static_cast<float>(ScriptPlayer::DT));
                scriptTime += ScriptPlayer::DT;
                script->AfterFrame(watch, ScriptPlayer::DT);
                if (script->Status() == ScriptPlayer::EXIT_EXPECTATION_FAILED) break;
                continue;
            }
            const Clock::time_point now = Clock::now();
            if (window->IsHidden()) {
                // The time out of sight is not played: the play goes on where it stood.
                last = now;
                awake = true;
                if (options.QuitAfter > 0 && runTime() >= options.QuitAfter) device.Quit();
                continue;
            }
            const double elapsed = seconds(now - last);
            last = now;
            double dt = Engine::FrameGameTime(elapsed);
            if (!awake) {
                // Back from sleep: what woke it starts as on any frame (one refresh of motion), and
                // the time slept only counts down the delayed calls.
                dt = std::min(elapsed, frameInterval);
                engine.AdvanceIdle(elapsed - dt);
                nextFrameAt = now;
            }
            if (script) {
                script->BeforeFrame(engine, *window, seconds(now - start));
                if (script->Done()) break;
                if (bot) bot->Step(dt);
            }
            engine.Advance(dt);
            engine.BuildRenderList();
            ++framesTicked;
            if (script) {
                script->AfterFrame(watch, dt);
                if (script->Status() == ScriptPlayer::EXIT_EXPECTATION_FAILED) break;
            }
            if (!drawnOnce) startup.Mark("menu tick");
            const uint64_t fingerprint = engine.GetRenderList().Fingerprint();
            const bool redraw = window->TakeRedrawRequest() || !drawnOnce || fingerprint != shownFingerprint;
            if (redraw) {
                window->DrawAndPresent(engine);
                ++framesDrawn;
                shownFingerprint = fingerprint;
                if (!drawnOnce) {
                    startup.Mark("menu draw");
                    startup.Report("menu behind the curtain");
                }
                drawnOnce = true;
                startAudio();
            }
            // A changed picture gets one more frame to show that it has settled.
            awake = redraw || engine.NextFrameDelay() <= 0.0 ||
                    (script && (bot || script->WakeIn(seconds(now - start)) <= 0.0));
            if (options.QuitAfter > 0 && seconds(now - start) >= options.QuitAfter) device.Quit();
            if (!awake) continue;
            // Presenting need not wait for the display (no vsync under some drivers): keep the pace,
            // a slower one while only idle motion runs.
            const double pace =
                engine.OnlyIdleMotion() ? std::max(frameInterval, Engine::IDLE_FRAME_SECONDS) : frameInterval;
            nextFrameAt = std::max(nextFrameAt, now) +
                          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pace));
            if (Clock::now() - nextFrameAt > std::chrono::duration<double>(pace))
                nextFrameAt = Clock::now();  // far behind (a slow frame): do not rush to catch up
        }
        // Closing the window sends the game to the background for good.
        toBackground(true);
        window->OnBackgroundChanged = nullptr;
        if (script) {
            std::printf("{\"end\":%s,\"time\":%.3f,\"panel\":\"%s\"}\n",
                        script->Done() ? "\"steps\"" : "\"quit\"", fixedSteps ? scriptTime : runTime(),
                        activePanelName().c_str());
            status = script->Status();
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
    if (status == 0 && !options.Screenshot.empty() && !saveScreenshot(*window, engine, options.Screenshot))
        return 1;
    return status;
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
    hm::StartupClock::ProcessStart();
    hm::Options options;
    const std::string problem = hm::parseOptions(argc, argv, options);
    if (problem == "help") {
        std::fputs(hm::USAGE, stdout);
        return 0;
    }
    if (problem == "version") {
        std::printf("hatchmath %s\n", HATCHMATH_VERSION);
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
