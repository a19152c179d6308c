#include "platform/web/WebAudioOutput.h"

#include <emscripten.h>

namespace hm {
namespace {

// Seconds of sound queued past the audio clock; negative while the page has no running context.
EM_JS(double, hm_audio_queued_seconds, (), {
    const audio = Module.hatchmathAudio;
    if (!audio || !audio.context || audio.context.state != = 'running') return -1;
    return Math.max(0, audio.nextTime - audio.context.currentTime);
});

EM_JS(void, hm_audio_queue_block, (const float* samples, int frames, int rate), {
    const audio = Module.hatchmathAudio;
    const context = audio.context;
    const buffer = context.createBuffer(2, frames, rate);
    const left = buffer.getChannelData(0);
    const right = buffer.getChannelData(1);
    const base = samples >> 2;
    for (let i = 0; i < frames; ++i) {
        left[i] = HEAPF32[base + 2 * i];
        right[i] = HEAPF32[base + 2 * i + 1];
    }
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    // After a stall the queue has run dry: start again a little ahead instead of in the past.
    const start = Math.max(audio.nextTime, context.currentTime + 0.01);
    source.start(start);
    audio.nextTime = start + frames / rate;
});

}  // namespace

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
