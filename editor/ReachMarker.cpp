/*
 * Draws a dashed ring with a small cross at its middle in a fixed-size child widget of the canvas,
 * which MarkAt moves so its centre sits on a canvas point.
 */
#include "ReachMarker.h"

#include "ContentScale.h"

#include <QPainter>

namespace {

const QColor RingColour(0xE0, 0x20, 0x40);
constexpr int RingWidth = 3;
constexpr int CrossHalf = 5;

}  // namespace

TReachMarker::TReachMarker(QWidget* canvas) : QWidget(canvas)
{
    setObjectName(QStringLiteral("ReachMarker"));
    // Clicks go through to the canvas beneath; hidden until MarkAt.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(Size, Size);
    hide();
}

void TReachMarker::MarkAt(QPointF centre)
{
    // A centre of (100.4, 50.6) moves the 64-pixel widget to (68, 19).
    move(qRound(centre.x()) - width() / 2, qRound(centre.y()) - height() / 2);
    raise();
    show();
}

void TReachMarker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int scale = TContentScale::Of(this);
    painter.scale(scale, scale);
    const QRectF area = TContentScale::UnscaledRect(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(RingColour, RingWidth, Qt::DashLine));
    // Inset by the pen width so the dashed ring is not clipped at the widget's edges.
    painter.drawEllipse(area.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth));
    const QPointF middle = area.center();
    painter.setPen(QPen(RingColour, 2));
    painter.drawLine(middle - QPointF(CrossHalf, 0), middle + QPointF(CrossHalf, 0));
    painter.drawLine(middle - QPointF(0, CrossHalf), middle + QPointF(0, CrossHalf));
}
