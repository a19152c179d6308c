#pragma once
// The game's sounds, designed in code: a patch for every effect name and the two music loops.
// Code tables rather than a JSON file because the sounds are composed (arpeggios on a scale, a
// chime that rises a step per level, procedurally built melodies), which reads and checks far
// better as code than as hundreds of hand-kept numbers, and nothing can fail to load at start-up.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundPatch.h"
#include "engine/audio/StepSequencer.h"

namespace hm {

class Random;

class SoundLibrary final {
public:
    // Every effect the game can ask for, in the order of the game's effect list ("Selected" …
    // "EggCrack2").
    static const std::vector<std::string>& EffectNames();
    // Sounds for moments outside that list ("NewBestScore", "Result"); EffectPatch knows them too.
    static const std::vector<std::string>& CueNames();
    static std::optional<SoundPatch> EffectPatch(const std::string& name);

    static const std::vector<std::string>& MusicNames();  // "Menu", "GamePlaying"
    // Builds the named loop's score; melodies are drawn from random, so a seed fixes the tune.
    static std::optional<StepSequencer> Music(const std::string& name, Random& random);

    // Loudest sample of a music loop: well below the effects even before the music volume applies.
    static constexpr float MUSIC_PEAK = 0.5f;
};

}  // namespace hm
