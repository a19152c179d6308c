/*
 * Turns sound names into rendered clips and shares them by pointer. Effects stay in a map of
 * strong pointers, while rendered loops are remembered only weakly and live as long as a caller
 * holds them. Callers and background jobs can both render effects, so the maps that change after
 * construction are used under the mutex, and rendering itself runs outside it.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Random.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/StepSequencer.h"
#include "engine/audio/Synth.h"

namespace hm {

namespace {

uint64_t seedFor(uint64_t seed, const std::string& name) {
    uint64_t h = 1469598103934665603ULL ^ seed;  // FNV-1a over the name
    // The characters are read as unsigned, so bytes above 127 hash alike whether or not plain char
    // is signed.
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
    return h;
}

// A patch in the library's table that is missing from both lists is refused by Effect and skipped
// by WarmUp.
bool isEffectName(const std::string& name) {
    const auto& effects = SoundLibrary::EffectNames();
    const auto& cues = SoundLibrary::CueNames();
    return std::find(effects.begin(), effects.end(), name) != effects.end() ||
           std::find(cues.begin(), cues.end(), name) != cues.end();
}

bool isMusicName(const std::string& name) {
    const auto& names = SoundLibrary::MusicNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<AudioClip> SoundBank::RenderEffect(const std::string& name, uint64_t seed) {
    auto patch = SoundLibrary::EffectPatch(name);
    if (!patch) return std::nullopt;
    Random random(seedFor(seed, name));
    return Synth().Render(*patch, random);
}

std::optional<AudioClip> SoundBank::RenderMusic(const std::string& name, uint64_t seed) {
    // The prefix keeps a loop's draws apart from those of an effect with the same name. The tune
    // is composed before the score is rendered, and that order is part of what a seed produces.
    Random random(seedFor(seed, "Bgm:" + name));
    auto score = SoundLibrary::Music(name, random);
    if (!score) return std::nullopt;
    return score->Render(Synth(), random, SoundLibrary::MUSIC_PEAK);
}

SoundBank::SoundBank(uint64_t s, std::unique_ptr<JobRunner> worker)
    : seed(s), runner(worker ? std::move(worker) : std::make_unique<WorkerThreadJobRunner>()) {}

SoundBank::SoundBank(std::map<std::string, AudioClip> effectClips,
                     std::map<std::string, AudioClip> musicClips)
    : renders(false), runner(std::make_unique<WorkerThreadJobRunner>()) {
    for (auto& [name, clip] : effectClips) effects[name] = std::make_shared<const AudioClip>(std::move(clip));
    for (auto& [name, clip] : musicClips)
        fixedMusic[name] = std::make_shared<const AudioClip>(std::move(clip));
}

// Jobs capture this and use the mutex and the maps, so the runner has to go before those members.
SoundBank::~SoundBank() {
    // A loop still waiting to be rendered is of no use to anyone now.
    runner.reset();
}

std::shared_ptr<const AudioClip> SoundBank::Effect(const std::string& name) const {
    {
        std::lock_guard lock(mutex);
        auto it = effects.find(name);
        if (it != effects.end()) return it->second;
    }
    // The mutex is free during the render, so other lookups need not wait for it.
    std::optional<AudioClip> clip;
    if (renders && isEffectName(name)) clip = RenderEffect(name, seed);
    if (!clip) {
        Log::Error("No sound effect named " + name);
        return nullptr;
    }
    // The worker may have rendered the same sound meanwhile: both are the same samples, the first kept.
    std::lock_guard lock(mutex);
    auto [it, added] = effects.emplace(name, std::make_shared<const AudioClip>(std::move(*clip)));
    return it->second;
}

std::shared_ptr<const AudioClip> SoundBank::Music(const std::string& name) const {
    if (auto it = fixedMusic.find(name); it != fixedMusic.end()) return it->second;
    {
        std::lock_guard lock(mutex);
        // A loop that is still being rendered is not waited for: this call then renders its own
        // copy, which it does not store.
        if (auto pending = music[name].lock(); pending && pending->Ready.load(std::memory_order_acquire))
            return pending->Clip;
    }
    std::optional<AudioClip> clip;
    if (renders && isMusicName(name)) clip = RenderMusic(name, seed);
    if (!clip) {
        Log::Error("No music named " + name);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(*clip));
}

std::shared_ptr<PendingClip> SoundBank::MusicLater(const std::string& name) const {
    if (auto it = fixedMusic.find(name); it != fixedMusic.end()) {
        auto ready = std::make_shared<PendingClip>();
        ready->Clip = it->second;
        // Wraps the fixture clip as already finished, so callers handle both kinds of bank in the
        // same way.
        ready->Ready.store(true, std::memory_order_release);
        return ready;
    }
    if (!renders || !isMusicName(name)) {
        Log::Error("No music named " + name);
        return nullptr;
    }
    std::lock_guard lock(mutex);
    // The lookup and the insertion below share one lock, so two callers asking for the same loop
    // cannot both post a render.
    if (auto pending = music[name].lock()) return pending;  // ready, or on its way
    auto pending = std::make_shared<PendingClip>();
    music[name] = pending;
    // The job holds the clip only weakly: a loop nobody waits for any more is not rendered.
    std::weak_ptr<PendingClip> target = pending;
    // This job takes no lock itself; it is posted while the mutex is held here.
    post([this, name, target] {
        if (target.expired()) return;
        std::optional<AudioClip> clip = RenderMusic(name, seed);
        // The holder may have let go during the render, in which case the result is dropped.
        auto p = target.lock();
        if (!p || !clip) return;
        p->Clip = std::make_shared<const AudioClip>(std::move(*clip));
        // Must follow the write to Clip: the release store is what publishes that pointer to a
        // reader who sees Ready.
        p->Ready.store(true, std::memory_order_release);
    });
    return pending;
}

void SoundBank::WarmUp() const {
    if (!renders) return;
    std::vector<std::string> names = SoundLibrary::EffectNames();
    names.insert(names.end(), SoundLibrary::CueNames().begin(), SoundLibrary::CueNames().end());
    for (const std::string& name : names) {
        // One job per sound, with the name copied because the list is local. Each job looks again
        // when it runs, since Effect may have rendered the sound meanwhile, and emplace keeps
        // whichever clip came first.
        post([this, name] {
            {
                std::lock_guard lock(mutex);
                if (effects.count(name)) return;
            }
            if (auto clip = RenderEffect(name, seed)) {
                std::lock_guard lock(mutex);
                effects.emplace(name, std::make_shared<const AudioClip>(std::move(*clip)));
            }
        });
    }
}

size_t SoundBank::RenderedEffectCount() const {
    std::lock_guard lock(mutex);
    return effects.size();
}

void SoundBank::post(std::function<void()> job) const {
    runner->Post(std::move(job));
}

}  // namespace hm
