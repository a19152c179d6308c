#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebBridge.h"

#include <emscripten.h>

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
    for (int guard = 0; guard < 16; ++guard) {
        const double queued = hm_audio_queued_seconds();
        if (queued < 0 || queued >= LEAD_SECONDS) return;
        pull(block.data(), BLOCK_FRAMES);
        hm_audio_queue_block(block.data(), BLOCK_FRAMES, SAMPLE_RATE);
    }
}

}  // namespace hm
