#pragma once
// Renders SoundPatches into AudioClips once, at start-up, so playing a sound costs only a mix.
// Noise comes from the Random passed in: the same seed renders the same samples.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPatch.h"

namespace hm {

class Random;

class Synth final {
public:
    static constexpr int SAMPLE_RATE = 48000;
    // Never let a rendered effect come closer to full scale than this (about -1 dBFS).
    static constexpr float PEAK_LIMIT = 0.89f;

    explicit Synth(int sampleRate = SAMPLE_RATE) : sampleRate(sampleRate) {}

    int SampleRate() const { return sampleRate; }

    AudioClip Render(const SoundPatch& patch, Random& random) const;

    // Adds one layer, scaled by gain, into out from startFrame on. With wrap the samples that run past
    // the end continue at the start, which is how a music loop keeps the tails of its last notes.
    void AddLayer(const ToneLayer& layer, Random& random, std::vector<float>& out, long startFrame, bool wrap,
                  float gain = 1.0f) const;

    static float LayerSeconds(const ToneLayer& layer) { return layer.Gate + layer.Env.Release; }
    // Envelope level at t seconds into a layer.
    static float EnvelopeAt(const Envelope& env, float gate, float t);
    // The envelope sampled at sampleRate from t = 0, for frames samples.
    static void EnvelopeSamples(const Envelope& env, float gate, int sampleRate, float* out, long frames);

private:
    int sampleRate;
};

}  // namespace hm
