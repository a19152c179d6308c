#pragma once
// A rendered sound: mono float samples at one rate. Effects and music loops are rendered once at
// start-up and then only read, so the mixer and the audio thread can share them without copying.
#include <vector>

namespace hm {

struct AudioClip {
    int SampleRate = 48000;
    std::vector<float> Samples;  // mono, nominally within -1…1

    int Frames() const { return static_cast<int>(Samples.size()); }
    float Seconds() const { return SampleRate > 0 ? static_cast<float>(Samples.size()) / SampleRate : 0.0f; }
};

}  // namespace hm
