#include "engine/audio/SoundBank.h"

#include "core/Log.h"
#include "core/Random.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/StepSequencer.h"
#include "engine/audio/Synth.h"

namespace hm {

namespace {

uint64_t seedFor(uint64_t seed, const std::string& name) {
    uint64_t h = 1469598103934665603ULL ^ seed;  // FNV-1a over the name
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
    return h;
}

}  // namespace

std::optional<AudioClip> SoundBank::RenderEffect(const std::string& name, uint64_t seed) {
    auto patch = SoundLibrary::EffectPatch(name);
    if (!patch) return std::nullopt;
    Random random(seedFor(seed, name));
    return Synth().Render(*patch, random);
}

std::optional<AudioClip> SoundBank::RenderMusic(const std::string& name, uint64_t seed) {
    Random random(seedFor(seed, "Bgm:" + name));
    auto score = SoundLibrary::Music(name, random);
    if (!score) return std::nullopt;
    return score->Render(Synth(), random, SoundLibrary::MUSIC_PEAK);
}

SoundBank::SoundBank(uint64_t seed) {
    std::vector<std::string> names = SoundLibrary::EffectNames();
    names.insert(names.end(), SoundLibrary::CueNames().begin(), SoundLibrary::CueNames().end());
    for (const std::string& name : names)
        if (auto clip = RenderEffect(name, seed))
            effects[name] = std::make_shared<const AudioClip>(std::move(*clip));
    for (const std::string& name : SoundLibrary::MusicNames())
        if (auto clip = RenderMusic(name, seed))
            music[name] = std::make_shared<const AudioClip>(std::move(*clip));
}

SoundBank::SoundBank(std::map<std::string, AudioClip> effectClips,
                     std::map<std::string, AudioClip> musicClips) {
    for (auto& [name, clip] : effectClips) effects[name] = std::make_shared<const AudioClip>(std::move(clip));
    for (auto& [name, clip] : musicClips) music[name] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> SoundBank::Effect(const std::string& name) const {
    auto it = effects.find(name);
    if (it != effects.end()) return it->second;
    Log::Error("No sound effect named " + name);
    return nullptr;
}

std::shared_ptr<const AudioClip> SoundBank::Music(const std::string& name) const {
    auto it = music.find(name);
    if (it != music.end()) return it->second;
    Log::Error("No music named " + name);
    return nullptr;
}

}  // namespace hm
