/*
 * Describes each sound effect as a recipe: a list of layers, each a wave swept from one frequency
 * to another over a length, shaped by an envelope and mixed at a level. A layer may also set a
 * start delay, duty, low-pass cutoff, noise seed or vibrato. The envelope helpers fix the attack,
 * decay and sustain shapes that recur. SwitchOff, SwitchOn and Arpeggio build families of sounds
 * from a note or a list of notes. EffectRecipe maps each TSound to its recipe and throws for any
 * sound it has no case for.
 */
#include "EffectRecipes.h"

#include <stdexcept>

namespace {

using enum TWave;

// A short blip: quick attack, decays to nothing over its length.
TEnvelope Pluck(double release = 0.03) { return {0.002, 0.0, 1.0, release}; }
// Like Pluck but with a chosen attack, so the sound fades in; there is no decay and sustain stays
// full.
TEnvelope Swell(double attack, double release) { return {attack, 0.0, 1.0, release}; }
// A fixed short attack, then a fall to the given sustain level.
TEnvelope Ring(double decay, double sustain, double release) { return {0.003, decay, sustain, release}; }

// Each switch colour has its own note; off falls a fifth to it, on rises a
// fifth from it and adds the octave.
double SwitchNoteHz(TSound sound)
{
    // Off and on share a note per colour. Blue has no case of its own and takes the default, as
    // would any other sound passed here.
    switch (sound) {
    case TSound::SwitchGreenOff:
    case TSound::SwitchGreenOn: return 392.00;  // G4
    case TSound::SwitchYellowOff:
    case TSound::SwitchYellowOn: return 440.00;  // A4
    case TSound::SwitchGrayOff:
    case TSound::SwitchGrayOn: return 329.63;  // E4
    case TSound::SwitchPinkOff:
    case TSound::SwitchPinkOn: return 523.25;  // C5
    default: return 293.66;                     // D4, blue
    }
}

// For G at 392 Hz, the triangle sweeps from 588 down to 392. Under it a quiet filtered square
// sweeps from 294 to 196.
TRecipe SwitchOff(double hz)
{
    return {
        {.Wave = Triangle, .Length = 0.10, .FromHz = hz * 1.5, .ToHz = hz, .Envelope = Ring(0.08, 0.4, 0.05), .Level = 0.6},
        {.Wave = Square, .Length = 0.06, .FromHz = hz * 0.75, .ToHz = hz * 0.5, .Envelope = Pluck(), .Level = 0.12,
         .Duty = 0.25, .LowPassHz = 2500},
    };
}

// For A at 440 Hz, the triangle rises from 440 to 660. At 0.07, exactly when it ends, an 880 Hz
// triangle and a faint 1320 Hz square start together.
TRecipe SwitchOn(double hz)
{
    return {
        {.Wave = Triangle, .Length = 0.07, .FromHz = hz, .ToHz = hz * 1.5, .Envelope = Ring(0.05, 0.5, 0.03), .Level = 0.55},
        {.Wave = Triangle, .Start = 0.07, .Length = 0.06, .FromHz = hz * 2, .ToHz = hz * 2, .Envelope = Ring(0.05, 0.4, 0.08),
         .Level = 0.45},
        {.Wave = Square, .Start = 0.07, .Length = 0.04, .FromHz = hz * 3, .ToHz = hz * 3, .Envelope = Pluck(), .Level = 0.08,
         .Duty = 0.25, .LowPassHz = 3000},
    };
}

// A rising run of notes, each a short square blip over a soft triangle.
TRecipe Arpeggio(std::initializer_list<double> notes, double step, double lastHeld, double level)
{
    // Restart's steps of 0.06 put its three notes at 0, 0.06 and 0.12. The first two are held
    // 0.048, leaving a gap before the next, and the last is held 0.08 with a longer release.
    TRecipe recipe;
    double start = 0;
    std::size_t index = 0;
    for (double hz : notes) {
        // Counting with index marks the final note, since a range-for over an initializer_list
        // gives no position.
        const bool last = ++index == notes.size();
        const double held = last ? lastHeld : step * 0.8;
        recipe.push_back({.Wave = Square, .Start = start, .Length = held, .FromHz = hz, .ToHz = hz,
                          .Envelope = Ring(0.05, 0.6, last ? 0.2 : 0.03), .Level = level, .Duty = 0.5, .LowPassHz = 3500});
        // The triangle doubles each note an octave lower, at four fifths of the square's level.
        recipe.push_back({.Wave = Triangle, .Start = start, .Length = held, .FromHz = hz / 2, .ToHz = hz / 2,
                          .Envelope = Ring(0.05, 0.7, last ? 0.25 : 0.03), .Level = level * 0.8});
        start += step;
    }
    return recipe;
}

}  // namespace

