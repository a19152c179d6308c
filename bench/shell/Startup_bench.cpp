// Start-up of the shell against a bare window on the same renderer, measured in the same run:
//   first_frame_ratio   the curtain's first frame (menu built; sounds render later) / a bare window's first
//   frame menu_ready_ratio    up to the frame where the menu is built and drawn behind the curtain, with the
//                       curtain's frames computed as fast as they go (its designed hold left out)
//   interactive_ratio   up to the frame where the curtain lets touches through, in real time (the
//                       designed 0.7 s hold included)
// and, for the menu left alone for 5 s, its resident memory above the bare window's and the CPU it
// takes (the loop of the game: draw, then sleep out the frame).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/SoundBank.h"
#include "monsters/MonsterManager.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"
#include "shell/PanelManager.h"
#include "shell/menu/OpeningShade.h"
#include "shell/menu/Shell.h"

namespace hm {
namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs `fn` in a fresh child process and hands back the numbers it wrote: the window system, the
// GL driver and the game's tables start cold in each child, as in a real start, and each child's
// resident memory is its own.
template <typename Fn>
std::vector<double> inChild(Fn fn) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::vector<double> values = fn();
        const ssize_t written = write(fds[1], values.data(), values.size() * sizeof(double));
        _exit(written == static_cast<ssize_t>(values.size() * sizeof(double)) ? 0 : 1);
    }
    close(fds[1]);
    std::vector<double> values;
    double v = 0;
    while (read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) values.push_back(v);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return values;
}

// Draws and waits for the GPU, so a frame's time includes its drawing.
void drawAndFinish(SdlWindow& window, const Engine& engine) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    window.DrawAndCapture(engine, rgb, w, h);
    benchmark::DoNotOptimize(rgb.data());
}

double bareWindowFirstFrame() {
    const Clock::time_point start = Clock::now();
    auto window = SdlWindow::Create("bare", SdlWindow::DEFAULT_WIDTH, SdlWindow::DEFAULT_HEIGHT);
    if (!window) return -1;
    int w = 0, h = 0;
    window->GetDrawableSize(w, h);
    Engine engine(w, h);
    engine.Tick(0);
    drawAndFinish(*window, engine);
    return seconds(Clock::now() - start);
}

struct ShellTimes {
    double FirstFrame = 0, MenuReady = 0, Interactive = 0, Sounds = 0;
};

ShellTimes shellStartup(bool realTime) {
    ShellTimes times;
    const Clock::time_point start = Clock::now();
    auto window = SdlWindow::Create("shell", SdlWindow::DEFAULT_WIDTH, SdlWindow::DEFAULT_HEIGHT);
    if (!window) return times;
    SdlDevice device(window->NativeWindow(), [] {});
    int w = 0, h = 0;
    window->GetDrawableSize(w, h);
    Engine engine(w, h);
    const Clock::time_point soundsStart = Clock::now();
    SoundBank bank;  // as the game makes it: nothing is rendered until a sound is asked for
    times.Sounds = seconds(Clock::now() - soundsStart);
    MonsterManager::Instance();
    Shell& shell = engine.Root().AddChild<Shell>(device, nullptr);
    engine.Tick(0);
    drawAndFinish(*window, engine);
    times.FirstFrame = seconds(Clock::now() - start);
    const double dt = 1.0 / 60;
    while (shell.GetOpeningShade().isShowing) {
        const Clock::time_point frame = Clock::now();
        engine.Tick(static_cast<float>(dt));
        drawAndFinish(*window, engine);
        if (realTime) std::this_thread::sleep_for(std::chrono::duration<double>(dt) - (Clock::now() - frame));
    }
    (realTime ? times.Interactive : times.MenuReady) = seconds(Clock::now() - start);
    return times;
}

void BM_StartupAgainstBareWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    double bare = 0, first = 0, ready = 0, interactive = 0, sounds = 0;
    for (auto _ : state) {
        const std::vector<double> b = inChild([] { return std::vector<double>{bareWindowFirstFrame()}; });
        const std::vector<double> fast = inChild([] {
            const ShellTimes t = shellStartup(false);
            return std::vector<double>{t.FirstFrame, t.MenuReady, t.Sounds};
        });
        const std::vector<double> real =
            inChild([] { return std::vector<double>{shellStartup(true).Interactive}; });
        if (b.size() != 1 || fast.size() != 3 || real.size() != 1) {
            state.SkipWithError("a child run failed");
            return;
        }
        bare = b[0];
        first = fast[0];
        ready = fast[1];
        interactive = real[0];
        sounds = fast[2];
        if (bare <= 0 || first <= 0) {
            state.SkipWithError("no window");
            return;
        }
        state.SetIterationTime(first);
    }
    state.counters["bare_ms"] = bare * 1000;
    state.counters["first_frame_ms"] = first * 1000;
    state.counters["first_frame_ratio"] = first / bare;
    state.counters["sounds_ms"] = sounds * 1000;
    state.counters["menu_ready_ratio"] = ready / bare;
    state.counters["interactive_ratio"] = interactive / bare;
}
BENCHMARK(BM_StartupAgainstBareWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's loop (draw, then sleep out the frame) over an idle main menu, and over a bare window,
// each for 5 s in its own process: resident memory after the 5 s, and CPU.
std::vector<double> idleRun(bool withShell) {
    constexpr double RUN_SECONDS = 5.0;
    constexpr double MIN_FRAME_SECONDS = 1.0 / 240.0;  // as the game's loop
    auto window = SdlWindow::Create("idle", SdlWindow::DEFAULT_WIDTH, SdlWindow::DEFAULT_HEIGHT);
    if (!window) return {};
    SdlDevice device(window->NativeWindow(), [] {});
    int w = 0, h = 0;
    window->GetDrawableSize(w, h);
    Engine engine(w, h);
    std::unique_ptr<SoundBank> bank;
    if (withShell) {
        bank = std::make_unique<SoundBank>();
        MonsterManager::Instance();
        engine.Root().AddChild<Shell>(device, nullptr);
    }
    const Clock::time_point t0 = Clock::now();
    const double cpu0 = cpuSeconds();
    Clock::time_point last = t0;
    while (seconds(Clock::now() - t0) < RUN_SECONDS) {
        const Clock::time_point now = Clock::now();
        engine.Tick(static_cast<float>(std::min(seconds(now - last), 0.1)));
        last = now;
        window->DrawAndPresent(engine);
        const double spent = seconds(Clock::now() - now);
        if (spent < MIN_FRAME_SECONDS)
            std::this_thread::sleep_for(std::chrono::duration<double>(MIN_FRAME_SECONDS - spent));
    }
    const double wall = seconds(Clock::now() - t0);
    return {residentMiB(), 100.0 * (cpuSeconds() - cpu0) / wall,
            static_cast<double>(engine.FrameCount()) / wall};
}

void BM_IdleMainMenu(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (auto _ : state) {
        const std::vector<double> bare = inChild([] { return idleRun(false); });
        const std::vector<double> menu = inChild([] { return idleRun(true); });
        if (bare.size() != 3 || menu.size() != 3) {
            state.SkipWithError("a child run failed");
            return;
        }
        state.counters["bare_rss_mib"] = bare[0];
        state.counters["menu_rss_mib"] = menu[0];
        state.counters["menu_minus_bare_rss_mib"] = menu[0] - bare[0];
        state.counters["bare_cpu_percent"] = bare[1];
        state.counters["idle_cpu_percent"] = menu[1];
        state.counters["idle_fps"] = menu[2];
    }
}
BENCHMARK(BM_IdleMainMenu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace hm
