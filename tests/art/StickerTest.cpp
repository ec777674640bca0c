// The stickers carry the level format's markers, so their pixels are part of
// the file format: every sticker is checked against the format's table, and
// stamped into an empty level to see that the scanner finds what it places.
#include "ArtTestSupport.h"

#include "ColourCodes.h"
#include "Game.h"
#include "PixelsCalculation.h"
#include "PlayArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

namespace {

struct TStickerCase {
    const char* Name;
    QSize Size;
    QRect MarkerBox;  // the marker pixels lie within it
    QPoint FirstMarker;
    int Markers;
    int Opaque;
    int Partly;  // about
};

// The level format's sticker table.
const TStickerCase Stickers[] = {
    {"Gun", {52, 38}, {0, 3, 2, 6}, {0, 3}, 12, 0, 1166},
    {"Sneaker", {38, 27}, {4, 2, 13, 2}, {4, 2}, 26, 77, 741},
    {"Flask", {41, 49}, {16, 7, 8, 7}, {16, 7}, 55, 20, 963},
    {"Cup", {40, 36}, {8, 0, 13, 2}, {8, 0}, 26, 0, 1023},
    {"Cloud", {46, 29}, {22, 26, 2, 3}, {22, 26}, 6, 0, 415},
    {"Ninja", {40, 40}, {16, 1, 7, 7}, {16, 1}, 31, 0, 512},
    {"Image4", {45, 45}, {9, 6, 2, 2}, {9, 6}, 4, 0, 1657},
    {"Letter", {46, 32}, {6, 0, 2, 3}, {6, 0}, 6, 0, 1458},
    {"Light", {28, 44}, {13, 41, 2, 3}, {13, 41}, 6, 28, 843},
    {"Scissors", {45, 36}, {3, 3, 3, 1}, {3, 3}, 3, 0, 750},
    {"ZumbrelSticker", {30, 53}, {0, 41, 12, 3}, {0, 41}, 36, 1172, 78},
    {"PlusPink", {33, 33}, {0, 1, 33, 32}, {0, 14}, 608, 0, 138},
    {"PlusYellow", {33, 33}, {0, 1, 33, 32}, {0, 14}, 608, 0, 138},
    {"PlusBlue", {33, 33}, {0, 1, 33, 32}, {0, 14}, 608, 0, 138},
    {"PlusGray", {33, 33}, {0, 1, 33, 32}, {0, 14}, 608, 0, 138},
    {"PlusGreen", {33, 33}, {0, 1, 33, 32}, {0, 14}, 608, 0, 138},
    {"MinusPink", {33, 33}, {0, 1, 33, 32}, {0, 14}, 694, 0, 118},
    {"MinusYellow", {33, 33}, {0, 1, 33, 32}, {0, 14}, 694, 0, 118},
    {"MinusBlue", {33, 33}, {0, 1, 33, 32}, {0, 14}, 694, 0, 118},
    {"MinusGray", {33, 33}, {0, 1, 33, 32}, {0, 14}, 694, 0, 118},
    {"MinusGreen", {33, 33}, {0, 1, 33, 32}, {0, 14}, 694, 0, 118},
    {"Seat", {55, 40}, {6, 0, 43, 33}, {6, 5}, 1201, 0, 386},
    {"Air", {41, 154}, {2, 1, 36, 108}, {2, 12}, 3543, 0, 1100},
    {"Pipe", {106, 109}, {26, 1, 80, 82}, {26, 58}, 3701, 0, 1085},
    {"Tape", {57, 40}, {0, 0, 57, 40}, {0, 5}, 1669, 4, 253},
    {"CrownSticker", {46, 33}, {0, 0, 46, 33}, {0, 7}, 584, 0, 173},
};

void PrintTo(const TStickerCase& c, std::ostream* out)
{
    *out << c.Name;
}

TColour MarkerOf(const char* sticker)
{
    for (const TCodeEntry& entry : CodeTable)
        if (entry.Sticker == sticker)
            return entry.GameValue;
    ADD_FAILURE() << sticker << " is not in the code table";
    return Transparent;
}

class StickerTest : public testing::TestWithParam<TStickerCase> {};

TEST_P(StickerTest, MarkersHaveTheirExactGeometry)
{
    const TStickerCase& c = GetParam();
    const QImage sticker = LoadBuiltIn("stickers", c.Name);
    ASSERT_EQ(sticker.size(), c.Size);
    const TPixelCensus census = TakeCensus(sticker, MarkerOf(c.Name));
    EXPECT_EQ(census.Markers, c.Markers);
    EXPECT_EQ(census.FirstMarker, c.FirstMarker);
    EXPECT_TRUE(c.MarkerBox.contains(census.MarkerBounds))
        << "markers span " << census.MarkerBounds.x() << "," << census.MarkerBounds.y() << " "
        << census.MarkerBounds.width() << "x" << census.MarkerBounds.height();
}

TEST_P(StickerTest, OtherPixelsAreGroundOrHarmlessScenery)
{
    const TStickerCase& c = GetParam();
    const TPixelCensus census = TakeCensus(LoadBuiltIn("stickers", c.Name), MarkerOf(c.Name));
    EXPECT_EQ(census.Opaque, c.Opaque);
    EXPECT_EQ(census.OtherCodes, 0);
    EXPECT_EQ(census.StageColours, 0);
    EXPECT_NEAR(census.Partly, c.Partly, 0.1 * c.Partly);
}

INSTANTIATE_TEST_SUITE_P(Panel, StickerTest, testing::ValuesIn(Stickers),
                         [](const testing::TestParamInfo<TStickerCase>& info) { return info.param.Name; });

// ---- Stamping and scanning ---------------------------------------------------

// Where the sticker's top-left lands in the Stage when it is stamped at
// Stamp in the level picture.
const QPoint Stamp(200, 200);
const QPoint StampInStage = Stamp + QPoint(LevelLeft, LevelTop);

template <typename TActor>
std::vector<QPoint> PlacesOf(const std::vector<TActor>& actors)
{
    std::vector<QPoint> places;
    for (const TActor& actor : actors)
        places.push_back(QPoint(int(actor.X), int(actor.Y)) - StampInStage);
    return places;
}

std::vector<QPoint> StartOf(const TGame& game)
{
    return {QPoint(game.StartX, game.StartY) - StampInStage};
}

struct TSpawnCase {
    const char* Sticker;
    std::function<std::vector<QPoint>(const TGame&)> Spawned;
    std::vector<QPoint> Expected;  // relative to the sticker's top-left
};

// A sticker stamped on whole pixels gives one actor at its spawn offset; the
// lamp's footprint leaves its lowest marker row, which gives a second lamp.
const std::vector<TSpawnCase> Spawns{
    {"Gun", [](const TGame& g) { return PlacesOf(g.BulletArray); }, {{0, 3}}},
    {"Sneaker", [](const TGame& g) { return PlacesOf(g.SneakerArray); }, {{-4, -1}}},
    {"Flask", [](const TGame& g) { return PlacesOf(g.BubbleArray); }, {{6, -13}}},
    {"Cup", [](const TGame& g) { return PlacesOf(g.CupArray); }, {{0, -2}}},
    {"Cloud", [](const TGame& g) { return PlacesOf(g.LightningArray); }, {{14, 29}}},
    {"Ninja", [](const TGame& g) { return PlacesOf(g.NinjaArray); }, {{16, 1}}},
    {"Image4", [](const TGame& g) { return PlacesOf(g.CDArray); }, {{-1, 6}}},
    {"Letter", [](const TGame& g) { return PlacesOf(g.LetterArray); }, {{0, 0}}},
    {"Light", [](const TGame& g) { return PlacesOf(g.LightArray); }, {{0, 0}, {0, 2}}},
    {"Scissors", [](const TGame& g) { return PlacesOf(g.ScissorsArray); }, {{-1, -1}}},
    {"ZumbrelSticker", StartOf, {{0, -3}}},
};

// An empty level with one sticker stamped at Stamp: over empty pixels a
// stamp on whole pixels copies the sticker's game values.
QImage LevelWith(const QImage& sticker)
{
    QImage level(LevelWidth, LevelHeight, QImage::Format_ARGB32_Premultiplied);
    level.fill(Transparent);
    for (int y = 0; y < sticker.height(); ++y)
        for (int x = 0; x < sticker.width(); ++x)
            reinterpret_cast<TColour*>(level.scanLine(Stamp.y() + y))[Stamp.x() + x] = GameValueAt(sticker, x, y);
    return level;
}

void PrintTo(const TSpawnCase& c, std::ostream* out)
{
    *out << c.Sticker;
}

class StampTest : public testing::TestWithParam<TSpawnCase> {};

TEST_P(StampTest, ScanSpawnsWhatTheStickerPlaces)
{
    const TSpawnCase& c = GetParam();
    TGame game;
    game.StartX = game.StartY = -1000;  // so a start found by the scan shows
    game.Stage = TBitmap(PlayAreaWidth, PlayAreaHeight);
    game.Stage.CopyFrom(LevelWith(LoadBuiltIn("stickers", c.Sticker)), LevelLeft, LevelTop, LevelWidth,
                        LevelHeight);
    ScanLevel(game);
    EXPECT_EQ(c.Spawned(game), c.Expected);
    const bool placesAnActor = c.Sticker != std::string_view("ZumbrelSticker");
    EXPECT_EQ(ActorCount(game), placesAnActor ? c.Expected.size() : 0u);
}

INSTANTIATE_TEST_SUITE_P(Panel, StampTest, testing::ValuesIn(Spawns),
                         [](const testing::TestParamInfo<TSpawnCase>& info) { return info.param.Sticker; });

// ---- Swatches ------------------------------------------------------------------

struct TSwatchCase {
    const char* Name;
    QSize Size;
};

const TSwatchCase Swatches[] = {{"Pink", {33, 33}},  {"Yellow", {33, 33}}, {"Blue", {33, 33}},
                                {"Gray", {33, 33}},  {"Green", {33, 33}},  {"EraserSticker", {45, 45}}};

void PrintTo(const TSwatchCase& c, std::ostream* out)
{
    *out << c.Name;
}

class SwatchTest : public testing::TestWithParam<TSwatchCase> {};

// Swatches are never stamped, yet a marker in one would be a trap for
// whoever copies it: none may hold a code value.
TEST_P(SwatchTest, HoldsNoMarker)
{
    const QImage swatch = LoadBuiltIn("stickers", GetParam().Name);
    ASSERT_EQ(swatch.size(), GetParam().Size);
    EXPECT_EQ(TakeCensus(swatch, Transparent).OtherCodes, 0);
}

INSTANTIATE_TEST_SUITE_P(Panel, SwatchTest, testing::ValuesIn(Swatches),
                         [](const testing::TestParamInfo<TSwatchCase>& info) { return info.param.Name; });

}  // namespace
