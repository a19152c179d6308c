#pragma once
// Plays the game's effects and music on the engine mixer, from the patches the sound bank renders.
// The settings store drives IsSoundOn and the volume texts; until it exists the sound is on at the
// "LARGE" step. Every effect actually started is counted, so tools and tests can tell what a play
// sounded like without listening to it.
#include <array>
#include <functional>
#include <string>

#include "shell/SoundEffect.h"

namespace hm {

class Mixer;
class SoundBank;

class SoundEffectManager final {
public:
    static SoundEffectManager& Instance();

    // Where sounds go; without a mixer (tests, headless tools) effects are only counted.
    void SetOutput(Mixer* mixer, const SoundBank* bank);
    void PlaySoundEffect(SoundEffect effect);
    // "LARGE" 1.0, "MEDIUM" 0.4, "SMALL" 0.15; any other text leaves the volume.
    void SetVolume(const std::string& volumeText);
    float Volume() const { return volume; }

    bool IsSoundOn = true;

    int PlayCount(SoundEffect effect) const { return counts[static_cast<size_t>(effect)]; }
    void ResetCounts() { counts.fill(0); }
    // Runs for every effect started (after the sound setting has let it through).
    std::function<void(SoundEffect)> OnPlayed;

private:
    SoundEffectManager() = default;
    Mixer* mixer = nullptr;
    const SoundBank* bank = nullptr;
    float volume = 1.0f;
    std::array<int, SOUND_EFFECT_COUNT> counts{};
};

class BgmManager final {
public:
    static BgmManager& Instance();
    void SetOutput(Mixer* mixer, const SoundBank* bank);
    void PlayBgm(Bgm bgm);
    void StopBgm();
    // "LARGE" 0.3, "MEDIUM" 0.15, "SMALL" 0.075; any other text leaves it.
    void SetVolume(const std::string& volumeText);
    void TurnOn();
    void TurnOff();
    Bgm CurrentBgm() const { return current; }
    bool IsPlaying() const { return playing; }

private:
    BgmManager() = default;
    Mixer* mixer = nullptr;
    const SoundBank* bank = nullptr;
    float volumeWhenActive = 0.3f;
    Bgm current = Bgm::None;
    bool playing = false;
};

}  // namespace hm
