#pragma once
// A rendered sound: mono float samples at one rate. Effects and music loops are rendered once and
// then only read, so the mixer and the audio thread can share them without copying.
#include <atomic>
#include <memory>
#include <vector>

namespace hm {

struct AudioClip {
    int SampleRate = 48000;
    std::vector<float> Samples;  // mono, nominally within -1…1

    int Frames() const { return static_cast<int>(Samples.size()); }
    float Seconds() const { return SampleRate > 0 ? static_cast<float>(Samples.size()) / SampleRate : 0.0f; }
};

// A clip that another thread is still rendering: whoever renders it sets Clip, then Ready, and
// neither changes again; readers look at Clip only once Ready is seen.
struct PendingClip {
    std::shared_ptr<const AudioClip> Clip;
    std::atomic<bool> Ready{false};
};

}  // namespace hm
