/*
 * Loads built-in pictures through the level picture loader, reads raw game values, and sorts a
 * sticker's pixels into census classes.
 */
#include "ArtTestSupport.h"

#include "ColourCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

QImage LoadBuiltIn(const QString& folder, const QString& name)
{
    // A failed load records a test failure without stopping the test, and the result's picture is
    // returned either way.
    const TPictureResult result = LoadLevelPicture(QStringLiteral(":/%1/%2.png").arg(folder, name));
    EXPECT_TRUE(result.Ok()) << qPrintable(result.Error);
    return result.Picture;
}

TColour GameValueAt(const QImage& gamePicture, int x, int y)
{
    // Reads the pixel as a TColour straight from the scan line, with no format conversion, so x
    // and y must lie within the picture.
    return reinterpret_cast<const TColour*>(gamePicture.constScanLine(y))[x];
}

TPixelCensus TakeCensus(const QImage& gamePicture, TColour marker)
{
    TPixelCensus census;
    // Column by column, as the scanner reads, so the first marker met is
    // the first one.
    for (int x = 0; x < gamePicture.width(); ++x) {
        for (int y = 0; y < gamePicture.height(); ++y) {
            const TColour value = GameValueAt(gamePicture, x, y);
            const unsigned alpha = AlphaOf(value);
            // Each pixel is counted in at most one class, tried in this order: the marker, then
            // any other code value, then opaque, then partly transparent. Fully transparent pixels
            // count nowhere.
            if (value == marker) {
                if (census.Markers++ == 0)
                    census.FirstMarker = {x, y};
                census.MarkerBounds |= QRect(x, y, 1, 1);
            } else if (IsCodeValue(value)) {
                ++census.OtherCodes;
            } else if (alpha == 0xFF) {
                ++census.Opaque;
                census.StageColours += std::any_of(StageColours.begin(), StageColours.end(),
                                                   [value](const TStageColour& s) { return s.Value == value; });
            } else if (alpha > 0) {
                ++census.Partly;
            }
        }
    }
    return census;
}
