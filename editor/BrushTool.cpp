#include "BrushTool.h"

#include "DesignDocument.h"

void TBrushTool::MarkAt(QPointF at, bool shift)
{
    Document().Painting().Dot(at, shift ? TDesignPicture::BigDotWidth : TDesignPicture::DotWidth, FBrushColor);
}

void TBrushTool::PieceTo(QPointF from, QPointF to)
{
    Document().Painting().Segment(from, to, FBrushColor);
}
