#include "Rectangle.h"

#include <QPainter>

TRectangle::TRectangle(const QRect& geometry, const QBrush& fill, const QPen& outline, QWidget* parent)
    : QWidget(parent), FFill(fill), FOutline(outline)
{
    setGeometry(geometry);
}

void TRectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(FFill);
    painter.setPen(FOutline);
    // A one-pixel line centred half a pixel in covers exactly the edge pixels.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
