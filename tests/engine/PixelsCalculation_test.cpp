/*
 * Tests how a level picture is scanned onto the game's Stage and into its actor arrays, and how
 * IsSolid probes Stage pixels and fires their effects. Scanner builds a picture with
 * TPictureBuilder, runs the real ComposeAndScan on a TGame, then reads actors, start point,
 * recorded stage-colour points and Stage pixels back in picture coordinates. PixelWorld places a
 * player through TGameFixture and probes a hand-made Stage directly, checking solidity, switch
 * flags, zones, the crown and restoring switch blocks. The last tests check that game copies
 * sharing one TStageVariants end with Stages equal to a copy that switched alone.
 */
#include "GameFixture.h"
#include "PixelsCalculation.h"
#include "StageVariants.h"

namespace {

// Scanning: pictures built pixel by pixel, started through the real
// compose-and-scan. Picture pixel (x, y) is Stage pixel (x + 32, y + 42).
class Scanner : public ::testing::Test {
protected:
    // Goes through the full compose path, so G's Stage holds the picture shifted by the level
    // offset and every actor array is filled from it; tests call it only after finishing Picture.
    void Scan() { G.ComposeAndScan(Picture.Picture); }
    TColour StagePixel(int pictureX, int pictureY) const
    {
        // Maps picture coordinates to Stage coordinates, so a test can check the Stage pixel right
        // where it drew.
        return G.Stage.Pixel(pictureX + LevelLeft, pictureY + LevelTop);
    }

