#pragma once
// The game's one mixer: overlapping one-shot effects and one music voice, mixed to interleaved
// stereo at 48 kHz. The game thread starts and stops sounds; the platform's audio thread calls Pull.
//
// Threading: one mutex guards the voice table. The game thread holds it only for O(1) work (claim
// or clear a voice), and Pull holds it for one block, so neither side waits long. Volumes are
// atomics read once per block; a change is ramped across the block so it never clicks. Clips are
// shared_ptr so a clip stays alive while a voice still reads it. Music fades in over a few
// milliseconds and the music it replaces (or a stopped voice) fades out, so switching screens
// never clicks even though a loop's first sample is rarely zero.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hm {

class Mixer final {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int DEFAULT_MAX_VOICES = 16;
    static constexpr int FADE_IN_FRAMES = 240;   // 5 ms
    static constexpr int FADE_OUT_FRAMES = 480;  // 10 ms

    explicit Mixer(int maxEffectVoices = DEFAULT_MAX_VOICES);

    // Starts an effect once. gain scales this one play; pan −1 (left) … 1 (right). When every voice
    // is busy the voice that has played longest gives way. Returns an id for StopEffect, or 0 when
    // there is nothing to play.
    uint32_t PlayEffect(std::shared_ptr<const AudioClip> clip, float gain = 1.0f, float pan = 0.0f);
    void StopEffect(uint32_t id);
    void StopAllEffects();

    // Puts a clip on the music voice and starts it from its beginning; it fades in over fadeInFrames
    // while what played fades out over fadeOutFrames, so tracks can cross-fade.
    void PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop = true, int fadeInFrames = FADE_IN_FRAMES,
                   int fadeOutFrames = FADE_OUT_FRAMES);
    // The same for a clip still being rendered: what played fades out now, and the new clip fades
    // in from its beginning on the first block after it is ready. It counts as playing meanwhile.
    void PlayMusic(std::shared_ptr<PendingClip> clip, bool loop = true, int fadeInFrames = FADE_IN_FRAMES,
                   int fadeOutFrames = FADE_OUT_FRAMES);
    void StopMusic(int fadeOutFrames = FADE_OUT_FRAMES);
    bool IsMusicPlaying() const;

    void SetEffectVolume(float volume);  // 0…1
    void SetMusicVolume(float volume);   // 0…1
    float EffectVolume() const { return effectVolume.load(); }
    float MusicVolume() const { return musicVolume.load(); }

    int ActiveEffectCount() const;
    int MaxEffectVoices() const { return static_cast<int>(voices.size()); }

    // Writes frames of interleaved stereo (2 × frames floats), replacing what was in out.
    void Pull(float* interleavedStereo, int frames);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> Clip;
        std::shared_ptr<PendingClip> Pending;  // music only: the clip to start once it is ready
        uint32_t Id = 0;
        uint64_t StartedAt = 0;  // start sequence, to find the oldest voice
        long Position = 0;
        float GainL = 1.0f, GainR = 1.0f;
        bool Loop = false;
        int FadeIn = 0;    // frames of fade-in still to play
        int FadeOut = -1;  // frames until silence once stopping; −1 while playing on
        int FadeInLength = FADE_IN_FRAMES;
        int FadeOutLength = FADE_OUT_FRAMES;
    };
    static constexpr int MAX_FADING_MUSIC = 3;

    void fadeOutMusic(int frames);

    static void mixVoice(Voice& voice, float* out, int frames, float volStart, float volEnd);

    mutable std::mutex mutex;
    std::vector<Voice> voices;
    Voice music;
    // Earlier tracks on their way out; a long cross-fade can overlap a quick switch after it.
    Voice fadingMusic[MAX_FADING_MUSIC];
    uint32_t nextId = 1;
    uint64_t startCounter = 0;
    std::atomic<float> effectVolume{1.0f};
    std::atomic<float> musicVolume{1.0f};
    float appliedEffectVolume = -1.0f;  // audio thread only; < 0 until the first block
    float appliedMusicVolume = -1.0f;   // audio thread only
};

}  // namespace hm
