// The browser's entry point: reads the page's options from its address (?seed=S&forced-play-time=S),
// starts the game on the page's canvas and hands the frame loop to the browser. A start that fails
// (no WebGL, broken data) shows its reason on the page and stops.
//
// The loop runs on animation frames only while something moves. When a turn says nothing is due
// for a while, the loop pauses and a timer (the next delayed call, or the audio queue's next feed)
// or any page event (input, resize, the context's return) resumes it.
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "app/web/WebGame.h"
#include "core/Log.h"
#include "core/ParseNumber.h"
#include "core/Resources.h"
#include "platform/web/WebBridge.h"

namespace hm {
namespace {

WebGame* game = nullptr;
bool sleeping = false;
long wakeTimer = 0;

void resume() {
    if (!sleeping) return;
    sleeping = false;
    if (wakeTimer) emscripten_clear_timeout(wakeTimer);
    wakeTimer = 0;
    emscripten_resume_main_loop();
}

void sleepFor(double seconds) {
    emscripten_pause_main_loop();
    sleeping = true;
    if (std::isfinite(seconds))
        wakeTimer = emscripten_set_timeout(
            [](void*) {
                wakeTimer = 0;
                resume();
            },
            seconds * 1000.0, nullptr);
}

std::string option(const char* name) {
    char* value = hm_page_option(name);
    std::string text = value ? value : "";
    std::free(value);
    return text;
}

void fail(const std::string& message) {
    emscripten_cancel_main_loop();
    hm_page_fail(message.c_str());
}

void frame() {
    try {
        const double wait = game->Frame(emscripten_performance_now());
        if (game->Stopped()) {
            emscripten_cancel_main_loop();
            return;
        }
        if (wait > 0) sleepFor(wait);
    } catch (const DataError& e) {
        // The game never plays broken content.
        fail(e.what());
    } catch (const std::exception& e) {
        fail(std::string("stopped: ") + e.what());
    }
}

}  // namespace

WebGame* RunningWebGame() {
    return game;
}

}  // namespace hm

// The page's script calls this on every event the sleeping loop must see.
extern "C" EMSCRIPTEN_KEEPALIVE void hm_web_wake() {
    if (!hm::game) return;
    hm::game->Wake();
    hm::resume();
}

int main() {
    using namespace hm;
    hm_performance_mark("hatchmath-main");
    Log::SetSink([](LogLevel level, std::string_view text) {
        hm_console(level == LogLevel::Error ? 1 : 0, text.data(), static_cast<int>(text.size()));
    });
    Resources::SetDataDir("/data");
    WebRunOptions options;
    const std::string seed = option("seed");
    if (!seed.empty() && !ParseUInt64(seed, options.Seed)) Log::Error("Ignoring the seed " + seed);
    const std::string playTime = option("forced-play-time");
    if (!playTime.empty() && !ParseIntInRange(playTime, 1, 3600, options.ForcedPlayTime))
        Log::Error("Ignoring the play time " + playTime);

    auto gl = WebGlRenderBackend::Create("#canvas");
    if (!gl) {
        fail("this browser offers no WebGL");
        return 1;
    }
    try {
        game = new WebGame(std::move(gl), options);  // lives as long as the page
        hm_performance_mark("hatchmath-started");
    } catch (const DataError& e) {
        fail(e.what());
        return 1;
    } catch (const std::exception& e) {
        fail(std::string("stopped: ") + e.what());
        return 1;
    }
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