    TGame G;
    TPictureBuilder Picture;
};

// One marker pixel of each spawning kind at picture (200, 200): where the
// actor appears, relative to the marker's Stage pixel.
struct TSpawnCase {
    const char* Name;
    TColour Code;
    long double DX;
    long double DY;
    // Count and Position are plain function pointers, so one parameterised test can read whichever
    // TGame array a marker fills.
    std::size_t (*Count)(const TGame&);
    std::pair<long double, long double> (*Position)(const TGame&);
};

// Takes a pointer to a TGame member as a template argument; g.*Array reads that member, so one
// template serves every array.
template <auto Array>
std::size_t CountOf(const TGame& g) { return (g.*Array).size(); }
template <auto Array>
std::pair<long double, long double> FirstOf(const TGame& g)
{
    // Reads element 0 only, so callers must first make sure the array is not empty.
    return {(g.*Array)[0].X, (g.*Array)[0].Y};
}

// Builds both accessors from the array's member name, keeping each case to one line.
#define SPAWN(name, code, dx, dy, array) \
    TSpawnCase { name, code, dx, dy, &CountOf<&TGame::array>, &FirstOf<&TGame::array> }

class Spawning : public Scanner, public ::testing::WithParamInterface<TSpawnCase> {};

TEST_P(Spawning, MarkerSpawnsItsActorAtItsOffset)
{
    const TSpawnCase& c = GetParam();
    Picture.Put(200, 200, c.Code);
    Scan();
    // ASSERT stops the test before Position reads element 0 of an empty array.
    ASSERT_EQ(c.Count(G), 1u);
    const auto [x, y] = c.Position(G);
    // The marker's Stage pixel is (232, 242); for the Sneaker case, DX -8 and DY -3 give (224,
    // 239).
    EXPECT_EQ(x, 232 + c.DX);
    EXPECT_EQ(y, 242 + c.DY);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, Spawning,
    ::testing::Values(SPAWN("Gun", GunCode, 0, 0, BulletArray), SPAWN("Sneaker", SneakerCode, -8, -3, SneakerArray),
                      SPAWN("Flask", FlaskCode, -10, -20, BubbleArray), SPAWN("Cup", CupCode, -8, -2, CupArray),
                      SPAWN("Cloud", CloudCode, -8, 3, LightningArray), SPAWN("Ninja", NinjaCode, 0, 0, NinjaArray),
                      SPAWN("Image4", Image4Code, -10, 0, CDArray), SPAWN("Letter", LetterCode, -6, 0, LetterArray),
                      SPAWN("Light", LightCode, -13, -41, LightArray),
                      SPAWN("Scissors", ScissorsCode, -4, -4, ScissorsArray)),
    [](const auto& info) { return info.param.Name; });

TEST_F(Scanner, FootprintsClearTheirStickerButSourcesStay)
{
    Picture.Fill(190, 190, 240, 240, 0x80102030);  // scenery around both
    Picture.Put(200, 200, CupCode);
    Picture.Fill(390, 190, 420, 220, 0x80102030);
    Picture.Put(400, 200, GunCode);
    Scan();
    // The cup's footprint: columns x-9..x+31, rows y..y+37.
    EXPECT_EQ(StagePixel(190, 210), 0x80102030u);
    // Worked from the cup at (200, 200): the footprint is columns 191..231 and rows 200..237, so
    // columns 190 and 232 and rows 199 and 238 just outside keep the scenery.
    EXPECT_EQ(StagePixel(191, 200), 0u);
    EXPECT_EQ(StagePixel(231, 237), 0u);
    EXPECT_EQ(StagePixel(232, 237), 0x80102030u);
    EXPECT_EQ(StagePixel(200, 238), 0x80102030u);
    EXPECT_EQ(StagePixel(200, 199), 0x80102030u);
    EXPECT_EQ(StagePixel(400, 200), GunCode);  // the gun is not cleared
}

TEST_F(Scanner, WholeMarkerBlocksSpawnOnce)
{
    // Each block is larger than one pixel, yet each must give a single actor rather than one per
    // pixel.
    Picture.Fill(100, 100, 101, 105, GunCode);     // 2 x 6 gun block
    Picture.Fill(300, 100, 301, 102, CloudCode);   // 2 x 3 cloud block
    Picture.Fill(100, 300, 112, 301, SneakerCode); // 13 x 2 sneaker block
    Scan();
    EXPECT_EQ(G.BulletArray.size(), 1u);
    EXPECT_EQ(G.LightningArray.size(), 1u);
    EXPECT_EQ(G.SneakerArray.size(), 1u);
}

TEST_F(Scanner, LightBlockGivesTwoLampsTwoPixelsApart)
{
    Picture.Fill(113, 141, 114, 143, LightCode);
    Scan();
    ASSERT_EQ(G.LightArray.size(), 2u);
    EXPECT_EQ(G.LightArray[0].X, G.LightArray[1].X);
    EXPECT_EQ(G.LightArray[1].Y - G.LightArray[0].Y, 2);
}

TEST_F(Scanner, MemoriesWorkAcrossStickers)
{
    for (const auto& [distance, bubbles] : {std::pair{30, 1u}, std::pair{40, 2u}}) {
        // G is not reset between rounds, so the second round's count of 2 also requires the scan
        // not to keep bubbles from the first.
        Picture = TPictureBuilder();
        // A flask block: columns 16..23, rows 7..13, all but (16, 13).
        for (int left : {100, 100 + distance}) {
            Picture.Fill(left + 16, 107, left + 23, 113, FlaskCode);
            Picture.Put(left + 16, 113, 0);
        }
        Scan();
        EXPECT_EQ(G.BubbleArray.size(), bubbles) << distance;
    }
}

TEST_F(Scanner, LastOfTwoStartsWinsAndBothAreCleared)
{
    Picture.Fill(100, 100, 111, 101, StartCode);
    Picture.Fill(300, 50, 311, 51, StartCode);
    Scan();
    EXPECT_EQ(G.StartX, 300 + 32);
    // The start is placed 44 rows above the marker's Stage row: 50 + 42 - 44 = 48.
    EXPECT_EQ(G.StartY, 50 + 42 - 44);
    EXPECT_EQ(StagePixel(100, 100), 0u);
    EXPECT_EQ(StagePixel(311, 51), 0u);
}

TEST_F(Scanner, PlainPictureLeavesTheStartOfThePreviousScan)
{
    Picture.Put(100, 100, StartCode);
    Scan();
    Picture = TPictureBuilder();
    Picture.Fill(0, 400, 649, 449, 0xFF102030);
    Scan();
    // Kept from the first scan: 100 + 32 = 132 and 100 + 42 - 44 = 98.
    EXPECT_EQ(G.StartX, 132);
    EXPECT_EQ(G.StartY, 98);
    EXPECT_TRUE(G.PinkPoints.empty() && G.GreenPoints.empty());
    // All five switch flags are 1 after a scan, so their sum is 5.
    EXPECT_EQ(G.GreenOn + G.YellowOn + G.GrayOn + G.PinkOn + G.BlueOn, 5);
}

TEST_F(Scanner, RecordsStageColoursInScanOrder)
{
    // Fill returns the builder, so the Puts chain; the last colour is recorded in neither the pink
    // nor the green list.
    Picture.Fill(10, 10, 11, 11, PinkStage).Put(5, 20, GreenStage).Put(6, 20, 0xFFFF32CC);
    Scan();
    // The order shows that columns are scanned top to bottom before moving right: column 42 gives
    // rows 52 and 53 before column 43 does.
    EXPECT_EQ(G.PinkPoints, (TPointList{{42, 52}, {42, 53}, {43, 52}, {43, 53}}));
    EXPECT_EQ(G.GreenPoints, (TPointList{{37, 62}}));
}

// A stage pixel inside a footprint counts only if met before the marker;
// the footprint clears it, and it comes back at every restore.
TEST_F(Scanner, FootprintOverStageColour)
{
    Picture.Put(195, 205, BlueStage);  // an earlier column: recorded
    Picture.Put(210, 205, BlueStage);  // a later column: lost
    Picture.Put(200, 200, CupCode);
    Scan();
    // Only the earlier pixel is recorded: 195 + 32 = 227 and 205 + 42 = 247.
    EXPECT_EQ(G.BluePoints, (TPointList{{227, 247}}));
    EXPECT_EQ(StagePixel(195, 205), 0u);
    EXPECT_EQ(StagePixel(210, 205), 0u);
    // Restoring acts only on colours whose flag is off, so the flag is cleared first.
    G.BlueOn = 0;
    RestoreSwitchBlocks(G);
    EXPECT_EQ(StagePixel(195, 205), BlueStage);
    EXPECT_EQ(StagePixel(210, 205), 0u);
}

TEST_F(Scanner, StickerCutAtTheEdgeSpawnsFromItsFirstPixelInside)
{
    Picture.Fill(0, 300, 1, 301, Image4Code);  // the rest of the CD lies left
    Scan();
    ASSERT_EQ(G.CDArray.size(), 1u);
    // The CD's offset of -10 is applied from picture column 0, the first pixel inside, giving
    // Stage X 22.
    EXPECT_EQ(G.CDArray[0].X, 32 - 10);
}

// Probes and effects, on a hand-made Stage.
class PixelWorld : public TGameFixture {
protected:
    PixelWorld() { Place(100, 100); }
    // IsSolid also fires the effect of the pixel it probes, which the later tests rely on.
    bool Probe(int x, int y) { return IsSolid(G, x, y); }
};

TEST_F(PixelWorld, OnlyOpaquePixelsAreSolid)
{
    G.Stage.SetPixel(10, 10, 0xFF000001);
    G.Stage.SetPixel(11, 10, 0x40400D33);  // a stroke's fringe
    G.Stage.SetPixel(12, 10, 0xFE000000);
    EXPECT_TRUE(Probe(10, 10));
    EXPECT_FALSE(Probe(11, 10));
    // Solidity needs alpha 0xFF exactly; 0xFE, a fringe, empty pixels and points outside the play
    // area are all not solid.
    EXPECT_FALSE(Probe(12, 10));
    EXPECT_FALSE(Probe(13, 10));
    EXPECT_FALSE(Probe(-1, 10));
    EXPECT_FALSE(Probe(10, PlayAreaHeight));
    EXPECT_EQ(P().YSpeed, 0);
}

TEST_F(PixelWorld, SwitchesToggleTheirColourOnce)
{
    Fill(300, 300, 309, 300, PinkStage);
    Fill(300, 310, 309, 310, GreenStage);
    G.PinkPoints = {{300, 300}, {301, 300}};
    G.Stage.SetPixel(1, 1, MinusPinkCode);
    G.Stage.SetPixel(2, 1, PlusPinkCode);
    G.Stage.SetPixel(3, 1, MinusGrayCode);

    // PinkOn starts at 1, so the plus switch finds pink present and changes nothing.
    Probe(2, 1);  // present already: nothing
    EXPECT_EQ(G.PinkOn, 1);
    Probe(1, 1);
    EXPECT_EQ(G.PinkOn, 0);
    EXPECT_EQ(G.Stage.Pixel(300, 300), 0u);
    // The minus switch removes only recorded points, so (302, 300) stays and green is untouched.
    EXPECT_EQ(G.Stage.Pixel(302, 300), PinkStage);  // not recorded: stays
    EXPECT_EQ(G.Stage.Pixel(300, 310), GreenStage);
    Probe(2, 1);
    EXPECT_EQ(G.PinkOn, 1);
    EXPECT_EQ(G.Stage.Pixel(301, 300), PinkStage);

    Probe(3, 1);  // a colour without blocks still switches its flag
    EXPECT_EQ(G.GrayOn, 0);
}

// Zones act only below a line of the player's box (top 100, height 53).
struct TZoneCase {
    const char* Name;
    TColour Code;
    long double PlayerY;
    // QuietRow is the last row where the zone does nothing; ActiveRow is the next row down, where
    // it acts.
    int QuietRow;
    int ActiveRow;
    long double YSpeedAfter;
};

class Zones : public PixelWorld, public ::testing::WithParamInterface<TZoneCase> {};

TEST_P(Zones, ActStrictlyBelowTheirLine)
{
    const TZoneCase& c = GetParam();
    P().Y = c.PlayerY;
    G.Stage.SetPixel(5, c.QuietRow, c.Code);
    G.Stage.SetPixel(5, c.ActiveRow, c.Code);
    P().YSpeed = 2;
    Probe(5, c.QuietRow);
    EXPECT_EQ(P().YSpeed, 2);
    Probe(5, c.ActiveRow);
    EXPECT_EQ(P().YSpeed, c.YSpeedAfter);
}

// With the player's top at 100, the seat acts from row 149 and air from row 143; the pipe case
// puts the top at 100.5, which makes row 127 quiet and row 128 active.
INSTANTIATE_TEST_SUITE_P(Lines, Zones,
                         ::testing::Values(TZoneCase{"Seat", SeatCode, 100, 148, 149, -18},
                                           TZoneCase{"Air", AirCode, 100, 142, 143, 1},
                                           TZoneCase{"Pipe", PipeCode, 100.5L, 127, 128, 1.5L}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(PixelWorld, PipeDrivesRightAndTapeBoosts)
{
    G.Stage.SetPixel(5, 200, PipeCode);
    G.Stage.SetPixel(6, 0, TapeCode);
    // Tape is probed first; after it, the pipe leaves XSpeed equal to the raised MaxWalkPower of
    // 16.
    Probe(6, 0);
    EXPECT_EQ(P().MaxWalkPower, 16);
    Probe(5, 200);
    EXPECT_EQ(P().Direction, 1);
    EXPECT_EQ(P().WalkPower, 20);
    EXPECT_EQ(P().XSpeed, 16);
}

TEST_F(PixelWorld, CrownClearsTheStageAndStartsTheCelebration)
{
    Fill(0, 400, 700, 410);
    G.Stage.SetPixel(5, 5, CrownCode);
    G.LoopEnabled = true;
    Probe(5, 5);
    EXPECT_FALSE(G.LoopEnabled);
    EXPECT_TRUE(G.WinEnabled);
    // A pixel inside the floor drawn at the start reads 0, so the crown cleared the Stage's
    // contents.
    EXPECT_EQ(G.Stage.Pixel(300, 405), 0u);
}

TEST_F(PixelWorld, RestoreBringsBackEveryRemovedColour)
{
    G.GreenPoints = {{10, 10}};
    G.BluePoints = {{11, 10}};
    G.GrayPoints = {{12, 10}};
    G.GreenOn = 0;
    G.BlueOn = 0;
    RestoreSwitchBlocks(G);
    EXPECT_EQ(G.Stage.Pixel(10, 10), GreenStage);
    EXPECT_EQ(G.Stage.Pixel(11, 10), BlueStage);
    // Gray's flag was still on, so its recorded point is left alone.
    EXPECT_EQ(G.Stage.Pixel(12, 10), 0u);  // gray was present: untouched
    EXPECT_EQ(G.GreenOn + G.BlueOn, 2);
}

// Copies of a game that share their switching results, as a search's do.
TEST_F(PixelWorld, CopiesShareTheStagesThatSwitchingGives)
{
    Fill(300, 300, 309, 300, PinkStage);
    G.PinkPoints = {{300, 300}, {301, 300}};
    G.Stage.SetPixel(1, 1, MinusPinkCode);
    G.Stage.SetPixel(2, 1, PlusPinkCode);
    TStageVariants variants;
    G.StageVariants = &variants;
    TGame alone = G;  // switches on its own
    // With no shared variants this copy computes its own switched Stage, which serves as the
    // reference for the sharing copies.
    alone.StageVariants = nullptr;
    TGame first = G, second = G;
    const auto touch = [](TGame& game, int x) { IsSolid(game, x, 1); };

    touch(first, 1);
    touch(second, 1);
    touch(alone, 1);
    // The second copy reuses the pixels the first copy's switch produced instead of making its
    // own.
    EXPECT_TRUE(second.Stage.SharesPixelsWith(first.Stage));
    EXPECT_TRUE(second.Stage == alone.Stage);
    EXPECT_EQ(second.PinkOn, 0);

    // Back on: the Stage before the switch is not the one they started
    // from, yet the blocks come back alike.
    touch(second, 2);
    touch(alone, 2);
    EXPECT_TRUE(second.Stage == alone.Stage);
    EXPECT_EQ(second.Stage.Pixel(301, 300), PinkStage);
    EXPECT_EQ(first.Stage.Pixel(301, 300), 0u) << "the other copy keeps its own state";
}

TEST_F(PixelWorld, ClearStageRectCoversBothEnds)
{
    Fill(0, 0, 20, 20);
    ClearStageRect(G.Stage, 5, 5, 2, 3);
    ClearStageRect(G.Stage, 15, 15, -1, 3);
    int cleared = 0;
    for (int x = 0; x <= 20; ++x)
        for (int y = 0; y <= 20; ++y)
            cleared += G.Stage.Pixel(x, y) == 0;
    // All twelve pixels come from the first call, columns 5..7 and rows 5..8 with both ends
    // included, so the call with width -1 clears nothing.
    EXPECT_EQ(cleared, 3 * 4);
    EXPECT_EQ(G.Stage.Pixel(7, 8), 0u);
}

}  // namespace
