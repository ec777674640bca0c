/*
 * Serves the actors panel's pictures by control name and caches each one after its first load. It
 * also lists the panel's sticker names, filtered from the panel's image table once and then kept.
 */
#include "StickerBook.h"

#include "ActorsPanelLayout.h"
#include "ColourCodes.h"
#include "Sprites.h"

#include <QHash>

QImage StickerPicture(const QString& control)
{
    // The static cache keeps each loaded picture for the rest of the run; whatever the load
    // returns, even for a missing resource, is stored, so no name is loaded twice.
    static QHash<QString, QImage> cache;
    auto found = cache.constFind(control);
    if (found == cache.constEnd())
        found = cache.insert(control, LoadResourcePicture(QStringLiteral(":/stickers/%1.png").arg(control)));
    return *found;
}

// The panel's images that carry a marker, in the panel's order.
const QStringList& StickerNames()
{
    // Built on the first call only, keeping the panel's order and taking only entries that
    // IsStickerName accepts.
    static const QStringList names = [] {
        QStringList stickers;
        for (const TPanelImagePlace& place : ActorsPanelImages)
            if (IsStickerName(place.Control))
                stickers << QString::fromLatin1(place.Control.data(), qsizetype(place.Control.size()));
        return stickers;
    }();
    return names;
}
