/*
 * Turns a tune's text parts into synth layers. A part is a whitespace-separated list of tokens: a
 * note name, "r" for a rest, or in a drum part a one-letter drum. A token may end in ":n" for its
 * length in eighths, which is 1 when absent. PartLayers places each token at its running eighth
 * count times eighthSeconds and requires the part to add up to exactly the tune's eighths. NoteHz
 * turns names into equal-tempered frequencies counted from A4 at 440 Hz.
 */
#include "NoteList.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

constexpr double ConcertA = 440.0;
constexpr int ConcertAOctave = 4;
constexpr int ConcertASemitone = 9;  // A counted from C

struct TNote {
    std::string Name;
    int Eighths = 1;
};

// "C4:3" gives {"C4", 3} and "C4" gives 1. "C4:0", "C4:x" and "C4:3x" throw. The standard
// exceptions of stoi both derive from logic_error and are replaced by one message.
TNote ReadToken(const std::string& token)
{
    const std::size_t colon = token.find(':');
    if (colon == std::string::npos)
        return {token, 1};
    try {
        std::size_t used = 0;
        const int eighths = std::stoi(token.substr(colon + 1), &used);
        if (eighths > 0 && colon + 1 + used == token.size())
            return {token.substr(0, colon), eighths};
    } catch (const std::logic_error&) {
    }
    throw std::invalid_argument("bad note length in \"" + token + "\"");
}

int SemitoneOfLetter(char letter)
{
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// The kit: a low thump falling in pitch, a noisy crack, a short tick.
TRecipe DrumLayers(char drum, double start, double level, std::uint32_t seed)
{
    switch (drum) {
    case 'k':
        return {{.Wave = TWave::Sine, .Start = start, .Length = 0.04, .FromHz = 150, .ToHz = 45,
                 .Envelope = {0.002, 0.0, 1.0, 0.06}, .Level = level * 1.6}};
    case 's':
        return {
            {.Wave = TWave::Noise, .Start = start, .Length = 0.03, .FromHz = 9000, .ToHz = 6000,
             .Envelope = {0.002, 0.0, 1.0, 0.07}, .Level = level, .LowPassHz = 4500, .Seed = seed},
            {.Wave = TWave::Triangle, .Start = start, .Length = 0.02, .FromHz = 220, .ToHz = 160,
             .Envelope = {0.002, 0.0, 1.0, 0.04}, .Level = level * 0.6},
        };
    case 'h':
        return {{.Wave = TWave::Noise, .Start = start, .Length = 0.005, .FromHz = 11025, .ToHz = 11025,
                 .Envelope = {0.001, 0.0, 1.0, 0.025}, .Level = level * 0.45, .Seed = seed}};
    default: break;
    }
    throw std::invalid_argument(std::string("unknown drum \"") + drum + "\"");
}

}  // namespace

double NoteHz(const std::string& name)
{
    // "C#5" gives semitone 1 and fromA = (5-4)*12 + 1 - 9 = 4, which is 440 * 2^(4/12) ≈ 554.37
    // Hz. "Bb3" gives 10 and fromA = -11, about 233.08 Hz.
    const int letter = name.empty() ? -1 : SemitoneOfLetter(name[0]);
    std::size_t at = 1;
    int semitone = letter;
    if (at < name.size() && (name[at] == '#' || name[at] == 'b'))
        semitone += name[at++] == '#' ? 1 : -1;
    // The octave must be exactly one digit and the last character, so "C", "C10" and "C#" are
    // rejected.
    const bool octaveIsDigit = at + 1 == name.size() && std::isdigit(static_cast<unsigned char>(name[at]));
    if (letter < 0 || !octaveIsDigit)
        throw std::invalid_argument("unknown note \"" + name + "\"");
    const int fromA = (name[at] - '0' - ConcertAOctave) * 12 + semitone - ConcertASemitone;
    return ConcertA * std::pow(2.0, fromA / 12.0);
}

TRecipe PartLayers(const TPart& part, double eighthSeconds, int eighths)
{
    TRecipe layers;
    std::istringstream tokens(part.Notes);
    std::string token;
    int at = 0;
    // Pre-incremented, so the first drum hit gets seed 2 and each later hit in the part gets the
    // next seed.
    std::uint32_t seed = 1;
    while (tokens >> token) {
        const TNote note = ReadToken(token);
        const double start = at * eighthSeconds;
        // A rest adds no layer but still advances the count.
        if (note.Name != "r" && part.Drums) {
            if (note.Name.size() != 1)
                throw std::invalid_argument("unknown drum \"" + note.Name + "\"");
            for (const TLayer& layer : DrumLayers(note.Name[0], start, part.Instrument.Level, ++seed))
                layers.push_back(layer);
        } else if (note.Name != "r") {
            const TInstrument& sound = part.Instrument;
            const double hz = NoteHz(note.Name);
            // Gate shortens the sounded part. Two eighths of 0.125 s with Gate 0.9 sound for 0.225
            // s, while the next note still starts 0.25 later.
            layers.push_back({.Wave = sound.Wave, .Start = start, .Length = note.Eighths * eighthSeconds * sound.Gate,
                              .FromHz = hz, .ToHz = hz, .Envelope = sound.Envelope, .Level = sound.Level,
                              .Duty = sound.Duty, .LowPassHz = sound.LowPassHz});
        }
        at += note.Eighths;
    }
    // A part that is short or long by even one eighth throws, so all parts of a tune line up.
    if (at != eighths)
        throw std::invalid_argument("a part of " + std::to_string(at) + " eighths in a tune of "
                                    + std::to_string(eighths));
    return layers;
}
