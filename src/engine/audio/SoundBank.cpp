#include "engine/audio/SoundBank.h"

#include "core/Log.h"
#include "core/Random.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"

namespace hm {

SoundBank::SoundBank(uint64_t seed) {
    Synth synth;
    Random random(seed);
    for (const std::string& name : SoundLibrary::EffectNames())
        if (auto patch = SoundLibrary::EffectPatch(name))
            effects[name] = std::make_shared<const AudioClip>(synth.Render(*patch, random));
    for (const std::string& name : SoundLibrary::MusicNames())
        if (auto score = SoundLibrary::Music(name, random))
            music[name] = std::make_shared<const AudioClip>(score->Render(synth, random, SoundLibrary::MUSIC_PEAK));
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
