#pragma once

#include "WaveFile.h"

#include <cstdint>
#include <vector>

// A tiny synthesiser: a sound is a few layers, each one oscillator shaped by
// an envelope, sliding in pitch, started at its own moment. Everything is
// computed in a fixed order from the recipe alone, so a recipe always gives
// the same samples.

enum class TWave { Sine, Square, Triangle, Saw, Noise };

// Times in seconds, Sustain as a fraction of the layer's level. The release
// starts when the held Length is over, from wherever the envelope is then.
struct TEnvelope {
    double Attack = 0.002;
    double Decay = 0.0;
    double Sustain = 1.0;
    double Release = 0.02;
};

struct TLayer {
    TWave Wave = TWave::Sine;
    double Start = 0;   // seconds into the sound
    double Length = 0;  // seconds held, before the release
    // The pitch slides exponentially from one to the other over the whole
    // layer, release included. For noise it is the rate of new random values.
    double FromHz = 440;
    double ToHz = 440;
    TEnvelope Envelope;
    double Level = 0.5;  // peak amplitude, full scale 1
    double Duty = 0.5;   // the high part of a square's period
    double VibratoHz = 0;
    double VibratoSemitones = 0;
    double LowPassHz = 0;  // a gentle one-pole filter; 0 for none
    std::uint32_t Seed = 1;

    double End() const { return Start + Length + Envelope.Release; }
};

using TRecipe = std::vector<TLayer>;
using TSignal = std::vector<double>;

// The layers summed, as long as the last layer lasts.
TSignal Render(const TRecipe& recipe);

// Adds one layer into the signal; what would fall past the end wraps round to
// the start when Wrap is set, so a looped tune has no seam.
void AddLayer(TSignal& signal, const TLayer& layer, bool wrap);

// Full scale 1 to 16-bit samples, rounded to nearest and clipped.
TSamples ToSamples(const TSignal& signal);

int SampleCountOf(double seconds);
