// A pixel that reads as a marker code is accepted only where a stamped
// sticker meant to put it, or where the scanner clears it before play.
#include "ColourCodes.h"
#include "DesignPicture.h"
#include "IntendedMarkers.h"
#include "PlayArea.h"
#include "StickerBook.h"

#include <gtest/gtest.h>

namespace {

// Stamp passes Record the sticker and the result of Design.Stamp, so the marker record stays in
// step with the picture.
struct TStamped {
    TDesignPicture Design;
    TIntendedMarkers Markers{LevelWidth, LevelHeight};

    void Stamp(const char* name, QPointF topLeft)
    {
        const QImage sticker = StickerPicture(QLatin1String(name));
        Markers.Record(sticker, Design.Stamp(sticker, topLeft));
    }
    QImage With(QPoint at, TColour value) const
    {
        QImage picture = Design.Picture();
        // Writes one raw value straight into the copy's scan line, without blending, to plant a
        // code no sticker put there; this relies on 32-bit pixels.
        reinterpret_cast<TColour*>(picture.scanLine(at.y()))[at.x()] = value;
        return picture;
    }
};

TEST(IntendedMarkers, StampedMarkersAreIntendedEvenOnHalfPixels)
{
    TStamped level;
    // Half-pixel positions blend the edge rows, yet the result still counts as intended.
    level.Stamp("CrownSticker", {277, 183.5});
    level.Stamp("PlusPink", {100, 100});
    level.Stamp("Pipe", {400, 250});
    level.Stamp("Scissors", {427.5, 27});
    EXPECT_FALSE(level.Markers.FirstAccidental(level.Design.Picture()));
}

TEST(IntendedMarkers, CodesNobodyPlacedAreFoundUnlessAFootprintClearsThem)
{
    // Scissors stamped with their top-left at (200, 100): the scanner clears
    // their whole picture before play.
    const struct {
        const char* Case;
        QPoint At;
        TColour Value;
        bool Reported;
    } cases[] = {
        {"a zone pixel in the open", {100, 300}, PipeCode, true},
        {"a switch pixel in the open", {50, 50}, MinusBlueCode, true},
        {"a gun pixel, which spawns a bullet", {500, 400}, GunCode, true},
        {"a sneaker pixel, which spawns and clears itself", {600, 380}, SneakerCode, true},
        {"a zone pixel inside the scissors' footprint", {230, 120}, AirCode, false},
        {"a crown pixel just outside that footprint", {250, 100}, CrownCode, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // A fresh level for each case, so only the one planted pixel can be accidental.
        TStamped level;
        level.Stamp("Scissors", {200, 100});
        // A reported case must give back exactly the planted position and value.
        const auto found = level.Markers.FirstAccidental(level.With(c.At, c.Value));
        ASSERT_EQ(found.has_value(), c.Reported);
        if (found) {
            EXPECT_EQ(found->At, c.At);
            EXPECT_EQ(found->Value, c.Value);
        }
    }
}

TEST(IntendedMarkers, DescribesThePixelAndTheCodeItReadsAs)
{
    const TAccidentalMarker marker{QPoint(120, 344), PipeCode};
    EXPECT_EQ(marker.Describe(), QStringLiteral("at 120,344 a pixel reads as the Pipe code"));
}

}  // namespace
