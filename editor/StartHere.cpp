/*
 * Builds a playable copy of a design with its start moved to a chosen point. Every StartCode pixel
 * found in the original is erased together with the footprint around it, and then a single
 * StartCode pixel is written where the Zumbrel's box, centred on the point, puts its marker.
 */
#include "StartHere.h"

#include "ActorTable.h"
#include "ColourCodes.h"
#include "Nearest.h"

#include <algorithm>

namespace {

// The Zumbrel's box; the start marker lies in it as the scan reads it.
constexpr int ZumbrelWidth = 30;
constexpr double ZumbrelHalfHeight = 26.5;
// The marker sits at the footprint's Y offset negated, so a footprint cleared from marker row y
// begins at row y + StartFootprint.Y.
constexpr int MarkerBelowTop = -StartFootprint.Y;

void Clear(QImage& picture, const QRect& area)
{
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* line = reinterpret_cast<TColour*>(picture.scanLine(y));
        std::fill(line + inside.left(), line + inside.right() + 1, Transparent);
    }
}

}  // namespace

QImage WithStartAt(const QImage& design, QPointF centre)
{
    QImage played = design.copy();
    // The scan reads the untouched design rather than the copy, so clearing one footprint cannot
    // hide another marker from the scan.
    for (int y = 0; y < design.height(); ++y)
        for (int x = 0; x < design.width(); ++x)
            if (design.pixel(x, y) == StartCode)
                Clear(played, QRect(x, y - MarkerBelowTop, StartFootprint.W, StartFootprint.H));
    // Both coordinates are clamped to the picture, so a point near or beyond an edge still yields
    // exactly one marker inside the picture.
    const int x = std::clamp(nearest(centre.x() - ZumbrelWidth / 2.0), 0, played.width() - 1);
    const int y = std::clamp(nearest(centre.y() - ZumbrelHalfHeight + MarkerBelowTop), 0, played.height() - 1);
    played.setPixel(x, y, StartCode);
    return played;
}
