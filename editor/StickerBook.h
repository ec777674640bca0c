#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The actors panel's pictures from the resources, as game values: the 26
// stickers and the 6 swatches, by control name ("Gun", "CrownSticker").
QImage StickerPicture(const QString& control);

// The names of the 26 stickers of the code table, in the panel's creation order.
const QStringList& StickerNames();
