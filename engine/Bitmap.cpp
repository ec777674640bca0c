/*
 * Fills, tests and copies into a TBitmap's pixels; writes go through Data() or SetPixel, which
 * first give this bitmap its own pixels if a copy still shares them.
 */
#include "Bitmap.h"

#include <algorithm>

void TBitmap::Fill(TColour colour)
{
    TColour* pixels = Data();
    std::fill(pixels, pixels + std::size_t(FWidth) * FHeight, colour);
}

bool TBitmap::AreaEmpty(int left, int top, int width, int height) const
{
    // The area is clipped to the bitmap, so left -5 with width 10 tests columns 0 to 4; an area
    // wholly outside tests nothing and counts as empty.
    const int first = std::max(left, 0), end = std::min(left + width, FWidth);
    const int bottom = std::min(top + height, FHeight);
    // The alphas of all pixels or-ed together: one branch for the whole area.
    TColour any = 0;
    for (int y = std::max(top, 0); y < bottom; ++y) {
        const TColour* row = FData + std::size_t(y) * FWidth;
        for (int x = first; x < end; ++x)
            any |= row[x];
    }
    return AlphaOf(any) == 0;
}

void TBitmap::CopyFrom(const QImage& gamePicture, int left, int top, int w, int h)
{
    // Converting makes each scan line hold 32-bit premultiplied values, the same layout as
    // TColour.
    const QImage source = gamePicture.format() == QImage::Format_ARGB32_Premultiplied
                              ? gamePicture
                              : gamePicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int rows = std::min(h, source.height());
    const int columns = std::min(w, source.width());
    for (int y = 0; y < rows; ++y) {
        const auto* in = reinterpret_cast<const TColour*>(source.constScanLine(y));
        for (int x = 0; x < columns; ++x)
            SetPixel(left + x, top + y, in[x]);
    }
}
