#pragma once

#include "DesignPicture.h"

#include <QImage>
#include <QString>

#include <optional>

// What a stamp did to its sticker's marker. A marker pixel keeps its code
// value only where the picture was empty; over ground the result is ground,
// over anything else a mixture that the game reads as scenery. So a sticker
// stamped over other things may place nothing at all, which the level maker
// would otherwise only find out by playing.
class TMarkerLoss {
public:
    // What the lost marker pixels mostly landed on: ground, another
    // sticker (its marker or its picture), or the soft edge of a stroke.
    enum class TCause { Ground, Sticker, StrokeEdge };

    // Compares the stamped area before and after the stamp: none when every
    // marker pixel the sticker brought still reads as its code.
    static std::optional<TMarkerLoss> Of(const TStampLayer& layer, const QImage& before, const QImage& after);

    // "Crown: its marker landed on ground and was lost", for the sticker
    // of the name the level maker knows it by.
    QString Describe(const QString& stickerName) const;

    int Lost = 0;     // marker pixels that no longer read as their code
    int Carried = 0;  // marker pixels the stamp brought
    TCause Cause = TCause::Ground;
};
