#pragma once

#include "FloatRect.h"
#include "PictureBlend.h"

#include <QImage>

class TGame;

// Draws a whole sprite 1:1 with its top-left at the destination rectangle's
// real position, onto the frame being drawn, at full opacity and
// source-over. Does nothing while the game runs without drawing (headless
// stepping and search). The source rectangle always covers the whole sprite.
void DrawSprite(TGame& game, const QImage& sprite, const TFloatRect& source, const TFloatRect& destination, TSampling sampling);
