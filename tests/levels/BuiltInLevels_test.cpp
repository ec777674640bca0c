// The content of the sixty built-in levels, as the game reads them: which
// actors the scanner spawns, which switches, zones and stage colours the
// pictures hold, and the sizes of the largest switch-block lists.
#include "BuiltInLevels.h"
#include "ColourCodes.h"
#include "ContentTable.h"
#include "LevelContent.h"
#include "PictureCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

TLevelContent ReadLevel(int number)
{
    const TPictureResult loaded = LoadLevelPicture(BuiltInLevelResource(number));
    EXPECT_TRUE(loaded.Ok()) << "level " << number << ": " << loaded.Error.toStdString();
    return TLevelContent::Of(number, loaded.Picture);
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

// How many levels hold each sticker and stage colour, the actors they
// spawn and the levels the table names; every switch has blocks to act on.
TEST_F(BuiltInLevels, HoldWhatTheContentTableSays)
{
    const QStringList breaches = ContentTableBreaches(*Levels);
    EXPECT_TRUE(breaches.isEmpty()) << breaches.join(QLatin1Char('\n')).toStdString();
}

// The table notices a level that drops, moves or leaves idle what it names.
TEST_F(BuiltInLevels, TheContentTableNamesWhatABrokenSetLacks)
{
    const struct {
        const char* Change;
        std::function<void(std::vector<TLevelContent>&)> Apply;
        QStringList Breaches;
    } cases[] = {
        {"the bubbles move from 33 to 34",
         [](auto& l) { std::swap(l[32].Bubbles, l[33].Bubbles); },
         {"Flask: held by levels 34, the table names 33"}},
        {"level 18 gets a pink floor",
         [](auto& l) { l[17].Pink = 500; },
         {"pink: 40 levels hold the colour, the table has 39", "level 18: 500 stage colour points, the table has 0"}},
        {"a level loses its only gun",
         [](auto& l) {
             for (TLevelContent& level : l)
                 if (level.Bullets == 1) {
                     level.Bullets = 0;
                     return;
                 }
         },
         {"Gun: 6 levels hold it, the table has 7", "Gun: 19 actors spawn, the table has 20"}},
        {"a blue switch with no blue ground",
         [](auto& l) { l[0].Markers.insert(MinusBlueCode); },
         {"MinusBlue: 13 levels hold it, the table has 12", "blue: switches without blocks of their colour in levels 1",
          "switches: 38 levels hold one, the table has 37"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Change);
        std::vector<TLevelContent> changed = *Levels;
        c.Apply(changed);
        EXPECT_EQ(ContentTableBreaches(changed), c.Breaches) << ContentTableBreaches(changed).join('\n').toStdString();
    }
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
