#pragma once
// Plays the engine's mixer through SDL audio: 48 kHz, float, stereo.
// The mixer is pulled on the main loop (Pump, once a frame) and its samples are queued to SDL, so the
// game's one-thread rule holds and nothing in the engine needs a lock. The queue is kept a little
// ahead of the device so a slow frame does not run it dry.
#include <cstdint>
#include <vector>

#include "engine/platform/AudioOutput.h"

namespace hm {

class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int DEVICE_FRAMES = 512;  // the device's own buffer, about 11 ms
    static constexpr double QUEUE_AHEAD_SECONDS = 0.06;

    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int SampleRate() const override { return SAMPLE_RATE; }
    // Opens the default device; without one (no sound card, a server) the game goes on silent.
    void Start(PullFn pull) override;
    void Stop() override;
    // Tops the queue up to QUEUE_AHEAD_SECONDS by pulling the mixer. Call once a frame.
    void Pump();
    bool IsPlaying() const { return device != 0; }

private:
    PullFn pull;
    uint32_t device = 0;
    bool audioStarted = false;
    std::vector<float> scratch;
};

}  // namespace hm
