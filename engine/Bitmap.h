#pragma once

#include "Colour.h"

#include <QImage>

#include <cstdint>
#include <vector>

// A bitmap of game values that the game reads and writes pixel by pixel. It is
// a plain value (copying it copies the pixels), so a game state can be
// branched, and a probe is one bounds check and one load.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height) : FWidth(width), FHeight(height), FPixels(std::size_t(width) * height, Transparent) {}

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // Outside the bitmap a read gives 0x00000000 and a write is ignored.
    TColour Pixel(int x, int y) const
    {
        if (unsigned(x) >= unsigned(FWidth) || unsigned(y) >= unsigned(FHeight))
            return Transparent;
        return FPixels[std::size_t(y) * FWidth + x];
    }
    void SetPixel(int x, int y, TColour colour)
    {
        if (unsigned(x) < unsigned(FWidth) && unsigned(y) < unsigned(FHeight))
            FPixels[std::size_t(y) * FWidth + x] = colour;
    }
    void Fill(TColour colour) { std::fill(FPixels.begin(), FPixels.end(), colour); }

    // Copies the source picture's rectangle (0, 0, w, h) to (left, top),
    // pixel for pixel; parts outside either picture are skipped.
    void CopyFrom(const QImage& gamePicture, int left, int top, int w, int h);

    // A view of the pixels for painting and display; valid while this bitmap
    // lives and is not resized.
    QImage Image() const
    {
        return QImage(reinterpret_cast<const uchar*>(FPixels.data()), FWidth, FHeight, FWidth * 4,
                      QImage::Format_ARGB32_Premultiplied);
    }
    QImage ToImage() const { return Image().copy(); }

    const TColour* Data() const { return FPixels.data(); }
    TColour* Data() { return FPixels.data(); }

    bool operator==(const TBitmap&) const = default;

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<TColour> FPixels;
};
