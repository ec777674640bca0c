/*
 * Checks each built-in sprite and window picture against its expected size, one parameterised case
 * per picture. It also checks the two level tiles pixel by pixel against one pink game value.
 */
#include "ArtTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TPictureCase {
    const char* Folder;
    const char* Name;
    QSize Size;
};

// The picture holders the game draws from, and the window's own pictures.
const TPictureCase Pictures[] = {
    {"sprites", "ZumbrelImage", {30, 53}},     {"sprites", "ZumbrelHitImage", {111, 137}},
    {"sprites", "ZumbrelWinImage", {46, 82}},  {"sprites", "ScissorsImage", {45, 36}},
    {"sprites", "BulletImage", {12, 9}},       {"sprites", "SneakerImage", {38, 27}},
    {"sprites", "BubbleImage", {28, 28}},      {"sprites", "CupImage", {40, 36}},
    {"sprites", "LightningImage", {20, 44}},   {"sprites", "NinjaImage", {40, 40}},
    {"sprites", "LetterImage", {46, 32}},      {"sprites", "CDImage", {45, 45}},
    {"sprites", "LightImage", {28, 44}},       {"sprites", "LightOnImage", {60, 60}},
    {"sprites", "UnDoneLevel", {45, 45}},      {"sprites", "DoneLevel", {45, 45}},
    {"art", "ZumbrelLogo", {497, 81}},         {"art", "CreditImage", {600, 500}},
};

// Makes gtest print a case as folder/name rather than as raw bytes.
void PrintTo(const TPictureCase& c, std::ostream* out)
{
    *out << c.Folder << "/" << c.Name;
}

class PictureTest : public testing::TestWithParam<TPictureCase> {};

TEST_P(PictureTest, HasItsSize)
{
    EXPECT_EQ(LoadBuiltIn(GetParam().Folder, GetParam().Name).size(), GetParam().Size);
}

// Each generated test is named after its picture's Name, so these names must stay unique and valid
// as test names.
INSTANTIATE_TEST_SUITE_P(Holders, PictureTest, testing::ValuesIn(Pictures),
                         [](const testing::TestParamInfo<TPictureCase>& info) { return info.param.Name; });

// Opaque pink as a game value. The tile tests compare pixels to it exactly.
constexpr TColour TilePink = 0xFFFF6699;

TEST(LevelTileTest, UnfinishedTileIsPlainPink)
{
    const QImage tile = LoadBuiltIn("sprites", "UnDoneLevel");
    // Counts every pixel that is not exactly TilePink, including transparent ones, so any of them
    // fails the test.
    int others = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            others += GameValueAt(tile, x, y) != TilePink;
    EXPECT_EQ(others, 0);
}

// The finished tile is the same opaque pink around its crown.
TEST(LevelTileTest, FinishedTileIsPinkWithACrown)
{
    const QImage tile = LoadBuiltIn("sprites", "DoneLevel");
    int seeThrough = 0, pink = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            // Opacity and pinkness are counted separately, because crown pixels are opaque but not
            // pink.
            seeThrough += AlphaOf(GameValueAt(tile, x, y)) != 0xFF;
            pink += GameValueAt(tile, x, y) == TilePink;
        }
    EXPECT_EQ(seeThrough, 0);
    EXPECT_EQ(GameValueAt(tile, 0, 0), TilePink);
    // Fewer pink pixels than the whole tile means that some pixels differ from the pink.
    EXPECT_LT(pink, tile.width() * tile.height());
}

}  // namespace
