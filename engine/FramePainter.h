#pragma once

#include "FrameOutput.h"

#include <QImage>
#include <QRegion>

#include <vector>

// Paints a step's draws onto the Animation picture (game values), clearing
// it first when the step says so. Sprites are found by name among the
// picture holders; discs are drawn antialiased. This paints every pixel of
// the picture a frame touches; TFramePainter paints only what changed.
void PaintFrame(const TFrameOutput& output, QImage& picture);

// The pixels a draw may change on a picture of any size.
QRect DrawnRect(const TDraw& draw);

// Paints the steps of one game onto the one picture it looks after, and
// tells which pixels changed so that only they need showing again. It
// remembers the draws on the picture since it was last cleared: a draw that
// is the same in the same place of that list paints the same pixels, so
// only the places of the draws that differ are cleared and painted again,
// by every draw over them in order. A frame that draws what the last one did
// changes nothing. The picture must be clear when the painter starts and be
// painted by it alone; the result is the picture PaintFrame would leave.
class TFramePainter {
public:
    // Paints the step and returns the pixels that changed.
    QRegion Paint(const TFrameOutput& output, QImage& picture);

private:
    // A draw on the picture and the pixels it may change, kept with it: a
    // draw repeated from the last frame needs no sprite looked up by name.
    struct TShown {
        TDraw Draw;
        QRect Rect;
    };

    QRegion TakeDraws(const TFrameOutput& output);

    std::vector<TShown> FShown;  // on the picture, in the order painted
    std::vector<TShown> FNext;   // kept to reuse its memory
};
