/*
 * Tests the WAV codec by round trips. Samples written by EncodeWave must decode unchanged, and an
 * extra chunk before "data" must be skipped. Headers spoiled at fixed byte offsets must be refused
 * with empty samples and an error that names the reason.
 */
#include "WaveFile.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Zero, ±1 and both 16-bit extremes, so sign and range must survive the round trip.
const TSamples SomeSamples{0, 1, -1, 32767, -32768, 1234, -4321};

// Writes a little-endian value in place; at plus the value's size must lie within bytes.
void PutU16(QByteArray& bytes, int at, std::uint16_t value) { qToLittleEndian(value, bytes.data() + at); }
void PutU32(QByteArray& bytes, int at, std::uint32_t value) { qToLittleEndian(value, bytes.data() + at); }

// Byte offsets in the file EncodeWave writes.
constexpr int ChannelsAt = 22;
constexpr int RateAt = 24;
constexpr int BitsAt = 34;
// The layout is 12 bytes of RIFF header, then a 24-byte "fmt " chunk from offset 12, then the
// "data" chunk header at 36.
constexpr int FormatTagAt = 20;
constexpr int DataSizeAt = 40;

}  // namespace

TEST(WaveFile, SamplesSurviveEncodingAndDecoding)
{
    const QByteArray bytes = EncodeWave(SomeSamples);
    // 7 samples make 44 + 14 = 58 bytes.
    EXPECT_EQ(bytes.size(), 44 + 2 * qsizetype(SomeSamples.size())) << "a plain 44-byte header";
    const TWaveResult decoded = DecodeWave(bytes);
    ASSERT_TRUE(decoded.Ok()) << decoded.Error.toStdString();
    EXPECT_EQ(decoded.Samples, SomeSamples);
}

TEST(WaveFile, ChunksBeforeTheDataAreSkipped)
{
    // An odd-sized "LIST" chunk is padded to an even size.
    QByteArray bytes = EncodeWave(SomeSamples);
    // Offset 36 is just after the fmt chunk. The insert is 8 bytes of header declaring size 3,
    // three bytes of body and one pad byte, 12 in all; the RIFF size at offset 4 is left
    // unchanged.
    bytes.insert(36, QByteArray("LIST\x03\x00\x00\x00" "abc\x00", 12));
    const TWaveResult decoded = DecodeWave(bytes);
    ASSERT_TRUE(decoded.Ok()) << decoded.Error.toStdString();
    EXPECT_EQ(decoded.Samples, SomeSamples);
}

TEST(WaveFile, OtherFormatsAndBrokenFilesAreRefusedWithTheReason)
{
    const struct {
        const char* Name;
        std::function<void(QByteArray&)> Spoil;
        const char* Reason;
    } cases[] = {
        {"empty", [](QByteArray& b) { b.clear(); }, "not a RIFF WAVE"},
        {"not RIFF", [](QByteArray& b) { b.replace(0, 4, "RIFX"); }, "not a RIFF WAVE"},
        {"compressed", [](QByteArray& b) { PutU16(b, FormatTagAt, 3); }, "not plain PCM"},
        {"stereo", [](QByteArray& b) { PutU16(b, ChannelsAt, 2); }, "2 channels"},
        {"other rate", [](QByteArray& b) { PutU32(b, RateAt, 44100); }, "44100 Hz"},
        {"8-bit", [](QByteArray& b) { PutU16(b, BitsAt, 8); }, "8-bit"},
        {"data cut short", [](QByteArray& b) { b.chop(3); }, "\"data\" chunk is cut short"},
        {"data claims 4 GB", [](QByteArray& b) { PutU32(b, DataSizeAt, 0xFFFFFFFF); }, "cut short"},
        {"no data", [](QByteArray& b) { b.truncate(36); }, "no data chunk"},
        {"data first", [](QByteArray& b) { b.replace(12, 4, "xxxx"); }, "data comes before its format"},
    };
    // Each case spoils a fresh encoding. Reasons match as substrings, so "cut short" also matches
    // the longer message.
    for (const auto& c : cases) {
        QByteArray bytes = EncodeWave(SomeSamples);
        c.Spoil(bytes);
        const TWaveResult decoded = DecodeWave(bytes);
        EXPECT_FALSE(decoded.Ok()) << c.Name;
        EXPECT_TRUE(decoded.Samples.empty()) << c.Name;
        EXPECT_TRUE(decoded.Error.contains(QLatin1String(c.Reason))) << c.Name << ": " << decoded.Error.toStdString();
    }
}
