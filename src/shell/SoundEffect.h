#pragma once
// The game's sound effects and music tracks; the numbers select the clips, keep them.
#include <string>

namespace hm {

enum class SoundEffect {
    None = 0,
    Selected,
    Selected2,
    Swoosh,
    Missed,
    Twinkle,
    Correct1,
    Correct2,
    Correct3,
    Correct4,
    CorrectShort,
    Click1,
    Click2,
    Click3,
    Click4,
    Click5,
    Hatch,
    PowerUp,
    Hit,
    Fall,
    Landing,
    Countdown01,
    Countdown02,
    Countdown03,
    CountdownStart,
    TimesUp,
    StartGame,
    EggCrack1,
    EggCrack2,
};
constexpr int SOUND_EFFECT_COUNT = 29;

enum class Bgm { None = 0, Menu, GamePlaying };

// Sounds of moments the effect list has no entry for: a new best score, and the result of a play
// whose egg did not hatch (a hatched monster's result has its Twinkle).
enum class SoundCue { NewBestScore = 0, Result };
constexpr int SOUND_CUE_COUNT = 2;

// "Selected" … "EggCrack2" (the names of the synth's patches); "" for None and out-of-range values.
std::string SoundEffectName(SoundEffect effect);
std::string BgmName(Bgm bgm);
std::string SoundCueName(SoundCue cue);  // "NewBestScore", "Result"
// The effect of that name; None for an unknown name.
SoundEffect SoundEffectFromName(const std::string& name);

}  // namespace hm
