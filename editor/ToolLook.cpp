/*
 * Draws the tools' previews over the canvas. Each function brackets its drawing with save and
 * restore, so the caller's pen, brush, opacity and render hints come back unchanged. Outlines use
 * width-0 pens, which Qt draws one device pixel wide at any magnification.
 */
#include "ToolLook.h"

#include <QPainter>

namespace {

constexpr double PendingOpacity = 0.5;
const QColor RingLight(255, 255, 255, 200);

}  // namespace

void DrawPointerRing(QPainter& painter, const QRectF& bounds, const QColor& colour, bool round)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Picks the shape once, so the light ring and the coloured outline below always match.
    const auto draw = [&](const QRectF& r) { round ? painter.drawEllipse(r) : painter.drawRect(r); };
    QPen light(RingLight, 0);
    painter.setPen(light);
    // One pixel larger on each side, so the light ring lies just outside the coloured one: 10×10
    // bounds give a 12×12 light ring.
    draw(bounds.adjusted(-1, -1, 1, 1));
    QPen pen(colour, 0);
    painter.setPen(pen);
    draw(bounds);
    painter.restore();
}

void DrawPendingLine(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(PendingOpacity);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    painter.restore();
}

void DrawPendingRectangle(QPainter& painter, QPointF corner, QPointF opposite, double width, const QColor& colour,
                          bool filled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(PendingOpacity);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
    // normalized keeps width and height positive when the drag goes up or left of the first
    // corner.
    painter.drawRect(QRectF(corner, opposite).normalized());
    painter.restore();
}

void DrawSelectionFrame(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(area);
    // The dashes go over the solid white rectangle just drawn, so the gaps between dashes show
    // white and the frame stays visible on dark and light ground.
    painter.setPen(QPen(EraserLook, 0, Qt::DashLine));
    painter.drawRect(area);
    painter.restore();
}
