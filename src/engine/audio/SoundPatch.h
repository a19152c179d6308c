#pragma once
// A sound effect as a recipe: a few tone layers (oscillator or noise, envelope, pitch sweep, filter),
// an optional echo tail and an overall gain. Synth turns a patch into an AudioClip.
#include <string>
#include <vector>

namespace hm {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

enum class FilterKind { None, OnePoleLowPass, OnePoleHighPass, LowPass, HighPass };

// Attack, decay and release in seconds; sustain is a level 0…1 held until the layer's gate ends.
struct Envelope {
    float Attack = 0.005f;
    float Decay = 0.1f;
    float Sustain = 0.0f;
    float Release = 0.05f;
};

struct FilterSettings {
    FilterKind Kind = FilterKind::None;
    float CutoffStart = 1000.0f;  // Hz at the layer's start
    float CutoffEnd = 1000.0f;    // Hz at the end of the gate (exponential glide)
    float Q = 0.707f;             // biquads only
};

struct ToneLayer {
    Waveform Wave = Waveform::Sine;
    float Start = 0.0f;        // seconds from the start of the sound
    float Gate = 0.1f;         // seconds until the release begins
    float FreqStart = 440.0f;  // Hz; ignored by noise
    float FreqEnd = 0.0f;      // Hz at the end of the sweep; 0 keeps FreqStart
    float SweepTime = 0.0f;    // seconds the sweep takes; 0 means the whole gate
    Envelope Env;
    FilterSettings Filter;
    float Gain = 0.5f;
    float VibratoHz = 0.0f;     // gentle wobble for sparkles and bells
    float VibratoDepth = 0.0f;  // fraction of the frequency
};

// A feedback echo: each repeat is Feedback times the last, mixed in at Mix.
struct DelaySettings {
    float Time = 0.0f;  // seconds; 0 turns the echo off
    float Feedback = 0.0f;
    float Mix = 0.0f;
    float Tail = 0.0f;  // extra seconds rendered after the last layer so the echo can ring out
};

struct SoundPatch {
    std::string Name;
    std::vector<ToneLayer> Layers;
    DelaySettings Delay;
    float Gain = 1.0f;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float MidiToHz(float midiNote);

}  // namespace hm
