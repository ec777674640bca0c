#include "StrokeTool.h"

#include "DesignDocument.h"
#include "MarkerDamage.h"

#include <utility>

// Any button starts a stroke.
void TStrokeTool::Press(QPointF at, Qt::MouseButton, bool shift)
{
    EndStroke();
    FDocument.BeginStep();
    FDrawing = true;
    FLastPoint = FCurrentPoint = at;
    MarkAt(at, shift);
    FDocument.Painted();
}

void TStrokeTool::Drag(QPointF at)
{
    if (!FDrawing)
        return;
    FCurrentPoint = at;
    PieceTo(FLastPoint, FCurrentPoint);
    FLastPoint = FCurrentPoint;
    FDocument.Painted();
}

void TStrokeTool::Release(QPointF, Qt::MouseButton)
{
    EndStroke();
}

void TStrokeTool::Leave()
{
    EndStroke();
}

void TStrokeTool::EndStroke()
{
    if (!std::exchange(FDrawing, false))
        return;
    FDocument.EndStep(MarkerDamage(FDocument.StepStart(), FDocument.Picture(), Erases()));
}
