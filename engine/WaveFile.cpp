/*
 * Writes and reads the game's sound format: a RIFF WAVE file of one 16-bit PCM channel at
 * SoundSampleRate. EncodeWave lays out a fixed 44-byte header, then the samples, all
 * little-endian. DecodeWave walks the chunks and needs a matching "fmt " chunk before "data". It
 * returns the samples of the first data chunk, or a reason with the prefix Refused adds.
 */
#include "WaveFile.h"

#include <QtEndian>

namespace {

constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t ChannelCount = 1;
constexpr std::uint16_t BitsPerSample = 16;
constexpr int BytesPerSample = BitsPerSample / 8;
constexpr int FormatChunkSize = 16;
constexpr int ChunkHeaderSize = 8;
constexpr int RiffHeaderSize = 12;

void AppendU16(QByteArray& bytes, std::uint16_t value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

void AppendU32(QByteArray& bytes, std::uint32_t value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

std::uint16_t U16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

std::uint32_t U32At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

// The fields are read at fixed offsets of the format body: tag at 0, channels at 2, rate at 4 and
// bits at 14. Byte rate and block align, at 8 and 12, are not checked. The size, at least 16 and
// already checked against the file's length, keeps every read inside the bytes.
QString CheckFormat(const QByteArray& bytes, qsizetype at, std::uint32_t size)
{
    if (size < FormatChunkSize)
        return QStringLiteral("its format chunk is too short");
    if (U16At(bytes, at) != PcmFormat)
        return QStringLiteral("it is not plain PCM");
    if (U16At(bytes, at + 2) != ChannelCount)
        return QStringLiteral("it has %1 channels, not one").arg(U16At(bytes, at + 2));
    if (U32At(bytes, at + 4) != std::uint32_t(SoundSampleRate))
        return QStringLiteral("its rate is %1 Hz, not %2 Hz").arg(U32At(bytes, at + 4)).arg(SoundSampleRate);
    if (U16At(bytes, at + 14) != BitsPerSample)
        return QStringLiteral("it has %1-bit samples, not 16-bit").arg(U16At(bytes, at + 14));
    return {};
}

TSamples SamplesAt(const QByteArray& bytes, qsizetype at, std::uint32_t size)
{
    // An odd size leaves its last byte unread, so 5 bytes give 2 samples.
    TSamples samples(size / BytesPerSample);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<std::int16_t>(bytes.constData() + at + qsizetype(i) * BytesPerSample);
    return samples;
}

TWaveResult Refused(const QString& reason)
{
    return {{}, QStringLiteral("Not a sound of this game: %1.").arg(reason)};
}

}  // namespace

QByteArray EncodeWave(const TSamples& samples)
{
    const auto dataSize = std::uint32_t(samples.size() * BytesPerSample);
    QByteArray bytes;
    bytes.reserve(RiffHeaderSize + ChunkHeaderSize + FormatChunkSize + ChunkHeaderSize + qsizetype(dataSize));
    bytes.append("RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4), the format chunk's header and
    // body (24), the data header (8) and the data, 36 + dataSize in all.
    AppendU32(bytes, 4 + ChunkHeaderSize + FormatChunkSize + ChunkHeaderSize + dataSize);
    bytes.append("WAVE");
    bytes.append("fmt ");
    AppendU32(bytes, FormatChunkSize);
    AppendU16(bytes, PcmFormat);
    AppendU16(bytes, ChannelCount);
    AppendU32(bytes, SoundSampleRate);
    // Byte rate 22050 × 1 × 2 = 44100 per second; the block align that follows is 2.
    AppendU32(bytes, SoundSampleRate * ChannelCount * BytesPerSample);
    AppendU16(bytes, ChannelCount * BytesPerSample);
    AppendU16(bytes, BitsPerSample);
    bytes.append("data");
    AppendU32(bytes, dataSize);
    for (std::int16_t sample : samples)
        AppendU16(bytes, std::uint16_t(sample));
    return bytes;
}

// Walks the chunks after the RIFF header; the format must come before the
// data, as every writer puts it.
TWaveResult DecodeWave(const QByteArray& bytes)
{
    if (bytes.size() < RiffHeaderSize || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return Refused(QStringLiteral("it is not a RIFF WAVE file"));
    bool formatSeen = false;
    qsizetype at = RiffHeaderSize;
    while (at + ChunkHeaderSize <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const std::uint32_t size = U32At(bytes, at + 4);
        const qsizetype body = at + ChunkHeaderSize;
        // Compared in 64 bits so the remaining count cannot be cut down. A chunk declaring more
        // bytes than remain is refused rather than read past the end.
        if (size > std::uint64_t(bytes.size() - body))
            return Refused(QStringLiteral("its \"%1\" chunk is cut short").arg(QString::fromLatin1(id)));
        if (id == "fmt ") {
            const QString error = CheckFormat(bytes, body, size);
            if (!error.isEmpty())
                return Refused(error);
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen)
                return Refused(QStringLiteral("its data comes before its format"));
            return {SamplesAt(bytes, body, size), {}};
        }
        // Chunks are padded to an even size.
        at = body + qsizetype(size) + (size & 1);
    }
    // Also reached when the bytes left are too few for another chunk header.
    return Refused(QStringLiteral("it has no data chunk"));
}
