#include "StageFiller.h"

#include "ColourCodes.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Width = 48;
constexpr int Height = 32;
const QRect Footprint(20, 12, 8, 8);
constexpr QRgb White = 0xFFFFFFFF;

// See-through scenery whose colour runs smoothly across the picture, the
// way a level's sky and hills do.
constexpr int SceneryAlpha = 160;
QRgb Gradient(int x, int y)
{
    return qPremultiply(qRgba(40 + 4 * x, 200 - 5 * y, 90 + 2 * x + 2 * y, SceneryAlpha));
}

// A premultiplied pixel over an opaque one, as the window lays the Stage
// over what is beneath it.
QRgb Over(QRgb front, QRgb back)
{
    const int clear = 255 - qAlpha(front);
    auto channel = [&](int f, int b) { return f + (b * clear + 127) / 255; };
    return qRgb(channel(qRed(front), qRed(back)), channel(qGreen(front), qGreen(back)),
                channel(qBlue(front), qBlue(back)));
}

// The gradient as a built level leaves it once scanned: cleared inside the
// footprint and faded in over the reach around it.
QImage ScannedGradient(int reach)
{
    QImage stage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const int across = std::max({Footprint.left() - x, x - Footprint.right(), 0});
            const int down = std::max({Footprint.top() - y, y - Footprint.bottom(), 0});
            const double distance = std::max(across, down) + 0.5 * std::min(across, down);
            const double kept = reach == 0 ? (distance > 0) : std::min(distance / reach, 1.0);
            const QRgb full = Gradient(x, y);
            auto scaled = [&](int channel) { return int(channel * kept + 0.5); };
            stage.setPixel(x, y, qRgba(scaled(qRed(full)), scaled(qGreen(full)), scaled(qBlue(full)), scaled(qAlpha(full))));
        }
    return stage;
}

int Distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

// Seen through the Stage, the filler makes the gradient whole again: in the
// cleared footprint and across the fade around it. Beyond the fade it is
// left white, as the play area was before.
TEST(StageFiller, MakesTheFadedSceneryWholeAndLeavesTheRestWhite)
{
    for (const int reach : {0, 4}) {
        SCOPED_TRACE(reach);
        const QImage stage = ScannedGradient(reach);
        const QImage filler = TStageFiller(stage, stage.rect()).Make({Footprint}, reach);
        ASSERT_EQ(filler.size(), stage.size());
        const QRect faded = Footprint.adjusted(-reach, -reach, reach, reach);
        constexpr int Close = 8;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                if (!faded.contains(x, y)) {
                    ASSERT_EQ(filler.pixel(x, y), White) << x << "," << y;
                }
                const QRgb shown = Over(stage.pixel(x, y), filler.pixel(x, y));
                ASSERT_LE(Distance(shown, Over(Gradient(x, y), White)), Close) << x << "," << y;
            }
    }
}

// What is not scenery gives nothing to a footprint: ground beside it, the
// soft rim of ground, a sticker drawn in the game's codes, and pixels
// outside the level.
TEST(StageFiller, ContinuesOnlyTheSceneryOfTheLevel)
{
    constexpr QRgb Ground = 0xFF000000;
    constexpr QRgb Rim = 0xC0101010;  // premultiplied, see-through
    constexpr QRgb Sky = 0xA0204060;
    const QRgb skyOverWhite = Over(Sky, White);
    const QRect below(0, Footprint.bottom() + 1, Width, 6);
    const QRect belowRim(0, Footprint.bottom() + 1, Width, 1);
    struct TCase {
        const char* Name;
        QRect Level;
        QRect Other;  // pixels of another colour laid over the sky
        QRgb OtherColour;
        QRgb Expected;
    } const cases[] = {
        {"ground below", QRect(0, 0, Width, Height), below, Ground, skyOverWhite},
        {"a code below", QRect(0, 0, Width, Height), below, TapeCode, skyOverWhite},
        {"across the level's edge", QRect(0, 0, Width, Footprint.center().y()), QRect(), 0, skyOverWhite},
        {"no sky at all", QRect(0, 0, Width, Height), QRect(0, 0, Width, Height), Ground, White},
    };
    for (const TCase& c : cases)
        for (const bool rim : {false, true}) {
            SCOPED_TRACE(c.Name);
            SCOPED_TRACE(rim ? "with a rim" : "");
            QImage stage(Width, Height, QImage::Format_ARGB32_Premultiplied);
            stage.fill(0);
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x)
                    if (Footprint.contains(x, y) || !c.Level.contains(x, y))
                        continue;  // cleared by the scan, or clear outside the level
                    else if (c.Other.contains(x, y))
                        stage.setPixel(x, y, rim && belowRim.contains(x, y) ? Rim : c.OtherColour);
                    else
                        stage.setPixel(x, y, Sky);
            const QImage filler = TStageFiller(stage, c.Level).Make({Footprint}, 0);
            const QRect filled = Footprint & c.Level;
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x)
                    ASSERT_LE(Distance(filler.pixel(x, y), filled.contains(x, y) ? c.Expected : White), 1)
                        << x << "," << y;
        }
}

// The sky right around a hole is what belongs in it: a cloud a score of
// pixels off, seen through a start's worth of hole, must not tint it.
TEST(StageFiller, FillsAHoleFromTheSceneryRightAroundIt)
{
    constexpr QRgb Sky = 0xA0204060;     // premultiplied, see-through
    constexpr QRgb Cloud = 0xC0B0B8C0;
    const QRect hole(60, 30, 44, 60);
    const QRect cloud(0, 0, hole.left() - 20 + 1, 120);
    QImage stage(160, 120, QImage::Format_ARGB32_Premultiplied);
    stage.fill(Sky);
    for (int y = 0; y < stage.height(); ++y)
        for (int x = 0; x < stage.width(); ++x)
            if (hole.contains(x, y))
                stage.setPixel(x, y, 0);
            else if (cloud.contains(x, y))
                stage.setPixel(x, y, Cloud);
    const QImage filler = TStageFiller(stage, stage.rect()).Make({hole}, 0);
    for (int y = hole.top(); y <= hole.bottom(); ++y)
        for (int x = hole.left(); x <= hole.right(); ++x)
            ASSERT_LE(Distance(filler.pixel(x, y), Over(Sky, White)), 1) << x << "," << y;
}
