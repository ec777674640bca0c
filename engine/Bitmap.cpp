#include "Bitmap.h"

#include <algorithm>

void TBitmap::Fill(TColour colour)
{
    TColour* pixels = Data();
    std::fill(pixels, pixels + std::size_t(FWidth) * FHeight, colour);
}

bool TBitmap::SpanEmpty(int x, int y, int count) const
{
    if (unsigned(y) >= unsigned(FHeight))
        return true;
    const int first = std::max(x, 0);
    const int end = std::min(x + count, FWidth);
    // The alphas of all pixels or-ed together: one branch for the whole span.
    TColour any = 0;
    for (const TColour* p = FData + std::size_t(y) * FWidth + first; p < FData + std::size_t(y) * FWidth + end; ++p)
        any |= *p;
    return AlphaOf(any) == 0;
}

void TBitmap::CopyFrom(const QImage& gamePicture, int left, int top, int w, int h)
{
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
