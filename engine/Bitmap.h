#pragma once

#include "Colour.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

// A bitmap of game values that the game reads and writes pixel by pixel. A
// probe is one bounds check and one load. Copies share their pixels until one
// of them writes (a branched game rarely changes its Stage), so copying a game
// state stays cheap.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height)
        : FWidth(width), FHeight(height),
          FPixels(std::make_shared<std::vector<TColour>>(std::size_t(width) * height, Transparent)),
          FData(FPixels->data())
    {
    }

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // Outside the bitmap a read gives 0x00000000 and a write is ignored.
    TColour Pixel(int x, int y) const
    {
        if (unsigned(x) >= unsigned(FWidth) || unsigned(y) >= unsigned(FHeight))
            return Transparent;
        return FData[std::size_t(y) * FWidth + x];
    }
    void SetPixel(int x, int y, TColour colour)
    {
        if (unsigned(x) < unsigned(FWidth) && unsigned(y) < unsigned(FHeight))
            Data()[std::size_t(y) * FWidth + x] = colour;
    }
    void Fill(TColour colour);

    // Copies the source picture's rectangle (0, 0, w, h) to (left, top),
    // pixel for pixel; parts outside either picture are skipped.
    void CopyFrom(const QImage& gamePicture, int left, int top, int w, int h);

    // A view of the pixels for painting and display; valid until this bitmap
    // is next written or destroyed.
    QImage Image() const
    {
        return QImage(reinterpret_cast<const uchar*>(FData), FWidth, FHeight, FWidth * 4,
                      QImage::Format_ARGB32_Premultiplied);
    }

    const TColour* Data() const { return FData; }
    bool SharesPixelsWith(const TBitmap& other) const { return FData == other.FData; }
    TColour* Data()
    {
        if (FPixels.use_count() > 1) {
            FPixels = std::make_shared<std::vector<TColour>>(*FPixels);
            FData = FPixels->data();
        }
        return FPixels ? FPixels->data() : nullptr;
    }

    bool operator==(const TBitmap& other) const
    {
        return FWidth == other.FWidth && FHeight == other.FHeight &&
               std::equal(FData, FData + std::size_t(FWidth) * FHeight, other.FData);
    }

private:
    int FWidth = 0;
    int FHeight = 0;
    std::shared_ptr<std::vector<TColour>> FPixels;
    const TColour* FData = nullptr;
};
