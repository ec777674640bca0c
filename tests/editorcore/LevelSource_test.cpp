// Level sources: the terrain, cut and backdrop layers, their order under the
// editor's own actions, and the guard against pixels that read as markers.
#include "ColourCodes.h"
#include "Game.h"
#include "LevelSource.h"
#include "PictureCodec.h"
#include "PlayArea.h"
#include "SceneryColour.h"
#include "TerrainFamily.h"

#include <gtest/gtest.h>

#include <QRect>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// A failed build fails the test with its error text but still returns the picture from the result.
QImage Built(const QString& text)
{
    const TLevelSourceResult built = BuildLevelSource(text);
    EXPECT_TRUE(built.Ok()) << built.Error.toStdString();
    return built.Level.Design.Picture();
}

// Counts over an inclusive rectangle: QRect's right() is left + width - 1, so QRect(99, 299, 302,
// 1) covers x 99 to 400 on row 299.
int Count(const QImage& picture, const QRect& area, const std::function<bool(TColour)>& match)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += match(picture.pixel(x, y));
    return n;
}

// True only for an exact stage colour value, not for a blend of one.
bool IsStage(TColour c)
{
    return std::any_of(StageColours.begin(), StageColours.end(), [&](const TStageColour& s) { return s.Value == c; });
}

bool Opaque(TColour c) { return AlphaOf(c) == 255; }
// Partly transparent pixels: the soft rims and scenery, as opposed to opaque ground or empty
// pixels.
bool SeeThrough(TColour c) { return AlphaOf(c) > 0 && AlphaOf(c) < 255; }

const QRect Whole(0, 0, LevelWidth, LevelHeight);

TEST(LevelSource, RejectsMalformedLinesWithTheirNumbers)
{
    const struct {
        const char* Line;
        const char* Expected;
    } cases[] = {
        {"terrain lava rect 0,0 10,10", "FAMILY one of soil, wood, rock, ice, metal, crystal"},
        {"terrain rock rect 0,0", "expected terrain FAMILY rect|slab|poly"},
        {"terrain rock poly 0,0 10,10", "expected terrain FAMILY rect|slab|poly"},
        {"terrain rock slab 0,0 10,10 -3", "expected terrain FAMILY rect|slab|poly"},
        {"terrain rock frame 20 middle", "expected terrain FAMILY frame THICKNESS"},
        {"terrain rock frame 0 left", "expected terrain FAMILY frame THICKNESS"},
        {"terrain rock frame 20", "expected terrain FAMILY frame THICKNESS"},
        {"cut frame 20 left", "expected cut rect|slab|poly"},
        {"backdrop fog soil", "KIND one of sky, hills"},
        {"backdrop hills lava", "expected backdrop KIND FAMILY"},
        {"backdrop hills soil 0,0", "expected backdrop KIND FAMILY"},
        {"world 7", "expected world N, N from 1 to 6"},
        {"world two", "expected world N"},
        {"seed -1", "expected seed N"},
        {"sticker Nothing 10,10", "expected sticker NAME X,Y"},
        {"paint pink 1,1", "unknown command \"paint\""},
    };
    for (const auto& c : cases) {
        const TLevelSourceResult built = BuildLevelSource(QStringLiteral("name Test\n\n%1\n").arg(QLatin1String(c.Line)));
        EXPECT_TRUE(built.Error.startsWith(QStringLiteral("line 3: "))) << c.Line << ": " << built.Error.toStdString();
        EXPECT_TRUE(built.Error.contains(QLatin1String(c.Expected))) << c.Line << ": " << built.Error.toStdString();
    }
}

TEST(LevelSource, ReadsTitleWorldAndStickerLines)
{
    const TLevelSourceResult built = BuildLevelSource(
        "name Over the Hill\nworld 3\n# a comment\nsticker ZumbrelSticker 40,300\n\nsticker PlusBlue 200,120.5\n");
    ASSERT_TRUE(built.Ok()) << built.Error.toStdString();
    EXPECT_EQ(built.Level.Name, QStringLiteral("Over the Hill"));
    EXPECT_EQ(built.Level.World, 3);
    ASSERT_EQ(built.Level.Stamps.size(), 2u);
    EXPECT_EQ(built.Level.Stamps[0].Line, 4);
    EXPECT_EQ(built.Level.Stamps[0].Sticker, QStringLiteral("ZumbrelSticker"));
    EXPECT_EQ(built.Level.Stamps[1].Line, 6);
    // The centre keeps its fractional half.
    EXPECT_EQ(built.Level.Stamps[1].Centre, QPointF(200, 120.5));
}

