/*
 * Defines six looping tunes as text note lists and renders one of them into a signal. Each tune is
 * a tempo plus parts built from the instrument helpers. Every part must fill exactly TuneEighths
 * eighths, which PartLayers checks, throwing otherwise. WorldTune turns the tempo into the length
 * of an eighth, sizes the signal to the whole tune and adds every layer with wrapping. Notes and
 * release tails that run past the end therefore land back at the start, so the loop has no seam.
 */
#include "WorldTunes.h"

#include "NoteList.h"
#include "SoundTable.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr int EighthsPerBar = 8;
constexpr int BarsPerTune = 8;
// 8 bars of 8 eighths gives 64 eighths, the length every part must fill.
constexpr int TuneEighths = EighthsPerBar * BarsPerTune;

struct TTune {
    double BeatsPerMinute;
    std::vector<TPart> Parts;
};

// The band. Music sits well under the effects: no part peaks above a
// fifth of full scale.
TInstrument Lead(TWave wave, double level, double duty = 0.25)
{
    // The 3000 Hz low-pass softens the edges of the square and triangle leads.
    return {.Wave = wave, .Envelope = {0.01, 0.12, 0.6, 0.06}, .Level = level, .Duty = duty, .LowPassHz = 3000};
}
TInstrument Bell(double level)
{
    // Gate 0.6 holds only six tenths of each note, leaving room for the long 0.25 s release to
    // ring.
    return {.Wave = TWave::Sine, .Envelope = {0.004, 0.35, 0.25, 0.25}, .Level = level, .Gate = 0.6};
}
TInstrument Bass(double level)
{
    return {.Wave = TWave::Triangle, .Envelope = {0.008, 0.1, 0.8, 0.04}, .Level = level, .Gate = 0.9};
}
TInstrument Kit(double level)
{
    // Noise with the default envelope: a 2 ms attack, full sustain and a 20 ms release.
    return {.Wave = TWave::Noise, .Envelope = {}, .Level = level};
}

// Each copy is followed by a space, so copies never run together: Times("D2 D3", 4) gives eight
// one-eighth tokens, which is one bar.
std::string Times(const std::string& notes, int count)
{
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += notes + ' ';
    return repeated;
}

// World 1, the meadows: C major, bright and bouncing.
TTune Meadows()
{
    // Each line of the lead and bass holds 32 eighths, or four bars; for example, "E5:2 G5:2 C6:2
    // G5:2" is one bar.
    return {140,
            {
                {Lead(TWave::Square, 0.11),
                 "E5:2 G5:2 C6:2 G5:2  A5:2 G5:1 E5:1 D5:4  F5:2 A5:2 G5:2 E5:2  D5:2 E5:1 D5:1 C5:4 "
                 "E5:1 F5:1 G5:2 G5:2 A5:1 G5:1  F5:2 E5:2 D5:4  E5:2 G5:2 A5:1 B5:1 C6:2  B5:2 G5:2 C6:4"},
                {Bass(0.16),
                 "C3:2 G3:2 E3:2 G3:2  F3:2 C3:2 G2:4  F2:2 A2:2 C3:2 A2:2  G2:2 B2:2 C3:4 "
                 "C3:2 E3:2 G2:2 E3:2  F2:2 A2:2 G2:4  C3:2 E3:2 F3:2 A3:2  G2:2 B2:2 C3:4"},
                {Kit(0.1), Times("k h s h k k s h", BarsPerTune), true},
            }};
}

// World 2, the caves: A minor, slow, with room between the notes.
TTune Caves()
{
    // Rests count towards the 64 eighths like notes; "A4:6 r:2" closes the last bar.
    return {104,
            {
                {Lead(TWave::Triangle, 0.16),
                 "A4:3 C5:1 E5:2 r:2  D5:2 C5:1 B4:1 A4:4  G4:3 A4:1 B4:2 r:2  E4:4 r:4 "
                 "A4:3 C5:1 E5:2 G5:2  F5:2 E5:1 D5:1 E5:4  D5:2 C5:2 B4:2 G4:2  A4:6 r:2"},
                {Bass(0.17), "A2:4 E2:4  F2:4 E2:4  G2:4 D2:4  E2:8  A2:4 C3:4  D3:4 A2:4  G2:4 E2:4  A2:8"},
                {Kit(0.08), Times("k:2 h:2 s:2 h:2", BarsPerTune), true},
            }};
}

