#pragma once

#include "StrokeTool.h"

// Clears square by square along the pointer's path: the square around the
// press, then one around every pixel the path steps onto.
class TEraserTool : public TStrokeTool {
public:
    using TStrokeTool::TStrokeTool;

protected:
    void MarkAt(QPointF at, bool shift) override;
    void PieceTo(QPointF from, QPointF to) override;
    bool Erases() const override { return true; }
    void DrawOutline(QPainter& painter, QPointF at) const override;
    void DrawStraightPiece(QPainter& painter, QPointF from, QPointF to) const override;
};
