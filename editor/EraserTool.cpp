#include "EraserTool.h"

#include "DesignDocument.h"
#include "Nearest.h"

void TEraserTool::MarkAt(QPointF at, bool)
{
    const int reach = TDesignPicture::EraserReach;
    Document().Painting().EraseDesignRect(nearest(at.x() - reach), nearest(at.y() - reach), 2 * reach, 2 * reach);
}

void TEraserTool::PieceTo(QPointF from, QPointF to)
{
    Document().Painting().EraseAlongLine(from, to);
}
