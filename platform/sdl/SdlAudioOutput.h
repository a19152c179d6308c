#pragma once
// Plays the engine's mixer through SDL audio: 48 kHz, float, stereo. SDL's audio thread calls the
// pull function (the mixer is built for that: its voice table is locked, its volumes are atomics).
#include <cstdint>

#include "engine/platform/AudioOutput.h"

namespace hm {

class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int DEVICE_FRAMES = 1024;  // about 21 ms per callback

    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int SampleRate() const override { return SAMPLE_RATE; }
    // Opens the default device; without one (no sound card, a server) the game goes on silent.
    void Start(PullFn pull) override;
    void Stop() override;
    bool IsPlaying() const { return device != 0; }

private:
    static void callback(void* self, uint8_t* stream, int bytes);

    PullFn pull;
    uint32_t device = 0;
    bool audioStarted = false;
};

}  // namespace hm
