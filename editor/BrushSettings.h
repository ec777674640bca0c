#pragma once

#include "ColourCodes.h"
#include "DesignPicture.h"

// The three sizes of the brush, the eraser and the shapes. Medium is the
// editor's first: the dot of 10.7 (14.0 with Shift), segments of 8.6 and
// the eraser's 11 x 11 square; the others are half and double that.
enum class TBrushSize { Small, Medium, Large };

struct TBrushGeometry {
    float Dot;
    float BigDot;
    float Segment;
    int EraserReach;  // the eraser's square reaches so far from its middle
};

constexpr TBrushGeometry GeometryOf(TBrushSize size)
{
    constexpr TBrushGeometry medium{TDesignPicture::DotWidth, TDesignPicture::BigDotWidth,
                                    TDesignPicture::SegmentWidth, TDesignPicture::EraserReach};
    switch (size) {
    case TBrushSize::Small:
        return {medium.Dot / 2, medium.BigDot / 2, medium.Segment / 2, medium.EraserReach / 2};
    case TBrushSize::Medium: return medium;
    case TBrushSize::Large:
        return {medium.Dot * 2, medium.BigDot * 2, medium.Segment * 2, medium.EraserReach * 2};
    }
    return medium;
}

// What the painting tools share: the colour of new strokes and shapes, and
// the size of the brush, the eraser and the shapes' sides.
struct TBrushSettings {
    TColour BrushColor = PinkStage;
    TBrushSize Size = TBrushSize::Medium;

    TBrushGeometry Geometry() const { return GeometryOf(Size); }
};
