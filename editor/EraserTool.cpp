/*
 * Fills in the stroke tool's hooks for erasing: a press clears one square around the rounded
 * point, each later piece clears squares along the path, and the previews show that square and a
 * line as wide.
 */
#include "EraserTool.h"

#include "DesignDocument.h"
#include "Nearest.h"
#include "ToolLook.h"

#include <QPainter>

void TEraserTool::MarkAt(QPointF at, bool)
{
    const int reach = Settings().Geometry().EraserReach;
    Document().Painting().EraseDesignRect(nearest(at.x() - reach), nearest(at.y() - reach), 2 * reach, 2 * reach);
}

void TEraserTool::PieceTo(QPointF from, QPointF to)
{
    Document().Painting().EraseAlongLine(from, to, Settings().Geometry().EraserReach);
}

// The square a click would clear.
void TEraserTool::DrawOutline(QPainter& painter, QPointF at) const
{
    const int reach = Settings().Geometry().EraserReach;
    // One wider than 2 * reach because EraseDesignRect includes both ends: reach 5 clears 11
    // pixels.
    const QRectF square(nearest(at.x() - reach), nearest(at.y() - reach), 2 * reach + 1, 2 * reach + 1);
    DrawPointerRing(painter, square, EraserLook, false);
}

void TEraserTool::DrawStraightPiece(QPainter& painter, QPointF from, QPointF to) const
{
    DrawPendingLine(painter, from, to, 2 * Settings().Geometry().EraserReach + 1, EraserLook);
}