// World 3, the clouds: F major, bells over a walking bass.
TTune Clouds()
{
    // The drum bar "k:2 h:2 k h h:2" adds up to 2+2+1+1+2 = 8 eighths.
    return {120,
            {
                {Bell(0.2),
                 "C5:2 F5:2 A5:3 G5:1  F5:2 D5:2 C5:4  Bb4:2 D5:2 F5:3 E5:1  D5:2 E5:2 F5:4 "
                 "A5:2 G5:1 F5:1 G5:2 C5:2  A5:2 G5:1 F5:1 G5:4  F5:2 A5:2 C6:2 A5:2  G5:2 E5:2 F5:4"},
                {Bass(0.15),
                 "F2:2 C3:2 A2:2 C3:2  Bb2:2 F2:2 C3:4  Bb2:2 D3:2 F3:2 D3:2  C3:2 G2:2 F2:4 "
                 "F2:2 C3:2 E3:2 C3:2  D3:2 A2:2 C3:4  Bb2:2 D3:2 F3:2 D3:2  C3:2 C2:2 F2:4"},
                {Kit(0.07), Times("k:2 h:2 k h h:2", BarsPerTune), true},
            }};
}

// World 4, the works: D minor, fast, a pumping octave bass.
TTune Works()
{
    // Tokens without ":N" last one eighth. Each Times(..., 4) in the bass is one bar of
    // alternating octaves, eight bars in all.
    return {150,
            {
                {Lead(TWave::Square, 0.1, 0.5),
                 "D5 r D5 F5 A5:2 G5 F5  E5:2 C5:2 D5:4  D5 r D5 F5 A5:2 C6 A5  Bb5:2 A5:2 G5:4 "
                 "F5 G5 A5:2 F5 G5 A5:2  G5 F5 E5:2 C5:4  D5 F5 A5 D6 C6:2 A5:2  Bb5:2 A5:2 D5:4"},
                {Bass(0.15),
                 Times("D2 D3", 4) + Times("C2 C3", 4) + Times("D2 D3", 4) + Times("G2 G3", 4) + Times("F2 F3", 4)
                     + Times("C2 C3", 4) + Times("Bb1 Bb2", 4) + Times("A1 A2", 4)},
                {Kit(0.1), Times("k h s h k h s s", BarsPerTune), true},
            }};
}

// World 5, the ice: E minor, slow and glassy.
TTune Ice()
{
    // At 96 BPM an eighth lasts 0.3125 s, so this loop runs 64 × 0.3125 = 20 s.
    return {96,
            {
                {Bell(0.22),
                 "B4:2 E5:2 G5:2 F#5:2  E5:4 B4:4  C5:2 E5:2 A5:2 G5:2  F#5:8 "
                 "G5:2 F#5:2 E5:2 D5:2  E5:4 B4:4  C5:2 D5:2 E5:2 F#5:2  E5:8"},
                {Bass(0.16), "E2:8  E2:4 D2:4  A2:8  B2:8  E2:4 G2:4  C3:4 B2:4  A2:4 B2:4  E2:8"},
                {Kit(0.06), Times("k:4 s:4", BarsPerTune), true},
            }};
}

// World 6, the castle: G minor, a march.
TTune Castle()
{
    // The lead's first bar "G4:2 G4 A4 Bb4:2 D5:2" sums to 2+1+1+2+2 = 8 eighths.
    return {128,
            {
                {Lead(TWave::Square, 0.1, 0.5),
                 "G4:2 G4 A4 Bb4:2 D5:2  C5:2 Bb4 A4 G4:4  Bb4:2 C5 D5 Eb5:2 D5:2  C5:2 A4:2 D5:4 "
                 "G5:3 F5 Eb5:2 D5:2  C5:2 Bb4 C5 D5:4  Eb5:2 D5:2 C5:2 A4:2  Bb4:2 A4:2 G4:4"},
                {Bass(0.16),
                 "G2:2 D3:2 G2:2 D3:2  Eb2:2 Bb2:2 G2:4  Bb2:2 F3:2 Eb2:2 Bb2:2  D2:2 A2:2 D2:4 "
                 "Eb2:2 Bb2:2 G2:2 D3:2  Eb2:2 G2:2 D2:4  C3:2 G2:2 D2:2 F#2:2  G2:2 D2:2 G2:4"},
                {Kit(0.1), Times("k k s:2 k k s s", BarsPerTune), true},
            }};
}

// Worlds outside 1 to 6 throw std::invalid_argument naming the number.
TTune TuneOfWorld(int world)
{
    switch (world) {
    case 1: return Meadows();
    case 2: return Caves();
    case 3: return Clouds();
    case 4: return Works();
    case 5: return Ice();
    case 6: return Castle();
    default: break;
    }
    throw std::invalid_argument("no tune for world " + std::to_string(world));
}

}  // namespace

TSignal WorldTune(int world)
{
    const TTune tune = TuneOfWorld(world);
    // A beat lasts 60/BPM seconds and an eighth half of that: at 120 BPM an eighth is 0.25 s, so
    // the 64-eighth Clouds loop lasts 16 s.
    const double eighthSeconds = 30.0 / tune.BeatsPerMinute;
    // The signal is exactly the tune's length with no room for tails; wrapping in AddLayer folds
    // anything past the end back to the start.
    TSignal signal(SampleCountOf(TuneEighths * eighthSeconds));
    for (const TPart& part : tune.Parts)
        for (const TLayer& layer : PartLayers(part, eighthSeconds, TuneEighths))
            AddLayer(signal, layer, true);
    return signal;
}
