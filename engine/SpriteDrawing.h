#pragma once

#include "FloatRect.h"

#include <QImage>

enum class TSampling { Smooth, NearestNeighbour };

// Draws a sprite from a source to a destination rectangle of the frame being
// drawn, at full opacity and source-over. Does nothing while the game runs
// without drawing (headless stepping and search).
void DrawSprite(const QImage& sprite, const TFloatRect& source, const TFloatRect& destination, TSampling sampling);
