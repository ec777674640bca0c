#include "PictureBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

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

// A source picture's rows, from its bits and row length asked for once, as
// the target's are in BlendPicture.
struct TPictureRows {
    const uchar* Bits;
    qsizetype Stride;
    int Width, Height;

    explicit TPictureRows(const QImage& image)
        : Bits(image.constBits()), Stride(image.bytesPerLine()), Width(image.width()), Height(image.height())
    {
    }
};

// One source row, read with transparent pixels beyond its ends (and for a
// row outside the picture), so the loops need no other bounds checks.
class TSourceRow {
public:
    TSourceRow(const TPictureRows& rows, int y)
        : FPixels(unsigned(y) < unsigned(rows.Height)
                      ? reinterpret_cast<const TColour*>(rows.Bits + qsizetype(y) * rows.Stride)
                      : nullptr),
          FWidth(rows.Width)
    {
    }
    TColour operator[](int x) const { return FPixels && unsigned(x) < unsigned(FWidth) ? FPixels[x] : Transparent; }
    // Nullptr for a row outside the picture.
    const TColour* Pixels() const { return FPixels; }
    int Width() const { return FWidth; }

private:
    const TColour* FPixels;
    int FWidth;
};

// A scalar weight per source pixel of the four, in 1/65536.
struct TWeights {
    std::uint32_t W00, W10, W01, W11;
};

TWeights WeightsOf(int wx, int wy)
{
    return {std::uint32_t((WeightOne - wx) * (WeightOne - wy)), std::uint32_t(wx * (WeightOne - wy)),
            std::uint32_t((WeightOne - wx) * wy), std::uint32_t(wx * wy)};
}

#if defined(__x86_64__)
// Every x86-64 processor of the last ten years has the instructions for
// eight lanes at once; others run the same code in smaller steps.
#define CLONED_FOR_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define CLONED_FOR_WIDE_VECTORS
#endif

// Eight target pixels side by side, one to a lane. Sprites are drawn on
// every frame at fractional places, so the four-pixel mix runs for most of
// what a busy level draws; in lanes it costs a fraction of one pixel at a
// time, and gives the same values. The lanes stay within the function, which
// is inlined into the row's loop and compiled anew for each instruction set
// that is cloned for: no vector is passed between functions built for
// different sets, whose calling conventions for vectors differ.
constexpr int Lanes = 8;
using TLanes = std::uint32_t __attribute__((vector_size(sizeof(std::uint32_t) * Lanes)));

// Whether every lane holds the value.
[[gnu::always_inline]] inline bool AllLanesAre(const TLanes& lanes, std::uint32_t value)
{
    std::uint64_t words[sizeof(TLanes) / sizeof(std::uint64_t)];
    std::memcpy(words, &lanes, sizeof words);
    const std::uint64_t pair = std::uint64_t(value) << 32 | value;
    return std::all_of(std::begin(words), std::end(words), [pair](std::uint64_t word) { return word == pair; });
}

// The four-pixel mix and SourceOver in every lane. Two cases skip work and
// give what the whole of it would: eight pixels with nothing to mix keep
// their destination ((255 d + 127) / 255 being d) without being mixed, and
// eight opaque mixes replace it without SourceOver. Both are common (a
// sprite's transparent corners, its solid middle). The source pixels are
// those of the rows above and below, from the column left of the first
// target pixel's centre.
[[gnu::always_inline]] inline void BlendEight(const TColour* up, const TColour* down, const TWeights& weights,
                                              TColour* line)
{
    TLanes p00, p10, p01, p11, destination;
    std::memcpy(&p00, up, sizeof p00);
    std::memcpy(&p10, up + 1, sizeof p10);
    std::memcpy(&p01, down, sizeof p01);
    std::memcpy(&p11, down + 1, sizeof p11);
    if (AllLanesAre(p00 | p10 | p01 | p11, Transparent))
        return;
    TLanes mixed{};
    for (int shift = 0; shift < 32; shift += 8) {
        const TLanes sum = ((p00 >> shift) & 0xFF) * weights.W00 + ((p10 >> shift) & 0xFF) * weights.W10 +
                           ((p01 >> shift) & 0xFF) * weights.W01 + ((p11 >> shift) & 0xFF) * weights.W11;
        mixed |= ((sum + 32768) >> 16) << shift;
    }
    const TLanes keep = 255 - (mixed >> 24);
    if (AllLanesAre(keep, 0)) {
        std::memcpy(line, &mixed, sizeof mixed);
        return;
    }
    std::memcpy(&destination, line, sizeof destination);
    TLanes result{};
    for (int shift = 0; shift < 32; shift += 8) {
        // (t + 1 + t / 256) / 256 is t / 255 for every t below 65535; t is
        // at most 255 * 255 + 127 here.
        const TLanes scaled = ((destination >> shift) & 0xFF) * keep + 127;
        const TLanes sum = ((mixed >> shift) & 0xFF) + ((scaled + 1 + (scaled >> 8)) >> 8);
        result |= (sum < 255 ? sum : TLanes{} + 255) << shift;
    }
    std::memcpy(line, &result, sizeof result);
}

// One target row of a smooth blend, eight pixels at a time. Where all four
// source pixels of the eight lie inside the picture the lanes read the rows
// themselves. At the edges, and on a row beyond the picture, the source
// pixels are gathered first, transparent beyond the picture, and only the
// pixels of the row written back: a transparent mix leaves its target pixel
// as it was, so the edges get what one pixel at a time would give them, for
// a fraction of its cost.
CLONED_FOR_WIDE_VECTORS void BlendSmoothRow(TColour* line, const TSourceRow& upper, const TSourceRow& lower, int x0,
                                            int x1, const TPlacement& px, int wy)
{
    const TWeights weights = WeightsOf(px.Weight, wy);
    const bool rowsInside = upper.Pixels() && lower.Pixels();
    for (int x = x0; x <= x1; x += Lanes) {
        const int sx = x - px.Offset;
        const int count = std::min(Lanes, x1 - x + 1);
        if (rowsInside && count == Lanes && sx >= 0 && sx + Lanes < upper.Width()) {
            BlendEight(upper.Pixels() + sx, lower.Pixels() + sx, weights, line + x);
            continue;
        }
        TColour up[Lanes + 1], down[Lanes + 1], target[Lanes] = {};
        for (int i = 0; i <= Lanes; ++i) {
            up[i] = upper[sx + i];
            down[i] = lower[sx + i];
        }
        std::copy_n(line + x, count, target);
        BlendEight(up, down, weights, target);
        std::copy_n(target, count, line + x);
    }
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
    // Asked for once: every row asked for by itself checks the picture is
    // not shared each time.
    uchar* const rows = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const TPictureRows from(source);
    if (sampling == TSampling::NearestNeighbour) {
        const int dx = PlaceNearest(left), dy = PlaceNearest(top);
        for (int y = y0; y <= y1; ++y) {
            const TSourceRow row(from, y - dy);
            auto* line = reinterpret_cast<TColour*>(rows + y * stride);
            for (int x = x0; x <= x1; ++x)
                if (const TColour colour = row[x - dx])
                    line[x] = SourceOver(colour, line[x]);
        }
        return;
    }
    const TPlacement px = PlaceSmooth(left), py = PlaceSmooth(top);
    for (int y = y0; y <= y1; ++y) {
        const TSourceRow upper(from, y - py.Offset), lower(from, y - py.Offset + 1);
        BlendSmoothRow(reinterpret_cast<TColour*>(rows + y * stride), upper, lower, x0, x1, px, py.Weight);
    }
}
