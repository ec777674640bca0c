/*
 * Shows a picture read through its source, scaled by the content factor, optionally over a
 * backdrop and optionally turned. Change notices arrive in picture pixels. ChangedArea refreshes
 * the backdrop composite and turns them into layer coordinates. PictureChanged sends them to
 * whichever widget paints this layer. A layer given PaintLayersBeneath paints those layers first
 * in its own paintEvent, and each of them forwards its updates to it through FPaintedBy.
 */
#include "LayerView.h"

#include "ContentScale.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace {

// The picture's pixels a rectangle of the magnified layer shows.
QRect PictureRect(const QRect& shown, int scale)
{
    // Integer division: at scale 3, a shown left of 7 and right of 14 give pixels 2 to 4.
    const int left = shown.left() / scale, top = shown.top() / scale;
    const int right = shown.right() / scale, bottom = shown.bottom() / scale;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The rectangle of the magnified layer that shows a rectangle of pixels.
QRect ShownRect(const QRect& pixels, int scale)
{
    // Each pixel becomes scale by scale: pixels at (2,1), 3 by 2, at scale 3 become (6,3), 9 by 6.
    return QRect(pixels.topLeft() * scale, pixels.size() * scale);
}

}  // namespace

TLayerView::TLayerView(const QRect& geometry, TSource source, QWidget* parent)
    : QWidget(parent), FSource(std::move(source))
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLayerView::SetBackdrop(const QImage& backdrop)
{
    FBackdrop = backdrop;
    // The composite covers every pixel, so the toolkit need not paint what lies under the layer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    WholePictureChanged();
}

void TLayerView::PictureChanged(const QRegion& region)
{
    PaintingLayer()->update(ChangedArea(region));
}

QRegion TLayerView::ChangedArea(const QRegion& region)
{
    if (region.isEmpty())
        return {};
    // The composite is brought up to date now, before the paint, so PaintOnto only copies it.
    if (FBackdrop)
        LayOverBackdrop(region);
    // A turned picture's pixels are elsewhere on the layer.
    if (FDegrees != 0)
        return rect();
    const int scale = TContentScale::Of(this);
    // At scale 1 the layer's coordinates are the picture's pixels.
    if (scale == 1)
        return region;
    QRegion shown;
    for (const QRect& pixels : region)
        shown += ShownRect(pixels, scale);
    return shown;
}

void TLayerView::WholePictureChanged()
{
    PictureChanged(TContentScale::UnscaledRect(this));
}

void TLayerView::LayOverBackdrop(const QRegion& region)
{
    const QImage picture = FSource();
    const QSize size = TContentScale::UnscaledRect(this).size();
    if (FOverBackdrop.size() != size)
        FOverBackdrop = QImage(size, QImage::Format_RGB32);
    QPainter painter(&FOverBackdrop);
    // Clipped to the changed pixels. Source replaces the old composite there with the backdrop,
    // and SourceOver then lays the picture's see-through pixels on top of it.
    painter.setClipRegion(region);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, *FBackdrop);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!picture.isNull())
        painter.drawImage(0, 0, picture);
}

void TLayerView::SetRotation(qreal degrees)
{
    // The same angle needs no repaint.
    if (FDegrees == degrees)
        return;
    FDegrees = degrees;
    PaintingLayer()->update();
}

void TLayerView::PaintLayersBeneath(std::vector<TLayerView*> layers)
{
    Q_ASSERT(!layers.empty() && layers.front()->FBackdrop);
    FBeneath = std::move(layers);
    for (TLayerView* layer : FBeneath)
        layer->FPaintedBy = this;
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

// A layer beneath one that paints it is hidden by it: the toolkit would see
// nothing to paint where it changed.
QWidget* TLayerView::PaintingLayer()
{
    return FPaintedBy ? FPaintedBy : this;
}

void TLayerView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int scale = TContentScale::Of(this);
    // Scaled once, so every layer of the pile paints in unscaled coordinates.
    painter.scale(scale, scale);
    for (TLayerView* layer : FBeneath)
        if (layer->isVisible()) {
            // The pile shares this painter's coordinates, so each layer must cover the same place.
            Q_ASSERT(layer->geometry() == geometry());
            layer->PaintOnto(painter, event->region());
        }
    PaintOnto(painter, event->region());
}

// The painter is scaled to the content's factor and clipped to the region,
// in the layer's own coordinates.
void TLayerView::PaintOnto(QPainter& painter, const QRegion& region)
{
    const QRect unscaled = TContentScale::UnscaledRect(this);
    // A size change, such as a new content scale, has the composite rebuilt whole.
    if (FBackdrop && FOverBackdrop.size() != unscaled.size())
        LayOverBackdrop(unscaled);
    // With a backdrop the kept composite is drawn; without one the picture is read afresh.
    const QImage picture = FBackdrop ? FOverBackdrop : FSource();
    if (picture.isNull())
        return;
    // Turned: the whole backdrop is drawn straight and the picture is turned about the centre over
    // it. The region is not used, which matches ChangedArea asking for the whole layer.
    if (FDegrees != 0) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (FBackdrop)
            painter.drawImage(0, 0, *FBackdrop);
        const QPointF centre = QRectF(unscaled).center();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(centre);
        painter.rotate(FDegrees);
        painter.translate(-centre);
        painter.drawImage(0, 0, picture);
        painter.restore();
        return;
    }
    // An opaque picture replaces what is under it: a plain copy.
    painter.setCompositionMode(FBackdrop ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
    const int scale = TContentScale::Of(this);
    for (const QRect& shown : region) {
        // With the painter scaled, copying the picture's pixels to the same place lands them back
        // on the shown rectangle.
        const QRect pixels = PictureRect(shown, scale);
        painter.drawImage(pixels.topLeft(), picture, pixels);
    }
}
