// The content of the sixty built-in levels, as the game reads them: which
// actors the scanner spawns, which switches, zones and stage colours the
// pictures hold, and the sizes of the largest switch-block lists.
#include "BuiltInLevels.h"
#include "ColourCodes.h"
#include "Game.h"
#include "PictureCodec.h"

#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// What one level holds. Actors and switch blocks come from a real scan;
// markers that the scan does not consume (switches, zones, the crown) and the
// start, whose sticker the scan clears, are read from the picture itself.
struct TLevelContent {
    int Number = 0;

    std::size_t Bullets = 0, Sneakers = 0, Bubbles = 0, Cups = 0, Bolts = 0;
    std::size_t Ninjas = 0, Discs = 0, Letters = 0, Lamps = 0, Scissors = 0;

    std::size_t Green = 0, Yellow = 0, Gray = 0, Pink = 0, Blue = 0;

    std::set<TColour> Markers;
    QRect StartPixels;  // the bounding box of every start marker pixel
    QRect CrownPixels;
    QPoint ScannedStart;  // picture coordinates of the scan's start

    std::size_t SwitchPoints() const { return Green + Yellow + Gray + Pink + Blue; }
    bool Has(TColour marker) const { return Markers.contains(marker); }
};

TLevelContent ReadLevel(int number)
{
    const TPictureResult loaded = LoadLevelPicture(BuiltInLevelResource(number));
    EXPECT_TRUE(loaded.Ok()) << "level " << number << ": " << loaded.Error.toStdString();
    const QImage& picture = loaded.Picture;

    TLevelContent level;
    level.Number = number;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const TColour value = picture.pixel(x, y);
            if (std::any_of(CodeTable.begin(), CodeTable.end(), [&](const TCodeEntry& e) { return e.GameValue == value; }))
                level.Markers.insert(value);
            if (value == StartCode)
                level.StartPixels |= QRect(x, y, 1, 1);
            if (value == CrownCode)
                level.CrownPixels |= QRect(x, y, 1, 1);
        }

    TGame game;
    game.ComposeAndScan(picture);
    level.Bullets = game.BulletArray.size();
    level.Sneakers = game.SneakerArray.size();
    level.Bubbles = game.BubbleArray.size();
    level.Cups = game.CupArray.size();
    level.Bolts = game.LightningArray.size();
    level.Ninjas = game.NinjaArray.size();
    level.Discs = game.CDArray.size();
    level.Letters = game.LetterArray.size();
    level.Lamps = game.LightArray.size();
    level.Scissors = game.ScissorsArray.size();
    level.Green = game.GreenPoints.size();
    level.Yellow = game.YellowPoints.size();
    level.Gray = game.GrayPoints.size();
    level.Pink = game.PinkPoints.size();
    level.Blue = game.BluePoints.size();
    // The scan records the start 44 rows above the marker it meets first.
    level.ScannedStart = QPoint(game.StartX - 32, game.StartY + 44 - 42);
    return level;
}

class BuiltInLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Levels = new std::vector<TLevelContent>;
        for (int n = 1; n <= BuiltInLevelCount; ++n)
            Levels->push_back(ReadLevel(n));
    }
    static void TearDownTestSuite()
    {
        delete Levels;
        Levels = nullptr;
    }

    template <typename TPredicate>
    static std::vector<int> LevelsWhere(TPredicate predicate)
    {
        std::vector<int> numbers;
        for (const TLevelContent& level : *Levels)
            if (predicate(level))
                numbers.push_back(level.Number);
        return numbers;
    }

    static const TLevelContent& Level(int number) { return (*Levels)[std::size_t(number - 1)]; }

    static std::vector<TLevelContent>* Levels;
};

std::vector<TLevelContent>* BuiltInLevels::Levels = nullptr;

// Within the given fraction of a target: the big lists are painted by hand.
bool About(std::size_t actual, std::size_t target, double tolerance = 0.03)
{
    return std::abs(double(actual) - double(target)) <= double(target) * tolerance;
}

TEST_F(BuiltInLevels, EachHasExactlyOneStartAndOneCrown)
{
    for (const TLevelContent& level : *Levels) {
        SCOPED_TRACE("level " + std::to_string(level.Number));
        // One start sticker leaves a block of at most 12 x 3 marker pixels,
        // and the scan starts the player from it.
        ASSERT_FALSE(level.StartPixels.isEmpty());
        EXPECT_LE(level.StartPixels.width(), 12);
        EXPECT_LE(level.StartPixels.height(), 3);
        EXPECT_EQ(level.ScannedStart, level.StartPixels.topLeft());
        // One crown sticker spans at most its own 46 x 33 pixels.
        ASSERT_FALSE(level.CrownPixels.isEmpty());
        EXPECT_LE(level.CrownPixels.width(), 46);
        EXPECT_LE(level.CrownPixels.height(), 33);
    }
}

