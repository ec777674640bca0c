/*
 * Implements pixel masks, the region growing that marker recipes rely on, and signed distance
 * functions that recipes and carving use as their Inside fields. GrowRegion gathers every pixel of
 * the clipped recipe box that is neither excluded nor ahead of the fixed first pixel. It scores
 * each one by the shape field at its centre, sorts by depth, then column, then row, and keeps the
 * first Count. The distance helpers return negative values inside a shape and positive values
 * outside it, so the smallest values are the deepest pixels and are taken first.
 */
#include "PixelMask.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>

// QRect's bottom() and right() are inclusive, so the loops cover exactly width x height pixels.
// Set ignores pixels outside the mask, so a rect reaching past the picture is clipped.
void TPixelMask::Fill(const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            Set(x, y);
}

// Columns are the outer loop, so the first hit is the leftmost pixel and the topmost within that
// column. An empty mask yields (-1, -1).
QPoint TPixelMask::FirstPixel() const
{
    for (int x = 0; x < FWidth; ++x)
        for (int y = 0; y < FHeight; ++y)
            if (Contains(x, y))
                return {x, y};
    return {-1, -1};
}

QRect TPixelMask::Bounds() const
{
    // A default QRect is null, and uniting a null rect with another rect gives the other one. An
    // empty mask therefore returns a null rect, and any other mask returns its tightest box.
    QRect bounds;
    ForEach([&](int x, int y) { bounds |= QRect(x, y, 1, 1); });
    return bounds;
}

void TPixelMask::ForEach(const std::function<void(int x, int y)>& visit) const
{
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x)
            if (Contains(x, y))
                visit(x, y);
}

TGrownRegion GrowRegion(int width, int height, const TRegionRecipe& recipe, const TPixelMask& excluded)
{
    struct TCandidate {
        double Depth;
        int X;
        int Y;
    };
    std::vector<TCandidate> candidates;
    // Clipping the box to the picture keeps every candidate a real pixel. A box wholly outside the
    // picture leaves no candidates, so any Count above 0 then throws below.
    const QRect box = recipe.Box.intersected(QRect(0, 0, width, height));
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            // This mirrors the column-then-row order of FirstPixel. With First at (3, 5), the
            // pixels (2, 9) and (3, 4) are skipped, while (3, 6) and (4, 0) remain candidates.
            const bool beforeFirst =
                recipe.First && (x < recipe.First->x() || (x == recipe.First->x() && y < recipe.First->y()));
            if (beforeFirst || excluded.Contains(x, y))
                continue;
            const bool isFirst = recipe.First == QPoint(x, y);
            // The fixed first pixel gets minus infinity, so the sort puts it ahead of everything
            // and it is taken whenever Count is at least 1. If it is excluded or lies outside the
            // box, it never becomes a candidate.
            const double depth =
                isFirst ? -std::numeric_limits<double>::infinity() : recipe.Inside(x + 0.5, y + 0.5);
            candidates.push_back({depth, x, y});
        }
    }
    // Throwing instead of returning a short region means a successful call always holds exactly
    // Count pixels.
    if (int(candidates.size()) < recipe.Count)
        throw std::runtime_error("a region recipe has room for fewer pixels than it needs");
    // Comparing the full tuple makes ties on depth fall to the smaller column, then the smaller
    // row, so equal-depth rings are cut the same way on every run.
    std::stable_sort(candidates.begin(), candidates.end(), [](const TCandidate& a, const TCandidate& b) {
        return std::tie(a.Depth, a.X, a.Y) < std::tie(b.Depth, b.X, b.Y);
    });
    TPixelMask region(width, height);
    for (int i = 0; i < recipe.Count; ++i)
        region.Set(candidates[i].X, candidates[i].Y);
    // The shape is evaluated again at the last pixel taken instead of reusing its stored depth. If
    // the fixed first pixel is also the last one taken, its real depth is reported and not minus
    // infinity. With Count 0 the edge depth is 0.
    const double edge = recipe.Count > 0 ? recipe.Inside(candidates[recipe.Count - 1].X + 0.5,
                                                         candidates[recipe.Count - 1].Y + 0.5)
                                         : 0.0;
    return {region, edge};
}

double DistanceToCircle(double x, double y, double cx, double cy, double radius)
{
    return std::hypot(x - cx, y - cy) - radius;
}

double DistanceToBox(double x, double y, double cx, double cy, double halfWidth, double halfHeight)
{
    const double dx = std::abs(x - cx) - halfWidth;
    const double dy = std::abs(y - cy) - halfHeight;
    // Outside the box this is the Euclidean distance to its nearest point; inside it is minus the
    // distance to the nearest side. For a box at the origin with half extents 2 and 1, the point
    // (4, 0) gives dx 2, dy -1 and a result of 2. The point (0, 0) gives dx -2, dy -1 and a result
    // of -1.
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0);
}

double DistanceToRoundedBox(double x, double y, const QRectF& box, double radius)
{
    const QPointF centre = box.center();
    // The box is shrunk by the radius on every side and the radius is then subtracted, so the zero
    // level is the original box with its corners rounded to that radius.
    return DistanceToBox(x, y, centre.x(), centre.y(), box.width() / 2 - radius, box.height() / 2 - radius) -
           radius;
}

double DistanceToPolygon(double x, double y, const QPolygonF& corners)
{
    const QPointF p(x, y);
    double nearest = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPointF a = corners[i];
        // The modulo joins the last corner back to the first, so the polygon is treated as closed.
        const QPointF b = corners[(i + 1) % corners.size()];
        const QPointF edge = b - a;
        // along is the projection of p onto the edge as a fraction of the edge's length. Clamping
        // it to 0..1 keeps the closest point on the segment instead of on its infinite line.
        const double along = std::clamp(QPointF::dotProduct(p - a, edge) / QPointF::dotProduct(edge, edge), 0.0, 1.0);
        const QPointF closest = a + along * edge;
        nearest = std::min(nearest, std::hypot(p.x() - closest.x(), p.y() - closest.y()));
    }
    // The odd-even inside test supplies the sign, so points inside the polygon get the negated
    // distance to the nearest edge.
    return corners.containsPoint(p, Qt::OddEvenFill) ? -nearest : nearest;
}
