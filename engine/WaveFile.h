#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// Every sound of the game is one channel of 16-bit samples at this rate, in a
// plain PCM WAV file: the generator writes them, the player reads them, and
// the mixer needs no resampling.
constexpr int SoundSampleRate = 22050;

using TSamples = std::vector<std::int16_t>;

struct TWaveResult {
    TSamples Samples;
    QString Error;  // empty on success
    bool Ok() const { return Error.isEmpty(); }
};

// The samples as the bytes of a WAV file in the game's sound format.
QByteArray EncodeWave(const TSamples& samples);

// Reads a WAV file of the game's sound format; any other format, or a file
// cut short, is refused with the reason. Chunks other than "fmt " and "data"
// are skipped.
TWaveResult DecodeWave(const QByteArray& bytes);
