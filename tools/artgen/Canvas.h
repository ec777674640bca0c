#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

// Every picture is painted on a transparent premultiplied canvas with
// antialiasing, then turned into straight file colours for the PNG.
QImage NewCanvas(int width, int height);

// A painter with antialiasing on, ready for the shapes of the art.
void PrepareArtPainter(QPainter& painter);

QPen InkPen(double width, const QColor& colour);

// Fills the path, then outlines it from the inside, so the outline never
// spills over the path's own edge and the silhouette stays where it was
// drawn.
void FillAndOutline(QPainter& painter, const QPainterPath& path, const QColor& fill, double outline,
                    const QColor& ink);

QPainterPath Ellipse(double cx, double cy, double rx, double ry);
QPainterPath RoundedBox(double left, double top, double width, double height, double radius);
QPainterPath Polygon(std::initializer_list<QPointF> corners);

// One outline around everything the path's parts cover, overlaps included
// (a plain union of added shapes would leave their overlaps as holes).
QPainterPath Merged(QPainterPath path);

// Straight (file) colours of a painted canvas.
QImage ToStraight(const QImage& canvas);
