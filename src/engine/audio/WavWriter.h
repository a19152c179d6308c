#pragma once
// 16-bit PCM WAV files, for listening to our sounds and for headless runs.
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace hm {

class WavWriter final {
public:
    // Writes frames × channels interleaved float samples (clamped to −1…1). Returns false and fills
    // error when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const float* interleaved, long frames, int channels,
                      int sampleRate, std::string* error = nullptr);
    static bool Write(const std::filesystem::path& path, const AudioClip& clip, std::string* error = nullptr);
};

}  // namespace hm
