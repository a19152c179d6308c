#pragma once
// Every effect and music loop rendered once, at start-up, and shared with the mixer by pointer.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace hm {

class SoundBank final {
public:
    static constexpr uint64_t DEFAULT_SEED = 0x50554e4bULL;

    // Renders everything in SoundLibrary. The seed fixes the noise and the melodies.
    explicit SoundBank(uint64_t seed = DEFAULT_SEED);

    // nullptr (and an error line naming the sound) when there is no such sound.
    std::shared_ptr<const AudioClip> Effect(const std::string& name) const;
    std::shared_ptr<const AudioClip> Music(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const AudioClip>> effects;
    std::map<std::string, std::shared_ptr<const AudioClip>> music;
};

}  // namespace hm
