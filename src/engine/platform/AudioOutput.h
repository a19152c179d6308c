#pragma once
#include <functional>

namespace hm {

// Pulls interleaved stereo float samples at SampleRate() from a callback (the engine's mixer).
// Implemented by platform/: SDL audio natively, a WAV writer headless.
class AudioOutput {
public:
    using PullFn = std::function<void(float* interleavedStereo, int frames)>;
    virtual ~AudioOutput() = default;
    virtual int SampleRate() const = 0;
    virtual void Start(PullFn pull) = 0;
    virtual void Stop() = 0;
};

}  // namespace hm
