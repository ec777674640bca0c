#pragma once

#include "Synth.h"

#include <string>

// How one part of a tune sounds: every note becomes one layer of this kind.
struct TInstrument {
    TWave Wave = TWave::Square;
    TEnvelope Envelope;
    double Level = 0.1;
    double Duty = 0.5;
    double LowPassHz = 0;
    double Gate = 0.85;  // the part of a note's length that is held
};

// A part of a tune written as text, one token a note, separated by spaces:
//   E5:2     the note E in octave 5 (A4 is 440 Hz) held 2 eighths
//   F#4 Bb3  sharps and flats; a note without ":N" lasts one eighth
//   r:4      a rest of 4 eighths
// Drum parts use k (kick), s (snare) and h (hi-hat) in place of notes.
struct TPart {
    TInstrument Instrument;
    std::string Notes;
    bool Drums = false;
};

// The layers of one part placed from the tune's start; the part must fill
// exactly Eighths eighth notes. Throws std::invalid_argument for a token it
// cannot read or a part of the wrong length, naming the token or the length.
TRecipe PartLayers(const TPart& part, double eighthSeconds, int eighths);

// The frequency of a note name such as "A4" or "C#5"; throws for others.
double NoteHz(const std::string& name);
