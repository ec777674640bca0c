#include "LayerView.h"

#include "ContentScale.h"

#include <QPainter>

#include <utility>

TLayerView::TLayerView(const QRect& geometry, TSource source, QWidget* parent)
    : QWidget(parent), FSource(std::move(source))
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLayerView::SetRotation(qreal degrees)
{
    if (FDegrees == degrees)
        return;
    FDegrees = degrees;
    update();
}

void TLayerView::paintEvent(QPaintEvent*)
{
    const QImage picture = FSource();
    if (picture.isNull())
        return;
    QPainter painter(this);
    const int scale = TContentScale::Of(this);
    painter.scale(scale, scale);
    if (FDegrees != 0) {
        const QPointF centre = QRectF(TContentScale::UnscaledRect(this)).center();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(centre);
        painter.rotate(FDegrees);
        painter.translate(-centre);
    }
    painter.drawImage(0, 0, picture);
}
