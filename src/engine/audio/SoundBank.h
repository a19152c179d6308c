#pragma once
// Every effect and music loop, rendered when first asked for and shared with the mixer by pointer.
//
// Nothing is rendered at construction, so building the bank costs nothing on the way to the first
// frame. An effect asked for before it was rendered is rendered there and then (a few milliseconds
// at most); WarmUp renders every effect on the bank's worker so that, once the game is up, none is
// rendered on the game thread at all. The worker is a JobRunner: its own thread unless the
// platform hands it another (where there are no threads, the frame loop's spare time). A music loop is
// rendered on the worker and reaches the mixer as a PendingClip, so starting the menu music never holds up a
// frame; the bank keeps a loop only while someone holds it, so the loop that is not playing does not stay in
// memory.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/JobRunner.h"
#include "engine/audio/AudioClip.h"

namespace hm {

class SoundBank final {
public:
    static constexpr uint64_t DEFAULT_SEED = 0x50554e4bULL;

    // Renders sounds from SoundLibrary as they are needed. The seed fixes the noise and the melodies.
    // Background renders go to `worker` (nullptr: a thread of the bank's own).
    explicit SoundBank(uint64_t seed = DEFAULT_SEED, std::unique_ptr<JobRunner> worker = nullptr);
    // A bank of the given clips, nothing rendered: small fixtures for tests of what plays when.
    SoundBank(std::map<std::string, AudioClip> effectClips, std::map<std::string, AudioClip> musicClips);
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // nullptr (and an error line naming the sound) when there is no such sound. Music renders here
    // when it is not ready: callers on the game thread use MusicLater.
    std::shared_ptr<const AudioClip> Effect(const std::string& name) const;
    std::shared_ptr<const AudioClip> Music(const std::string& name) const;
    // The loop, ready at once when it is in memory, else rendered on the worker. nullptr (and an
    // error line) when there is no such music.
    std::shared_ptr<PendingClip> MusicLater(const std::string& name) const;
    // Renders every effect not yet rendered, on the worker.
    void WarmUp() const;
    // Effects rendered so far (tests of what start-up renders).
    size_t RenderedEffectCount() const;

    // One sound alone, exactly as the bank renders it: each sound draws its noise and melodies from
    // its own Random (seed and name), so it does not depend on what else is rendered, or when.
    static std::optional<AudioClip> RenderEffect(const std::string& name, uint64_t seed = DEFAULT_SEED);
    static std::optional<AudioClip> RenderMusic(const std::string& name, uint64_t seed = DEFAULT_SEED);

private:
    void post(std::function<void()> job) const;

    uint64_t seed = DEFAULT_SEED;
    bool renders = true;  // false for a fixture bank: only its own clips exist
    mutable std::mutex mutex;
    mutable std::map<std::string, std::shared_ptr<const AudioClip>> effects;
    // A fixture's loops are held for good; rendered loops only while they play (or wait to).
    std::map<std::string, std::shared_ptr<const AudioClip>> fixedMusic;
    mutable std::map<std::string, std::weak_ptr<PendingClip>> music;
    // Last, so it goes first: no job outlives the maps it fills.
    std::unique_ptr<JobRunner> runner;
};

}  // namespace hm
