#include "LayerView.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

TLayerView::TLayerView(const QRect& geometry, TSource source, QWidget* parent)
    : QWidget(parent), FSource(std::move(source))
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLayerView::SetBackdrop(const QColor& colour)
{
    FBackdrop = colour;
    setAttribute(Qt::WA_OpaquePaintEvent);
    WholePictureChanged();
}

void TLayerView::PictureChanged(const QRegion& region)
{
    if (region.isEmpty())
        return;
    if (FBackdrop)
        LayOverBackdrop(region);
    // A turned picture's pixels are elsewhere on the layer.
    if (FDegrees != 0)
        update();
    else
        update(region);
}

void TLayerView::WholePictureChanged()
{
    PictureChanged(rect());
}

void TLayerView::LayOverBackdrop(const QRegion& region)
{
    const QImage picture = FSource();
    if (FOverBackdrop.size() != size())
        FOverBackdrop = QImage(size(), QImage::Format_RGB32);
    QPainter painter(&FOverBackdrop);
    painter.setClipRegion(region);
    painter.fillRect(FOverBackdrop.rect(), *FBackdrop);
    if (!picture.isNull())
        painter.drawImage(0, 0, picture);
}

void TLayerView::SetRotation(qreal degrees)
{
    if (FDegrees == degrees)
        return;
    FDegrees = degrees;
    update();
}

void TLayerView::paintEvent(QPaintEvent* event)
{
    if (FBackdrop && FOverBackdrop.size() != size())
        LayOverBackdrop(rect());
    const QImage picture = FBackdrop ? FOverBackdrop : FSource();
    if (picture.isNull())
        return;
    QPainter painter(this);
    if (FDegrees != 0) {
        if (FBackdrop)
            painter.fillRect(rect(), *FBackdrop);
        const QPointF centre = QRectF(rect()).center();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(centre);
        painter.rotate(FDegrees);
        painter.translate(-centre);
        painter.drawImage(0, 0, picture);
        return;
    }
    // An opaque picture replaces what is under it: a plain copy.
    if (FBackdrop)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : event->region())
        painter.drawImage(rect.topLeft(), picture, rect);
}
