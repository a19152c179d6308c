/*
 * Builds the recipes for the game's sounds: layered tones for effects and note patterns for music,
 * with no samples rendered here. Small helpers fill a ToneLayer and wrap one another to add a
 * sweep, filter or vibrato, and a table maps each effect name to a builder that EffectPatch runs
 * on request. Music picks a Style and passes it to compose, which writes melody, bass, chords and
 * drums on a grid of sixteen steps a bar. The melody draws from the caller's Random, so the order
 * of draws decides the tune; the effect patches draw nothing.
 */
#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "core/Random.h"

namespace hm {
namespace {

// [SECTION] Building blocks

constexpr int PENTATONIC[5] = {0, 2, 4, 7, 9};  // major pentatonic, semitones above the tonic

// The d-th note of C major pentatonic counted up from C5 (d = 0), so d + 5 is an octave higher.
float pent(int d) {
    // Integer division rounds towards zero, so negative degrees need their own formula to round
    // down. For d = -1 the octave is -((4 + 1) / 5) = -1 and idx is 4, which gives 72 - 12 + 9 =
    // 69, the A below C5. For d = 7 the octave is 1 and idx is 2, which gives 88, or E6.
    const int octave = d >= 0 ? d / 5 : -((4 - d) / 5);
    const int idx = d - octave * 5;
    return static_cast<float>(72 + 12 * octave + PENTATONIC[idx]);
}

Envelope env(float a, float d, float s, float r) {
    return Envelope{a, d, s, r};
}

// Fields not set here keep the defaults of ToneLayer. The wrappers below take a layer by value and
// each write different fields, so they can be nested in any order. Noise layers pass 0 for hz.
ToneLayer tone(Waveform wave, float start, float gate, float hz, float gain, Envelope e) {
    ToneLayer l;
    l.Wave = wave;
    l.Start = start;
    l.Gate = gate;
    l.FreqStart = hz;
    l.Gain = gain;
    l.Env = e;
    return l;
}

ToneLayer sweep(ToneLayer l, float toHz, float seconds = 0.0f) {
    l.FreqEnd = toHz;
    l.SweepTime = seconds;
    return l;
}

// Equal values for from and to hold the cutoff still; different ones move it during the sound. A
// layer has one Filter, so wrapping twice replaces the first filter and does not stack them.
ToneLayer filtered(ToneLayer l, FilterKind kind, float from, float to, float q = 0.707f) {
    l.Filter = FilterSettings{kind, from, to, q};
    return l;
}

ToneLayer vibrato(ToneLayer l, float hz, float depth) {
    l.VibratoHz = hz;
    l.VibratoDepth = depth;
    return l;
}

// A soft bell-like chime note: a sine with a quieter octave and a touch of triangle for body.
void chimeNote(SoundPatch& p, float start, float midi, float gain, float length = 0.28f) {
    // All three layers have a sustain of 0, so the note dies away on its own like a struck bell
    // and length mainly sets when the release begins. The octave layer gets a shorter gate and
    // decay, so the note starts bright and ends mellow.
    const float hz = MidiToHz(midi);
    p.Layers.push_back(
        tone(Waveform::Sine, start, length, hz, 0.34f * gain, env(0.003f, 0.45f, 0.0f, 0.25f)));
    p.Layers.push_back(
        tone(Waveform::Sine, start, length * 0.6f, hz * 2.0f, 0.10f * gain, env(0.002f, 0.2f, 0.0f, 0.15f)));
    p.Layers.push_back(
        tone(Waveform::Triangle, start, length, hz, 0.10f * gain, env(0.004f, 0.3f, 0.0f, 0.2f)));
}

// The answer chime: two notes a pentatonic third apart; level 1…4 starts one scale step higher each.
SoundPatch correct(int level) {
    SoundPatch p;
    const int base = 2 + level;  // G5, A5, C6, D6
    chimeNote(p, 0.0f, pent(base), 0.9f);
    // Two scale steps above the first note: level 1 plays G5 then C6, and level 4 plays D6 then
    // G6. It starts at 75 ms, while the first note is still ringing, and is a little louder and
    // longer, so the ear follows the pair upwards.
    chimeNote(p, 0.075f, pent(base + 2), 1.0f, 0.34f);
    return p;
}

void click(SoundPatch& p, float start, float hz, float gain) {
    // The triangle carries the pitch and the high-passed noise adds the tap at the front. Both
    // gates last only a few milliseconds, so the envelope times shape nearly all that is heard.
    p.Layers.push_back(
        tone(Waveform::Triangle, start, 0.004f, hz, 0.45f * gain, env(0.0008f, 0.03f, 0.0f, 0.025f)));
    p.Layers.push_back(
        filtered(tone(Waveform::Noise, start, 0.002f, 0.0f, 0.25f * gain, env(0.0005f, 0.008f, 0.0f, 0.01f)),
                 FilterKind::HighPass, 3000.0f, 3000.0f));
}

void woodblock(SoundPatch& p, float hz) {
    p.Layers.push_back(tone(Waveform::Sine, 0.0f, 0.005f, hz, 0.5f, env(0.0008f, 0.05f, 0.0f, 0.04f)));
    // 2.71 is deliberately not a whole multiple, so the partial does not blend into the pitch as a
    // harmonic would. For 1400 Hz it lies at about 3794 Hz and fades sooner than the body.
    p.Layers.push_back(
        tone(Waveform::Sine, 0.0f, 0.003f, hz * 2.71f, 0.15f, env(0.0008f, 0.02f, 0.0f, 0.02f)));
    p.Layers.push_back(
        filtered(tone(Waveform::Noise, 0.0f, 0.002f, 0.0f, 0.2f, env(0.0005f, 0.006f, 0.0f, 0.008f)),
                 FilterKind::LowPass, 2500.0f, 2500.0f, 2.0f));
}

// A countdown beat: a hollow wooden "tock" with a ringing body and a soft low thump under it, long
// enough (about a quarter second) to be heard as a beat of the count rather than a click.
void countdownTick(SoundPatch& p, float midi) {
    const float hz = MidiToHz(midi);
    p.Layers.push_back(tone(Waveform::Sine, 0.0f, 0.01f, hz, 0.42f, env(0.001f, 0.16f, 0.0f, 0.1f)));
    p.Layers.push_back(tone(Waveform::Triangle, 0.0f, 0.01f, hz, 0.12f, env(0.001f, 0.1f, 0.0f, 0.08f)));
    // Wood's inharmonic partial, short so the tick stays round.
    p.Layers.push_back(
        tone(Waveform::Sine, 0.0f, 0.004f, hz * 2.76f, 0.12f, env(0.0008f, 0.035f, 0.0f, 0.03f)));
    // The thump follows the pitch of the tick. For G5, about 784 Hz, it slides from 196 Hz down to
    // about 141 Hz within a tenth of a second.
    p.Layers.push_back(
        sweep(tone(Waveform::Sine, 0.0f, 0.01f, hz * 0.25f, 0.38f, env(0.002f, 0.11f, 0.0f, 0.08f)),
              hz * 0.18f, 0.1f));
    p.Layers.push_back(
        filtered(tone(Waveform::Noise, 0.0f, 0.003f, 0.0f, 0.22f, env(0.0005f, 0.008f, 0.0f, 0.01f)),
                 FilterKind::LowPass, 3200.0f, 3200.0f, 1.5f));
    // Sets the delay of the whole patch, so a caller that wants another one has to assign it after
    // this call.
    p.Delay = DelaySettings{0.09f, 0.18f, 0.14f, 0.12f};
}

// Times are seconds from the start of the patch, and the first crack is the loudest, with the rest
// at 0.7 of its gain. For the third entry, i = 2, the noise filter starts at 3000 Hz and the
// triangle sounds at 1600 Hz. The triangle drops 150 Hz per entry, so it stays above zero for
// lists of up to 13 times.
void crackClicks(SoundPatch& p, const std::vector<float>& times, float gain) {
    for (size_t i = 0; i < times.size(); ++i) {
        const float g = gain * (i == 0 ? 1.0f : 0.7f);
        p.Layers.push_back(filtered(
            tone(Waveform::Noise, times[i], 0.002f, 0.0f, 0.9f * g, env(0.0003f, 0.006f, 0.0f, 0.012f)),
            FilterKind::HighPass, 2200.0f + 400.0f * static_cast<float>(i), 2200.0f, 1.2f));
        p.Layers.push_back(tone(Waveform::Triangle, times[i], 0.002f,
                                1900.0f - 150.0f * static_cast<float>(i), 0.18f * g,
                                env(0.0003f, 0.01f, 0.0f, 0.01f)));
    }
}

// [SECTION] The effects

std::map<std::string, std::function<SoundPatch()>> makeEffects() {
    // The table stores builders, not finished patches, so each request gets a fresh patch that can
    // be changed freely. The builders run long after this function has returned, which is why
    // those made in loops capture their counter by value.
    std::map<std::string, std::function<SoundPatch()>> e;
    e["Selected"] = [] {
        SoundPatch p;
        chimeNote(p, 0.0f, pent(2), 0.7f, 0.06f);
        chimeNote(p, 0.05f, pent(4), 0.7f, 0.08f);
        return p;
    };
    // Starts on A5, the note on which Selected ends, and rises to E6, so the two sounds are
    // related but easy to tell apart.
    e["Selected2"] = [] {
        SoundPatch p;
        chimeNote(p, 0.0f, pent(4), 0.7f, 0.06f);
        chimeNote(p, 0.05f, pent(7), 0.7f, 0.1f);
        return p;
    };
    e["Swoosh"] = [] {
        SoundPatch p;
        // The filter opens from 350 to 4500 Hz while the noise swells for 90 ms, half of its 180
        // ms gate. The two together give the impression of something rushing past.
        p.Layers.push_back(
            filtered(tone(Waveform::Noise, 0.0f, 0.18f, 0.0f, 0.9f, env(0.09f, 0.2f, 0.7f, 0.14f)),
                     FilterKind::LowPass, 350.0f, 4500.0f, 2.5f));
        p.Gain = 0.75f;
        return p;
    };
    e["Missed"] = [] {
        SoundPatch p;
        // A boop ends at start + gate + release, so the second one is over at 0.12 + 0.09 + 0.05 =
        // 0.26 s. Its triangle sags to 94% of the pitch, about a semitone, while the sine holds
        // steady underneath.
        const auto boop = [&](float start, float midi, float gate) {
            const float hz = MidiToHz(midi);
            p.Layers.push_back(filtered(
                sweep(tone(Waveform::Triangle, start, gate, hz, 0.45f, env(0.006f, 0.12f, 0.5f, 0.05f)),
                      hz * 0.94f),
                FilterKind::OnePoleLowPass, 1200.0f, 700.0f));
            p.Layers.push_back(tone(Waveform::Sine, start, gate, hz, 0.25f, env(0.006f, 0.12f, 0.5f, 0.05f)));
        };
        boop(0.0f, 64.0f, 0.08f);   // E4
        boop(0.12f, 60.0f, 0.09f);  // C4; ends by 0.26 s
        p.Gain = 0.6f;              // a mistake is answered softly, below the rewards
        return p;
    };
    e["Twinkle"] = [] {
        SoundPatch p;
        // These degrees are C7 E7 D7 G7 E7 A7, a zigzag that climbs overall. One starts every 60
        // ms, so the last begins at 0.3 s.
        const int degrees[] = {10, 12, 11, 13, 12, 14};
        for (int i = 0; i < 6; ++i)
            p.Layers.push_back(
                vibrato(tone(Waveform::Sine, 0.06f * static_cast<float>(i), 0.02f, MidiToHz(pent(degrees[i])),
                             0.22f, env(0.002f, 0.08f, 0.0f, 0.08f)),
                        9.0f, 0.004f));
        p.Delay = DelaySettings{0.11f, 0.42f, 0.45f, 0.7f};
        p.Gain = 1.6f;
        return p;
    };
    for (int level = 1; level <= 4; ++level)
        e["Correct" + std::to_string(level)] = [level] { return correct(level); };
    // Replaces the entry that the loop above has just made, so it must stay below that loop;
    // placed before it, the plain chime would win. The extra notes run from C7 up to A7 and begin
    // at 0.2 s, after both chime notes have started.
    e["Correct4"] = [] {
        SoundPatch p = correct(4);
        for (int i = 0; i < 5; ++i)
            p.Layers.push_back(tone(Waveform::Sine, 0.2f + 0.045f * static_cast<float>(i), 0.015f,
                                    MidiToHz(pent(10 + i)), 0.16f, env(0.002f, 0.07f, 0.0f, 0.06f)));
        p.Delay = DelaySettings{0.12f, 0.4f, 0.4f, 0.7f};
        return p;
    };
    e["CorrectShort"] = [] {
        SoundPatch p;
        chimeNote(p, 0.0f, pent(5), 0.9f, 0.12f);
        return p;
    };
    // The five clicks climb the scale: C5, D5, E5, G5, A5.
    for (int i = 1; i <= 5; ++i)
        e["Click" + std::to_string(i)] = [i] {
            SoundPatch p;
            click(p, 0.0f, MidiToHz(pent(i - 1)), 1.0f);
            return p;
        };
    e["Hatch"] = [] {
        SoundPatch p;
        // In notes this is C5 E5 G5 C6 E6 C7, a C major arpeggio over two octaves. Only the last
        // note is held.
        const int degrees[] = {0, 2, 3, 5, 7, 10};
        for (int i = 0; i < 6; ++i)
            chimeNote(p, 0.065f * static_cast<float>(i), pent(degrees[i]), 0.75f, i == 5 ? 0.4f : 0.1f);
        // The puff: a burst of dark noise as the shell opens.
        p.Layers.push_back(
            filtered(tone(Waveform::Noise, 0.0f, 0.05f, 0.0f, 0.5f, env(0.01f, 0.25f, 0.0f, 0.2f)),
                     FilterKind::LowPass, 1800.0f, 300.0f, 0.9f));
        return p;
    };
    e["PowerUp"] = [] {
        SoundPatch p;
        // Both layers rise to six times their starting pitch, 260 to 1560 Hz and 520 to 3120 Hz,
        // so they stay an octave apart on the way up. A change to one sweep needs the same ratio
        // in the other.
        p.Layers.push_back(filtered(
            vibrato(sweep(tone(Waveform::Square, 0.0f, 0.42f, 260.0f, 0.22f, env(0.01f, 0.3f, 0.8f, 0.12f)),
                          1560.0f),
                    14.0f, 0.02f),
            FilterKind::LowPass, 1800.0f, 6000.0f));
        p.Layers.push_back(
            sweep(tone(Waveform::Sine, 0.0f, 0.42f, 520.0f, 0.25f, env(0.01f, 0.3f, 0.8f, 0.12f)), 3120.0f));
        p.Gain = 0.75f;
        return p;
    };
    e["Hit"] = [] {
        SoundPatch p;
        p.Layers.push_back(sweep(
            tone(Waveform::Sine, 0.0f, 0.01f, 720.0f, 0.6f, env(0.001f, 0.05f, 0.0f, 0.04f)), 220.0f, 0.05f));
        p.Layers.push_back(
            filtered(tone(Waveform::Noise, 0.0f, 0.002f, 0.0f, 0.2f, env(0.0005f, 0.01f, 0.0f, 0.01f)),
                     FilterKind::HighPass, 2500.0f, 2500.0f));
        return p;
    };
    e["Fall"] = [] {
        SoundPatch p;
        // The sine and the triangle slide between the same two pitches over the same gate. Only
        // the sine wavers, so the quiet triangle keeps the line of the fall clear.
        p.Layers.push_back(vibrato(
            sweep(tone(Waveform::Sine, 0.0f, 0.45f, 1400.0f, 0.3f, env(0.02f, 0.4f, 0.8f, 0.08f)), 420.0f),
            6.0f, 0.01f));
        p.Layers.push_back(sweep(
            tone(Waveform::Triangle, 0.0f, 0.45f, 1400.0f, 0.08f, env(0.02f, 0.4f, 0.8f, 0.08f)), 420.0f));
        p.Gain = 0.7f;
        return p;
    };
    e["Landing"] = [] {
        SoundPatch p;
        // The body drops from 150 to 55 Hz in 0.12 s, which gives the impact its weight, and the
        // dark noise adds the contact.
        p.Layers.push_back(sweep(
            tone(Waveform::Sine, 0.0f, 0.02f, 150.0f, 0.75f, env(0.002f, 0.12f, 0.0f, 0.1f)), 55.0f, 0.12f));
        p.Layers.push_back(
            filtered(tone(Waveform::Noise, 0.0f, 0.01f, 0.0f, 0.35f, env(0.001f, 0.05f, 0.0f, 0.05f)),
                     FilterKind::LowPass, 900.0f, 300.0f));
        return p;
    };
    // The three beats of the count share one pitch, so they read as a steady pulse that the higher
    // start bell answers.
    for (const char* name : {"Countdown01", "Countdown02", "Countdown03"})
        e[name] = [] {
            SoundPatch p;
            countdownTick(p, pent(3));  // G5
            return p;
        };
    e["CountdownStart"] = [] {
        SoundPatch p;
        const float hz = MidiToHz(pent(7));  // E6
        // Each row gives the ratio to E6, the gain and the decay, and the decay also serves as the
        // gate. Higher partials are quieter and die sooner, and the uneven ratio of 4.2 adds the
        // metallic edge of a bell.
        for (auto [ratio, gain, decay] :
             {std::tuple{1.0f, 0.42f, 0.9f}, {2.0f, 0.14f, 0.5f}, {3.0f, 0.07f, 0.3f}, {4.2f, 0.04f, 0.15f}})
            p.Layers.push_back(
                tone(Waveform::Sine, 0.0f, decay, hz * ratio, gain, env(0.002f, decay, 0.0f, 0.3f)));
        woodblock(p, 1400.0f);
        p.Gain = 0.8f;
        return p;
    };
    e["TimesUp"] = [] {
        SoundPatch p;
        // A short brassy fanfare: G4 C5 E5, then a held G5 over a C major chord.
        const float notes[] = {67, 72, 76};
        const auto brass = [&](float start, float midi, float gate, float gain) {
            const float hz = MidiToHz(midi);
            p.Layers.push_back(
                filtered(tone(Waveform::Saw, start, gate, hz, 0.16f * gain, env(0.015f, 0.15f, 0.7f, 0.12f)),
                         FilterKind::LowPass, 2600.0f, 1500.0f));
            p.Layers.push_back(
                tone(Waveform::Triangle, start, gate, hz, 0.22f * gain, env(0.01f, 0.15f, 0.7f, 0.12f)));
        };
        for (int i = 0; i < 3; ++i) brass(0.11f * static_cast<float>(i), notes[i], 0.08f, 1.0f);
        // The G5 plays at full gain and the two notes below it at 0.55, so the melody stays on top
        // of the chord. The exact float comparison holds because both sides are the same literal.
        for (float midi : {79.0f, 72.0f, 76.0f}) brass(0.36f, midi, 0.5f, midi == 79.0f ? 1.0f : 0.55f);
        return p;
    };
    e["StartGame"] = [] {
        SoundPatch p;
        // C5 E5 G5 C6: a rising C major chord whose last note is held.
        const int degrees[] = {0, 2, 3, 5};
        for (int i = 0; i < 4; ++i)
            chimeNote(p, 0.07f * static_cast<float>(i), pent(degrees[i]), 0.8f, i == 3 ? 0.35f : 0.08f);
        p.Delay = DelaySettings{0.14f, 0.3f, 0.25f, 0.4f};
        return p;
    };
    e["NewBestScore"] = [] {
        SoundPatch p;
        // A bright "ta-da": a quick rising run to a held chord, with a sparkle over the top.
        const int run[] = {0, 2, 3, 4};
        for (int i = 0; i < 4; ++i) chimeNote(p, 0.07f * static_cast<float>(i), pent(run[i]), 0.7f, 0.07f);
        // The chord is C6, E6 and A6, with its top note the loudest. The triangle below adds
        // pent(-5), which is C4, as the bass.
        for (int d : {5, 7, 9}) chimeNote(p, 0.3f, pent(d), d == 9 ? 0.8f : 0.55f, 0.6f);
        p.Layers.push_back(
            tone(Waveform::Triangle, 0.3f, 0.45f, MidiToHz(pent(-5)), 0.14f, env(0.01f, 0.5f, 0.3f, 0.3f)));
        // Odd entries step back, so the degrees run 12, 11, 14, 13, 16, or E7 D7 A7 G7 D8. That
        // glitters upwards where a plain scale would sound like another run.
        for (int i = 0; i < 5; ++i)
            p.Layers.push_back(vibrato(
                tone(Waveform::Sine, 0.42f + 0.06f * static_cast<float>(i), 0.015f,
                     MidiToHz(pent(12 + (i % 2 == 0 ? i : i - 2))), 0.12f, env(0.002f, 0.08f, 0.0f, 0.07f)),
                8.0f, 0.004f));
        p.Delay = DelaySettings{0.13f, 0.35f, 0.3f, 0.5f};
        return p;
    };
    e["Result"] = [] {
        SoundPatch p;
        // A warm two-note "ding-dong" that closes the play kindly, whatever the score.
        chimeNote(p, 0.0f, pent(4), 0.8f, 0.2f);
        // Two notes struck together: C6, with E5 beneath it at half the gain.
        chimeNote(p, 0.18f, pent(5), 0.9f, 0.5f);
        chimeNote(p, 0.18f, pent(2), 0.45f, 0.5f);
        p.Delay = DelaySettings{0.15f, 0.25f, 0.2f, 0.35f};
        return p;
    };
    e["EggCrack1"] = [] {
        SoundPatch p;
        crackClicks(p, {0.0f, 0.04f}, 0.9f);
        return p;
    };
    e["EggCrack2"] = [] {
        SoundPatch p;
        // Four cracks where EggCrack1 has two, with low noise below them, so the second stage
        // sounds like a bigger break.
        crackClicks(p, {0.0f, 0.03f, 0.055f, 0.09f}, 1.0f);
        p.Layers.push_back(
            filtered(tone(Waveform::Noise, 0.0f, 0.03f, 0.0f, 0.25f, env(0.002f, 0.06f, 0.0f, 0.06f)),
                     FilterKind::LowPass, 1200.0f, 600.0f, 1.5f));
        return p;
    };
    return e;
}

const std::map<std::string, std::function<SoundPatch()>>& effectTable() {
    // Built on the first call. The language guarantees that a local static is initialised once
    // even when threads race for it, which matters here because effects can be rendered on the
    // game thread and on the worker.
    static const auto table = makeEffects();
    return table;
}

// [SECTION] Music

struct Chord {
    // Both fields count semitones from C, not from the tonic, and must lie within 0…11. The melody
    // compares Tones with a note number modulo 12, so a value of 12 would never match. The bass
    // plays 36 + Root, so a Root of 9 sounds as 45, and the pads play 60 plus each tone.
    int Root;                // pitch class of the bass
    std::vector<int> Tones;  // pitch classes the melody may land on at a strong beat
};

struct Style {
    // Chords must not be empty, since bars pick theirs modulo its size. Tonic must lie within
    // 0…11, because the cadence compares it with a note number modulo 12. The melody range is
    // inclusive and has to contain at least one note of the scale.
    float Bpm;
    int Tonic;                  // pitch class
    std::vector<Chord> Chords;  // one per bar, repeated
    int MelodyLow, MelodyHigh;  // MIDI range of the melody
    float Busy;                 // 0…1: how often a beat splits into eighths or sixteenths
    bool FourOnTheFloor;
};

bool inScale(int midi, int tonic) {
    // The remainder keeps the sign of its left side in C++, so 12 is added before the second
    // modulo. With tonic 7, midi 71 gives 4 and is in the scale, while midi 5 gives -2, then 10,
    // and is not.
    const int pc = ((midi - tonic) % 12 + 12) % 12;
    return std::find(std::begin(PENTATONIC), std::end(PENTATONIC), pc) != std::end(PENTATONIC);
}

// A 4-bar phrase: rhythm cells per beat, stepwise motion on the scale, chord tones on strong beats.
std::vector<SequencerNote> composePhrase(const Style& style, Random& random, int firstBar, int centre,
                                         bool cadence) {
    // The melody moves by index in this list, not by semitone, so each step lands on the scale.
    // For C with range 67…86 it holds 67 69 72 74 76 79 81 84 86.
    std::vector<int> scale;
    for (int m = style.MelodyLow; m <= style.MelodyHigh; ++m)
        if (inScale(m, style.Tonic)) scale.push_back(m);
    // A tie goes to the lower note because the comparison is strict: 80 lies between 79 and 81 and
    // gives 79.
    auto nearestIndex = [&](int midi) {
        int best = 0;
        for (int i = 0; i < static_cast<int>(scale.size()); ++i)
            if (std::abs(scale[i] - midi) < std::abs(scale[best] - midi)) best = i;
        return best;
    };
    // Searches outwards from idx, trying the lower neighbour first at each distance. From E5 (76)
    // over a chord with tones 9 and 0, the neighbours 74 and 79 fail and 72 is taken. When no
    // chord tone is in range, idx comes back unchanged.
    auto nearestChordTone = [&](int idx, const Chord& chord) {
        for (int d = 0; d < static_cast<int>(scale.size()); ++d)
            for (int s : {idx - d, idx + d})
                if (s >= 0 && s < static_cast<int>(scale.size()) &&
                    std::find(chord.Tones.begin(), chord.Tones.end(), scale[s] % 12) != chord.Tones.end())
                    return s;
        return idx;
    };
    std::vector<SequencerNote> notes;
    int idx = nearestIndex(centre);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord =
            style.Chords[static_cast<size_t>((firstBar + bar) % static_cast<int>(style.Chords.size()))];
        const bool last = bar == 3;
        for (int beat = 0; beat < 4; ++beat) {
            // Steps count from the start of the loop, not of the phrase: firstBar 4, bar 1, beat 2
            // gives 5 * 16 + 8 = 88.
            const int at = (firstBar + bar) * 16 + beat * 4;
            if (last && beat >= 2) break;  // the phrase breathes before the next one
            if (last && beat == 1) {
                // The cadence ignores where the melody has wandered and walks down from the centre
                // to the nearest tonic. With centre 76 and tonic 0 it passes 74 and stops at 72.
                // If there is no tonic below, it ends on the lowest note of the range.
                if (cadence) {
                    // The tune comes home to the tonic, so the loop restarts as if on a new verse.
                    idx = nearestIndex(centre);
                    while (idx > 0 && scale[idx] % 12 != style.Tonic) --idx;
                } else {
                    idx = nearestChordTone(idx, chord);
                }
                // Held for 8 steps from step 4 of the bar, so it ends at step 12. The last beat
                // stays free, and compose puts its pickup notes there at the end of the loop.
                notes.push_back({at, 8.0f, static_cast<float>(scale[idx]), 0.95f});
                continue;
            }
            // Also drawn on beat 0, where the rhythm does not depend on it. Removing that draw
            // would shift all later ones and change the tunes that existing seeds produce.
            const float r = random.RangeF(0.0f, 1.0f);
            std::vector<std::pair<int, float>> cell;  // offset, length in steps
            // The downbeat is a plain quarter note. On other beats the limit is 0.55 + 0.35 *
            // Busy: with Busy 0.2 it is 0.62, so 38% are quarters, and with 0.7 it is 0.795, so
            // about 20% are. Below 0.12 a busy style plays two sixteenths and an eighth, while a
            // calm one rests.
            if (beat == 0 || r > 0.55f + 0.35f * style.Busy)
                cell = {{0, 4.0f}};
            else if (r > 0.25f)
                cell = {{0, 2.0f}, {2, 2.0f}};
            else if (r > 0.12f)
                cell = {{0, 3.0f}, {3, 1.0f}};
            else if (style.Busy > 0.5f)
                cell = {{0, 1.0f}, {1, 1.0f}, {2, 2.0f}};
            else
                cell = {};
            // The chance is drawn only on beat 2, because && stops at the first false operand.
            // Swapping the operands would use up a draw on every beat and alter the melody.
            if (beat == 2 && random.Chance(0.12)) cell = {};  // a rest now and then
            for (auto [offset, length] : cell) {
                if (beat == 0 && offset == 0) {
                    idx = nearestChordTone(idx, chord);
                } else {
                    // Mostly steps, sometimes a leap, pulled back towards the phrase's centre.
                    int move =
                        random.Chance(0.75) ? (random.Chance(0.5) ? 1 : -1) : (random.Chance(0.5) ? 2 : -2);
                    const int centreIdx = nearestIndex(centre);
                    // More than three scale steps from the centre, the direction is forced back
                    // while the size of the move is kept. With centreIdx 4, an idx of 8 goes to 7
                    // or 6. The clamp then keeps idx inside the list near the ends of the range.
                    if (idx - centreIdx > 3) move = -std::abs(move);
                    if (centreIdx - idx > 3) move = std::abs(move);
                    idx = std::clamp(idx + move, 0, static_cast<int>(scale.size()) - 1);
                }
                notes.push_back(
                    {at + offset, length, static_cast<float>(scale[idx]), offset == 0 ? 0.9f : 0.75f});
            }
        }
    }
    return notes;
}

std::vector<SequencerNote> shift(std::vector<SequencerNote> notes, int steps) {
    for (SequencerNote& n : notes) n.Step += steps;
    return notes;
}

StepSequencer compose(const Style& style, Random& random) {
    constexpr int BARS = 16;
    // The loop is 16 * 16 = 256 steps, or 64 beats: 40 s at 96 beats a minute and 30 s at 128.
    StepSequencer seq(style.Bpm, 4, BARS * 16);
    const bool lively = style.FourOnTheFloor;

    // Melody: A A' B A'' — a tune a child can hum back, not a random walk.
    ToneLayer lead = filtered(tone(Waveform::Triangle, 0, 0.2f, 440, 0.5f, env(0.008f, 0.25f, 0.45f, 0.12f)),
                              FilterKind::OnePoleLowPass, 3500.0f, 3500.0f);
    // The track is held by reference and read again after more tracks are added, so AddTrack must
    // leave existing tracks where they are.
    SequencerTrack& melody = seq.AddTrack("melody", lead, 0.55f);
    ToneLayer leadOctave = tone(Waveform::Sine, 0, 0.2f, 440, 0.5f, env(0.004f, 0.2f, 0.2f, 0.1f));
    const int centre = (style.MelodyLow + style.MelodyHigh) / 2;
    const std::vector<SequencerNote> a = composePhrase(style, random, 0, centre, false);
    // Composed in full although only its last bar is used. The four phrases share one generator,
    // so the order of these calls is part of what a seed produces.
    auto aPrime = composePhrase(style, random, 4, centre, false);
    // A' keeps A's first three bars and answers with a new fourth.
    std::vector<SequencerNote> a2;
    for (const auto& n : a)
        if (n.Step < 48) a2.push_back(n);
    // Phrases carry loop-wide steps, so the fourth bar of this one starts at 64 + 48 = 112 and is
    // already in place.
    for (const auto& n : aPrime)
        if (n.Step >= 4 * 16 + 48) a2.push_back(n);
    // Moves only the notes copied from A, which are still below 48: step 20 becomes 84. The new
    // fourth bar starts at 112 and is left alone.
    for (auto& n : a2)
        if (n.Step < 48) n.Step += 64;
    // The middle phrase is centred four semitones higher, which lifts the tune before A returns.
    const std::vector<SequencerNote> b = composePhrase(style, random, 8, centre + 4, false);
    auto ending = composePhrase(style, random, 12, centre, true);
    std::vector<SequencerNote> a3;
    // A's first three bars again, moved to bars 12 to 14; bar 15 comes from the phrase composed
    // with a cadence.
    for (const auto& n : shift(a, 12 * 16))
        if (n.Step < 12 * 16 + 48) a3.push_back(n);
    for (const auto& n : ending)
        if (n.Step >= 12 * 16 + 48) a3.push_back(n);
    for (const std::vector<SequencerNote>* part :
         std::initializer_list<const std::vector<SequencerNote>*>{&a, &a2, &b, &a3})
        melody.Notes.insert(melody.Notes.end(), part->begin(), part->end());
    // The loop's last bar leads back into its first: two pickup notes climb to the tune's first note,
    // so the repeat sounds like the next verse rather than a gap after an ending.
    const int lastBar = (BARS - 1) * 16;
    if (!a.empty()) {
        std::vector<int> scale;
        // Begins five semitones below the melody range so that two scale notes exist under its
        // lowest note. For a range from 67, this list opens with 62 and 64, and 67 has index 2. If
        // the tune starts on 72 in C, the pickups are 67 and 69.
        for (int m = style.MelodyLow - 5; m <= style.MelodyHigh; ++m)
            if (inScale(m, style.Tonic)) scale.push_back(m);
        const int first = static_cast<int>(a.front().Midi);
        const auto at = std::find(scale.begin(), scale.end(), first);
        const int idx = at == scale.end() ? 2 : std::max(2, static_cast<int>(at - scale.begin()));
        melody.Notes.push_back(
            {lastBar + 12, 2.0f, static_cast<float>(scale[static_cast<size_t>(idx - 2)]), 0.7f});
        melody.Notes.push_back(
            {lastBar + 14, 2.0f, static_cast<float>(scale[static_cast<size_t>(idx - 1)]), 0.8f});
    }
    SequencerTrack& sparkle = seq.AddTrack("melody octave", leadOctave, 0.12f);
    // Runs after the pickup notes have been added, so they are doubled too. Each note is a copy,
    // so raising it an octave leaves the melody itself unchanged.
    for (SequencerNote n : melody.Notes) {
        n.Midi += 12.0f;
        sparkle.Notes.push_back(n);
    }

    // Bass and a soft chord accompaniment.
    ToneLayer bassTone =
        filtered(tone(Waveform::Triangle, 0, 0.2f, 110, 0.6f, env(0.006f, 0.3f, 0.6f, 0.08f)),
                 FilterKind::OnePoleLowPass, 900.0f, 900.0f);
    SequencerTrack& bass = seq.AddTrack("bass", bassTone, 0.6f);
    ToneLayer padTone = filtered(tone(Waveform::Triangle, 0, 0.2f, 220, 0.5f, env(0.03f, 0.4f, 0.4f, 0.2f)),
                                 FilterKind::OnePoleLowPass, 1800.0f, 1800.0f);
    SequencerTrack& pad = seq.AddTrack("chords", padTone, 0.13f);
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = style.Chords[static_cast<size_t>(bar % static_cast<int>(style.Chords.size()))];
        const float root = static_cast<float>(36 + chord.Root);
        const int s = bar * 16;
        if (lively) {
            // Eight eighth notes a bar, with the fourth and the eighth jumping up an octave. Each
            // lasts 1.6 of its 2 steps, which leaves a small gap and keeps the line bouncy.
            for (int e = 0; e < 8; ++e)
                bass.Notes.push_back(
                    {s + 2 * e, 1.6f, root + ((e % 4 == 3) ? 12.0f : 0.0f), e % 2 == 0 ? 1.0f : 0.7f});
        } else {
            // The calm bass holds the root for half a bar, then plays the fifth, 7 semitones up,
            // and the octave for one beat each.
            bass.Notes.push_back({s, 8.0f, root, 1.0f});
            bass.Notes.push_back({s + 8, 4.0f, root + 7.0f, 0.8f});
            if (bar == BARS - 1) {
                // Walks up to the first bar's root through its leading tone.
                bass.Notes.push_back({s + 12, 2.0f, root + 12.0f, 0.7f});
                // For a first chord on C this is 36 + 12 + 0 - 1 = 47, the B a semitone under C,
                // so the ear expects the C that opens the loop.
                bass.Notes.push_back(
                    {s + 14, 2.0f, static_cast<float>(36 + 12 + style.Chords[0].Root - 1), 0.75f});
            } else {
                bass.Notes.push_back({s + 12, 4.0f, root + 12.0f, 0.7f});
            }
        }
        for (int beat = 0; beat < 4; ++beat) {
            // Lively chords move two steps late, onto the off-beat, and are cut short so they
            // answer the kick. Calm ones fall on the beat and last until the next.
            const int at = s + beat * 4 + (lively ? 2 : 0);
            for (int t : chord.Tones)
                pad.Notes.push_back({at, lively ? 1.5f : 4.0f, static_cast<float>(60 + t), 0.8f});
        }
    }

