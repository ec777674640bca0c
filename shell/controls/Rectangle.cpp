#include "Rectangle.h"

#include "ContentScale.h"

#include <QPainter>

TRectangle::TRectangle(const QRect& geometry, const QBrush& fill, const QPen& outline, QWidget* parent)
    : QWidget(parent), FFill(fill), FOutline(outline)
{
    setGeometry(geometry);
}

void TRectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int scale = TContentScale::Of(this);
    painter.scale(scale, scale);
    painter.setBrush(FFill);
    painter.setPen(FOutline);
    // A one-pixel line centred half a pixel in covers exactly the edge pixels.
    painter.drawRect(QRectF(TContentScale::UnscaledRect(this)).adjusted(0.5, 0.5, -0.5, -0.5));
}
