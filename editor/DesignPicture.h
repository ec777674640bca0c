#pragma once

#include "Colour.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>

// A sticker resampled to where it lands on the picture, before it is
// composed: what the picture would hold there if it were empty. Clipped to
// the picture.
struct TStampLayer {
    QPoint TopLeft;
    QImage Pixels;
};

// The level being designed: a picture of game values, 650 x 450, and the
// operations that paint, erase and stamp it. No widgets: the editor window and the level builder tool
// both make their pictures through these, so built-in levels are exactly
// what the editor would make.
class TDesignPicture {
public:
    // Brush geometry: a dot at the mouse-down, segments at each move.
    static constexpr float DotWidth = 10.7f;
    static constexpr float BigDotWidth = 14.0f;
    static constexpr float SegmentWidth = 8.6f;
    // The eraser clears squares from 5 left of and above a point to 5 right
    // of and below it.
    static constexpr int EraserReach = 5;

    TDesignPicture();

    // A dot of the given width centred on the point (a zero-length stroke
    // with round caps), and a segment, of the brush's segment width unless
    // told otherwise.
    void Dot(QPointF centre, float width, TColour colour);
    void Segment(QPointF from, QPointF to, TColour colour, float width = SegmentWidth);

    // A rectangle between two corners, painted as brush strokes are: its
    // outline is the four segments along its sides, so corners and soft
    // edges are those of strokes; filled, every pixel whose middle lies
    // inside takes the colour as well.
    void Rectangle(QPointF corner, QPointF opposite, TColour colour, float width, bool filled);

    // Clears columns X..X+W and rows Y..Y+H, both ends included.
    void EraseDesignRect(int X, int Y, int W, int H);
    // Clears eraser squares, reaching so far from their middles, along the
    // segment, one per pixel step.
    void EraseAlongLine(QPointF A, QPointF B, int reach = EraserReach);

    // Draws the sticker (game values) with its top-left at a real position:
    // bilinear resampling, source-over of premultiplied colour. Returns the
    // resampled sticker, so the caller can tell which markers survived.
    TStampLayer Stamp(const QImage& sticker, QPointF topLeft);

    void Clear();
    void DrawInstructions();
    void Replace(const QImage& gamePicture);

    const QImage& Picture() const { return FPicture; }

private:
    void Stroke(QPointF from, QPointF to, float width, TColour colour);
    void FillInside(const QRectF& area, TColour colour);
    TStampLayer Resample(const QImage& sticker, QPointF topLeft) const;

    QImage FPicture;
};
