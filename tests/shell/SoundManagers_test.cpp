/*
 * Checks how the effect and music managers turn the sound setting and the volume steps into what a
 * real mixer puts out. The fixture attaches both singletons to its own mixer and bank, and serves
 * the setting from a string through a callback. Tests then start sounds, pull frames from the
 * mixer and compare the last sample with clip value times volume times fade. Time passes for the
 * mixer just as far as frames are pulled, so a fade moves on through those reads and not by
 * waiting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

// The length becomes a sample count at 48000 per second, so 0.2 s gives 9600 equal samples.
AudioClip constant(float value, float seconds) {
    AudioClip c;
    c.Samples.assign(static_cast<size_t>(seconds * 48000.0f), value);
    return c;
}

// Constant clips make what reaches the speaker a plain product of clip, volume and fade.
class SoundManagersFixture : public ::testing::Test {
protected:
    SoundManagersFixture()
        : bank({{"Click1", constant(0.5f, 0.2f)}, {"NewBestScore", constant(0.25f, 0.2f)}},
               {{"Menu", constant(0.5f, 4.0f)}, {"GamePlaying", constant(0.25f, 4.0f)}}) {
        SoundEffectManager::SetSoundSettingSource([this] { return soundSetting; });
        // Volume steps and play counts stay in the singletons between tests, so both are set to a
        // known start here, and the volumes again at the end.
        effects().SetVolume("LARGE");
        music().SetVolume("LARGE");
        effects().SetOutput(&mixer, &bank);
        music().SetOutput(&mixer, &bank);
        effects().ResetCounts();
    }
    // The music is stopped while the mixer is still attached. The outputs and the setting callback
    // go before the members they point to are destroyed.
    ~SoundManagersFixture() override {
        music().StopBgm();
        effects().SetOutput(nullptr, nullptr);
        music().SetOutput(nullptr, nullptr);
        SoundEffectManager::SetSoundSettingSource(nullptr);
        effects().SetVolume("LARGE");
        music().SetVolume("LARGE");
    }
    static SoundEffectManager& effects() { return SoundEffectManager::Instance(); }
    static BgmManager& music() { return BgmManager::Instance(); }

    // The left channel after `seconds` more of output, read at its last frame.
    float heardAfter(float seconds) {
        // The output is pulled in blocks of at most 512 frames, so 0.02 s, or 960 frames, comes as
        // 512 and 448. Each frame is a left and a right sample, which puts the left one of the
        // last frame at 2 * (n - 1). With no frames to pull, the value from the previous call is
        // returned.
        const int frames = static_cast<int>(seconds * 48000.0f);
        std::vector<float> out(2 * static_cast<size_t>(std::max(frames, 1)));
        for (int done = 0; done < frames;) {
            const int n = std::min(512, frames - done);
            mixer.Pull(out.data(), n);
            last = out[2 * static_cast<size_t>(n - 1)];
            done += n;
        }
        return last;
    }

    std::string soundSetting = "ON";
    SoundBank bank;
    Mixer mixer;
    float last = 0;
};

TEST_F(SoundManagersFixture, VolumeStepsReachTheMixerAndUnknownTextsKeepThem) {
    struct Case {
        const char* Text;
        float Effects, Music;
    };
    // Each row follows the one above it: an unknown text keeps what the previous row set.
    for (const Case& c : {Case{"MEDIUM", 0.4f, 0.15f}, Case{"SMALL", 0.15f, 0.075f},
                          Case{"LOUD", 0.15f, 0.075f}, Case{"", 0.15f, 0.075f}, Case{"LARGE", 1.0f, 0.3f}}) {
        effects().SetVolume(c.Text);
        music().SetVolume(c.Text);
        EXPECT_FLOAT_EQ(mixer.EffectVolume(), c.Effects) << c.Text;
        EXPECT_FLOAT_EQ(mixer.MusicVolume(), c.Music) << c.Text;
    }
    // What the speaker gets: the clip at the effect step.
    effects().SetVolume("MEDIUM");
    effects().PlaySoundEffect(SoundEffect::Click1);
    // This first reading is thrown away, so the one compared lies further from the start of the
    // clip. Both together take 0.04 s, well inside its 0.2 s.
    heardAfter(0.02f);
    EXPECT_NEAR(heardAfter(0.02f), 0.5f * 0.4f, 1e-4f);
}

TEST_F(SoundManagersFixture, WithSoundOffNothingStartsAndTurningOnDoesNotStartATrack) {
    soundSetting = "OFF";
    effects().PlaySoundEffect(SoundEffect::Click1);
    effects().PlayCue(SoundCue::NewBestScore);
    music().PlayBgm(Bgm::Menu);
    EXPECT_EQ(mixer.ActiveEffectCount(), 0);
    EXPECT_FALSE(mixer.IsMusicPlaying());
    // A play refused because the sound is off is not counted either, so the counts stand for
    // sounds really started.
    EXPECT_EQ(effects().PlayCount(SoundEffect::Click1), 0);
    EXPECT_EQ(effects().CueCount(SoundCue::NewBestScore), 0);

    soundSetting = "ON";
    music().SetVolume("MEDIUM");
    // Turning on brings back the step chosen just before, 0.15 for MEDIUM, but a track still has
    // to be asked for.
    music().TurnOn();
    EXPECT_FLOAT_EQ(mixer.MusicVolume(), 0.15f);
    EXPECT_FALSE(mixer.IsMusicPlaying());
    music().PlayBgm(Bgm::Menu);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    EXPECT_NEAR(heardAfter(0.5f), 0.5f * 0.15f, 1e-4f);
}

TEST_F(SoundManagersFixture, MutingDuringAPlaySilencesTheMusicWithoutStoppingIt) {
    music().PlayBgm(Bgm::GamePlaying);
    EXPECT_NEAR(heardAfter(0.5f), 0.25f * 0.3f, 1e-4f);
    soundSetting = "OFF";
    music().TurnOff();
    EXPECT_NEAR(heardAfter(0.1f), 0.0f, 1e-6f);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    music().SetVolume("SMALL");  // changed while muted: stored, not heard
    EXPECT_NEAR(heardAfter(0.1f), 0.0f, 1e-6f);
    soundSetting = "ON";
    music().TurnOn();
    // The step stored while muted now applies: 0.25 * 0.075 = 0.01875, not the 0.075 heard before
    // muting.
    EXPECT_NEAR(heardAfter(0.1f), 0.25f * 0.075f, 1e-4f);
}

TEST_F(SoundManagersFixture, SwitchingTracksCrossFadesAndStoppingFadesOut) {
    const float vol = 0.3f;
    music().PlayBgm(Bgm::Menu);
    EXPECT_NEAR(heardAfter(1.0f), 0.5f * vol, 1e-4f);
    music().PlayBgm(Bgm::GamePlaying);
    EXPECT_EQ(music().CurrentBgm(), Bgm::GamePlaying);
    // Halfway through the menu's fade both are heard; the play loop is in after its short fade-in.
    const float half = BgmManager::SWITCH_FADE_OUT_SECONDS / 2;
    // The menu at half its fade gives 0.5 * 0.5 = 0.25 and the new track adds 0.25, so 0.5 * 0.3 =
    // 0.15 is heard. The tolerance is wider than for a steady level because the fade is still
    // moving at the frame read.
    EXPECT_NEAR(heardAfter(half), (0.5f * 0.5f + 0.25f) * vol, 2e-3f);
    // The extra 0.05 s carries the reading past the end of the fade, where the new track is heard
    // alone.
    EXPECT_NEAR(heardAfter(half + 0.05f), 0.25f * vol, 1e-4f);

    music().StopBgm();
    // The manager reports the stop at once, while the mixer goes on sounding until the fade is
    // over.
    EXPECT_FALSE(music().IsPlaying());
    EXPECT_NEAR(heardAfter(BgmManager::STOP_FADE_OUT_SECONDS / 2), 0.25f * 0.5f * vol, 2e-3f);
    EXPECT_NEAR(heardAfter(BgmManager::STOP_FADE_OUT_SECONDS / 2 + 0.05f), 0.0f, 1e-6f);
    EXPECT_FALSE(mixer.IsMusicPlaying());
}

TEST_F(SoundManagersFixture, NoneAndOutOfRangeEffectsPlayNothing) {
    LogCapture log;
    effects().PlaySoundEffect(SoundEffect::None);
    // The count itself, cast to the enum, serves as the value out of range, and the logged error
    // must name that number.
    effects().PlaySoundEffect(static_cast<SoundEffect>(SOUND_EFFECT_COUNT));
    music().PlayBgm(Bgm::None);
    EXPECT_EQ(mixer.ActiveEffectCount(), 0);
    EXPECT_FALSE(mixer.IsMusicPlaying());
    EXPECT_TRUE(log.HasError("Sound not found for " + std::to_string(SOUND_EFFECT_COUNT)));
}

}  // namespace
}  // namespace hm
