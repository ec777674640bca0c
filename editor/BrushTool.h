#pragma once

#include "StrokeTool.h"

// Paints strokes in a stage colour: a dot at the press, bigger with Shift
// held, then segments along the pointer's path, or one straight segment
// with Shift.
class TBrushTool : public TStrokeTool {
public:
    using TStrokeTool::TStrokeTool;

protected:
    void MarkAt(QPointF at, bool shift) override;
    void PieceTo(QPointF from, QPointF to) override;
    bool Erases() const override { return false; }
    void DrawOutline(QPainter& painter, QPointF at) const override;
    void DrawStraightPiece(QPainter& painter, QPointF from, QPointF to) const override;
};
