#include "CanvasArea.h"

TCanvasArea::TCanvasArea(const QRect& geometry, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("LevelDesignArea"));
    setFrameShape(QFrame::NoFrame);
    setGeometry(geometry);
    // Lays the viewport out at once rather than at the first showing, so the
    // canvas is in its place from the start.
    setViewportMargins(0, 0, 0, 0);
}
