#pragma once
// Every effect and music loop rendered once, at start-up, and shared with the mixer by pointer.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace hm {

class SoundBank final {
public:
    static constexpr uint64_t DEFAULT_SEED = 0x50554e4bULL;

    // Renders everything in SoundLibrary. The seed fixes the noise and the melodies.
    explicit SoundBank(uint64_t seed = DEFAULT_SEED);
    // A bank of the given clips, nothing rendered: small fixtures for tests of what plays when.
    SoundBank(std::map<std::string, AudioClip> effectClips, std::map<std::string, AudioClip> musicClips);

    // nullptr (and an error line naming the sound) when there is no such sound.
    std::shared_ptr<const AudioClip> Effect(const std::string& name) const;
    std::shared_ptr<const AudioClip> Music(const std::string& name) const;

    // One sound alone, exactly as the bank renders it: each sound draws its noise and melodies from
    // its own Random (seed and name), so it does not depend on what else is rendered.
    static std::optional<AudioClip> RenderEffect(const std::string& name, uint64_t seed = DEFAULT_SEED);
    static std::optional<AudioClip> RenderMusic(const std::string& name, uint64_t seed = DEFAULT_SEED);

private:
    std::map<std::string, std::shared_ptr<const AudioClip>> effects;
    std::map<std::string, std::shared_ptr<const AudioClip>> music;
};

}  // namespace hm
