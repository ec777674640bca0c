/*
 * Painting helpers shared by the art generator: a transparent premultiplied canvas, an antialiased
 * painter, round ink pens, builders for basic shape paths, a fill-then-inner-outline step, and
 * conversion to straight colours through ToFilePicture. Shapes are built as paths and handed to
 * FillAndOutline; ToStraight comes last, before a picture is saved.
 */
#include "Canvas.h"

#include "PictureCodec.h"

QImage NewCanvas(int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so this fill is what makes the canvas start
    // see-through.
    canvas.fill(Qt::transparent);
    return canvas;
}

void PrepareArtPainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPen InkPen(double width, const QColor& colour)
{
    QPen pen(colour, width);
    // Round caps and joins keep thick strokes free of square ends and pointed mitres.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void FillAndOutline(QPainter& painter, const QPainterPath& path, const QColor& fill, double outline,
                    const QColor& ink)
{
    // save and restore undo the pen, brush and clip set here, leaving the caller's painter as it
    // was.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    if (outline > 0) {
        // A pen twice as wide, clipped to the path, leaves exactly the inner
        // half: the outline lies inside the silhouette.
        painter.setClipPath(path, Qt::IntersectClip);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(InkPen(2 * outline, ink));
        painter.drawPath(path);
    }
    painter.restore();
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath RoundedBox(double left, double top, double width, double height, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, width, height), radius, radius);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

QPainterPath Merged(QPainterPath path)
{
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

QImage ToStraight(const QImage& canvas)
{
    return ToFilePicture(canvas);
}
