#include "CrownGuide.h"
#include "GameFixture.h"

#include <optional>

namespace {

// Small hand-made levels, picture coordinates: ground from row 400 down, the
// start on the left. A player standing on that ground has its top-left at
// Stage row 391 or so (picture row 400 is Stage row 442).
class Guide : public ::testing::Test {
protected:
    static constexpr TColour Ground = 0xFF202020;
    static constexpr long double Standing = 391;

    Guide()
    {
        Picture.Fill(0, 400, 649, 449, Ground);
        Picture.Fill(40, 340, 51, 341, StartCode);
    }

    // The guide of the picture as it is now, and the scanned game it reads.
    const TCrownGuide& Build()
    {
        G.ComposeAndScan(Picture.Picture);
        Built.emplace(G);
        return *Built;
    }
    double From(long double stageX, long double stageY) { return Built->FramesFrom(stageX, stageY, G); }

    TPictureBuilder Picture;
    TGame G;
    std::optional<TCrownGuide> Built;
};

TEST_F(Guide, OnOpenGroundCountsWalkingFrames)
{
    Picture.Fill(500, 340, 520, 399, CrownCode);  // Stage columns 532..552
    Build();
    // The probes reach the crown once the box's right edge (x + 29) does.
    for (const long double x : {100.0L, 300.0L, 450.0L}) {
        const double walk = double(532 - 29 - x) / 4;
        EXPECT_NEAR(From(x, Standing), walk, 3) << "from x " << double(x);
    }
    EXPECT_LT(From(450, Standing), From(100, Standing));
}

struct TLedgeCase {
    const char* Name;
    int Rise;  // pixels above the ground
    bool Reachable;
};

class Ledges : public Guide, public ::testing::WithParamInterface<TLedgeCase> {};

TEST_P(Ledges, RiseOnlyAsHighAsAJump)
{
    const TLedgeCase& c = GetParam();
    const int top = 400 - c.Rise;
    Picture.Fill(300, top, 450, top + 9, Ground);
    Picture.Fill(400, top - 40, 420, top - 1, CrownCode);
    Build();
    EXPECT_EQ(From(100, Standing) < TCrownGuide::Unknown, c.Reachable);
}

INSTANTIATE_TEST_SUITE_P(Heights, Ledges,
                         ::testing::Values(TLedgeCase{"Low", 60, true}, TLedgeCase{"JustAJump", 100, true},
                                           TLedgeCase{"TwiceAJump", 220, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A gap is crossed only falling; one too wide for that leaves the guide
// without a way from the start, and it lets the player drift across it
// instead: still a way, but one it had to make up.
TEST_F(Guide, GapsAreCrossedOnlyFallingOrByDrifting)
{
    // The ground is a platform on each side of a bottomless pit.
    for (const auto& [gap, jumped] : {std::pair{100, true}, std::pair{320, false}}) {
        Picture = TPictureBuilder();
        Picture.Fill(0, 400, 200, 449, Ground);
        Picture.Fill(200 + gap, 400, 649, 449, Ground);
        Picture.Fill(40, 340, 51, 341, StartCode);
        Picture.Fill(600, 340, 620, 399, CrownCode);
        Build();
        EXPECT_LT(From(100, Standing), TCrownGuide::Unknown) << "gap " << gap;
        EXPECT_EQ(Built->DriftsAcrossGaps(), !jumped) << "gap " << gap;
    }
}

TEST_F(Guide, LeadsToTheSwitchThatOpensTheWay)
{
    // A pink wall to the ceiling between the start and the crown; its minus
    // switch lies on the start's side, away from the crown.
    Picture.Fill(0, 0, 649, 20, Ground);
    Picture.Fill(300, 21, 330, 399, PinkStage);
    Picture.Fill(500, 340, 520, 399, CrownCode);
    Picture.Fill(5, 370, 20, 399, MinusPinkCode);
    Build();
    const double walled = From(100, Standing);
    G.PinkOn = 0;
    const double open = From(100, Standing);
    EXPECT_LT(walled, TCrownGuide::Unknown);
    EXPECT_LT(open, TCrownGuide::Unknown);
    // With the wall up the way goes back to the switch first: about 12
    // frames there and 12 back.
    EXPECT_GT(walled, open + 15);
}

TEST_F(Guide, AWallNoSwitchRemovesIsAWall)
{
    // Only a plus switch: nothing ever removes the pink.
    Picture.Fill(0, 0, 649, 20, Ground);
    Picture.Fill(300, 21, 330, 399, PinkStage);
    Picture.Fill(500, 340, 520, 399, CrownCode);
    Picture.Fill(5, 370, 20, 399, PlusPinkCode);
    Build();
    EXPECT_EQ(From(100, Standing), TCrownGuide::Unknown);
}

TEST_F(Guide, ACarriersPathHoldsThePlayerUp)
{
    // A pit too wide to jump, with a sneaker shuttling across it.
    Picture.Fill(150, 400, 549, 449, 0);
    Picture.Fill(600, 340, 620, 399, CrownCode);
    Build();
    EXPECT_TRUE(Built->DriftsAcrossGaps());
    Picture.Fill(106, 402, 118, 403, SneakerCode);
    Build();
    EXPECT_FALSE(Built->DriftsAcrossGaps());
    EXPECT_LT(From(100, Standing), TCrownGuide::Unknown);
}

TEST_F(Guide, NoCrownNoGuide)
{
    EXPECT_FALSE(Build().CrownFound());
}

TEST_F(Guide, ClosenessRanksPlacesWithoutAWayByTheStraightLine)
{
    Picture.Fill(480, 300, 560, 399, Ground);
    Picture.Fill(500, 320, 520, 380, CrownCode);  // sealed in ground
    const TCrownGuide& guide = Build();
    G.Player = TZumbrel::Create(100, Standing);
    const double far = guide.Closeness(G);
    G.Player = TZumbrel::Create(400, Standing);
    const double near = guide.Closeness(G);
    EXPECT_GT(near, TCrownGuide::Unknown);
    EXPECT_LT(near, far);
}

}  // namespace
