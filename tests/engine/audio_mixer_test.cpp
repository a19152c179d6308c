/*
 * Plays clips of known samples through the Mixer and checks the frames it returns against values
 * worked out by hand. Tests start sounds, pull blocks of interleaved stereo, and then look at
 * levels, fades, voice counts or the largest jump between neighbouring samples. Time passes only
 * by pulling, so the number of frames pulled so far decides which sample of a clip or fade comes
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

namespace hm {
namespace {

// The samples are mono: one value per frame, which the mixer spreads over both channels.
std::shared_ptr<const AudioClip> clipOf(std::vector<float> samples) {
    auto c = std::make_shared<AudioClip>();
    c->Samples = std::move(samples);
    return c;
}

std::shared_ptr<const AudioClip> sine(float hz, float amplitude, int frames) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<size_t>(i)] = amplitude * std::sin(6.2831853f * hz * i / 48000.0f);
    return clipOf(std::move(s));
}

std::vector<float> pull(Mixer& m, int frames) {
    // Two floats per frame, so frame i has its left sample at 2 * i and its right one at 2 * i +
    // 1.
    std::vector<float> out(2 * static_cast<size_t>(frames), 123.0f);  // garbage the mixer must overwrite
    m.Pull(out.data(), frames);
    return out;
}

TEST(AudioMixer, TwoEffectsSumAndFollowTheEffectVolume) {
    Mixer m;
    auto a = sine(440, 0.3f, 4800);
    auto b = sine(660, 0.3f, 4800);
    m.PlayEffect(a);
    m.PlayEffect(b);
    auto out = pull(m, 256);
    for (int i = 0; i < 256; ++i) {
        const float expected = a->Samples[static_cast<size_t>(i)] + b->Samples[static_cast<size_t>(i)];
        ASSERT_NEAR(out[2 * i], expected, 1e-5f) << i;
        ASSERT_NEAR(out[2 * i + 1], expected, 1e-5f) << i;
    }
    m.SetEffectVolume(0.4f);
    pull(m, 256);  // the change is ramped across this block
    out = pull(m, 256);
    for (int i = 0; i < 256; ++i) {
        // Two blocks of 256 frames have been pulled already, so this one starts at sample 512 of
        // each clip.
        const size_t k = static_cast<size_t>(512 + i);
        ASSERT_NEAR(out[2 * i], 0.4f * (a->Samples[k] + b->Samples[k]), 1e-5f) << i;
    }
}

TEST(AudioMixer, MusicHasItsOwnVolumeAndPanPlacesEffects) {
    Mixer m;
    m.SetMusicVolume(0.25f);
    m.PlayMusic(clipOf(std::vector<float>(1000, 0.4f)));
    m.PlayEffect(clipOf(std::vector<float>(1000, 0.2f)), 1.0f, -1.0f);  // hard left
    // The effect plays during this pull as well and must not run out before the block below, so
    // the fade-in plus 64 frames has to fit into its 1000 samples.
    pull(m, Mixer::FADE_IN_FRAMES);                                     // past the music's fade-in
    auto out = pull(m, 64);
    // Full left pan raises the left gain to the square root of 2 and drops the right to zero, so
    // the right channel carries the music alone: 0.25 * 0.4 = 0.1.
    EXPECT_NEAR(out[0], 0.25f * 0.4f + 0.2f * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(out[1], 0.25f * 0.4f, 1e-5f);
}

TEST(AudioMixer, AOneShotEndsAndFreesItsVoice) {
    Mixer m(2);
    m.PlayEffect(clipOf(std::vector<float>(100, 0.5f)));
    auto out = pull(m, 64);
    EXPECT_EQ(m.ActiveEffectCount(), 1);
    out = pull(m, 64);
    EXPECT_EQ(m.ActiveEffectCount(), 0);
    // The first block used frames 0 to 63, so index 35 of the second is 64 + 35 = 99, the last of
    // the clip's 100 samples.
    EXPECT_NEAR(out[2 * 35], 0.5f, 1e-6f);  // frame 99 of the clip
    for (int i = 36; i < 64; ++i) ASSERT_EQ(out[2 * i], 0.0f) << i;

    const uint32_t id = m.PlayEffect(clipOf(std::vector<float>(48000, 0.5f)));
    pull(m, 64);
    m.StopEffect(id);  // fades out rather than cutting, then frees the voice
    out = pull(m, Mixer::FADE_OUT_FRAMES + 16);
    EXPECT_NEAR(out[0], 0.5f, 1e-3f);
    // The fade is linear: halfway through, 0.5 has dropped to 0.25.
    EXPECT_NEAR(out[2 * (Mixer::FADE_OUT_FRAMES / 2)], 0.25f, 1e-3f);
    EXPECT_EQ(out[2 * (Mixer::FADE_OUT_FRAMES + 1)], 0.0f);
    EXPECT_EQ(m.ActiveEffectCount(), 0);
}

TEST(AudioMixer, WhenEveryVoiceIsBusyTheOldestGivesWay) {
    Mixer m(2);
    const uint32_t first = m.PlayEffect(clipOf(std::vector<float>(1000, 0.1f)));
    m.PlayEffect(clipOf(std::vector<float>(1000, 0.2f)));
    m.PlayEffect(clipOf(std::vector<float>(1000, 0.3f)));
    EXPECT_EQ(m.ActiveEffectCount(), 2);
    auto out = pull(m, 8);
    // The voices left are 0.2 + 0.3. Refusing the third sound would give 0.3, and replacing the
    // second would give 0.4.
    EXPECT_NEAR(out[0], 0.5f, 1e-6f);
    m.StopEffect(first);  // the stolen id no longer names a voice: nothing stops
    EXPECT_EQ(m.ActiveEffectCount(), 2);
}

TEST(AudioMixer, MusicLoopsSeamlesslyAcrossOddBlockSizes) {
    Mixer m;
    // Shares no factor with the block size of 37, so the loop point falls at a different place in
    // the block each time around.
    const int n = 101;
    std::vector<float> ramp(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) ramp[static_cast<size_t>(i)] = 0.5f * static_cast<float>(i) / n;
    m.PlayMusic(clipOf(ramp));
    std::vector<float> heard;
    // Yields 30 * 37 = 1110 frames, almost eleven passes of the loop. The fade-in has to be
    // shorter than that for the second check to see anything.
    for (int block = 0; block < 30; ++block) {
        auto out = pull(m, 37);
        for (int i = 0; i < 37; ++i) heard.push_back(out[2 * i]);
    }
    const size_t fade = Mixer::FADE_IN_FRAMES;
    for (size_t k = 0; k < fade; ++k)
        ASSERT_NEAR(heard[k], ramp[k % n] * static_cast<float>(k) / fade, 1e-6f) << k;
    for (size_t k = fade; k < heard.size(); ++k) ASSERT_NEAR(heard[k], ramp[k % n], 1e-6f) << k;
    EXPECT_TRUE(m.IsMusicPlaying());
}

TEST(AudioMixer, SwitchingAndStoppingMusicFadeInsteadOfClicking) {
    Mixer m;
    m.PlayMusic(clipOf(std::vector<float>(5000, 0.5f)));
    auto out = pull(m, 1000);
    EXPECT_NEAR(out[2 * 999], 0.5f, 1e-6f);
    // Largest step between neighbouring left samples. The last value of the block before is passed
    // in, so a jump at the block's edge counts too.
    auto smooth = [](const std::vector<float>& o, float previous) {
        float worst = std::fabs(o[0] - previous);
        for (size_t i = 2; i < o.size(); i += 2) worst = std::max(worst, std::fabs(o[i] - o[i - 2]));
        return worst;
    };
    m.PlayMusic(clipOf(std::vector<float>(5000, 0.2f)));  // starts from its beginning, the old one fades
    out = pull(m, 1000);
    // Cutting straight from 0.5 to 0.2 would show up as a step of 0.3.
    EXPECT_LT(smooth(out, 0.5f), 0.01f);
    EXPECT_NEAR(out[2 * 999], 0.2f, 1e-6f);
    m.StopMusic();
    // False as soon as the stop is asked for, although the fade-out is still to be heard.
    EXPECT_FALSE(m.IsMusicPlaying());
    out = pull(m, 1000);
    EXPECT_LT(smooth(out, 0.2f), 0.01f);
    for (int i = Mixer::FADE_OUT_FRAMES; i < 1000; ++i) ASSERT_EQ(out[2 * i], 0.0f) << i;
}

TEST(AudioMixer, QuickSwitchesDuringALongCrossFadeNeverCutATrackOff) {
    Mixer m;
    const int longFade = 24000;  // 0.5 s
    // Kept across pulls, so that a jump between two blocks, or at a switch of tracks, is measured
    // as well.
    float previous = 0;
    float worstJump = 0;
    auto listen = [&](int frames) {
        auto out = pull(m, frames);
        for (int i = 0; i < frames; ++i) {
            worstJump = std::max(worstJump, std::fabs(out[2 * static_cast<size_t>(i)] - previous));
            previous = out[2 * static_cast<size_t>(i)];
        }
    };
    // Four tracks of different levels, each replacing the last before its fade is over.
    for (float level : {0.4f, 0.3f, 0.2f, 0.1f}) {
        // Each new track comes after 2400 frames, a tenth of the 24000-frame fade, so three older
        // tracks are still fading when the fourth begins.
        m.PlayMusic(clipOf(std::vector<float>(96000, level)), true, 240, longFade);
        listen(2400);
    }
    // Twice the length of the fade, so only the last track, at 0.1, is left at the end.
    listen(48000);
    EXPECT_LT(worstJump, 0.01f);
    EXPECT_NEAR(previous, 0.1f, 1e-6f);
}

TEST(AudioMixer, ManyLoudVoicesAreLimitedBelowFullScale) {
    Mixer m;
    // The plain sum would be 8 * 0.5 = 4.0. The bounds below ask for a result that is held under 1
    // but still loud, from the first frame on.
    for (int i = 0; i < 8; ++i) m.PlayEffect(clipOf(std::vector<float>(100, 0.5f)));
    auto out = pull(m, 16);
    for (float v : out) {
        ASSERT_LT(v, 1.0f);
        ASSERT_GT(v, 0.9f);
    }
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// Music still being rendered on another thread: what played fades out at once, the new loop
// starts from its first sample on the first block after it is ready, and a stop before then means
// it is never heard.
TEST(AudioMixer, PendingMusicStartsFromItsBeginningOnceReadyAndAStopDropsIt) {
    Mixer m;
    m.SetMusicVolume(1.0f);
    auto pending = std::make_shared<PendingClip>();
    m.PlayMusic(pending, true, 1, 1);
    // Waiting music counts as playing, though it is silent until its clip is ready.
    EXPECT_TRUE(m.IsMusicPlaying());
    for (float v : pull(m, 512)) EXPECT_EQ(v, 0.0f);

    pending->Clip = clipOf(std::vector<float>(4800, 0.25f));
    // Set after the clip, never before: a reader that sees the flag may use the clip right away.
    pending->Ready.store(true);
    auto out = pull(m, 64);
    EXPECT_NEAR(out[2 * 10], 0.25f, 1e-6f) << "a one-frame fade-in, then the clip";
    EXPECT_NEAR(out[2 * 10 + 1], 0.25f, 1e-6f);

    auto never = std::make_shared<PendingClip>();
    m.PlayMusic(never, true, 1, 1);
    m.StopMusic(1);
    EXPECT_FALSE(m.IsMusicPlaying());
    // The render finishes after the stop, and must not bring the music back.
    never->Clip = clipOf(std::vector<float>(4800, 0.5f));
    never->Ready.store(true);
    pull(m, 64);  // the old loop's fade-out
    for (float v : pull(m, 256)) EXPECT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace hm