    // Light percussion from noise and a soft pitched kick.
    ToneLayer kick =
        sweep(tone(Waveform::Sine, 0, 0.03f, 140, 0.8f, env(0.002f, 0.12f, 0.0f, 0.1f)), 48.0f, 0.1f);
    SequencerTrack& kicks = seq.AddTrack("kick", kick, lively ? 0.45f : 0.3f, true);
    ToneLayer hat = filtered(tone(Waveform::Noise, 0, 0.005f, 0, 0.6f, env(0.001f, 0.025f, 0.0f, 0.03f)),
                             FilterKind::HighPass, 7000.0f, 7000.0f);
    SequencerTrack& hats = seq.AddTrack("hat", hat, lively ? 0.14f : 0.09f, true);
    ToneLayer snap = filtered(tone(Waveform::Noise, 0, 0.02f, 0, 0.6f, env(0.001f, 0.07f, 0.0f, 0.08f)),
                              FilterKind::HighPass, 1500.0f, 1500.0f, 0.9f);
    SequencerTrack& snaps = seq.AddTrack("snare", snap, 0.16f, true);
    for (int bar = 0; bar < BARS; ++bar) {
        const int s = bar * 16;
        for (int beat = 0; beat < 4; ++beat) {
            // A lively bar has a kick on every beat and eight hats, with those on the beat at half
            // strength. A calm bar has kicks on the first and third beats and four hats, all off
            // the beat. The snare marks the second and fourth beats in both.
            if (lively || beat % 2 == 0) kicks.Notes.push_back({s + beat * 4, 1, 36, 1.0f});
            if (beat % 2 == 1) snaps.Notes.push_back({s + beat * 4, 1, 0, lively ? 1.0f : 0.6f});
            hats.Notes.push_back({s + beat * 4 + 2, 1, 0, 1.0f});
            if (lively) hats.Notes.push_back({s + beat * 4, 1, 0, 0.5f});
        }
    }
    // A small snare fill on the last beat turns the loop round.
    for (auto [step, velocity] : {std::pair{13, 0.45f}, {14, 0.6f}, {15, 0.8f}})
        snaps.Notes.push_back({(BARS - 1) * 16 + step, 1, 0, velocity});
    return seq;
}

}  // namespace

