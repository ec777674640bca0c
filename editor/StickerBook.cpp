#include "StickerBook.h"

#include "Sprites.h"

#include <QHash>

QImage StickerPicture(const QString& control)
{
    static QHash<QString, QImage> cache;
    auto found = cache.constFind(control);
    if (found == cache.constEnd())
        found = cache.insert(control, LoadResourcePicture(QStringLiteral(":/stickers/%1.png").arg(control)));
    return *found;
}

const QStringList& StickerNames()
{
    static const QStringList names{
        "MinusYellow", "MinusGreen", "PlusPink", "PlusYellow", "PlusBlue", "PlusGray", "PlusGreen",
        "Sneaker", "MinusPink", "MinusGray", "MinusBlue", "Cup", "CrownSticker", "ZumbrelSticker",
        "Light", "Seat", "Gun", "Cloud", "Letter", "Pipe", "Flask", "Tape", "Air", "Ninja",
        "Image4", "Scissors",
    };
    return names;
}
