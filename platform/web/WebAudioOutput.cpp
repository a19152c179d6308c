/*
 * Tops up the page's audio queue from the function given to Start, with a lead that follows the
 * measured time between pumps.
 */
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebBridge.h"

#include <emscripten.h>

#include <algorithm>

namespace hm {
void WebAudioOutput::Start(PullFn fn) {
    pull = std::move(fn);
    block.assign(static_cast<size_t>(BLOCK_FRAMES) * 2, 0.0f);
}

void WebAudioOutput::Stop() {
    pull = nullptr;
}

void WebAudioOutput::Pump() {
    if (!pull) return;
    const double now = emscripten_get_now();
    // Each gap moves the average by a tenth, so one 0.1 s pause lifts 0.0167 only to 0.025.
    if (lastPumpMs >= 0) frameSeconds += (std::min((now - lastPumpMs) / 1000.0, 1.0) - frameSeconds) * 0.1;
    lastPumpMs = now;
    const double lead = std::clamp(2.0 * frameSeconds, MIN_LEAD_SECONDS, MAX_LEAD_SECONDS);
    for (int guard = 0; guard < 16; ++guard) {
        const double queued = hm_audio_queued_seconds();
        if (queued < 0 || queued >= lead) return;
        pull(block.data(), BLOCK_FRAMES);
        hm_audio_queue_block(block.data(), BLOCK_FRAMES, SAMPLE_RATE);
    }
}

}  // namespace hm