// Terrain of every family is solid exactly where its shapes lie, in colours
// that no switch knows, and its soft rims are scenery, never a marker.
TEST(LevelSource, TerrainIsSolidPermanentGroundInEveryFamily)
{
    // Each family draws a rect, a triangle and a slab of thickness 12.
    for (const TTerrainFamily& family : TerrainFamilies()) {
        const QString name = QLatin1String(family.Name.data(), qsizetype(family.Name.size()));
        SCOPED_TRACE(name.toStdString());
        const QImage picture = Built(QStringLiteral("terrain %1 rect 100,300 400,420\n"
                                                    "terrain %1 poly 400,300 520,420 400,420\n"
                                                    "terrain %1 slab 100,100 300,160 12\n")
                                         .arg(name));
        // The rect from 100,300 to 400,420 is 300 by 120 pixels, all opaque; the row just above
        // it, x 99 to 400, stays empty, so no rim spills upward.
        EXPECT_EQ(Count(picture, QRect(100, 300, 300, 120), Opaque), 300 * 120);
        EXPECT_EQ(Count(picture, QRect(99, 299, 302, 1), [](TColour c) { return c != 0; }), 0);
        // Terrain may not use an exact stage colour or a marker code anywhere.
        EXPECT_EQ(Count(picture, Whole, IsStage), 0);
        EXPECT_EQ(Count(picture, Whole, IsCodeValue), 0);
        // The slope and the rounded corners are drawn with soft rims.
        EXPECT_GT(Count(picture, Whole, SeeThrough), 100);
        // A texture, not a flat fill.
        std::set<TColour> colours;
        // Samples every seventh row inside the rect, away from its edges; more than 20 distinct
        // values shows a texture.
        for (int x = 100; x < 400; ++x)
            for (int y = 310; y < 410; y += 7)
                colours.insert(picture.pixel(x, y));
        EXPECT_GT(colours.size(), 20u);
    }
}

TEST(LevelSource, FrameClosesTheChosenSidesAndCutsOpenThem)
{
    // Thickness 24 on a 650 by 450 level: a right wall covers x 626 to 649 and a bottom wall
    // covers rows 426 to 449.
    const struct {
        const char* Sides;
        QRect Solid;  // one whole side that must be solid
        QRect Open;   // where nothing may be
    } cases[] = {
        {"left", QRect(0, 0, 24, 450), QRect(24, 0, 626, 450)},
        {"right", QRect(626, 0, 24, 450), QRect(0, 0, 626, 450)},
        {"top", QRect(0, 0, 650, 24), QRect(0, 24, 650, 426)},
        {"bottom", QRect(0, 426, 650, 24), QRect(0, 0, 650, 426)},
        {"all", QRect(0, 0, 24, 450), QRect(24, 24, 602, 402)},
        {"left right", QRect(626, 0, 24, 450), QRect(24, 0, 602, 450)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sides);
        const QImage picture = Built(QStringLiteral("terrain rock frame 24 %1\n").arg(QLatin1String(c.Sides)));
        EXPECT_EQ(Count(picture, c.Solid, Opaque), c.Solid.width() * c.Solid.height());
        EXPECT_EQ(Count(picture, c.Open, [](TColour v) { return v != 0; }), 0);
    }
    // A doorway cut through the left wall.
    const QImage door = Built("terrain rock frame 24 left\ncut rect 0,300 24,400\n");
    // The cut rect 0,300 to 24,400 clears 24 by 100 pixels of the wall, while the wall above it
    // stays whole.
    EXPECT_EQ(Count(door, QRect(0, 300, 24, 100), [](TColour v) { return v != 0; }), 0);
    EXPECT_EQ(Count(door, QRect(0, 0, 24, 300), Opaque), 24 * 300);
}

TEST(LevelSource, TheSameSourceBuildsTheSamePictureAndTheSeedVariesOnlyTheLook)
{
    // %1 takes nothing or a seed line, so the builds differ only in the seed.
    const QString room = QStringLiteral("name Room\n%1terrain soil rect 0,300 650,450\nbackdrop clouds soil\n");
    const QImage first = Built(room.arg(QString()));
    EXPECT_EQ(first, Built(room.arg(QString())));
    const QImage reseeded = Built(room.arg(QStringLiteral("seed 7\n")));
    EXPECT_NE(first, reseeded);
    // Opacity matches pixel by pixel, so the seed changes colours and rims but never where ground
    // lies.
    for (int y = 0; y < LevelHeight; ++y)
        for (int x = 0; x < LevelWidth; ++x)
            ASSERT_EQ(Opaque(first.pixel(x, y)), Opaque(reseeded.pixel(x, y))) << x << "," << y;
}

