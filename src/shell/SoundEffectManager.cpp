/*
 * Turns sound requests into clips played on the mixer. A request is checked against the sound
 * setting, translated from an enum value into a clip name, and the clip found in the bank under
 * that name is handed to the mixer. Effects and cues are counted on the way, while music remembers
 * just its current track. Both managers are singletons with borrowed mixer and bank pointers, and
 * both keep a volume of their own that they push to the mixer. Without an output the state still
 * changes, but nothing is heard.
 */
#include "shell/SoundEffectManager.h"

#include <array>

#include "core/Log.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"

namespace hm {
namespace {

// Indexed by the enum's integer value, so the order here must match SoundEffect. Too many names
// fail to compile, but too few would leave null pointers at the end.
constexpr std::array<const char*, SOUND_EFFECT_COUNT> EFFECT_NAMES{"",
                                                                   "Selected",
                                                                   "Selected2",
                                                                   "Swoosh",
                                                                   "Missed",
                                                                   "Twinkle",
                                                                   "Correct1",
                                                                   "Correct2",
                                                                   "Correct3",
                                                                   "Correct4",
                                                                   "CorrectShort",
                                                                   "Click1",
                                                                   "Click2",
                                                                   "Click3",
                                                                   "Click4",
                                                                   "Click5",
                                                                   "Hatch",
                                                                   "PowerUp",
                                                                   "Hit",
                                                                   "Fall",
                                                                   "Landing",
                                                                   "Countdown01",
                                                                   "Countdown02",
                                                                   "Countdown03",
                                                                   "CountdownStart",
                                                                   "TimesUp",
                                                                   "StartGame",
                                                                   "EggCrack1",
                                                                   "EggCrack2"};

}  // namespace

// The range check comes before the lookup, so a value cast from a bad integer gives an empty
// string, which PlaySoundEffect takes as "not found".
std::string SoundEffectName(SoundEffect effect) {
    const int index = static_cast<int>(effect);
    if (index < 0 || index >= SOUND_EFFECT_COUNT) return {};
    return EFFECT_NAMES[static_cast<size_t>(index)];
}

// A linear, case-sensitive search that starts at 1, so slot 0 is not matched. A name that is not
// in the table gives None.
SoundEffect SoundEffectFromName(const std::string& name) {
    for (int i = 1; i < SOUND_EFFECT_COUNT; ++i)
        if (name == EFFECT_NAMES[static_cast<size_t>(i)]) return static_cast<SoundEffect>(i);
    return SoundEffect::None;
}

std::string BgmName(Bgm bgm) {
    switch (bgm) {
        case Bgm::Menu:
            return "Menu";
        case Bgm::GamePlaying:
            return "GamePlaying";
        default:
            return {};
    }
}

// There is no default case, so a compiler can warn when a new cue is left out. The return after
// the switch covers values outside the enum.
std::string SoundCueName(SoundCue cue) {
    switch (cue) {
        case SoundCue::NewBestScore:
            return "NewBestScore";
        case SoundCue::Result:
            return "Result";
    }
    return {};
}

namespace {
// Function-local, so it is built on first use and can be set from other static initialisers.
// Setter and reader share it through the reference.
std::function<std::string()>& soundSettingSource() {
    static std::function<std::string()> source;
    return source;
}

// The mixer takes fade lengths in sample frames; the cast drops a fractional frame.
int framesOf(float seconds) {
    return static_cast<int>(seconds * static_cast<float>(Mixer::SAMPLE_RATE));
}
}  // namespace

void SoundEffectManager::SetSoundSettingSource(std::function<std::string()> source) {
    soundSettingSource() = std::move(source);
}

// The text must be exactly "ON"; with a source installed, any other answer means off.
bool SoundEffectManager::IsSoundOn() {
    const auto& source = soundSettingSource();
    return !source || source() == "ON";
}

SoundEffectManager& SoundEffectManager::Instance() {
    static SoundEffectManager instance;
    return instance;
}

// Neither pointer is owned, so both objects must outlive their use here or be replaced by another
// call.
void SoundEffectManager::SetOutput(Mixer* m, const SoundBank* b) {
    mixer = m;
    bank = b;
    // A volume chosen before there was a mixer reaches it now.
    if (mixer) mixer->SetEffectVolume(volume);
}

// A clip the bank does not have is skipped silently; the caller has already counted it.
void SoundEffectManager::play(const std::string& clipName) {
    if (mixer && bank) {
        if (auto clip = bank->Effect(clipName)) mixer->PlayEffect(std::move(clip));
    }
}

void SoundEffectManager::PlaySoundEffect(SoundEffect effect) {
    if (effect == SoundEffect::None || !IsSoundOn()) return;
    const std::string name = SoundEffectName(effect);
    // Returning here also keeps an out-of-range value from indexing the counters below.
    if (name.empty()) {
        Log::Error("Sound not found for " + std::to_string(static_cast<int>(effect)));
        return;
    }
    // Counted before the output is looked at, so the count rises even when there is no mixer or
    // clip.
    ++counts[static_cast<size_t>(effect)];
    play(name);
    if (OnPlayed) OnPlayed(effect);
}

// Works like PlaySoundEffect but with its own counters; an unknown cue is dropped without a log
// entry, and OnPlayed does not run.
void SoundEffectManager::PlayCue(SoundCue cue) {
    const std::string name = SoundCueName(cue);
    if (name.empty() || !IsSoundOn()) return;
    ++cueCounts[static_cast<size_t>(cue)];
    play(name);
}

void SoundEffectManager::SetVolume(const std::string& text) {
    if (text == "LARGE")
        volume = 1.0f;
    else if (text == "MEDIUM")
        volume = 0.4f;
    else if (text == "SMALL")
        volume = 0.15f;
    else
        return;
    if (mixer) mixer->SetEffectVolume(volume);
}

BgmManager& BgmManager::Instance() {
    static BgmManager instance;
    return instance;
}

void BgmManager::SetOutput(Mixer* m, const SoundBank* b) {
    mixer = m;
    bank = b;
    // A new mixer starts silent when the setting is off, so a mute survives a change of output.
    if (mixer) mixer->SetMusicVolume(SoundEffectManager::IsSoundOn() ? volumeWhenActive : 0.0f);
}

void BgmManager::PlayBgm(Bgm bgm) {
    if (bgm == Bgm::None || !SoundEffectManager::IsSoundOn()) return;
    const std::string name = BgmName(bgm);
    if (name.empty()) return;
    // Recorded before the output is checked, so CurrentBgm and IsPlaying tell what was asked for,
    // not what can be heard. A request refused above leaves both as they were.
    current = bgm;
    playing = true;
    if (mixer && bank) {
        // Rendered on the bank's worker when it is not in memory: the frame that asks never waits.
        if (auto clip = bank->MusicLater(name)) {
            // An earlier TurnOff may have left the music volume at zero, so it is raised again
            // before the track starts.
            mixer->SetMusicVolume(volumeWhenActive);
            mixer->PlayMusic(std::move(clip), true, framesOf(SWITCH_FADE_IN_SECONDS),
                             framesOf(SWITCH_FADE_OUT_SECONDS));
        }
    }
}

// The state is cleared at once, so IsPlaying is already false while the mixer still fades the
// track out.
void BgmManager::StopBgm() {
    playing = false;
    current = Bgm::None;
    if (mixer) mixer->StopMusic(framesOf(STOP_FADE_OUT_SECONDS));
}

void BgmManager::SetVolume(const std::string& text) {
    if (text == "LARGE")
        volumeWhenActive = 0.3f;
    else if (text == "MEDIUM")
        volumeWhenActive = 0.15f;
    else if (text == "SMALL")
        volumeWhenActive = 0.075f;
    else
        return;
    // The new step is stored even while sound is off, but pushing it then would unmute the music;
    // TurnOn applies it later.
    if (mixer && SoundEffectManager::IsSoundOn()) mixer->SetMusicVolume(volumeWhenActive);
}

void BgmManager::TurnOn() {
    if (mixer) mixer->SetMusicVolume(volumeWhenActive);
}

// Changes just the mixer's volume, not the stored setting. A later PlayBgm goes by the setting, so
// the caller has to store that as well.
void BgmManager::TurnOff() {
    if (mixer) mixer->SetMusicVolume(0.0f);
}

}  // namespace hm
