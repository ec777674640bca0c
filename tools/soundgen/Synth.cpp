/*
 * Renders recipes of layers into a mixed signal at full scale 1, then into 16-bit samples.
 * LayerSamples builds one layer on its own: a gliding, vibrating pitch advances a phase, WaveAt or
 * the seeded noise turns that phase into a value, a one-pole filter smooths it, and the envelope
 * and Level scale it. AddLayer places that buffer at the layer's Start. Render first sizes one
 * buffer to the latest End, then adds every layer into it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double FullScale = 32767;

// A small, fixed random sequence for noise: the same seed always gives the
// same hiss, whatever the platform's own generators do.
class TNoise {
public:
    // A zero state would stay zero under the xorshift steps, so seed 0 is taken as 1.
    explicit TNoise(std::uint32_t seed) : FState(seed ? seed : 1) {}
    double Next()
    {
        FState ^= FState << 13;
        FState ^= FState >> 17;
        FState ^= FState << 5;
        // Maps the 32-bit state onto -1 to 1; because the state is never zero, -1 itself is never
        // reached.
        return double(FState) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t FState;
};

// The attack rises linearly from 0 to 1, the decay falls linearly to Sustain, and then the level
// is held. A zero Attack or Decay skips its stage, because its test can never pass. Example: with
// Attack 0.01, Decay 0.12 and Sustain 0.6, the level at 0.07 s is 0.8.
double EnvelopeAt(const TEnvelope& e, double length, double t)
{
    auto held = [&e](double at) {
        if (at < e.Attack)
            return at / e.Attack;
        if (at < e.Attack + e.Decay)
            return 1.0 - (1.0 - e.Sustain) * (at - e.Attack) / e.Decay;
        return e.Sustain;
    };
    if (t < length)
        return held(t);
    if (e.Release <= 0)
        return 0.0;
    // The release fades linearly to zero over Release seconds, starting from the level reached at
    // Length.
    return held(length) * std::max(0.0, 1.0 - (t - length) / e.Release);
}

double WaveAt(TWave wave, double phase, double duty)
{
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case TWave::Sine: return std::sin(TwoPi * cycle);
    // Centred on its mean, so a narrow pulse adds no offset to the mix.
    case TWave::Square: return (cycle < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0);
    // Starts at zero and rises, like the sine.
    case TWave::Triangle: return 4.0 * std::abs(cycle + 0.75 - std::floor(cycle + 0.75) - 0.5) - 1.0;
    case TWave::Saw: return 2.0 * cycle - 1.0;
    // Noise has no shape of its own; LayerSamples supplies its values.
    case TWave::Noise: break;
    }
    return 0.0;
}

// The layer's own samples from its start, before they are placed.
TSignal LayerSamples(const TLayer& layer)
{
    const double total = layer.Length + layer.Envelope.Release;
    TSignal samples(SampleCountOf(total));
    TNoise noise(layer.Seed);
    double noiseValue = noise.Next();
    double phase = 0;
    double filtered = 0;
    // One-pole low-pass coefficient; a value of 1 passes the raw wave through unchanged.
    const double smoothing = layer.LowPassHz > 0 ? 1.0 - std::exp(-TwoPi * layer.LowPassHz / SoundSampleRate) : 1.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / SoundSampleRate;
        double hz = layer.FromHz * std::pow(layer.ToHz / layer.FromHz, t / total);
        if (layer.VibratoSemitones != 0)
            hz *= std::pow(2.0, layer.VibratoSemitones / 12 * std::sin(TwoPi * layer.VibratoHz * t));
        const double before = phase;
        phase += hz / SoundSampleRate;
        // Noise draws a new value each time the phase crosses a whole cycle, so the pitch sets how
        // often the value changes.
        if (layer.Wave == TWave::Noise && std::floor(phase) != std::floor(before))
            noiseValue = noise.Next();
        const double raw = layer.Wave == TWave::Noise ? noiseValue : WaveAt(layer.Wave, phase, layer.Duty);
        filtered += smoothing * (raw - filtered);
        samples[i] = filtered * layer.Level * EnvelopeAt(layer.Envelope, layer.Length, t);
    }
    return samples;
}

}  // namespace

int SampleCountOf(double seconds)
{
    return int(std::lround(seconds * SoundSampleRate));
}

void AddLayer(TSignal& signal, const TLayer& layer, bool wrap)
{
    const TSignal samples = LayerSamples(layer);
    const std::size_t start = SampleCountOf(layer.Start);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::size_t at = start + i;
        if (at >= signal.size()) {
            if (!wrap)
                break;
            // The modulo also folds round a layer that is longer than the whole signal, more than
            // once if needed.
            at %= signal.size();
        }
        signal[at] += samples[i];
    }
}

TSignal Render(const TRecipe& recipe)
{
    double end = 0;
    for (const TLayer& layer : recipe)
        end = std::max(end, layer.End());
    // With no layers, end stays 0 and the signal is empty.
    TSignal signal(SampleCountOf(end));
    for (const TLayer& layer : recipe)
        AddLayer(signal, layer, false);
    return signal;
}

TSamples ToSamples(const TSignal& signal)
{
    TSamples samples(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i)
        samples[i] = std::int16_t(std::lround(std::clamp(signal[i], -1.0, 1.0) * FullScale));
    return samples;
}
