/*
 * Builds tile pictures from the shared sprites. copy() detaches each one, so the number painted on
 * it leaves the sprite as it was.
 */
#include "LevelTiles.h"

#include "Fonts.h"
#include "Sprites.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int TileFontPixelSize = 18;

}  // namespace

QImage UnfinishedTilePicture(int levelNumber)
{
    QImage picture = TSprites::Get().UnDoneLevel.copy();
    QFont font(InterfaceFontFamily);
    font.setPixelSize(TileFontPixelSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Centred in the whole tile, and wrapped if it is wider than the tile.
    painter.drawText(QRectF(picture.rect()), Qt::AlignCenter | Qt::TextWordWrap, QString::number(levelNumber));
    return picture;
}

QImage FinishedTilePicture()
{
    return TSprites::Get().DoneLevel.copy();
}
