#pragma once
// The headless audio output: renders the mixer offline, in step with the fixed frames of a headless
// run, and writes what it heard as a WAV file (16-bit PCM, stereo).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/AudioOutput.h"

namespace hm {

class WavAudioOutput final : public AudioOutput {
public:
    explicit WavAudioOutput(int sampleRate = 48000) : rate(sampleRate) {}

    int SampleRate() const override { return rate; }
    void Start(PullFn pull) override;
    void Stop() override;  // keeps what was rendered

    // Renders up to the run's time plus `seconds`. Whole frames are pulled and the fractions carried,
    // so many small steps give exactly the frames of one long step.
    void Advance(double seconds);
    void RenderFrames(int frames);

    const std::vector<float>& Samples() const { return samples; }  // interleaved left, right
    int64_t FrameCount() const { return static_cast<int64_t>(samples.size() / 2); }
    void Clear();

    // Samples beyond ±1 are clipped. False with the reason in `error`.
    bool Save(const std::filesystem::path& file, std::string& error) const;

private:
    int rate;
    PullFn pull;
    double clock = 0;
    std::vector<float> samples;
};

}  // namespace hm
