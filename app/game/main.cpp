// hatchmath: the game in a desktop window. The loop is the whole of the frame: collect input, tick
// the engine with the platform clock's dt (clamped to 0.1 s), draw, repeat until asked to quit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "core/Log.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/gallery/GalleryScene.h"
#include "platform/headless/PngFile.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

namespace hm {
namespace {

constexpr double MAX_FRAME_DT = 0.1;
// Without vsync the loop would spin; no frame is shorter than this.
constexpr double MIN_FRAME_SECONDS = 1.0 / 240.0;

struct Options {
    double QuitAfter = 0;    // seconds; 0 runs until the window closes
    std::string Screenshot;  // PNG of the last frame, written at quit
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quit-after") == 0 && i + 1 < argc) {
            options.QuitAfter = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            options.Screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--quit-after SECONDS] [--screenshot FILE.png]\n", argv[0]);
            return false;
        }
    }
    return true;
}

int run(const Options& options) {
    auto window = SdlWindow::Create("HatchMath");
    if (!window) return 1;
    Log::Info("Renderer: " + window->RendererName());

    SdlDevice device(window->NativeWindow(), [&window] { window->RequestQuit(); });
    // Opened before anything else runs, so a damaged file is set aside (and logged) at start-up; the
    // settings store is its only user once it exists.
    SqliteKeyValueStore store(SqliteKeyValueStore::DefaultPath());

    int width = 0, height = 0;
    window->GetDrawableSize(width, height);
    Engine engine(width, height);
    engine.OnBack.Connect([&device] { device.Quit(); });

    Mixer mixer;
    SdlAudioOutput audio;
    audio.Start([&mixer](float* out, int frames) { mixer.Pull(out, frames); });

    using Clock = std::chrono::steady_clock;
    Random random(static_cast<uint64_t>(Clock::now().time_since_epoch().count()));
    // Until the game's screens exist the window shows the engine's gallery.
    GalleryScene scene(engine, random);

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
    audio.Stop();
    if (!options.Screenshot.empty()) {
        std::vector<uint8_t> rgb;
        std::string error;
        if (!window->Backend().ReadPixelsRGB(rgb, width, height) ||
            !PngFile::WriteRgb(options.Screenshot, rgb, width, height, error)) {
            Log::Error("Cannot save the screenshot " + options.Screenshot + ": " + error);
            return 1;
        }
    }
    Log::Info("Bye after " + std::to_string(engine.FrameCount()) + " frames");
    return 0;
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
    hm::Options options;
    if (!hm::parseOptions(argc, argv, options)) return 2;
    return hm::run(options);
}
