#include "GameFixture.h"
#include "Nearest.h"

#include <algorithm>
#include <vector>

namespace {

// A floor: every pixel from row F downward is solid.
class FlatFloor : public TGameFixture {
protected:
    static constexpr int F = 400;
    FlatFloor() { Fill(0, F, PlayAreaWidth - 1, PlayAreaHeight - 1); }

    // A new game on the floor, the box standing with its left edge at 100.
    void StandAgain()
    {
        G = TGame{};
        G.Stage = TBitmap(PlayAreaWidth, PlayAreaHeight);
        Fill(0, F, PlayAreaWidth - 1, PlayAreaHeight - 1);
        Place(100, F - 53);
    }

    struct TRise {
        int Turns = 0;  // times the rise turned into a fall, or back
        bool SwitchedOff = false;
    };

    // Jumps and watches the next five frames.
    TRise Jump()
    {
        Frame(JumpKey);
        TRise rise;
        long double before = P().YSpeed;
        for (int i = 0; i < 5; ++i) {
            Frame();
            for (const TGameEvent& event : G.Output.Events())
                rise.SwitchedOff = rise.SwitchedOff || event.Kind == TGameEventKind::SwitchOff;
            if ((before < 0) != (P().YSpeed < 0))
                ++rise.Turns;
            before = P().YSpeed;
        }
        return rise;
    }
};

TEST_F(FlatFloor, JumpRisesAndLandsByTheNumbers)
{
    Place(100, F - 53);
    Frame();  // idle: finds the floor
    EXPECT_TRUE(P().CanJump);
    EXPECT_EQ(P().Y, F - 53);

    Frame(JumpKey);  // jump frame: 7 + 0 + 13.1
    EXPECT_EQ(P().Y, F - 53 - 20.1L);
    EXPECT_EQ(P().YSpeed, -13.1L);

    // Y after each frame, the jump frame being frame 1.
    std::vector<long double> y{0, P().Y};
    for (int frame = 2; frame <= 32; ++frame) {
        Frame();
        y.push_back(P().Y);
    }
    const auto highest = std::min_element(y.begin() + 1, y.end());
    EXPECT_EQ(highest - y.begin(), 15);
    EXPECT_EQ(nearest(F - 53 - *highest), 109);
    EXPECT_NEAR(y[31], F - 50.9L, 1e-12L);
    EXPECT_LT(y[30], y[31]);
    EXPECT_EQ(y[32], y[31]);  // standing
    EXPECT_EQ(P().YSpeed, 11);
}

TEST_F(FlatFloor, SecondJumpCarriesTheLastFallingSpeed)
{
    Place(100, F - 53);
    Frame();
    Frame(JumpKey);
    Frames(40);
    ASSERT_NEAR(P().Y, F - 50.9L, 1e-12L);
    const long double start = P().Y;

    Frame(JumpKey);  // rises 7 + 11 + 13.1
    long double highest = P().Y;
    for (int i = 0; i < 60; ++i) {
        Frame();
        highest = std::min(highest, P().Y);
    }
    EXPECT_EQ(nearest(start - highest), 120);
    EXPECT_NEAR(P().Y + 53, F + 4.1L, 1e-12L);
}

TEST_F(FlatFloor, DropFromHeightFindsGroundInFrame33)
{
    Place(100, F - 353);
    int firstGround = 0;
    for (int frame = 1; frame <= 40 && !firstGround; ++frame) {
        Frame();
        if (P().CanJump)
            firstGround = frame;
    }
    EXPECT_EQ(firstGround, 33);
    // Lifted back by half pixels until 5 pixels above the feet were free.
    EXPECT_GT(P().Y + 53 - 5, F - 1);
    EXPECT_LE(P().Y + 53 - 5, F - 0.5L);
}

TEST_F(FlatFloor, SteadyFallIsCappedAfterTheMove)
{
    Place(100, 0);
    Fill(0, F, PlayAreaWidth - 1, PlayAreaHeight - 1, 0);
    Frames(14);  // 0.9 * 13 = 11.7, the 13th frame passes the cap
    const long double before = P().Y;
    Frame();
    EXPECT_NEAR(double(P().Y - before), 11.9, 1e-12);
    EXPECT_EQ(P().YSpeed, 11);
}

struct TWalkCase {
    const char* Name;
    int HeldFrames;
    long double Distance;
};

class Walking : public FlatFloor, public ::testing::WithParamInterface<TWalkCase> {};

TEST_P(Walking, KeyPressWalksOnForFourFrames)
{
    Place(100, F - 53);
    Frame();
    Frames(GetParam().HeldFrames, RightKey);
    Frames(10);
    EXPECT_EQ(P().X - 100, GetParam().Distance);
}

INSTANTIATE_TEST_SUITE_P(Distances, Walking,
                         ::testing::Values(TWalkCase{"OneFrame", 1, 16}, TWalkCase{"TenFrames", 10, 52}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(FlatFloor, BothArrowsWalkRight)
{
    Place(100, F - 53);
    Frame({.Right = true, .Left = true});
    EXPECT_EQ(P().X, 104);
    EXPECT_EQ(P().Direction, 1);
}

// Walls two columns wide at both sides; the character walks into each.
struct TWallCase {
    const char* Name;
    bool Boosted;
    int LeftGap;
    int RightGap;
};

class WallGaps : public FlatFloor, public ::testing::WithParamInterface<TWallCase> {
protected:
    // Thick walls, so a boosted walk cannot pass through them.
    static constexpr int LeftWall = 200;   // its last column
    static constexpr int RightWall = 400;  // its first column

    WallGaps()
    {
        Fill(LeftWall - 50, 0, LeftWall, F - 1);
        Fill(RightWall, 0, RightWall + 50, F - 1);
    }
    void Walk(TFrameKeys keys)
    {
        for (int i = 0; i < 60; ++i) {
            if (GetParam().Boosted)
                P().MaxWalkPower = 16;
            Frame(keys);
        }
    }
};

TEST_P(WallGaps, WallsKeepTheirDistance)
{
    Place(290, F - 53);
    Walk(LeftKey);
    EXPECT_EQ(P().X - (LeftWall + 1), GetParam().LeftGap);
    Walk(RightKey);
    EXPECT_EQ(RightWall - (P().X + 30), GetParam().RightGap);
}

INSTANTIATE_TEST_SUITE_P(Reach, WallGaps,
                         ::testing::Values(TWallCase{"Normal", false, 2, 3}, TWallCase{"Boosted", true, 7, 8}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(FlatFloor, BlockedHeadRoomOnlyNudgesUp)
{
    Place(100, F - 53);
    Frame();
    // Every third row of the centre column, 15 below to 15 above the top.
    Fill(115, F - 53 + 15 - 3 * 7, 115, F - 53 + 15 - 3 * 7);
    Frame(JumpKey);
    EXPECT_EQ(P().YSpeed, 0.9L);  // moved up 2, then gravity at once
    EXPECT_EQ(P().Y, F - 53 - 2 + 0.9L);
}

// One solid pixel anywhere along the box's width turns the rise, once.
TEST_F(FlatFloor, CeilingTurnsTheRiseOnce)
{
    for (const int column : {100, 113, 129}) {  // the box's first, a middle and its last column
        SCOPED_TRACE(column);
        StandAgain();
        Frame();
        Fill(column, F - 53 - 30, column, F - 53 - 30);
        EXPECT_EQ(Jump().Turns, 1);
        EXPECT_GT(P().YSpeed, 0);
    }
}

// What the rising head meets in a strip across the box: scenery is passed
// through, a code acts as the head touches it, a solid pixel turns the rise.
TEST_F(FlatFloor, CeilingStripTurnsTheRiseOnlyWhenSolid)
{
    constexpr TColour Scenery = 0x80404040;  // partly transparent, no code
    struct TCase {
        const char* Name;
        TColour Strip;
        bool SolidAtTheEnd;  // the box's last column of the strip
        int Turns;
        bool SwitchesOff;
    };
    const TCase cases[] = {
        {"scenery", Scenery, false, 0, false},
        {"scenery with a solid pixel", Scenery, true, 1, false},
        {"a minus switch with a solid pixel", MinusGreenCode, true, 1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        StandAgain();
        Frame();
        Fill(100, F - 53 - 30, 129, F - 53 - 30, c.Strip);
        if (c.SolidAtTheEnd)
            Fill(129, F - 53 - 30, 129, F - 53 - 30);
        const TRise rise = Jump();
        EXPECT_EQ(rise.Turns, c.Turns);
        EXPECT_EQ(rise.SwitchedOff, c.SwitchesOff);
    }
}

// Only the ceiling band's probes reach the row above the box's top; a zone
// anywhere along it acts, whatever else the band holds or lacks. The band is
// looked through four columns at a time, and its last two columns one by
// one: the cases sit in both.
TEST_F(FlatFloor, TheCeilingBandTouchesZonesAllAlongItsTopRow)
{
    struct TCase {
        int Column;
        TColour Zone;
    };
    const TCase cases[] = {{100, TapeCode}, {103, TapeCode}, {117, TapeCode}, {128, TapeCode}, {129, TapeCode},
                           {101, MinusGreenCode}, {129, MinusGreenCode}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Column);
        StandAgain();
        Fill(c.Column, F - 53 - 5, c.Column, F - 53 - 5, c.Zone);
        Frame();
        if (c.Zone == TapeCode)
            EXPECT_EQ(P().MaxWalkPower, 16);
        else
            EXPECT_TRUE(std::ranges::any_of(G.Output.Events(), [](const TGameEvent& event) {
                return event.Kind == TGameEventKind::SwitchOff;
            }));
    }
}

TEST_F(TGameFixture, FallingOutRespawnsOnlyBeyondTheMargin)
{
    // YSpeed -0.9 makes the gravity step leave Y where it is.
    for (const auto& [y, respawns] : {std::pair{711.0L, false}, std::pair{711.5L, true}}) {
        Place(50, 60);
        P().X = 300;
        P().Y = y;
        P().YSpeed = -0.9L;
        P().XSpeed = 3;
        Frame();
        EXPECT_EQ(P().X == 50 && P().Y == 60, respawns) << double(y);
        EXPECT_EQ(P().XSpeed, 3);
    }
}

TEST_F(FlatFloor, HitShowsTheSplashAndStopsTheFrames)
{
    Place(100, F - 53);
    G.LoopEnabled = G.Timer1Enabled = true;
    P().Hit = true;
    P().YSpeed = 5;
    Frame();
    EXPECT_TRUE(G.FrameHit);
    EXPECT_FALSE(G.LoopEnabled);
    EXPECT_FALSE(G.Timer1Enabled);
    EXPECT_TRUE(G.RestartLevelEnabled);
    EXPECT_EQ(P().YSpeed, 0);
    EXPECT_FALSE(P().CanJump);
}

}  // namespace
