#pragma once

#include "FrameOutput.h"

#include <QImage>

// Paints a step's draws onto the Animation picture (game values), clearing
// it first when the step says so. Sprites are found by name among the
// picture holders; discs are drawn antialiased.
void PaintFrame(const TFrameOutput& output, QImage& picture);
