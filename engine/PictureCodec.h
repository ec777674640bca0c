#pragma once

#include "Colour.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <utility>

// Level pictures: PNG files of straight colour on disk, premultiplied game
// values in memory. The two conversions are written out here rather than left
// to the toolkit, because the game compares exact values and the toolkit's own
// conversions round differently from the level format.

// File colour to game value: each channel the nearest integer of c * a / 255.
TColour ToGameValue(TColour fileColour);

// Game value to file colour: channel = floor(c * K / 65536) with
// K = floor(255 * 65536 / a); alpha 0 gives 0x00000000.
TColour ToFileColour(TColour gameValue);

// The file colour a save writes: one that opens to the very same game
// value. It is ToFileColour's wherever that already opens back (every
// marker, every opaque and empty pixel); elsewhere, for some soft edges, the
// nearest channel that does. A channel above its alpha, which no file can
// give, is written as the alpha.
TColour ToSavedFileColour(TColour gameValue);

// The largest picture side accepted from outside. A file that claims more is
// refused before any pixel memory is allocated.
constexpr int MaxPictureSide = 4096;

// The largest level file read. Even a 4096 x 4096 picture of noise packs into
// less; anything larger is not a level.
constexpr qint64 MaxLevelFileBytes = 80 * 1024 * 1024;

struct TPictureResult {
    TPictureResult(QImage picture = {}, QString error = {}, QString title = {})
        : Picture(std::move(picture)), Error(std::move(error)), Title(std::move(title))
    {
    }

    QImage Picture;  // Format_ARGB32_Premultiplied holding game values
    QString Error;   // empty on success
    QString Title;   // the picture's Title text, if it has one
    bool Ok() const { return Error.isEmpty(); }
};

// Decodes a picture of any PNG kind (or any other format the toolkit reads)
// into game values, without gamma or colour-space conversion.
TPictureResult LoadLevelPicture(const QString& path);
TPictureResult DecodeLevelPicture(const QByteArray& bytes);

// Turns any image of straight 8-bit colour into game values.
QImage ToGamePicture(const QImage& image);

// Turns game values back into straight file colours (Format_ARGB32) by the
// format's formula, ToFileColour.
QImage ToFilePicture(const QImage& gamePicture);

// A picture of straight file colours as the bytes of an 8-bit RGBA PNG file,
// with a Title text when one is given; empty if it cannot be encoded.
QByteArray EncodeFilePicture(const QImage& filePicture, const QString& title = {});

// The game picture as a save writes it, in the colours of ToSavedFileColour:
// opening the bytes gives back every game value, so saving, opening and
// saving again gives the same bytes.
QByteArray EncodeLevelPicture(const QImage& gamePicture, const QString& title = {});

// Writes the picture as a save does, atomically: a failed save leaves an
// existing file untouched. Returns an empty string or the reason.
QString SaveLevelPicture(const QImage& gamePicture, const QString& path, const QString& title = {});
