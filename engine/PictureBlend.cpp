#include "PictureBlend.h"

#include <algorithm>
#include <cmath>

namespace {

// Weights are in 1/256 per axis, so a pixel's four weights sum to 65536 and
// the means of two or four pixels (a picture at a half pixel) are exact.
constexpr int WeightOne = 256;

struct TPlacement {
    int Offset;  // source column (row) = target column (row) - Offset
    int Weight;  // of the next source column (row), in 1/256
};

// Where a target pixel's centre falls in the source: at u = x - left in the
// source's pixel-centre coordinates, between columns floor(u) and floor(u) + 1.
TPlacement PlaceSmooth(double left)
{
    const double whole = std::floor(left);
    const double fraction = left - whole;
    if (fraction == 0)
        return {int(whole), 0};
    return {int(whole) + 1, int(std::lround((1 - fraction) * WeightOne))};
}

// The source pixel under a target pixel's centre: floor(x - left + 0.5).
int PlaceNearest(double left)
{
    return -int(std::floor(0.5 - left));
}

// One source row, read with transparent pixels beyond its ends (and for a
// row outside the picture), so the loops need no other bounds checks.
class TSourceRow {
public:
    TSourceRow(const QImage& image, int y)
        : FPixels(unsigned(y) < unsigned(image.height()) ? reinterpret_cast<const TColour*>(image.constScanLine(y))
                                                           : nullptr),
          FWidth(image.width())
    {
    }
    TColour operator[](int x) const { return FPixels && unsigned(x) < unsigned(FWidth) ? FPixels[x] : Transparent; }

private:
    const TColour* FPixels;
    int FWidth;
};

TColour Mix(TColour p00, TColour p10, TColour p01, TColour p11, int wx, int wy)
{
    const unsigned w00 = unsigned((WeightOne - wx) * (WeightOne - wy)), w10 = unsigned(wx * (WeightOne - wy));
    const unsigned w01 = unsigned((WeightOne - wx) * wy), w11 = unsigned(wx * wy);
    TColour result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const unsigned sum = w00 * ((p00 >> shift) & 0xFF) + w10 * ((p10 >> shift) & 0xFF) +
                             w01 * ((p01 >> shift) & 0xFF) + w11 * ((p11 >> shift) & 0xFF);
        result |= TColour((sum + 32768) >> 16) << shift;
    }
    return result;
}

}  // namespace

QRect BlendedRect(const QImage& source, double left, double top)
{
    return QRect(QPoint(int(std::floor(left)), int(std::floor(top))),
                 QPoint(int(std::ceil(left + source.width())) - 1, int(std::ceil(top + source.height())) - 1));
}

void BlendPicture(QImage& target, const QImage& source, double left, double top, TSampling sampling,
                  const QRect& clip)
{
    const QRect written = BlendedRect(source, left, top) & clip & target.rect();
    if (written.isEmpty())
        return;
    const int x0 = written.left(), y0 = written.top(), x1 = written.right(), y1 = written.bottom();
    if (sampling == TSampling::NearestNeighbour) {
        const int dx = PlaceNearest(left), dy = PlaceNearest(top);
        for (int y = y0; y <= y1; ++y) {
            const TSourceRow row(source, y - dy);
            auto* line = reinterpret_cast<TColour*>(target.scanLine(y));
            for (int x = x0; x <= x1; ++x)
                if (const TColour colour = row[x - dx])
                    line[x] = SourceOver(colour, line[x]);
        }
        return;
    }
    const TPlacement px = PlaceSmooth(left), py = PlaceSmooth(top);
    for (int y = y0; y <= y1; ++y) {
        const TSourceRow upper(source, y - py.Offset), lower(source, y - py.Offset + 1);
        auto* line = reinterpret_cast<TColour*>(target.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            const int sx = x - px.Offset;
            const TColour p00 = upper[sx], p10 = upper[sx + 1];
            const TColour p01 = lower[sx], p11 = lower[sx + 1];
            if ((p00 | p10 | p01 | p11) == 0)
                continue;
            line[x] = SourceOver(Mix(p00, p10, p01, p11, px.Weight, py.Weight), line[x]);
        }
    }
}
