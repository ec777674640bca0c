/*
 * Holds a picture and an opacity, and each setter schedules a repaint. Painting draws the picture
 * into the rectangle FittedRect computes, with smoothing only when it is resized. Presses are
 * accepted so that the release comes here, and a left release inside the view emits clicked.
 */
#include "PictureView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TPictureView::TPictureView(const QRect& geometry, QWidget* parent) : QWidget(parent)
{
    setGeometry(geometry);
}

void TPictureView::SetPicture(const QImage& picture)
{
    FPicture = picture;
    update();
}

void TPictureView::SetOpacity(qreal opacity)
{
    FOpacity = opacity;
    update();
}

void TPictureView::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(FOpacity);
    const QRectF target = FittedRect();
    if (target.size() != QSizeF(FPicture.size()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, FPicture);
}

QRectF TPictureView::FittedRect() const
{
    // Only reached with a non-null picture, so the widths divided by are nonzero. For a 100 x 50
    // picture in a 200 x 200 view, the scale is min(2, 4) = 2, the size 200 x 100 and the top-left
    // (0, 50).
    const qreal scale = std::min(qreal(width()) / FPicture.width(), qreal(height()) / FPicture.height());
    const QSizeF size = QSizeF(FPicture.size()) * scale;
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void TPictureView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TPictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
