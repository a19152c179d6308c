/*
 * Renders tone layers into sample buffers and whole patches into finished clips. AddLayer runs an
 * oscillator or noise through a filter, an envelope and gain, and adds the result to a buffer, so
 * layers and notes mix by summing. Synth::Render sizes the buffer, adds the patch's layers, then
 * applies echo, DC blocker, gain, peak limit and trimming in that order. Oscillator phase and
 * filter history live only for one AddLayer call, while the caller's Random advances with each
 * noise sample.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"

namespace hm {
namespace {

constexpr float TWO_PI = 6.28318530718f;

// Smooths the step of a naive square or saw at its discontinuity, which removes most of the
// aliasing that would otherwise make high notes sound harsh.
float polyBlep(float phase, float dt) {
    // Just after the wrap this rises from -1 to 0, and just before it from 0 to 1. Subtracted from
    // a saw, it brings both sides of the jump to 0. With dt at 0 neither branch is taken, so
    // nothing divides by zero.
    if (phase < dt) {
        float t = phase / dt;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - dt) {
        float t = (phase - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Carries the history of one signal, so each layer needs its own instance and must feed it samples
// in order.
class Filter final {
public:
    Filter(const FilterSettings& s, int sampleRate) : settings(s), rate(static_cast<float>(sampleRate)) {}

    float Process(float x, float cutoff) {
        switch (settings.Kind) {
            case FilterKind::None:
                return x;
            case FilterKind::OnePoleLowPass:
            case FilterKind::OnePoleHighPass: {
                // The exponential is recomputed only when the cutoff moves; a steady filter pays
                // for it once.
                if (cutoff != lastCutoff) {
                    onePole = 1.0f - std::exp(-TWO_PI * cutoff / rate);
                    lastCutoff = cutoff;
                }
                lp += onePole * (x - lp);
                // The high-pass is what remains of the input after the low-passed part is taken
                // away.
                return settings.Kind == FilterKind::OnePoleLowPass ? lp : x - lp;
            }
            case FilterKind::LowPass:
            case FilterKind::HighPass: {
                // Coefficients change with a sweeping cutoff; recomputing every few samples is
                // inaudible and keeps the start-up render quick.
                if (countdown-- <= 0) {
                    design(cutoff);
                    // Starting from 0, the first sample always designs the filter; the next
                    // sixteen then reuse its coefficients.
                    countdown = 16;
                }
                const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
                x2 = x1;
                x1 = x;
                y2 = y1;
                y1 = y;
                return y;
            }
        }
        return x;
    }

private:
    void design(float cutoff) {
        // Keeps the cutoff below half the sample rate, where the design breaks down: at 44100 Hz
        // the ceiling is 19845 Hz.
        cutoff = std::clamp(cutoff, 20.0f, rate * 0.45f);
        const float w0 = TWO_PI * cutoff / rate;
        const float cw = std::cos(w0);
        const float alpha = std::sin(w0) / (2.0f * std::max(settings.Q, 0.1f));
        const float a0 = 1.0f + alpha;
        if (settings.Kind == FilterKind::LowPass) {
            b0 = (1.0f - cw) * 0.5f / a0;
            b1 = (1.0f - cw) / a0;
        } else {
            b0 = (1.0f + cw) * 0.5f / a0;
            b1 = -(1.0f + cw) / a0;
        }
        b2 = b0;
        a1 = -2.0f * cw / a0;
        a2 = (1.0f - alpha) / a0;
    }

    FilterSettings settings;
    float rate;
    float lp = 0.0f;
    float onePole = 0.0f;
    float lastCutoff = -1.0f;
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int countdown = 0;
};

// Moves by equal ratios, as pitch is heard: 400 to 100 Hz is at 200 halfway. A ratio needs both
// ends positive, so otherwise the glide is linear.
float glide(float from, float to, float u) {
    if (from == to || u <= 0.0f) return from;
    if (from <= 0.0f || to <= 0.0f) return from + (to - from) * u;
    return from * std::pow(to / from, u);
}

}  // namespace

float MidiToHz(float midiNote) {
    // Twelve notes double the frequency, so 81 gives 880 Hz and 57 gives 220.
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

namespace {

// Level of the attack and decay phases, before the gate closes.
float heldLevel(const Envelope& env, float time) {
    if (time <= 0.0f) return 0.0f;
    // Since time is above 0 here, a zero Attack skips this division and goes straight to the
    // decay.
    if (time < env.Attack) return time / env.Attack;
    // Exponential fall towards the sustain level, about 98 % of the way after Decay seconds.
    const float k = env.Decay > 0.0f ? (time - env.Attack) / (env.Decay * 0.25f) : 1e9f;
    return env.Sustain + (1.0f - env.Sustain) * std::exp(-k);
}

}  // namespace

float Synth::EnvelopeAt(const Envelope& env, float gate, float t) {
    // The release starts from the level reached at the gate, not from Sustain: a gate of 0.005 s
    // within a 0.01 s attack releases from 0.5.
    if (t < gate) return heldLevel(env, t);
    if (env.Release <= 0.0f) return 0.0f;
    const float u = (t - gate) / env.Release;
    if (u >= 1.0f) return 0.0f;
    // Exponential-sounding release that still lands exactly on zero, so no tail ends in a click.
    return heldLevel(env, gate) * (1.0f - u) * std::exp(-3.0f * u);
}

void Synth::EnvelopeSamples(const Envelope& env, float gate, int sampleRate, float* out, long frames) {
    // The same curve as EnvelopeAt, with the exponentials stepped by one multiplication per sample:
    // rendering the music at start-up spends most of its time here otherwise.
    const double dt = 1.0 / sampleRate;
    const double tau = env.Decay > 0.0f ? env.Decay * 0.25 : 0.0;
    const double decayStep = tau > 0.0 ? std::exp(-dt / tau) : 0.0;
    const double releaseStep = env.Release > 0.0f ? std::exp(-3.0 * dt / env.Release) : 0.0;
    const double held = heldLevel(env, gate);
    // Negative means the phase has not begun. Its first sample takes the exact exponential,
    // because the phase rarely starts on a sample boundary; later ones multiply by the step.
    double decay = -1.0, release = -1.0;
    for (long i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) * dt;
        double v = 0.0;
        if (t < gate) {
            if (t < env.Attack) {
                v = t / env.Attack;
            } else {
                decay =
                    decay < 0.0 ? (tau > 0.0 ? std::exp(-(t - env.Attack) / tau) : 0.0) : decay * decayStep;
                v = env.Sustain + (1.0 - env.Sustain) * decay;
            }
        } else if (env.Release > 0.0f) {
            const double u = (t - gate) / env.Release;
            if (u < 1.0) {
                release = release < 0.0 ? std::exp(-3.0 * u) : release * releaseStep;
                v = held * (1.0 - u) * release;
            }
        }
        out[i] = static_cast<float>(v);
    }
}

// Adds to what out already holds and never resizes it. With wrap, samples past the end continue
// from the start; without it they are dropped.
void Synth::AddLayer(const ToneLayer& layer, Random& random, std::vector<float>& out, long startFrame,
                     bool wrap, float gain) const {
    // Also protects the modulo below from a size of zero.
    if (out.empty()) return;
    const float rate = static_cast<float>(sampleRate);
    const long frames = static_cast<long>(std::ceil(LayerSeconds(layer) * rate));
    const long size = static_cast<long>(out.size());
    const float freqEnd = layer.FreqEnd > 0.0f ? layer.FreqEnd : layer.FreqStart;
    const float sweep = layer.SweepTime > 0.0f ? layer.SweepTime : std::max(layer.Gate, 1e-4f);
    // The filter glides over the gate even when the pitch has its own SweepTime, then holds
    // CutoffEnd through the release.
    const float filterGlide = std::max(layer.Gate, 1e-4f);
    Filter filter(layer.Filter, sampleRate);
    std::vector<float> envelope(static_cast<size_t>(std::max(frames, 0L)));
    EnvelopeSamples(layer.Env, layer.Gate, sampleRate, envelope.data(), frames);
    // Position within the cycle, from 0 up to 1. Accumulating it keeps the wave continuous while
    // the frequency changes.
    float phase = 0.0f;
    for (long i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / rate;
        float freq = glide(layer.FreqStart, freqEnd, std::min(t / sweep, 1.0f));
        if (layer.VibratoDepth > 0.0f)
            freq *= 1.0f + layer.VibratoDepth * std::sin(TWO_PI * layer.VibratoHz * t);
        // Capping the step at half a cycle holds the pitch to half the sample rate and lets a
        // single subtraction wrap the phase.
        const float dt = std::clamp(freq / rate, 0.0f, 0.5f);
        float s = 0.0f;
        switch (layer.Wave) {
            case Waveform::Sine:
                s = std::sin(TWO_PI * phase);
                break;
            case Waveform::Triangle:
                s = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
                break;
            case Waveform::Square:
                // A square jumps up at phase 0 and down at 0.5, so the second correction is
                // shifted by half a cycle and has the opposite sign.
                s = (phase < 0.5f ? 1.0f : -1.0f) + polyBlep(phase, dt) -
                    polyBlep(std::fmod(phase + 0.5f, 1.0f), dt);
                break;
            case Waveform::Saw:
                s = 2.0f * phase - 1.0f - polyBlep(phase, dt);
                break;
            case Waveform::Noise:
                s = random.RangeF(-1.0f, 1.0f);
                break;
        }
        phase += dt;
        if (phase >= 1.0f) phase -= 1.0f;
        const float cutoff =
            glide(layer.Filter.CutoffStart, layer.Filter.CutoffEnd, std::min(t / filterGlide, 1.0f));
        s = filter.Process(s, cutoff);
        // The envelope comes after the filter, so the filter's ringing fades with the note.
        s *= envelope[static_cast<size_t>(i)] * layer.Gain * gain;
        long at = startFrame + i;
        if (at >= size) {
            if (!wrap) break;
            at %= size;
        }
        // A negative start frame loses only the samples that fall before the buffer.
        if (at >= 0) out[static_cast<size_t>(at)] += s;
    }
}

AudioClip Synth::Render(const SoundPatch& patch, Random& random) const {
    const float rate = static_cast<float>(sampleRate);
    float seconds = 0.0f;
    for (const ToneLayer& layer : patch.Layers)
        seconds = std::max(seconds, layer.Start + LayerSeconds(layer));
    if (patch.Delay.Time > 0.0f) seconds += patch.Delay.Tail;
    AudioClip clip;
    clip.SampleRate = sampleRate;
    // The extra sample keeps the buffer non-empty even for a patch without layers.
    clip.Samples.assign(static_cast<size_t>(std::ceil(seconds * rate)) + 1, 0.0f);
    for (const ToneLayer& layer : patch.Layers)
        AddLayer(layer, random, clip.Samples, std::lround(layer.Start * rate), false);

    std::vector<float>& s = clip.Samples;
    if (patch.Delay.Time > 0.0f && patch.Delay.Mix > 0.0f) {
        // A delay of at least one frame makes wet[i - d] an entry that is already computed.
        const size_t d = static_cast<size_t>(std::max(1L, std::lround(patch.Delay.Time * rate)));
        std::vector<float> wet(s.size(), 0.0f);
        // Echoes build up in wet while s stays dry, so Mix scales them only once: Feedback 0.5 and
        // Mix 0.4 give repeats of 0.4, 0.2 and 0.1.
        for (size_t i = d; i < s.size(); ++i) wet[i] = s[i - d] + patch.Delay.Feedback * wet[i - d];
        for (size_t i = 0; i < s.size(); ++i) s[i] += patch.Delay.Mix * wet[i];
    }

    // A noise burst or an uneven sweep can leave an offset; a gentle DC blocker keeps the speaker
    // from thumping when the sound starts and stops.
    float x1 = 0.0f, y1 = 0.0f;
    // Places the blocker's corner near 15 Hz; at 44100 Hz r is about 0.9979.
    const float r = 1.0f - TWO_PI * 15.0f / rate;
    float peak = 0.0f;
    for (float& v : s) {
        const float y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = y * patch.Gain;
        // Measured after the blocker and the patch gain, so the limit applies to the final level.
        // Quieter sounds are not raised.
        peak = std::max(peak, std::fabs(v));
    }
    if (peak > PEAK_LIMIT)
        for (float& v : s) v *= PEAK_LIMIT / peak;

    // Drop the inaudible end of the echo, then fade the last few milliseconds to exact zero.
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < 1e-4f) --end;
    // A silent sound ends up empty here; fade is then 0 and the loop below does not run.
    s.resize(end);
    const size_t fade = std::min(s.size(), static_cast<size_t>(rate * 0.004f));
    // Counts back from the end: i = 0 silences the last sample, and the gain climbs towards 1
    // further in.
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return clip;
}

}  // namespace hm
