#pragma once

#include "ColourCodes.h"
#include "StrokeTool.h"

// Paints strokes in a stage colour: a dot at the press, bigger with Shift
// held, then segments along the pointer's path.
class TBrushTool : public TStrokeTool {
public:
    using TStrokeTool::TStrokeTool;

    TColour BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColour colour) { FBrushColor = colour; }

protected:
    void MarkAt(QPointF at, bool shift) override;
    void PieceTo(QPointF from, QPointF to) override;
    bool Erases() const override { return false; }

private:
    TColour FBrushColor = PinkStage;
};
