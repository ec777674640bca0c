/*
 * Connects the brush to the stroke tool: a press paints a dot and each later move a segment into
 * the document's painting, in the shared brush colour and the chosen size. The two previews draw
 * those same shapes without touching the picture.
 */
#include "BrushTool.h"

#include "DesignDocument.h"
#include "ToolLook.h"

#include <QPainter>

void TBrushTool::MarkAt(QPointF at, bool shift)
{
    const TBrushGeometry size = Settings().Geometry();
    // Shift picks the bigger dot, 14.0 rather than 10.7 at medium size.
    Document().Painting().Dot(at, shift ? size.BigDot : size.Dot, Settings().BrushColor);
}

void TBrushTool::PieceTo(QPointF from, QPointF to)
{
    Document().Painting().Segment(from, to, Settings().BrushColor, Settings().Geometry().Segment);
}

// The dot a click would make, in the brush's colour.
void TBrushTool::DrawOutline(QPainter& painter, QPointF at) const
{
    // The ring uses the plain dot's radius, so it shows a click without Shift.
    const double radius = Settings().Geometry().Dot / 2.0;
    DrawPointerRing(painter, QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius),
                    QColor::fromRgba(Settings().BrushColor), true);
}

void TBrushTool::DrawStraightPiece(QPainter& painter, QPointF from, QPointF to) const
{
    DrawPendingLine(painter, from, to, Settings().Geometry().Segment, QColor::fromRgba(Settings().BrushColor));
}
