#pragma once

#include "Colour.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <set>

// What one level holds, as the game reads it. Actors and switch blocks come
// from a real scan; markers that the scan does not consume (switches, zones,
// the crown) and the start, whose sticker the scan clears, are read from the
// picture itself.
struct TLevelContent {
    int Number = 0;

    std::size_t Bullets = 0, Sneakers = 0, Bubbles = 0, Cups = 0, Bolts = 0;
    std::size_t Ninjas = 0, Discs = 0, Letters = 0, Lamps = 0, Scissors = 0;

    std::size_t Green = 0, Yellow = 0, Gray = 0, Pink = 0, Blue = 0;

    std::set<TColour> Markers;
    QRect StartPixels;  // the bounding box of every start marker pixel
    QRect CrownPixels;
    QPoint ScannedStart;  // picture coordinates of the scan's start marker

    std::size_t SwitchPoints() const { return Green + Yellow + Gray + Pink + Blue; }
    bool Has(TColour marker) const { return Markers.contains(marker); }

    static TLevelContent Of(int number, const QImage& picture);
};
