#include "GameFixture.h"

#include <cmath>

namespace {

// Hazards stepped one Draw at a time against a player placed by hand.
class Hazards : public TGameFixture {
protected:
    Hazards() { Place(600, 100); }
    template <typename TActor>
    void Step(TActor& actor)
    {
        actor.Draw(G);
    }
};

TEST_F(Hazards, ScissorsWrapOnlyWhenWhollyPastTheLeftEdge)
{
    for (const auto& [x, after] : {std::pair{-45.0L, -48.0L}, std::pair{-45.5L, 724 + 45 - 3.0L}}) {
        TScissors s = TScissors::Create(x, 200);
        Step(s);
        EXPECT_EQ(s.X, after);
        EXPECT_EQ(s.Y, 200 + cosl(0.11L) * 4.5L);
    }
}

TEST_F(Hazards, BulletRestartsAtItsGun)
{
    TBullet b = TBullet::Create(300, 50);
    Step(b);
    EXPECT_EQ(b.X, 297);  // moved by the velocity it had: 3
    Step(b);
    EXPECT_EQ(b.X, 297 - 3.07L);
    b.X = -0.5L;
    Step(b);
    EXPECT_EQ(b.X, 297);
    EXPECT_EQ(b.Velocity, 3.07L);
    EXPECT_EQ(b.BulletDestinationRect.Left, 297.0f);
}

TEST_F(Hazards, LightningRestartsAtItsCloud)
{
    TLightning l = TLightning::Create(50, 80);
    Step(l);
    EXPECT_NEAR(double(l.Y), 80 + 2.1, 1e-12);
    Step(l);
    EXPECT_NEAR(double(l.Y), 80 + 2.1 + 2.15, 1e-12);
    l.Y = 561.5L;
    Step(l);
    EXPECT_NEAR(double(l.Y), 80 + 2.1, 1e-12);
}

TEST_F(Hazards, CDTravelsACircle)
{
    TCD cd = TCD::Create(300, 200);
    Step(cd);
    EXPECT_EQ(cd.X, 300 + sinl(0.07L) * 4.5L);
    EXPECT_EQ(cd.Y, 200 + cosl(0.07L) * 4.5L);  // sets off downward
    // A full turn (2 pi / 0.07, about 90 frames) brings it back near its start.
    long double farthest = 0;
    for (int i = 1; i < 90; ++i) {
        Step(cd);
        farthest = std::max(farthest, std::hypot(cd.X - 300, cd.Y - 200));
    }
    EXPECT_NEAR(double(farthest), 128.5, 0.2);
    EXPECT_LT(std::hypot(cd.X - 300, cd.Y - 200), 5);
}

TEST_F(Hazards, NinjaSettlesNearThePlayer)
{
    TNinja n = TNinja::Create(100, 300);
    P().Hit = false;
    for (int i = 0; i < 3000; ++i) {
        Step(n);
        P().Hit = false;
    }
    EXPECT_NEAR(double(n.X), double(P().X - 4), 1e-6);
    EXPECT_NEAR(double(n.Y), double(P().Y + 1.2L), 1e-6);
}

TEST_F(Hazards, FarNinjaPullsMoreSoftly)
{
    TNinja n = TNinja::Create(100, 100);
    Step(n);
    EXPECT_EQ(n.Divider, 0.0025L);
    P().X = 150;
    Step(n);
    EXPECT_EQ(n.Divider, 0.0045L);
}

// The centre test is strict and scales with the player's size: a ninja's
// centre must be closer than 27 across and 47.7 down.
struct TContactCase {
    const char* Name;
    long double DX;  // ninja centre minus player centre
    long double DY;
    bool Contact;
};

class NinjaContact : public Hazards, public ::testing::WithParamInterface<TContactCase> {};

TEST_P(NinjaContact, CentreTestBoundaries)
{
    // Without damping-through (Ease 0) the ninja's step leaves it in place.
    const TContactCase& c = GetParam();
    TNinja n = TNinja::Create(P().X + 15 - 20 + c.DX, P().Y + 26.5L - 20 + c.DY);
    n.Ease = 0;
    Step(n);
    EXPECT_EQ(n.X, P().X + 15 - 20 + c.DX);
    EXPECT_EQ(P().Hit, c.Contact);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, NinjaContact,
                         ::testing::Values(TContactCase{"Overlap8Across", 27, 0, false},
                                           TContactCase{"JustInside", 26.5L, 0, true},
                                           TContactCase{"DownAtLimit", 0, 47.7L, false},
                                           TContactCase{"DownInside", 0, 47.5L, true}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(Hazards, LampStaysLitUntilSwitchedOff)
{
    TLight lamp = TLight::Create(P().X, P().Y);
    Step(lamp);
    EXPECT_TRUE(lamp.LightOn);
    EXPECT_EQ(lamp.LightDestinationRect.Left, float(P().X - 15));
    EXPECT_EQ(lamp.LightDestinationRect.Width(), 60.0f);
    P().X = 0;
    Step(lamp);
    EXPECT_TRUE(lamp.LightOn);
}

// A hazard drawn after the player sets Hit; the player's next step shows it.
TEST_F(Hazards, HitShowsInTheNextFrame)
{
    Fill(0, 300, 723, 320);
    Place(300, 247);
    G.BulletArray.push_back(TBullet::Create(320, 270));
    G.LoopEnabled = true;
    Frame();
    EXPECT_TRUE(P().Hit);
    EXPECT_FALSE(G.FrameHit);
    Frame();
    EXPECT_TRUE(G.FrameHit);
    EXPECT_FALSE(G.LoopEnabled);
}

}  // namespace
