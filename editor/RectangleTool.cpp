/*
 * Press puts both corners at the pointer, Drag moves the opposite corner, and Release or Leave
 * paints once through Paint. Preview draws the pending rectangle meanwhile.
 */
#include "RectangleTool.h"

#include "DesignDocument.h"
#include "MarkerDamage.h"
#include "ToolLook.h"

#include <utility>

void TRectangleTool::Press(QPointF at, Qt::MouseButton, bool)
{
    FDragging = true;
    FCorner = FOpposite = at;
}

void TRectangleTool::Drag(QPointF at)
{
    if (FDragging)
        FOpposite = at;
}

void TRectangleTool::Release(QPointF, Qt::MouseButton)
{
    Paint();
}

// Like a stroke, a rectangle ends where the pointer last was on the canvas.
void TRectangleTool::Leave()
{
    Paint();
}

void TRectangleTool::Paint()
{
    // Clears FDragging and returns its old value, so a Release or Leave after the rectangle was
    // painted does nothing.
    if (!std::exchange(FDragging, false))
        return;
    FDocument.BeginStep();
    FDocument.Painting().Rectangle(FCorner, FOpposite, FSettings.BrushColor, FSettings.Geometry().Segment, FFilled);
    // Not erasing, so covered markers are told too, not only cut ones.
    FDocument.EndStep(MarkerDamage(FDocument.StepStart(), FDocument.Picture(), false));
}

void TRectangleTool::Preview(QPainter& painter) const
{
    if (FDragging)
        DrawPendingRectangle(painter, FCorner, FOpposite, FSettings.Geometry().Segment,
                             QColor::fromRgba(FSettings.BrushColor), FFilled);
}
