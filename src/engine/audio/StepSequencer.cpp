/*
 * Turns tracks of notes on a step grid into one clip of exactly a loop's length. Render retunes a
 * copy of the track's instrument for each note and has Synth mix it into the shared buffer,
 * wrapping tails that pass the end. Scaling to the requested peak comes last, once the whole mix
 * is known.
 */
#include "engine/audio/StepSequencer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace hm {

StepSequencer::StepSequencer(float bpm, int stepsPerBeat, int totalSteps)
    : bpm(std::max(bpm, 1.0f)),
      stepsPerBeat(std::max(stepsPerBeat, 1)),
      totalSteps(std::max(totalSteps, 1)) {}

SequencerTrack& StepSequencer::AddTrack(std::string name, const ToneLayer& instrument, float gain,
                                        bool keepGate) {
    SequencerTrack& t = tracks.emplace_back();
    t.Name = std::move(name);
    t.Instrument = instrument;
    t.Gain = gain;
    t.KeepGate = keepGate;
    return t;
}

AudioClip StepSequencer::Render(const Synth& synth, Random& random, float peak) const {
    const double rate = synth.SampleRate();
    const double stepFrames = static_cast<double>(StepSeconds()) * rate;
    AudioClip clip;
    clip.SampleRate = synth.SampleRate();
    clip.Samples.assign(static_cast<size_t>(std::lround(stepFrames * totalSteps)), 0.0f);
    for (const SequencerTrack& track : tracks) {
        for (const SequencerNote& note : track.Notes) {
            ToneLayer layer = track.Instrument;
            if (layer.Wave != Waveform::Noise) {
                const float hz = MidiToHz(note.Midi);
                // Must run before FreqStart is overwritten, since the ratio needs the instrument's
                // own pitch: 150 falling to 50 Hz, played at 440, falls to about 147.
                if (layer.FreqEnd > 0.0f && layer.FreqStart > 0.0f)
                    layer.FreqEnd = hz * layer.FreqEnd / layer.FreqStart;
                layer.FreqStart = hz;
            }
            if (!track.KeepGate) layer.Gate = std::max(0.01f, note.Length * StepSeconds() * 0.9f);
            // Rounding each start from the fractional step length stops errors adding up: at
            // 5512.5 frames a step, step 3 starts at 16538.
            const long start = std::lround(stepFrames * (note.Step % totalSteps));
            synth.AddLayer(layer, random, clip.Samples, start, true, track.Gain * note.Velocity);
        }
    }
    float loudest = 0.0f;
    for (float v : clip.Samples) loudest = std::max(loudest, std::fabs(v));
    if (loudest > 0.0f)
        for (float& v : clip.Samples) v *= peak / loudest;
    return clip;
}

}  // namespace hm
