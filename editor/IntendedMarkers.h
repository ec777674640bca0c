#pragma once

#include "Colour.h"
#include "DesignPicture.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// A pixel that reads as one of the 26 codes without being part of a
// sticker's marker: scenery or a rim that the game would take for a switch,
// a zone, an actor or the crown.
struct TAccidentalMarker {
    QPoint At;
    TColour Value = 0;
    // "at 120,344 a pixel reads as the Pipe code"
    QString Describe() const;
};

// Remembers where stamped stickers put their markers, so that a finished
// picture can be searched for code values that nobody meant to place.
class TIntendedMarkers {
public:
    TIntendedMarkers(int width, int height);

    // A stamp of the sticker, resampled where it landed: its pixels that
    // hold one of the sticker's own codes are markers placed on purpose.
    void Record(const QImage& sticker, const TStampLayer& layer);

    // A pixel that reads as a code no stamp placed there and that the game
    // would act on: one the scanner clears with a sticker's footprint before
    // play is harmless. The first such pixel, row by row.
    std::optional<TAccidentalMarker> FirstAccidental(const QImage& picture) const;

private:
    int FWidth;
    std::vector<TColour> FIntended;  // the code placed at each pixel, or 0
};
