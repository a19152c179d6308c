#pragma once
// Plays the game's effects and music on the engine mixer, from the clips the sound bank renders.
//
// The sound setting ("ON" plays) and the volume step come from the settings store: the store hands
// the managers its "VOLUME" text at start-up and on every change, and the managers read the sound
// setting through SetSoundSettingSource each time they are asked to play, so a change made anywhere
// takes effect at the next sound. Without a source (tools, most tests) sound is on.
//
// Every effect actually started is counted, so tools and tests can tell what a play sounded like
// without listening to it.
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
    void PlayCue(SoundCue cue);
    // "LARGE" 1.0, "MEDIUM" 0.4, "SMALL" 0.15; any other text leaves the volume.
    void SetVolume(const std::string& volumeText);
    float Volume() const { return volume; }

    // Reads the stored sound setting; nullptr: sound is on.
    static void SetSoundSettingSource(std::function<std::string()> source);
    // The stored sound setting is "ON".
    static bool IsSoundOn();

    int PlayCount(SoundEffect effect) const { return counts[static_cast<size_t>(effect)]; }
    int CueCount(SoundCue cue) const { return cueCounts[static_cast<size_t>(cue)]; }
    void ResetCounts() {
        counts.fill(0);
        cueCounts.fill(0);
    }
    // Runs for every effect started (after the sound setting has let it through).
    std::function<void(SoundEffect)> OnPlayed;

private:
    SoundEffectManager() = default;
    void play(const std::string& clipName);

    Mixer* mixer = nullptr;
    const SoundBank* bank = nullptr;
    float volume = 1.0f;
    std::array<int, SOUND_EFFECT_COUNT> counts{};
    std::array<int, SOUND_CUE_COUNT> cueCounts{};
};

// One music track at a time. Switching tracks cross-fades (the old loop fades out while the new one
// starts from its beginning) and stopping fades out, so leaving the menu for a play never cuts the
// music off mid-note. Turning sound off keeps the track running silently, as the sound buttons
// expect: turning it on again brings the music back where it is.
class BgmManager final {
public:
    static constexpr float SWITCH_FADE_OUT_SECONDS = 0.8f;
    static constexpr float SWITCH_FADE_IN_SECONDS = 0.12f;
    static constexpr float STOP_FADE_OUT_SECONDS = 0.6f;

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
    float VolumeWhenActive() const { return volumeWhenActive; }

private:
    BgmManager() = default;
    Mixer* mixer = nullptr;
    const SoundBank* bank = nullptr;
    float volumeWhenActive = 0.3f;
    Bgm current = Bgm::None;
    bool playing = false;
};

}  // namespace hm
