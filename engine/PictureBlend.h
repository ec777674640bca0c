#pragma once

#include "Colour.h"

#include <QImage>

enum class TSampling { Smooth, NearestNeighbour };

// Draws a picture of game values 1:1 onto another at a real position, with
// source-over of premultiplied colour; parts outside the target are clipped.
// Smooth sampling resamples bilinearly, so a picture at a half pixel shows
// each pixel as the mean of two neighbours; nearest-neighbour takes for each
// target pixel the source pixel under its centre. The toolkit's painter
// snaps a pure translation to whole pixels, which would make the two the
// same, so the resampling is done here.
void BlendPicture(QImage& target, const QImage& source, double left, double top, TSampling sampling);
