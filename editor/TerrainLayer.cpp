/*
 * Gathers the ground of a level as two row-major per-pixel arrays: coverage from 0 to 255 and the
 * family that owns the pixel. Add and Cut rasterise a path into an antialiased coverage mask and
 * merge it in. Render then measures, for each pixel, the run of inside ground towards open space
 * in each of four directions, asks TerrainTexture for a colour, and writes fully covered pixels as
 * solid ground and partly covered ones blended as scenery. A pixel's family is non-null exactly
 * when its coverage is above zero.
 */
#include "TerrainLayer.h"

#include "PictureBlend.h"
#include "SceneryColour.h"
#include "TerrainTexture.h"

#include <QPainter>

#include <algorithm>

namespace {

// A pixel at least half covered counts as ground for the edges.
constexpr std::uint8_t InsideCover = 128;

}  // namespace

TTerrainLayer::TTerrainLayer(int width, int height)
    : FWidth(width), FHeight(height), FCover(std::size_t(width) * height, 0),
      FFamily(std::size_t(width) * height, nullptr)
{
}

std::vector<std::uint8_t> TTerrainLayer::Coverage(const QPainterPath& shape) const
{
    // The path is filled antialiased in white on a transparent image, so each pixel's alpha is the
    // share of it that the shape covers.
    QImage mask(FWidth, FHeight, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, Qt::white);
    }
    std::vector<std::uint8_t> cover(FCover.size());
    for (int y = 0; y < FHeight; ++y) {
        const auto* line = reinterpret_cast<const TColour*>(mask.constScanLine(y));
        for (int x = 0; x < FWidth; ++x)
            cover[std::size_t(y) * FWidth + x] = std::uint8_t(AlphaOf(line[x]));
    }
    return cover;
}

void TTerrainLayer::Add(const QPainterPath& shape, const TTerrainFamily& family)
{
    const std::vector<std::uint8_t> cover = Coverage(shape);
    for (std::size_t i = 0; i < cover.size(); ++i) {
        if (cover[i] == 0)
            continue;
        // A shape's soft rim over ground already there leaves that ground.
        if (cover[i] >= FCover[i] || cover[i] >= InsideCover)
            FFamily[i] = &family;
        // Taking the maximum keeps overlapping shapes from adding up past full coverage.
        FCover[i] = std::max(FCover[i], cover[i]);
    }
}

void TTerrainLayer::Cut(const QPainterPath& shape)
{
    const std::vector<std::uint8_t> cover = Coverage(shape);
    for (std::size_t i = 0; i < cover.size(); ++i) {
        // The remaining coverage is scaled by the share the cut leaves, rounding down: coverage
        // 255 cut by 128 becomes 255 * 127 / 255 = 127.
        FCover[i] = std::uint8_t(FCover[i] * (255 - cover[i]) / 255);
        // A pixel that is fully cut loses its family, which keeps families non-null only where
        // there is coverage.
        if (FCover[i] == 0)
            FFamily[i] = nullptr;
    }
}

bool TTerrainLayer::IsEmpty() const
{
    return std::all_of(FCover.begin(), FCover.end(), [](std::uint8_t c) { return c == 0; });
}

// Only pixels at least half covered take part in the edge runs; softer rim pixels count as open
// space.
bool TTerrainLayer::Inside(int index) const { return FCover[std::size_t(index)] >= InsideCover; }

// Counts, along rows or columns, the ground pixels between each pixel and
// open space behind it: 0 on the edge facing that way.
std::vector<int> TTerrainLayer::RunsFrom(bool vertical, bool forward) const
{
    // Each line is walked in the chosen direction, counting consecutive inside pixels; the count
    // minus one is stored. For a row with inside pixels at x 3 to 6, walking forward stores 0, 1,
    // 2 and 3, while any pixel that is not inside stores 0.
    std::vector<int> runs(FCover.size(), 0);
    const int lines = vertical ? FWidth : FHeight;
    const int length = vertical ? FHeight : FWidth;
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        for (int step = 0; step < length; ++step) {
            const int along = forward ? step : length - 1 - step;
            const int index = vertical ? along * FWidth + line : line * FWidth + along;
            run = Inside(index) ? run + 1 : 0;
            runs[std::size_t(index)] = std::max(run - 1, 0);
        }
    }
    return runs;
}

void TTerrainLayer::Render(QImage& picture, std::uint32_t seed) const
{
    // Four passes give the distances to open space above, below, to the left and to the right,
    // which tell the texture where the top, bottom and sides are.
    const std::vector<int> fromTop = RunsFrom(true, true), toBottom = RunsFrom(true, false);
    const std::vector<int> fromLeft = RunsFrom(false, true), toRight = RunsFrom(false, false);
    for (int y = 0; y < FHeight; ++y) {
        auto* line = reinterpret_cast<TColour*>(picture.scanLine(y));
        for (int x = 0; x < FWidth; ++x) {
            const std::size_t i = std::size_t(y) * FWidth + x;
            if (FCover[i] == 0)
                continue;
            const TTerrainSpot spot{x, y, fromTop[i], toBottom[i], fromLeft[i], toRight[i]};
            const TColour colour = TerrainTexture(*FFamily[i], spot, seed);
            // A fully covered pixel replaces what is beneath it with an opaque colour that
            // GroundColour moves off the stage colours.
            if (FCover[i] == 255) {
                line[x] = GroundColour(colour);
                continue;
            }
            // A partly covered pixel is laid at its coverage as alpha over what is there; if the
            // mix comes out opaque it becomes ground, otherwise it is kept off the marker codes.
            const TColour mixed = SourceOver(SceneryValue(colour, FCover[i]), line[x]);
            line[x] = AlphaOf(mixed) == 255 ? GroundColour(mixed) : AwayFromCodes(mixed);
        }
    }
}