// Sounds that differ only in colour are grouped onto one helper. Every noise layer here carries a
// seed different from the others.
TRecipe EffectRecipe(TSound sound)
{
    switch (sound) {
    case TSound::Jump:
        return {{.Wave = Square, .Length = 0.12, .FromHz = 250, .ToHz = 640, .Envelope = Ring(0.06, 0.5, 0.05), .Level = 0.35,
                 .Duty = 0.25, .LowPassHz = 4000}};
    case TSound::Land:
        return {
            {.Wave = Sine, .Length = 0.05, .FromHz = 130, .ToHz = 55, .Envelope = Pluck(0.04), .Level = 0.6},
            {.Wave = Noise, .Length = 0.02, .FromHz = 3000, .ToHz = 1500, .Envelope = Pluck(0.03), .Level = 0.35,
             .LowPassHz = 900, .Seed = 7},
        };
    case TSound::Walk:
        return {{.Wave = Noise, .Length = 0.012, .FromHz = 6000, .ToHz = 4000, .Envelope = Pluck(0.02), .Level = 0.3,
                 .LowPassHz = 1800, .Seed = 11}};
    // All five off colours share SwitchOff, and all five on colours share SwitchOn; only the note
    // from SwitchNoteHz differs.
    case TSound::SwitchGreenOff:
    case TSound::SwitchYellowOff:
    case TSound::SwitchGrayOff:
    case TSound::SwitchPinkOff:
    case TSound::SwitchBlueOff: return SwitchOff(SwitchNoteHz(sound));
    case TSound::SwitchGreenOn:
    case TSound::SwitchYellowOn:
    case TSound::SwitchGrayOn:
    case TSound::SwitchPinkOn:
    case TSound::SwitchBlueOn: return SwitchOn(SwitchNoteHz(sound));
    case TSound::Hit:
        return {
            {.Wave = Noise, .Length = 0.12, .FromHz = 9000, .ToHz = 1200, .Envelope = Ring(0.1, 0.3, 0.12), .Level = 0.7,
             .LowPassHz = 2500, .Seed = 3},
            {.Wave = Square, .Length = 0.2, .FromHz = 330, .ToHz = 70, .Envelope = Ring(0.15, 0.4, 0.06), .Level = 0.25,
             .Duty = 0.5, .LowPassHz = 1500},
        };
    // A short, quiet run of three notes. Won uses the same helper with six notes, longer steps and
    // a last note held 0.45.
    case TSound::Restart: return Arpeggio({523.25, 659.25, 783.99}, 0.06, 0.08, 0.24);
    case TSound::Won: return Arpeggio({523.25, 659.25, 783.99, 1046.50, 783.99, 1046.50}, 0.11, 0.45, 0.3);
    case TSound::Left:
        return {{.Wave = Sine, .Length = 0.14, .FromHz = 660, .ToHz = 180, .Envelope = Swell(0.03, 0.08), .Level = 0.45}};
    case TSound::Crown:
        return {
            {.Wave = Sine, .Length = 0.12, .FromHz = 1318.5, .ToHz = 2637, .Envelope = Swell(0.01, 0.05), .Level = 0.3},
            {.Wave = Sine, .Start = 0.1, .Length = 0.05, .FromHz = 1760, .ToHz = 1760, .Envelope = Ring(0.05, 0.6, 0.45),
             .Level = 0.4},
            {.Wave = Sine, .Start = 0.1, .Length = 0.05, .FromHz = 2637, .ToHz = 2637, .Envelope = Ring(0.05, 0.5, 0.35),
             .Level = 0.2},
        };
    case TSound::BubbleBurst:
        return {
            {.Wave = Sine, .Length = 0.03, .FromHz = 1100, .ToHz = 250, .Envelope = Pluck(0.025), .Level = 0.6},
            {.Wave = Noise, .Length = 0.008, .FromHz = 11000, .ToHz = 11000, .Envelope = Pluck(0.012), .Level = 0.3,
             .Seed = 5},
        };
    case TSound::BulletFired:
        return {
            {.Wave = Noise, .Length = 0.03, .FromHz = 11000, .ToHz = 2000, .Envelope = Pluck(0.1), .Level = 0.55,
             .LowPassHz = 4000, .Seed = 13},
            {.Wave = Square, .Length = 0.05, .FromHz = 200, .ToHz = 50, .Envelope = Pluck(0.05), .Level = 0.25,
             .LowPassHz = 900},
        };
    // Two high crackles at 0 and 0.07, with a low filtered rumble from 0.02 lasting 0.15
    // underneath them.
    case TSound::Lightning:
        return {
            {.Wave = Noise, .Length = 0.05, .FromHz = 11000, .ToHz = 8000, .Envelope = Pluck(0.08), .Level = 0.45, .Seed = 17},
            {.Wave = Noise, .Start = 0.07, .Length = 0.04, .FromHz = 9000, .ToHz = 6000, .Envelope = Pluck(0.06), .Level = 0.35,
             .Seed = 19},
            {.Wave = Noise, .Start = 0.02, .Length = 0.15, .FromHz = 400, .ToHz = 60, .Envelope = Ring(0.2, 0.5, 0.3),
             .Level = 0.4, .LowPassHz = 300, .Seed = 23},
        };
    case TSound::NinjaStar:
        return {
            {.Wave = Noise, .Length = 0.1, .FromHz = 2500, .ToHz = 11000, .Envelope = Swell(0.06, 0.05), .Level = 0.35,
             .LowPassHz = 5000, .Seed = 29},
            {.Wave = Sine, .Length = 0.1, .FromHz = 1800, .ToHz = 3200, .Envelope = Swell(0.06, 0.04), .Level = 0.15,
             .VibratoHz = 40, .VibratoSemitones = 0.5},
        };
    // Two clicks 0.09 apart, each made of a noise burst plus a filtered square; the second is
    // slightly louder.
    case TSound::Scissors:
        return {
            {.Wave = Noise, .Length = 0.006, .FromHz = 11000, .ToHz = 11000, .Envelope = Pluck(0.015), .Level = 0.6,
             .Seed = 31},
            {.Wave = Square, .Length = 0.006, .FromHz = 2400, .ToHz = 2000, .Envelope = Pluck(0.015), .Level = 0.2,
             .LowPassHz = 6000},
            {.Wave = Noise, .Start = 0.09, .Length = 0.006, .FromHz = 11000, .ToHz = 11000, .Envelope = Pluck(0.02),
             .Level = 0.7, .Seed = 37},
            {.Wave = Square, .Start = 0.09, .Length = 0.006, .FromHz = 2000, .ToHz = 1600, .Envelope = Pluck(0.02),
             .Level = 0.25, .LowPassHz = 6000},
        };
    case TSound::CarrierCaught:
        return {
            {.Wave = Triangle, .Length = 0.05, .FromHz = 240, .ToHz = 170, .Envelope = Pluck(0.05), .Level = 0.6},
            {.Wave = Noise, .Length = 0.01, .FromHz = 5000, .ToHz = 3000, .Envelope = Pluck(0.02), .Level = 0.25,
             .LowPassHz = 2000, .Seed = 41},
        };
    case TSound::CarrierReleased:
        return {{.Wave = Triangle, .Length = 0.05, .FromHz = 170, .ToHz = 260, .Envelope = Pluck(0.05), .Level = 0.5}};
    // Three sines at 1, 2 and 3 times 880 Hz, each higher one quieter with a shorter decay and
    // release.
    case TSound::LampLit:
        return {
            {.Wave = Sine, .Length = 0.02, .FromHz = 880, .ToHz = 880, .Envelope = Ring(0.3, 0.3, 0.4), .Level = 0.45},
            {.Wave = Sine, .Length = 0.02, .FromHz = 1760, .ToHz = 1760, .Envelope = Ring(0.15, 0.2, 0.25), .Level = 0.2},
            {.Wave = Sine, .Length = 0.02, .FromHz = 2640, .ToHz = 2640, .Envelope = Ring(0.08, 0.1, 0.15), .Level = 0.1},
        };
    case TSound::GridClick:
        return {{.Wave = Square, .Length = 0.012, .FromHz = 1200, .ToHz = 900, .Envelope = Pluck(0.015), .Level = 0.3,
                 .LowPassHz = 5000}};
    case TSound::EditorClick:
        return {{.Wave = Sine, .Length = 0.01, .FromHz = 1800, .ToHz = 1500, .Envelope = Pluck(0.012), .Level = 0.45}};
    case TSound::Stamp:
        return {
            {.Wave = Sine, .Length = 0.05, .FromHz = 220, .ToHz = 90, .Envelope = Pluck(0.04), .Level = 0.65},
            {.Wave = Noise, .Length = 0.015, .FromHz = 6000, .ToHz = 3000, .Envelope = Pluck(0.02), .Level = 0.3,
             .LowPassHz = 3000, .Seed = 43},
        };
    // The second tone starts at 0.09, which is 0.03 after the first ends.
    case TSound::Save:
        return {
            {.Wave = Sine, .Length = 0.06, .FromHz = 659.25, .ToHz = 659.25, .Envelope = Ring(0.1, 0.5, 0.08), .Level = 0.45},
            {.Wave = Sine, .Start = 0.09, .Length = 0.08, .FromHz = 987.77, .ToHz = 987.77, .Envelope = Ring(0.1, 0.5, 0.2),
             .Level = 0.45},
        };
    default: break;
    }
    // Reached for any sound without a case above. The message names the sound by its row in the
    // sound table.
    throw std::invalid_argument(std::string("no effect recipe for sound ") + SoundRow(sound).Name);
}
