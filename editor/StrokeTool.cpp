/*
 * Drives freehand and straight strokes for its subclasses. A press opens a document step and makes
 * the first mark; each drag adds a piece from the previous point. With Shift held, the tool waits
 * for the end of the stroke and then lays one piece from start to end. EndStroke closes the step
 * with marker-damage notes, and Preview draws the pending straight piece and the brush outline.
 */
#include "StrokeTool.h"

#include "DesignDocument.h"
#include "MarkerDamage.h"

#include <utility>

// Any button starts a stroke.
void TStrokeTool::Press(QPointF at, Qt::MouseButton, bool shift)
{
    // Any stroke still open, for example one started with another button, is closed as its own
    // step before the new one begins.
    EndStroke();
    FDocument.BeginStep();
    FDrawing = true;
    FStraight = shift;
    FStart = FLastPoint = FCurrentPoint = at;
    MarkAt(at, shift);
    FDocument.Painted();
}

void TStrokeTool::Drag(QPointF at)
{
    FPointer = at;
    FPointerShown = true;
    if (!FDrawing)
        return;
    FCurrentPoint = at;
    // A straight stroke only records where the pointer is; nothing is painted until the stroke
    // ends.
    if (FStraight)
        return;
    PieceTo(FLastPoint, FCurrentPoint);
    FLastPoint = FCurrentPoint;
    FDocument.Painted();
}

void TStrokeTool::Release(QPointF, Qt::MouseButton)
{
    EndStroke();
}

void TStrokeTool::Hover(QPointF at)
{
    FPointer = at;
    FPointerShown = true;
}

void TStrokeTool::Leave()
{
    EndStroke();
    FPointerShown = false;
}

// A straight stroke is laid where the pointer last was on the canvas.
void TStrokeTool::EndStroke()
{
    if (!std::exchange(FDrawing, false))
        return;
    // A straight stroke released where it was pressed adds no piece, so only the mark from the
    // press remains.
    if (FStraight && FCurrentPoint != FStart) {
        PieceTo(FStart, FCurrentPoint);
        FLastPoint = FCurrentPoint;
        FDocument.Painted();
    }
    // Erases tells MarkerDamage to treat markers that the stroke took away whole as intended.
    FDocument.EndStep(MarkerDamage(FDocument.StepStart(), FDocument.Picture(), Erases()));
}

void TStrokeTool::Preview(QPainter& painter) const
{
    if (FDrawing && FStraight)
        DrawStraightPiece(painter, FStart, FCurrentPoint);
    if (FPointerShown)
        DrawOutline(painter, FPointer);
}
