#include "GameFixture.h"

namespace {

// Carriers catch a falling player placed just above them.
class Carriers : public TGameFixture {
protected:
    Carriers() { Place(300, 100); }
    template <typename TActor>
    void Step(TActor& actor)
    {
        actor.Draw(G);
    }
    // Feet 1 pixel above the carrier's top, falling.
    void FallOnto(long double x, long double top)
    {
        P().X = x;
        P().Y = top - 53 - 1;
        P().YSpeed = 0.9L;
    }
};

TEST_F(Carriers, RisingPlayerIsNeverCaught)
{
    TSneaker s = TSneaker::Create(300, 300);
    FallOnto(296, 300);
    P().YSpeed = 0;
    Step(s);
    EXPECT_FALSE(P().CanJump);
    P().YSpeed = -3;
    Step(s);
    EXPECT_FALSE(P().CanJump);
}

TEST_F(Carriers, SneakerCarriesThreePixelsPerFrame)
{
    G.SneakerArray.push_back(TSneaker::Create(300, 300));
    FallOnto(296, 300);
    Frame();  // caught, moved 3, then the player's own step sinks it 0.9
    EXPECT_EQ(P().X, 299);
    EXPECT_EQ(P().Y, 300 - 54 + 0.9L);
    Frame();
    EXPECT_EQ(P().X, 302);
    EXPECT_EQ(P().Y, 300 - 54 + 0.9L);
}

TEST_F(Carriers, SneakerTurnsAtTheRightEdgeAndAtItsStart)
{
    TSneaker s = TSneaker::Create(680, 300);
    Step(s);
    Step(s);
    Step(s);
    EXPECT_EQ(s.X, 689);
    Step(s);  // 689 > 724 - 38
    EXPECT_EQ(s.Direction, -3);
    EXPECT_EQ(s.X, 686);
    s.X = 679;
    Step(s);
    EXPECT_EQ(s.Direction, 3);
}

TEST_F(Carriers, BubbleBurstsAtTheEleventhCatch)
{
    G.BubbleArray.push_back(TBubble::Create(300, 300));
    FallOnto(300, 300);
    for (int catchNumber = 1; catchNumber <= 10; ++catchNumber) {
        Frame();
        ASSERT_EQ(G.BubbleArray[0].Pops, 10 - catchNumber);
    }
    const long double heldAt = P().Y;
    Frame();
    EXPECT_EQ(G.BubbleArray[0].Pops, 10);
    EXPECT_EQ(G.BubbleArray[0].Y, 300 - 1);  // back at its start, risen one
    Frame();
    EXPECT_FALSE(P().CanJump);  // no longer held: falling
    EXPECT_GT(P().Y, heldAt);
}

TEST_F(Carriers, BubbleWrapsAtTheTopKeepingItsPops)
{
    TBubble b = TBubble::Create(50, 200);
    b.Pops = 4;
    b.Y = -0.5L;
    Step(b);
    EXPECT_EQ(b.Y, 199);
    EXPECT_EQ(b.Pops, 4);
}

TEST_F(Carriers, CupTurnsDownBelow78)
{
    TCup cup = TCup::Create(50, 200);
    cup.Direction = -2;
    cup.Y = 78;
    Step(cup);
    EXPECT_EQ(cup.Direction, -2);
    cup.Y = 77;
    Step(cup);
    EXPECT_EQ(cup.Direction, 2);
    EXPECT_EQ(cup.Y, 79);
}

TEST_F(Carriers, CupSwingsBetweenItsStartAndTheTop)
{
    TCup cup = TCup::Create(50, 120);
    long double low = 1e9, high = -1e9;
    for (int i = 0; i < 200; ++i) {
        Step(cup);
        low = std::min(low, cup.Y);
        high = std::max(high, cup.Y);
    }
    EXPECT_EQ(high, 122);
    EXPECT_EQ(low, 76);
}

TEST_F(Carriers, CupBumpsAHeadInTheGround)
{
    Fill(300, 90, 340, 100);
    TCup cup = TCup::Create(50, 400);
    P().Y = 95;
    Step(cup);
    EXPECT_EQ(P().Y, 115);
}

TEST_F(Carriers, LetterSinksToItsLimitThenReleases)
{
    G.LetterArray.push_back(TLetter::Create(292, 400));
    FallOnto(300, 400);
    // While held the rider's feet sit 2 inside the letter's top, then sink
    // 0.9 in the rider's own step.
    int held = 0;
    while (G.LetterArray[0].Y < 561 - 64 && held < 100) {
        Frame();
        ++held;
        ASSERT_EQ(P().Y, G.LetterArray[0].Y - 53 + 2 + 0.9L);
    }
    EXPECT_EQ(G.LetterArray[0].Y, 499);  // 400 + 3 * 33, the first below the limit
    const long double releasedAt = P().Y;
    Frame();
    Frame();
    EXPECT_GT(P().Y, releasedAt + 2);  // falls through
    EXPECT_EQ(G.LetterArray[0].Y, 499);  // still under the falling player
    P().Y = 0;
    Frame();
    EXPECT_EQ(G.LetterArray[0].Y, 496);  // left: floats back up
}

TEST_F(Carriers, OnlyTheFirstOfTwoCarriersCatches)
{
    G.BubbleArray.push_back(TBubble::Create(300, 300));
    G.CupArray.push_back(TCup::Create(300, 300));
    FallOnto(300, 300);
    Frame();
    EXPECT_EQ(G.BubbleArray[0].Pops, 9);
    // The cup would have lowered its rider by its direction (+2).
    EXPECT_EQ(P().Y, 300 - 54 + 0.9L);
}

}  // namespace
