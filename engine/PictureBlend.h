#pragma once

#include "Colour.h"

#include <QImage>

#include <algorithm>

// Source-over of premultiplied colour: the source plus the destination
// scaled by what the source leaves uncovered. Inline: it runs for every
// pixel of every sprite of a frame.
inline TColour SourceOver(TColour source, TColour destination)
{
    const unsigned keep = 255 - AlphaOf(source);
    if (keep == 0)
        return source;
    TColour result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const unsigned s = (source >> shift) & 0xFF;
        const unsigned d = (destination >> shift) & 0xFF;
        result |= TColour(std::min(255u, s + (d * keep + 127) / 255)) << shift;
    }
    return result;
}

enum class TSampling { Smooth, NearestNeighbour };

// Draws a picture of game values 1:1 onto another at a real position, with
// source-over of premultiplied colour; parts outside the target are clipped.
// Smooth sampling resamples bilinearly, so a picture at a half pixel shows
// each pixel as the mean of two neighbours; nearest-neighbour takes for each
// target pixel the source pixel under its centre. The toolkit's painter
// snaps a pure translation to whole pixels, which would make the two the
// same, so the resampling is done here.
// Only the target pixels within the clip are written; each gets the value an
// unclipped blend would give it.
void BlendPicture(QImage& target, const QImage& source, double left, double top, TSampling sampling,
                  const QRect& clip);
inline void BlendPicture(QImage& target, const QImage& source, double left, double top, TSampling sampling)
{
    BlendPicture(target, source, left, top, sampling, target.rect());
}

// The target pixels a blend of the source at (left, top) may change, with
// either sampling.
QRect BlendedRect(const QImage& source, double left, double top);