// Keep this in step with the names in makeEffects. SoundBank checks the lists first and the table
// afterwards, so a name found in only one of them cannot be played through the bank.
const std::vector<std::string>& SoundLibrary::EffectNames() {
    static const std::vector<std::string> names = {
        "Selected",    "Selected2",   "Swoosh",         "Missed",  "Twinkle",   "Correct1",  "Correct2",
        "Correct3",    "Correct4",    "CorrectShort",   "Click1",  "Click2",    "Click3",    "Click4",
        "Click5",      "Hatch",       "PowerUp",        "Hit",     "Fall",      "Landing",   "Countdown01",
        "Countdown02", "Countdown03", "CountdownStart", "TimesUp", "StartGame", "EggCrack1", "EggCrack2"};
    return names;
}

// The patches for these names live in the same table as the other effects, and SoundBank accepts
// and warms up both lists alike.
const std::vector<std::string>& SoundLibrary::CueNames() {
    static const std::vector<std::string> names = {"NewBestScore", "Result"};
    return names;
}

std::optional<SoundPatch> SoundLibrary::EffectPatch(const std::string& name) {
    const auto& table = effectTable();
    auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    // The builder returns a new patch on each call, so setting Name does not touch anything in the
    // table.
    SoundPatch p = it->second();
    p.Name = name;
    return p;
}

