/*
 * Renders sounds and music to sample data and checks measurable properties of it: pitch by zero
 * crossings, loudness by RMS, length, peaks and the loop seam. Single effects come from the
 * stand-alone render, while the music tests share one bank because rendering is slow. Other tests
 * cover when a bank does its rendering, on a worker or on a queue the frame loop drains, and that
 * the samples are the same either way. The last ones read a written WAV file back byte by byte and
 * run the command-line renderer as a separate process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <thread>

#include "core/Log.h"
#include "core/Random.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/StepSequencer.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavWriter.h"
#include "platform/TempFolder.h"

namespace hm {
namespace {

// Zero crossings per second in [from, to) seconds: rises with pitch.
float crossingRate(const AudioClip& c, float from, float to) {
    const size_t a = static_cast<size_t>(from * c.SampleRate);
    const size_t b = std::min(c.Samples.size(), static_cast<size_t>(to * c.SampleRate));
    int crossings = 0;
    // Starts one past the window's first sample because each step looks back at the one before.
    for (size_t i = a + 1; i < b; ++i)
        if ((c.Samples[i - 1] < 0) != (c.Samples[i] < 0)) ++crossings;
    // A plain tone crosses zero twice per cycle, so 1000 Hz gives about 2000. The divisor is the
    // window asked for, so a clip that ends inside it reads too low.
    return static_cast<float>(crossings) / (to - from);
}

float rms(const AudioClip& c, float from, float to) {
    const size_t a = static_cast<size_t>(from * c.SampleRate);
    const size_t b = std::min(c.Samples.size(), static_cast<size_t>(to * c.SampleRate));
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += c.Samples[i] * c.Samples[i];
    // A window that lies wholly past the clip's end has b <= a. It counts as silence, and the
    // unsigned b - a is never evaluated.
    return b > a ? static_cast<float>(std::sqrt(sum / static_cast<double>(b - a))) : 0.0f;
}

// Rendering everything (the music above all) takes a moment under the sanitizers: once for all tests.
const SoundBank& bank() {
    // Built on the first call and then shared, so a piece of music one test has asked for need not
    // be rendered again for the next.
    static const SoundBank b;
    return b;
}

AudioClip effect(const std::string& name) {
    auto c = SoundBank::RenderEffect(name);
    // A fatal ASSERT cannot be used in a function that returns a value, so a missing sound is
    // reported here and the caller gets an empty clip.
    EXPECT_TRUE(c) << name;
    return c ? *c : AudioClip{};
}

TEST(AudioSynth, EnvelopeRisesDecaysToSustainAndReleasesToZero) {
    // As the checks below show: a rise over 0.01 s, a decay over 0.1 s to a level of 0.5, and a
    // release of 0.2 s that starts when the gate ends.
    const Envelope e{0.01f, 0.1f, 0.5f, 0.2f};
    const float gate = 0.5f;
    EXPECT_EQ(Synth::EnvelopeAt(e, gate, 0.0f), 0.0f);
    EXPECT_NEAR(Synth::EnvelopeAt(e, gate, 0.005f), 0.5f, 1e-4f);
    EXPECT_NEAR(Synth::EnvelopeAt(e, gate, 0.01f), 1.0f, 1e-3f);
    EXPECT_NEAR(Synth::EnvelopeAt(e, gate, 0.4f), 0.5f, 1e-3f);
    float last = Synth::EnvelopeAt(e, gate, gate);
    // The release must fall at every 10 ms step, not just end at zero.
    for (float t = gate + 0.01f; t < gate + 0.2f; t += 0.01f) {
        const float v = Synth::EnvelopeAt(e, gate, t);
        ASSERT_LT(v, last) << t;
        last = v;
    }
    EXPECT_NEAR(Synth::EnvelopeAt(e, gate, gate + 0.2f), 0.0f, 1e-6f);
    EXPECT_EQ(Synth::EnvelopeAt(e, gate, gate + 0.25f), 0.0f);

    // The per-sample renderer follows the same curve.
    std::vector<float> sampled(48000);
    Synth::EnvelopeSamples(e, gate, 48000, sampled.data(), 48000);
    for (size_t i = 0; i < sampled.size(); i += 7)
        ASSERT_NEAR(sampled[i], Synth::EnvelopeAt(e, gate, static_cast<float>(i) / 48000.0f), 2e-4f) << i;

    // The rendered tone follows the same shape.
    SoundPatch p;
    ToneLayer l;
    l.FreqStart = 1000;
    l.Gate = gate;
    l.Env = e;
    l.Gain = 0.5f;
    p.Layers = {l};
    Random r(1);
    const AudioClip c = Synth().Render(p, r);
    // The clip lasts for the gate plus the release: 0.5 + 0.2 = 0.7 s.
    EXPECT_NEAR(c.Seconds(), gate + 0.2f, 0.01f);
    // A sine's RMS is its amplitude over the square root of 2. Gain 0.5 times sustain 0.5 is 0.25,
    // which gives about 0.177.
    EXPECT_NEAR(rms(c, 0.3f, 0.45f), 0.5f * 0.5f / std::sqrt(2.0f), 0.01f);
    EXPECT_GT(rms(c, 0.02f, 0.05f), rms(c, 0.3f, 0.45f));
    EXPECT_LT(rms(c, 0.62f, 0.68f), 0.05f);
}

TEST(AudioSynth, PitchSweepsMoveTheWayTheirNamesSay) {
    const AudioClip up = effect("PowerUp");
    EXPECT_GT(crossingRate(up, 0.30f, 0.40f), 2.0f * crossingRate(up, 0.0f, 0.10f));
    const AudioClip fall = effect("Fall");
    EXPECT_LT(crossingRate(fall, 0.35f, 0.45f), 0.6f * crossingRate(fall, 0.0f, 0.10f));
}

TEST(AudioSynth, CorrectChimesRiseAStepPerLevelAndTheFourthSparkles) {
    float previous = 0;
    for (int level = 1; level <= 4; ++level) {
        const AudioClip c = effect("Correct" + std::to_string(level));
        const float pitch = crossingRate(c, 0.005f, 0.07f);  // the first note alone
        // A semitone is a rise of about 5.9 %, so 5 % asks for nearly that much at each level.
        // Level 1 is compared with 0 and only needs some pitch.
        EXPECT_GT(pitch, previous * 1.05f) << level;
        previous = pitch;
    }
    EXPECT_GT(effect("Correct4").Seconds(), effect("Correct3").Seconds() + 0.4f);
    // The small constant keeps the test strict if the third chime is already over by 0.8 s: its
    // RMS is then 0, and three times 0 alone would ask for almost nothing.
    EXPECT_GT(rms(effect("Correct4"), 0.8f, 1.1f), 3.0f * rms(effect("Correct3"), 0.8f, 1.1f) + 1e-4f);
}

TEST(AudioSynth, MissedIsAShortFallingBoop) {
    const AudioClip c = effect("Missed");
    EXPECT_LT(c.Seconds(), 0.3f);
    EXPECT_GT(crossingRate(c, 0.01f, 0.08f), crossingRate(c, 0.13f, 0.2f) * 1.1f);
}

TEST(AudioSynth, EveryEffectRendersCleanly) {
    // An exact count, so adding or removing an effect means changing this number as well.
    ASSERT_EQ(SoundLibrary::EffectNames().size(), 28u);
    std::vector<std::string> names = SoundLibrary::EffectNames();
    // Begin and end come from two separate calls, which is valid only as long as CueNames returns
    // a reference to one and the same container.
    names.insert(names.end(), SoundLibrary::CueNames().begin(), SoundLibrary::CueNames().end());
    for (const std::string& name : names) {
        const AudioClip c = effect(name);
        // Fatal, because front() and back() below must not be called on an empty vector.
        ASSERT_FALSE(c.Samples.empty()) << name;
        float peak = 0;
        double sum = 0;
        for (float v : c.Samples) {
            peak = std::max(peak, std::fabs(v));
            sum += v;
        }
        EXPECT_LE(peak, Synth::PEAK_LIMIT + 1e-4f) << name;
        EXPECT_GT(peak, 0.1f) << name << " is nearly silent";
        EXPECT_LT(std::fabs(c.Samples.front()), 0.05f) << name << " starts with a click";
        EXPECT_LT(std::fabs(c.Samples.back()), 1e-3f) << name << " ends with a click";
        // The mean of all samples; a waveform centred on zero averages out to almost nothing.
        EXPECT_LT(std::fabs(sum / static_cast<double>(c.Samples.size())), 0.01) << name << " has a DC offset";
        EXPECT_LT(c.Seconds(), 2.0f) << name;
    }
}

// The bank costs nothing to make: sounds render on first use (an effect at once, music on the
// worker), and each is the same sound the stand-alone render makes, whenever it is rendered.
TEST(AudioSynth, TheBankRendersOnDemandWhatTheStandAloneRenderMakes) {
    SoundBank lazy;
    EXPECT_EQ(lazy.RenderedEffectCount(), 0u);
    const auto click = lazy.Effect("Click1");
    ASSERT_NE(click, nullptr);
    // Compares the samples, not the pointers: the stand-alone render makes a clip of its own.
    EXPECT_EQ(click->Samples, SoundBank::RenderEffect("Click1")->Samples);
    EXPECT_EQ(lazy.Effect("Click1"), click) << "rendered once, then shared";

    const auto pending = lazy.MusicLater("Menu");
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(lazy.MusicLater("Menu"), pending) << "one render for every request while it is wanted";
    lazy.WarmUp();
    // Polls every 10 ms for at most 6000 rounds, about a minute, and leaves early once the music
    // and all effects and cues are done. The checks after the loop report a timeout.
    for (int i = 0; i < 6000 && !(pending->Ready.load() &&
                                  lazy.RenderedEffectCount() >=
                                      SoundLibrary::EffectNames().size() + SoundLibrary::CueNames().size());
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(pending->Ready.load());
    // The shared bank renders this piece separately, so equal samples show that the result does
    // not depend on when or where it was made.
    EXPECT_EQ(pending->Clip->Samples, bank().Music("Menu")->Samples);
    EXPECT_EQ(lazy.RenderedEffectCount(),
              SoundLibrary::EffectNames().size() + SoundLibrary::CueNames().size());
    EXPECT_EQ(lazy.MusicLater("Nope"), nullptr);
}

// Without threads the bank's background renders wait for the frame loop's spare time: nothing
// renders behind the game's back, and what the loop renders is the same sound.
TEST(AudioSynth, ABankOnTheFrameLoopRendersOnlyWhenTheLoopRunsItsJobs) {
    auto queue = std::make_unique<FrameJobQueue>();
    // Taken before ownership moves into the bank; it is valid for as long as the bank holds the
    // queue.
    FrameJobQueue& jobs = *queue;
    // Hides the bank() function for the rest of this test, so the comparisons use the stand-alone
    // render.
    SoundBank bank(SoundBank::DEFAULT_SEED, std::move(queue));
    const auto pending = bank.MusicLater("Menu");
    ASSERT_NE(pending, nullptr);
    bank.WarmUp();
    EXPECT_FALSE(pending->Ready.load());
    EXPECT_EQ(bank.RenderedEffectCount(), 0u);
    // The lambda stands in for the clock. With a budget of 0 there is no time to spend, yet one
    // job still runs, so a busy loop keeps making progress.
    EXPECT_EQ(jobs.RunFor(0.0, [] { return 1.0; }), 1) << "one job a turn once the budget is spent";
    EXPECT_TRUE(pending->Ready.load()) << "in the order asked for: the music first";
    while (!jobs.Empty()) jobs.RunFor(1.0, [] { return 0.0; });
    EXPECT_EQ(pending->Clip->Samples, SoundBank::RenderMusic("Menu")->Samples);
    EXPECT_EQ(bank.RenderedEffectCount(),
              SoundLibrary::EffectNames().size() + SoundLibrary::CueNames().size());
}

TEST(AudioSynth, UnknownSoundsAreLoggedAndPlayNothing) {
    // Must exist before the lookups, since it can only hold messages logged during its lifetime.
    LogCapture log;
    EXPECT_EQ(bank().Effect("Nope"), nullptr);
    EXPECT_EQ(bank().Music("Nope"), nullptr);
    EXPECT_TRUE(log.HasError("No sound effect named Nope"));
    EXPECT_TRUE(log.HasError("No music named Nope"));
}

TEST(AudioMusic, LoopsHaveTheirTempoLengthAndStayOnTheScale) {
    struct Case {
        const char* Name;
        float Bpm;
        int Tonic;
    };
    for (const Case& k : {Case{"Menu", 96, 0}, Case{"GamePlaying", 128, 7}}) {
        // This score is generated apart from the bank's clip, so the two are compared by length
        // only, not note by note.
        Random r(3);
        const auto score = SoundLibrary::Music(k.Name, r);
        ASSERT_TRUE(score) << k.Name;
        EXPECT_EQ(score->Bpm(), k.Bpm);
        // Sixteen steps make a bar of four beats.
        const int bars = score->TotalSteps() / 16;
        EXPECT_GE(bars, 16);
        EXPECT_LE(bars, 32);
        const auto clip = bank().Music(k.Name);
        ASSERT_NE(clip, nullptr);
        // Bars times 4 beats times 60 / bpm: 16 bars last 40 s at 96 bpm and 30 s at 128 bpm.
        EXPECT_NEAR(clip->Seconds(), bars * 4 * 60.0f / k.Bpm, 0.01f) << k.Name;
        float peak = 0;
        for (float v : clip->Samples) peak = std::max(peak, std::fabs(v));
        EXPECT_NEAR(peak, SoundLibrary::MUSIC_PEAK, 1e-3f);
        // The major pentatonic scale, as semitones above the tonic.
        const std::set<int> scale = {0, 2, 4, 7, 9};
        for (const auto& track : score->Tracks()) {
            // rfind with position 0 matches only at the start of the name, so this keeps the
            // tracks whose name begins with "melody".
            if (track.Name.rfind("melody", 0) != 0) continue;
            ASSERT_GT(track.Notes.size(), 40u) << k.Name;
            // Each note is reduced to its distance above the tonic within an octave. Note 62 with
            // tonic 7 gives 55 % 12 = 7, which is in the set. Adding 12 before the second modulo
            // keeps notes below the tonic from turning negative.
            for (const auto& note : track.Notes)
                ASSERT_TRUE(scale.count(((static_cast<int>(note.Midi) - k.Tonic) % 12 + 12) % 12))
                    << k.Name << " note " << note.Midi;
        }
    }
}

TEST(AudioMusic, TheLoopSeamIsNoLouderThanAnyOtherSampleStep) {
    for (const char* name : {"Menu", "GamePlaying"}) {
        const auto clip = bank().Music(name);
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->Samples;
        float biggestStep = 0;
        for (size_t i = 1; i < s.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(s[i] - s[i - 1]));
        // When the clip repeats, the last sample is followed by the first, so that step is held to
        // the largest one found inside the clip.
        EXPECT_LE(std::fabs(s.front() - s.back()), biggestStep) << name;
    }
}

TEST(AudioMusic, TheLoopRunsIntoItsStartWithoutFallingSilent) {
    for (const char* name : {"Menu", "GamePlaying"}) {
        const auto clip = bank().Music(name);
        ASSERT_NE(clip, nullptr);
        // The typical loudness of the loop, as the median over 20 ms windows.
        std::vector<float> windows;
        for (float t = 0; t + 0.02f <= clip->Seconds(); t += 0.02f)
            windows.push_back(rms(*clip, t, t + 0.02f));
        // Puts only the middle element in its sorted place, which is all a median needs. With an
        // even number of windows it is the upper of the two middle ones.
        std::nth_element(windows.begin(), windows.begin() + windows.size() / 2, windows.end());
        const float median = windows[windows.size() / 2];
        const float end = clip->Seconds();
        // The last 0.1 s may be quieter than the stretch before it, so its bound is lower: 0.3 of
        // the median instead of 0.5.
        EXPECT_GT(rms(*clip, end - 0.1f, end), 0.3f * median) << name << " fades out before it repeats";
        EXPECT_GT(rms(*clip, end - 0.3f, end - 0.1f), 0.5f * median) << name;
        EXPECT_GT(rms(*clip, 0.0f, 0.1f), 0.5f * median) << name;
    }
}

TEST(AudioSynth, CountdownTicksRingLongEnoughToReadAsABeat) {
    for (const char* name : {"Countdown03", "Countdown02", "Countdown01"}) {
        const AudioClip c = effect(name);
        EXPECT_GT(c.Seconds(), 0.15f) << name;
        EXPECT_LT(c.Seconds(), 0.5f) << name;  // and short enough to leave the beat clear
        // Compares the sound about 0.1 s in with its first 20 ms; a bare click would have died
        // away by then.
        EXPECT_GT(rms(c, 0.08f, 0.12f), 0.1f * rms(c, 0.0f, 0.02f)) << name << " is only a click";
    }
}

TEST(AudioSequencer, TailsOfTheLastNotesWrapToTheLoopStart) {
    // At 120 bpm with 4 steps to the beat a step lasts 0.125 s, so 16 steps make 2 s.
    StepSequencer seq(120, 4, 16);  // 2 s
    ToneLayer bell;
    bell.FreqStart = 880;
    bell.Env = Envelope{0.001f, 0.5f, 0.0f, 0.6f};
    SequencerTrack& t = seq.AddTrack("bell", bell, 1.0f, true);
    // Step 15 is the last one and starts at 1.875 s, so most of the bell's ringing falls past the
    // 2 s end.
    t.Notes.push_back({15, 1, 81, 1});
    Random r(2);
    const AudioClip c = seq.Render(Synth(), r, 0.5f);
    // Exactly 2 s at 48000 frames per second: the tail is folded into the loop and does not
    // lengthen it.
    EXPECT_EQ(c.Frames(), 96000);
    EXPECT_GT(rms(c, 0.0f, 0.2f), 0.01f);  // the ringing continues from the end
    EXPECT_LT(rms(c, 0.8f, 1.8f), 1e-6f);  // nothing plays in the middle
    EXPECT_GT(rms(c, 1.9f, 2.0f), 0.01f);
}

TEST(AudioWav, WritesSixteenBitPcmThatReadsBack) {
    const test::TempFolder folder;  // of its own: other runs of the suite may be here at once
    const auto path = folder / "wav_test.wav";
    const float samples[] = {0.0f, 0.5f, -0.5f, 1.5f, -1.0f, 0.25f};  // 3 stereo frames
    ASSERT_TRUE(WavWriter::Write(path, samples, 3, 2, 48000));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A 44-byte header, then 6 samples of 2 bytes each.
    ASSERT_EQ(b.size(), 44u + 12u);
    auto u32 = [&](size_t at) {
        // WAV numbers are little-endian. The top byte is widened to unsigned first, because
        // shifting it by 24 as an int could run into the sign bit.
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
    };
    auto s16 = [&](size_t at) { return static_cast<int16_t>(b[at] | b[at + 1] << 8); };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 56 - 8 = 48.
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(s16(20), 1);        // PCM
    EXPECT_EQ(s16(22), 2);        // channels
    EXPECT_EQ(u32(24), 48000u);   // rate
    // 48000 frames times 2 channels times 2 bytes.
    EXPECT_EQ(u32(28), 192000u);  // bytes per second
    EXPECT_EQ(s16(34), 16);
    EXPECT_EQ(u32(40), 12u);
    // Samples are clamped to -1..1, multiplied by 32767 and rounded: 0.5 gives 16383.5, stored as
    // 16384; 1.5 is held at 32767; -1.0 becomes -32767, not -32768.
    const int16_t expected[] = {0, 16384, -16384, 32767, -32767, 8192};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s16(44 + 2 * static_cast<size_t>(i)), expected[i]) << i;
    std::filesystem::remove(path);
    std::string error;
    // The folder does not exist, so the write must fail, and the message has to name the path.
    EXPECT_FALSE(WavWriter::Write("/nonexistent-dir/x.wav", samples, 3, 2, 48000, &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.wav"), std::string::npos);
}

TEST(AudioRenderCli, RendersAnEffectToWavAndRejectsUnknownNames) {
    const test::TempFolder folder;
    const auto wav = folder / "render_hit.wav";
    const std::string cli = HATCHMATH_CLI_PATH;
    ASSERT_EQ(std::system((cli + " render --sound Hit --out " + wav.string() + " > /dev/null").c_str()), 0);
    // The file is mono with 2 bytes per frame after the 44-byte header. The frame count comes from
    // rendering the same effect in this process.
    const size_t expected = 44 + 2 * static_cast<size_t>(effect("Hit").Frames());
    EXPECT_EQ(std::filesystem::file_size(wav), expected);
    // Removed so that the last check can show that a rejected name leaves no file behind.
    std::filesystem::remove(wav);
    const int bad =
        std::system((cli + " render --sound NoSuchSound --out " + wav.string() + " 2> /dev/null").c_str());
    EXPECT_NE(bad, 0);
    EXPECT_FALSE(std::filesystem::exists(wav));
}

}  // namespace
}  // namespace hm