TEST_F(BuiltInLevels, ActorsAreSpreadAsPlanned)
{
    struct TRow {
        const char* Sticker;
        std::size_t TLevelContent::*Count;
        std::size_t Levels;
        std::size_t Actors;
        std::vector<int> OnlyIn;  // empty: any levels
    };
    const TRow rows[] = {
        {"Gun", &TLevelContent::Bullets, 7, 20, {}},
        {"Sneaker", &TLevelContent::Sneakers, 8, 8, {}},
        {"Flask", &TLevelContent::Bubbles, 1, 2, {33}},
        {"Cup", &TLevelContent::Cups, 2, 7, {16, 18}},
        {"Cloud", &TLevelContent::Bolts, 5, 20, {}},
        {"Ninja", &TLevelContent::Ninjas, 4, 6, {}},
        {"Image4", &TLevelContent::Discs, 9, 22, {}},
        {"Letter", &TLevelContent::Letters, 3, 5, {}},
        {"Light", &TLevelContent::Lamps, 1, 8, {59}},
        {"Scissors", &TLevelContent::Scissors, 2, 9, {52, 56}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Sticker);
        const std::vector<int> holding = LevelsWhere([&](const TLevelContent& l) { return l.*row.Count > 0; });
        std::size_t actors = 0;
        for (const TLevelContent& level : *Levels)
            actors += level.*row.Count;
        EXPECT_EQ(holding.size(), row.Levels);
        EXPECT_EQ(actors, row.Actors);
        if (!row.OnlyIn.empty()) {
            EXPECT_EQ(holding, row.OnlyIn);
        }
    }
    EXPECT_EQ(Level(58).Bullets, 12u);
    EXPECT_EQ(Level(18).Cups, 5u);
}

TEST_F(BuiltInLevels, SwitchesAndZonesAppearInPlannedNumbersOfLevels)
{
    struct TRow {
        const char* Sticker;
        TColour Marker;
        std::size_t Levels;
    };
    const TRow rows[] = {
        {"PlusGreen", PlusGreenCode, 5},    {"PlusYellow", PlusYellowCode, 8},   {"PlusGray", PlusGrayCode, 2},
        {"PlusPink", PlusPinkCode, 4},      {"PlusBlue", PlusBlueCode, 7},       {"MinusGreen", MinusGreenCode, 14},
        {"MinusYellow", MinusYellowCode, 13}, {"MinusGray", MinusGrayCode, 8},  {"MinusPink", MinusPinkCode, 9},
        {"MinusBlue", MinusBlueCode, 12},   {"Seat", SeatCode, 9},               {"Air", AirCode, 16},
        {"Pipe", PipeCode, 6},              {"Tape", TapeCode, 6},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(LevelsWhere([&](const TLevelContent& l) { return l.Has(row.Marker); }).size(), row.Levels)
            << row.Sticker;
}

// Every switch has blocks of its colour to act on, and 37 levels have one.
TEST_F(BuiltInLevels, StageColoursAndTheirSwitches)
{
    struct TRow {
        const char* Colour;
        std::size_t TLevelContent::*Points;
        TColour Plus, Minus;
        std::size_t Levels;
    };
    const TRow rows[] = {
        {"pink", &TLevelContent::Pink, PlusPinkCode, MinusPinkCode, 39},
        {"yellow", &TLevelContent::Yellow, PlusYellowCode, MinusYellowCode, 22},
        {"green", &TLevelContent::Green, PlusGreenCode, MinusGreenCode, 20},
        {"blue", &TLevelContent::Blue, PlusBlueCode, MinusBlueCode, 18},
        {"gray", &TLevelContent::Gray, PlusGrayCode, MinusGrayCode, 17},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Colour);
        EXPECT_EQ(LevelsWhere([&](const TLevelContent& l) { return l.*row.Points > 0; }).size(), row.Levels);
        const std::vector<int> switchedWithoutBlocks = LevelsWhere([&](const TLevelContent& l) {
            return (l.Has(row.Plus) || l.Has(row.Minus)) && l.*row.Points == 0;
        });
        EXPECT_TRUE(switchedWithoutBlocks.empty()) << "first: level " << switchedWithoutBlocks.front();
    }
    const std::vector<int> withSwitches = LevelsWhere([&](const TLevelContent& l) {
        return std::any_of(rows, std::end(rows), [&](const TRow& row) { return l.Has(row.Plus) || l.Has(row.Minus); });
    });
    EXPECT_EQ(withSwitches.size(), 37u);
}

TEST_F(BuiltInLevels, CupHoppingStandsOnCupsAlone)
{
    const TLevelContent& level = Level(18);
    EXPECT_EQ(level.SwitchPoints(), 0u);
    EXPECT_EQ(level.Cups, 5u);
}

TEST_F(BuiltInLevels, LevelTwentyFourHidesTheMostPinkBehindItsSwitches)
{
    const TLevelContent& palace = Level(24);
    EXPECT_TRUE(palace.Has(MinusPinkCode));
    EXPECT_TRUE(About(palace.Pink, 8987)) << palace.Pink;
    for (const TLevelContent& level : *Levels)
        if (level.Number != 24 && (level.Has(MinusPinkCode) || level.Has(PlusPinkCode))) {
            EXPECT_LT(level.Pink, palace.Pink) << "level " << level.Number;
        }
}

TEST_F(BuiltInLevels, TheLargestLevelRecordsAboutFortyThreeThousandPoints)
{
    const TLevelContent& largest = *std::max_element(Levels->begin(), Levels->end(), [](const auto& a, const auto& b) {
        return a.SwitchPoints() < b.SwitchPoints();
    });
    SCOPED_TRACE("level " + std::to_string(largest.Number));
    EXPECT_TRUE(About(largest.SwitchPoints(), 42946)) << largest.SwitchPoints();
    EXPECT_TRUE(About(largest.Green, 11379)) << largest.Green;
    EXPECT_TRUE(About(largest.Yellow, 13864)) << largest.Yellow;
    EXPECT_TRUE(About(largest.Pink, 17703)) << largest.Pink;
}

}  // namespace
