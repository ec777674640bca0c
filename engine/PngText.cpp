#include "PngText.h"

#include <QtEndian>

#include <array>
#include <cstdint>

namespace {

// The signature and the header chunk (length, type, 13 bytes, checksum).
constexpr qsizetype SignatureBytes = 8;
constexpr qsizetype HeaderChunkBytes = 4 + 4 + 13 + 4;
const QByteArray HeaderType = QByteArrayLiteral("IHDR");

// The chunk checksum: CRC-32 as PNG and zlib define it.
std::uint32_t Crc32(const QByteArray& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ std::uint8_t(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray BigEndian(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Chunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray typed = type + data;
    return BigEndian(std::uint32_t(data.size())) + typed + BigEndian(Crc32(typed));
}

bool IsLatin1(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// Keyword, a zero, the text; iTXt adds an uncompressed flag, a method, and
// empty language and translated keyword fields.
QByteArray TextChunk(const QString& keyword, const QString& text)
{
    const QByteArray name = keyword.toLatin1() + '\0';
    if (IsLatin1(text))
        return Chunk(QByteArrayLiteral("tEXt"), name + text.toLatin1());
    return Chunk(QByteArrayLiteral("iTXt"), name + QByteArray(4, '\0') + text.toUtf8());
}

}  // namespace

QByteArray WithPngText(const QByteArray& png, const QString& keyword, const QString& text)
{
    const qsizetype afterHeader = SignatureBytes + HeaderChunkBytes;
    if (png.size() < afterHeader || png.mid(SignatureBytes + 4, 4) != HeaderType)
        return png;
    return png.left(afterHeader) + TextChunk(keyword, text) + png.mid(afterHeader);
}