const std::vector<std::string>& SoundLibrary::MusicNames() {
    // Each name needs a matching branch in Music, which returns nothing for other names.
    static const std::vector<std::string> names = {"Menu", "GamePlaying"};
    return names;
}

std::optional<StepSequencer> SoundLibrary::Music(const std::string& name, Random& random) {
    // The third and fourth chords list only tones that C major pentatonic contains: F is given as
    // A and C, and G as G and D. The melody could not land on the omitted notes. The bass still
    // plays every root, so the harmony stays clear.
    if (name == "Menu") {
        // C major, I–vi–IV–V, unhurried.
        Style style{96.0f, 0,    {{0, {0, 4, 7}}, {9, {9, 0, 4}}, {5, {9, 0}}, {7, {7, 2}}}, 67, 86,
                    0.2f,  false};
        return compose(style, random);
    }
    // C and F sharp are left out of the tones here because G major pentatonic lacks them. Busy is
    // above 0.5, which allows the sixteenth-note rhythm in composePhrase, and the final flag
    // selects the lively bass, chords and drums in compose.
    if (name == "GamePlaying") {
        // G major, I–V–vi–IV, busier rhythm and a steady kick.
        Style style{128.0f, 7,   {{7, {7, 11, 2}}, {2, {2, 9}}, {4, {4, 7, 11}}, {0, {4, 7}}}, 67, 88,
                    0.7f,   true};
        return compose(style, random);
    }
    return std::nullopt;
}

}  // namespace hm
