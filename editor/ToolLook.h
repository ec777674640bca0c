#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// How the tools draw over the canvas what they are about to do, alike for
// every tool: thin outlines that stay visible over any colour, and faint
// shapes of what a release would paint. All in picture coordinates.

// The eraser's and the selection's own colour.
inline const QColor EraserLook(0x40, 0x40, 0x40);

// An ellipse (or a rectangle) around the pointer in the given colour, with
// a light ring beside it so it shows over ground of that very colour too.
void DrawPointerRing(QPainter& painter, const QRectF& bounds, const QColor& colour, bool round);

// A stroke of the given width between two points, half transparent.
void DrawPendingLine(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour);

// A rectangle between two corners, outlined or filled, half transparent.
void DrawPendingRectangle(QPainter& painter, QPointF corner, QPointF opposite, double width, const QColor& colour,
                          bool filled);

// The dashed frame of a selection.
void DrawSelectionFrame(QPainter& painter, const QRectF& area);
