#pragma once
// Web Audio without an audio thread: each frame the page's loop calls Pump, which pulls the mixer
// ahead of the audio clock by a short lead and queues the block as a buffer scheduled right after
// the last one, so blocks play back to back. Browsers start audio only after a gesture: until the
// page has one, nothing is pulled and sounds wait in the mixer.
#include <vector>

#include "engine/platform/AudioOutput.h"

namespace hm {

class WebAudioOutput final : public AudioOutput {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int BLOCK_FRAMES = 1024;
    // The queue reaches two frames ahead, so one late frame does not leave a gap, within these
    // bounds: a tap's sound plays after what is queued, so a longer lead makes it late.
    static constexpr double MIN_LEAD_SECONDS = 0.05;
    static constexpr double MAX_LEAD_SECONDS = 0.25;

    ~WebAudioOutput() override { Stop(); }
    int SampleRate() const override { return SAMPLE_RATE; }
    void Start(PullFn pull) override;
    void Stop() override;
    void Pump();

private:
    PullFn pull;
    std::vector<float> block;
    double lastPumpMs = -1;
    double frameSeconds = 1.0 / 60.0;  // smoothed time between pumps
};

}  // namespace hm
