#pragma once
// Looping music from notes on a step grid. Each track plays one instrument (a ToneLayer whose pitch
// the notes set); the whole loop is rendered once into a clip whose end runs seamlessly into its
// start, because the tails of the last notes are wrapped round to the beginning.
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPatch.h"

namespace hm {

class Random;
class Synth;

struct SequencerNote {
    int Step = 0;         // where the note starts
    float Length = 1.0f;  // in steps; sets the gate unless the track keeps its own
    float Midi = 60.0f;   // pitch; ignored by noise instruments
    float Velocity = 1.0f;
};

struct SequencerTrack {
    std::string Name;
    // FreqStart is replaced by each note's pitch; a FreqEnd keeps its ratio to FreqStart, so a
    // falling kick drum falls from whatever note it plays.
    ToneLayer Instrument;
    bool KeepGate = false;  // percussion: the instrument's own gate, whatever the note length
    float Gain = 1.0f;
    std::vector<SequencerNote> Notes;
};

class StepSequencer final {
public:
    StepSequencer(float bpm, int stepsPerBeat, int totalSteps);

    float Bpm() const { return bpm; }
    int TotalSteps() const { return totalSteps; }
    float StepSeconds() const { return 60.0f / (bpm * static_cast<float>(stepsPerBeat)); }
    float LoopSeconds() const { return StepSeconds() * static_cast<float>(totalSteps); }

    // The reference stays valid as more tracks are added, so a score can fill tracks side by side.
    SequencerTrack& AddTrack(std::string name, const ToneLayer& instrument, float gain = 1.0f,
                             bool keepGate = false);
    const std::deque<SequencerTrack>& Tracks() const { return tracks; }

    // Renders one loop and scales it so its loudest sample is peak.
    AudioClip Render(const Synth& synth, Random& random, float peak) const;

private:
    float bpm;
    int stepsPerBeat;
    int totalSteps;
    std::deque<SequencerTrack> tracks;
};

}  // namespace hm
