/*
 * Converts level pictures between straight-colour image files and the premultiplied game values
 * kept in memory, pixel by pixel, with integer formulas of its own. Opening goes through a
 * size-bounded read, then a decoder that refuses pictures larger than MaxPictureSide both before
 * and after decoding, then ToGamePicture. Saving goes through Straightened with ToSavedFileColour,
 * then a PNG writer, an optional Title text chunk and an atomic write. SavedChannel corrects the
 * plain ToFileColour formula wherever its channel would not open back to the same game value.
 */
#include "PictureCodec.h"

#include "AtomicFile.h"
#include "BoundedFile.h"
#include "PngText.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

namespace {

unsigned PremultiplyChannel(unsigned channel, unsigned alpha)
{
    // c * a = 255 k + r with 0 <= r < 255: the nearest integer is k + 1
    // exactly when r >= 128 (an exact half cannot occur, 255 being odd).
    return (channel * alpha + 127) / 255;
}

// The keyword of the level's title among the picture's texts.
const QString TitleKey = QStringLiteral("Title");

// Of the straight channels that open to c at alpha a, which form a run
// since opening is monotonic and climbs by at most one, the one nearest to
// the formula's.
unsigned SavedChannel(unsigned c, unsigned a, unsigned k)
{
    c = std::min(c, a);
    const unsigned formula = c * k / 65536u;
    // lowest is the smallest s with (s * a + 127) / 255 >= c, and highest is the largest s with
    // that value <= c. For c = 0 no lower bound applies, hence the 0.
    const unsigned lowest = 255 * c > 127 ? (255 * c - 127 + a - 1) / a : 0;
    const unsigned highest = std::min(255u, (255 * c + 127) / a);
    // For a = 254 and c = 253, k is 65794 and the formula gives 253, which opens to 252. lowest
    // and highest are both 254, so 254 is written.
    return std::clamp(formula, lowest, highest);
}

TPictureResult Decode(QImageReader& reader, const QString& name)
{
    // Orientation metadata is not applied, so each pixel keeps the position it has in the file.
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return {{}, QStringLiteral("%1: %2").arg(name, reader.errorString())};
    // The header's size is known before any pixel is decoded. An invalid size, which the reader
    // could not report, falls through to the second check after reading.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxPictureSide || size.height() > MaxPictureSide))
        return {{}, QStringLiteral("%1: the picture is %2 x %3 pixels; at most %4 x %4 can be opened")
                        .arg(name).arg(size.width()).arg(size.height()).arg(MaxPictureSide)};
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("%1: %2").arg(name, reader.errorString())};
    if (image.width() > MaxPictureSide || image.height() > MaxPictureSide)
        return {{}, QStringLiteral("%1: the picture is larger than %2 x %2 pixels").arg(name).arg(MaxPictureSide)};
    return {ToGamePicture(image), {}, image.text(TitleKey)};
}

}  // namespace

TColour ToGameValue(TColour fileColour)
{
    const unsigned a = AlphaOf(fileColour);
    // Every fully transparent pixel maps to the one Transparent value, whatever colour channels it
    // carried, so empty pixels compare equal.
    if (a == 0)
        return Transparent;
    return MakeColour(a, PremultiplyChannel(RedOf(fileColour), a), PremultiplyChannel(GreenOf(fileColour), a),
                      PremultiplyChannel(BlueOf(fileColour), a));
}

TColour ToFileColour(TColour gameValue)
{
    const unsigned a = AlphaOf(gameValue);
    if (a == 0)
        return Transparent;
    // For a = 128, k is 130560, and game channel 100 becomes 100 * 130560 / 65536 = 199.
    const unsigned k = 255u * 65536u / a;
    auto channel = [k](unsigned c) { return c * k / 65536u; };
    return MakeColour(a, channel(RedOf(gameValue)), channel(GreenOf(gameValue)), channel(BlueOf(gameValue)));
}

TColour ToSavedFileColour(TColour gameValue)
{
    const unsigned a = AlphaOf(gameValue);
    if (a == 0)
        return Transparent;
    const unsigned k = 255u * 65536u / a;
    return MakeColour(a, SavedChannel(RedOf(gameValue), a, k), SavedChannel(GreenOf(gameValue), a, k),
                      SavedChannel(BlueOf(gameValue), a, k));
}

QImage ToGamePicture(const QImage& image)
{
    // Straight 8-bit ARGB first (palette, grey and 16-bit kinds are widened
    // or narrowed by the toolkit, which rounds correctly for these), then our
    // own premultiplication. No colour-space conversion is ever applied.
    QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    // Drops any colour space the file declared, so the pixels keep the numbers stored in the file.
    straight.setColorSpace(QColorSpace());
    QImage result(straight.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < straight.height(); ++y) {
        // Rows are taken one scan line at a time because rows may be padded; each pixel is one
        // 32-bit ARGB value.
        const auto* in = reinterpret_cast<const TColour*>(straight.constScanLine(y));
        auto* out = reinterpret_cast<TColour*>(result.scanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            out[x] = ToGameValue(in[x]);
    }
    return result;
}

namespace {

// Shared by ToFilePicture and EncodeLevelPicture, which differ only in the per-pixel formula
// passed in.
QImage Straightened(const QImage& gamePicture, TColour (*toFile)(TColour))
{
    const QImage source = gamePicture.format() == QImage::Format_ARGB32_Premultiplied
                              ? gamePicture
                              : gamePicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const TColour*>(source.constScanLine(y));
        auto* out = reinterpret_cast<TColour*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            out[x] = toFile(in[x]);
    }
    return result;
}

}  // namespace

QImage ToFilePicture(const QImage& gamePicture)
{
    return Straightened(gamePicture, ToFileColour);
}

TPictureResult LoadLevelPicture(const QString& path)
{
    // The read is bounded by MaxLevelFileBytes, so an oversized file fails here before any
    // decoding.
    const TFileBytes file = ReadBoundedFile(path, MaxLevelFileBytes);
    if (!file.Ok())
        return {{}, file.Error};
    QBuffer buffer;
    buffer.setData(file.Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Decode(reader, QDir::toNativeSeparators(path));
}

TPictureResult DecodeLevelPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Decode(reader, QStringLiteral("picture"));
}

QByteArray EncodeFilePicture(const QImage& filePicture, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A writer failure yields empty bytes, which SaveLevelPicture reports as its error.
    if (!writer.write(filePicture))
        return {};
    // An empty title adds no text chunk, so the picture reopens with an empty Title either way.
    return title.isEmpty() ? bytes : WithPngText(bytes, TitleKey, title);
}

QByteArray EncodeLevelPicture(const QImage& gamePicture, const QString& title)
{
    // ToSavedFileColour, not ToFileColour, is what lets the saved bytes reopen to the same game
    // values.
    return EncodeFilePicture(Straightened(gamePicture, ToSavedFileColour), title);
}

QString SaveLevelPicture(const QImage& gamePicture, const QString& path, const QString& title)
{
    const QByteArray bytes = EncodeLevelPicture(gamePicture, title);
    // On a failed encoding nothing is written, so an existing file stays as it was.
    if (bytes.isEmpty())
        return QStringLiteral("%1: the picture could not be encoded as PNG").arg(QDir::toNativeSeparators(path));
    return WriteFileAtomically(path, bytes);
}
