#include "SpriteDrawing.h"

#include "Game.h"

#include <QPainter>

void DrawSprite(const QImage& sprite, const TFloatRect& source, const TFloatRect& destination, TSampling sampling)
{
    QPainter* painter = Game().Painter;
    if (!painter)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, sampling == TSampling::Smooth);
    const QRectF target(destination.Left, destination.Top, destination.Width(), destination.Height());
    const QRectF from(source.Left, source.Top, source.Width(), source.Height());
    painter->drawImage(target, sprite, from);
}
