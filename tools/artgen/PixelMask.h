#pragma once

#include <QPoint>
#include <QPolygonF>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

// A set of pixels of a small picture. Marker regions, opaque ground and
// carved-out details of the stickers are built as masks, so their counts and
// extents can be computed exactly before any colour is written.
class TPixelMask {
public:
    TPixelMask(int width, int height) : FWidth(width), FHeight(height), FBits(std::size_t(width) * height, 0) {}

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Contains(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < FWidth && y < FHeight && FBits[std::size_t(y) * FWidth + x];
    }
    void Set(int x, int y, bool on = true)
    {
        if (x >= 0 && y >= 0 && x < FWidth && y < FHeight)
            FBits[std::size_t(y) * FWidth + x] = on;
    }
    void Fill(const QRect& rect);

    // The pixel the level scanner meets first: smallest column, then row.
    QPoint FirstPixel() const;
    QRect Bounds() const;

    void ForEach(const std::function<void(int x, int y)>& visit) const;

private:
    int FWidth;
    int FHeight;
    std::vector<char> FBits;
};

// How far a pixel centre lies inside a shape: negative inside, positive
// outside, in pixels (a signed distance or anything that orders alike).
using TShapeField = std::function<double(double x, double y)>;

// The recipe of a marker region with an exact pixel count. The region grows
// from the shape's deepest pixels outwards until it holds Count pixels, so a
// disc stays round and a cone keeps its edges, whatever the exact count.
struct TRegionRecipe {
    QRect Box;                    // the region never leaves these columns and rows
    std::optional<QPoint> First;  // the first pixel, if it is fixed; always included
    int Count = 0;
    TShapeField Inside;           // evaluated at pixel centres (x + 0.5, y + 0.5)
};

struct TGrownRegion {
    TPixelMask Pixels;
    // The depth of the last pixel taken: near 0 when the shape itself holds
    // about Count pixels, that is when the region is the shape as drawn.
    double EdgeDepth;
};

// Picks the recipe's pixels, leaving out the excluded ones. With a fixed
// first pixel, pixels left of its column, or above it in that column, are
// never taken, so it stays first. Ties go to the smaller column, then row, so
// the result depends on nothing but the recipe.
TGrownRegion GrowRegion(int width, int height, const TRegionRecipe& recipe, const TPixelMask& excluded);

// Signed distances of simple shapes, for recipes and for carving details.
double DistanceToCircle(double x, double y, double cx, double cy, double radius);
double DistanceToBox(double x, double y, double cx, double cy, double halfWidth, double halfHeight);
double DistanceToRoundedBox(double x, double y, const QRectF& box, double radius);
double DistanceToPolygon(double x, double y, const QPolygonF& corners);