// Strokes and stickers lie on top of the terrain whatever their place in the
// source; the backdrop lies behind everything and changes no ground and no
// marker.
TEST(LevelSource, LayersStackBackdropTerrainThenTheEditorsWork)
{
    // The editor's work comes first in the source, so the stacking cannot come from source order.
    const QString editorWork = QStringLiteral(
        "band pink 100,200 300,210\nsticker PlusBlue 400,100\nsticker ZumbrelSticker 60,300\n"
        "sticker Air 550,200\nsticker CrownSticker 500,380\n");
    const QImage plain = Built(editorWork);
    const QImage layered = Built(editorWork + QStringLiteral("terrain rock rect 0,330 650,450\n"
                                                             "backdrop sky ice\nbackdrop mountains ice\n"));
    // Only rows above the terrain, y below 330, are compared.
    for (int y = 0; y < 330; ++y)
        for (int x = 0; x < LevelWidth; ++x) {
            const TColour before = plain.pixel(x, y), after = layered.pixel(x, y);
            // Opaque ground and marker pixels from the editor's work must survive exactly;
            // anything else may only gain see-through scenery.
            if (Opaque(before) || IsCodeValue(before))
                ASSERT_EQ(after, before) << x << "," << y;
            else
                ASSERT_TRUE(SeeThrough(after) || after == 0) << x << "," << y;
        }
    // The scenery filled the sky without becoming ground or a marker.
    EXPECT_EQ(Count(layered, QRect(0, 0, 650, 330), Opaque), Count(plain, QRect(0, 0, 650, 330), Opaque));
    // More than 100000 of the 650 x 330 = 214500 sky pixels turn see-through, so the backdrop
    // really covers the sky.
    EXPECT_GT(Count(layered, QRect(0, 0, 650, 330), SeeThrough), 100000);
    // Scanning both pictures must give the same points and start: the backdrop changed nothing the
    // game reads.
    TGame plainGame, layeredGame;
    plainGame.ComposeAndScan(plain);
    layeredGame.ComposeAndScan(layered);
    EXPECT_EQ(plainGame.BluePoints, layeredGame.BluePoints);
    EXPECT_EQ(plainGame.PinkPoints, layeredGame.PinkPoints);
    EXPECT_EQ(QPoint(plainGame.StartX, plainGame.StartY), QPoint(layeredGame.StartX, layeredGame.StartY));
}

// The scanner clears the start's footprint when a game starts; the scenery
// fades out towards it instead of ending there in a hard-edged hole.
TEST(LevelSource, BackdropFadesOutAroundWhatTheScannerClears)
{
    const QString start = QStringLiteral("sticker ZumbrelSticker 300,200\n");
    const QImage plain = Built(start);
    const QImage picture = Built(start + QStringLiteral("backdrop sky soil\n"));
    // The sticker's first marker pixel is (285, 215); the scanner clears
    // columns 285..314 and rows 171..230 from there.
    for (int y = 171; y <= 230; ++y)
        for (int x = 285; x <= 314; ++x)
            ASSERT_EQ(picture.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
    // Five pixels left of the cleared columns the scenery must be fainter than twenty pixels left,
    // where it already has the full strength seen at x 100.
    const unsigned near = AlphaOf(picture.pixel(284 - 5, 200));
    const unsigned far = AlphaOf(picture.pixel(284 - 20, 200));
    EXPECT_GT(near, 0u);
    EXPECT_LT(near, far);
    EXPECT_EQ(far, AlphaOf(picture.pixel(100, 200)));
}

TEST(SceneryColour, MovesOffTheValuesTheGameActsOn)
{
    // Straight colours and alphas whose plain game value is a marker code.
    const struct {
        TColour Rgb;
        unsigned Alpha;
        TColour Code;
    } markers[] = {
        {0xFFFFFF, 41, PipeCode},
        {0xFFFFFF, 3, AirCode},
        {0x2D2D2D, 230, GunCode},
        {0x272727, 252, TapeCode},
        {0xF5CD37, 240, CrownCode},
    };
    for (const auto& m : markers) {
        SCOPED_TRACE(m.Code);
        // The alpha goes in the top byte; this checks the premise that the pair reads as the code.
        ASSERT_EQ(ToGameValue(m.Rgb | TColour(m.Alpha) << 24), m.Code);
        const TColour value = SceneryValue(m.Rgb, m.Alpha);
        EXPECT_FALSE(IsCodeValue(value));
        // Both conversions move off a code by lowering alpha by one and keeping the colour.
        EXPECT_EQ(AlphaOf(value), m.Alpha - 1);
        EXPECT_FALSE(IsCodeValue(AwayFromCodes(m.Code)));
        EXPECT_EQ(AlphaOf(AwayFromCodes(m.Code)), AlphaOf(m.Code) - 1);
    }
    // Scenery is never solid, and other values are left as they are.
    EXPECT_EQ(AlphaOf(SceneryValue(0x123456, 255)), 254u);
    // White at alpha 40 (0x28) reads as no code, so it passes through as its plain game value.
    EXPECT_EQ(SceneryValue(0xFFFFFF, 40), ToGameValue(0x28FFFFFF));
    // A value that is no code stays unchanged.
    EXPECT_EQ(AwayFromCodes(0x40400D33), 0x40400D33u);
    // Ground colours made from stage colours are opaque and never equal a stage colour.
    for (const TStageColour& stage : StageColours) {
        EXPECT_FALSE(IsStage(GroundColour(stage.Value)));
        EXPECT_EQ(AlphaOf(GroundColour(stage.Value)), 255u);
    }
    // A colour that is not a stage colour keeps its value and gains alpha 255.
    EXPECT_EQ(GroundColour(0x7E7A73), 0xFF7E7A73u);
}

}  // namespace
