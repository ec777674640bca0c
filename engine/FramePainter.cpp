#include "FramePainter.h"

#include "Sprites.h"

#include <QPainter>

#include <cstring>

namespace {

void PaintSprite(const TSpriteDraw& draw, QImage& picture)
{
    Q_ASSERT(draw.Source.Width() == draw.Destination.Width() && draw.Source.Height() == draw.Destination.Height());
    BlendPicture(picture, TSprites::Get().Picture(draw.Sprite), draw.Destination.Left, draw.Destination.Top,
                 draw.Sampling);
}

void PaintDisc(const TDiscDraw& disc, QImage& picture)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor::fromRgba(disc.Colour));
    painter.setBrush(QColor::fromRgba(disc.Colour));
    painter.drawEllipse(QRectF(disc.Left, disc.Top, disc.Size, disc.Size));
}

}  // namespace

void PaintFrame(const TFrameOutput& output, QImage& picture)
{
    // A whole-picture clear goes straight to the memory.
    if (output.ClearsPicture())
        std::memset(picture.bits(), 0, std::size_t(picture.sizeInBytes()));
    for (const TDraw& draw : output.Draws()) {
        if (const auto* sprite = std::get_if<TSpriteDraw>(&draw))
            PaintSprite(*sprite, picture);
        else
            PaintDisc(std::get<TDiscDraw>(draw), picture);
    }
}
