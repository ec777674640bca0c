// What a frame leaves behind as data: its draws in the order of steps, and
// the events of the changes it made, each once and where it happened.
#include "FramePainter.h"
#include "GameFixture.h"
#include "PixelsCalculation.h"
#include "Sprites.h"

#include <algorithm>

namespace {

// Every test starts with the player at (300, 100). Cases that need ground move it afterwards.
class FrameOutput : public TGameFixture {
protected:
    FrameOutput() { Place(300, 100); }

    // Kinds of the events recorded since the last Begin, in the order they were emitted.
    std::vector<TGameEventKind> Kinds() const
    {
        std::vector<TGameEventKind> kinds;
        for (const TGameEvent& event : G.Output.Events())
            kinds.push_back(event.Kind);
        return kinds;
    }
    // True only when the kind occurs exactly once. A kind emitted twice counts as not happened,
    // which is how the tests catch repeated events.
    bool Happened(TGameEventKind kind) const
    {
        const std::vector<TGameEventKind> kinds = Kinds();
        return std::count(kinds.begin(), kinds.end(), kind) == 1;
    }
    // Assumes every draw is a sprite. std::get throws std::bad_variant_access if a disc draw is
    // present.
    std::vector<std::string_view> SpritesDrawn() const
    {
        std::vector<std::string_view> sprites;
        for (const TDraw& draw : G.Output.Draws())
            sprites.push_back(std::get<TSpriteDraw>(draw).Sprite);
        return sprites;
    }
};

// Actors draw in the frame's order of steps, each in array order, the
// player after the lamps; the lamp shows its lit picture once touched.
TEST_F(FrameOutput, DrawsFollowTheOrderOfSteps)
{
    // Each array holds one actor. The expected order is bubbles, lights, player, bullets; the
    // second lamp sits on the player and draws lit.
    G.BulletArray.push_back(TBullet::Create(600, 400));
    G.LightArray.push_back(TLight::Create(100, 400));
    G.LightArray.push_back(TLight::Create(300, 100));  // on the player
    G.BubbleArray.push_back(TBubble::Create(500, 400));
    Frame();
    EXPECT_TRUE(G.Output.ClearsPicture());
    EXPECT_EQ(SpritesDrawn(), (std::vector<std::string_view>{"BubbleImage", "LightImage", "LightOnImage",
                                                             "ZumbrelImage", "BulletImage"}));
    // The last draw is the bullet, because bullets come last in the order of steps.
    const auto& bullet = std::get<TSpriteDraw>(G.Output.Draws().back());
    EXPECT_EQ(bullet.Sampling, TSampling::NearestNeighbour);
    // The destination's left edge is the bullet's X, converted to float.
    EXPECT_EQ(bullet.Destination.Left, float(G.BulletArray[0].X));
}

// Arrange runs after the ground and the player's height are set up. Keys are held for the single
// frame.
struct TPlayerCase {
    const char* Name;
    TGameEventKind Expected;
    void (*Arrange)(TGame& game);
    TFrameKeys Keys;
};

// FallOut puts the player far below the Stage. Hit sets the flag directly, and Escape needs no
// arrangement.
const TPlayerCase PlayerCases[] = {
    {"JumpFromGround", TGameEventKind::Jump, [](TGame& g) { g.Player.CanJump = true; }, JumpKey},
    {"LandOnGround", TGameEventKind::Land, [](TGame& g) { g.Player.Y = 200 - 53; }, NoKeys},
    {"FallOut", TGameEventKind::FellOut, [](TGame& g) { g.Player.Y = 561 + 151; }, NoKeys},
    {"Hit", TGameEventKind::Hit, [](TGame& g) { g.Player.Hit = true; }, NoKeys},
    {"Escape", TGameEventKind::Left, [](TGame&) {}, EscapeKey},
};

class PlayerEvents : public FrameOutput, public ::testing::WithParamInterface<TPlayerCase> {};

TEST_P(PlayerEvents, TheStepTellsWhatHappened)
{
    const TPlayerCase& c = GetParam();
    Fill(250, 200, 400, 210);  // ground under the player's column
    // One row above where StandingStillTellsNothing stands the player. Each case's Arrange may
    // override this.
    P().Y = 200 - 53 - 1;
    c.Arrange(G);
    Frame(c.Keys);
    EXPECT_TRUE(Happened(c.Expected)) << c.Name;
    // The first event must lie at the player's X after the frame. Happened has already shown there
    // is at least one event.
    const TGameEvent& event = G.Output.Events().front();
    EXPECT_EQ(event.X, P().X);
}

INSTANTIATE_TEST_SUITE_P(Player, PlayerEvents, ::testing::ValuesIn(PlayerCases),
                         [](const ::testing::TestParamInfo<TPlayerCase>& info) { return info.param.Name; });

// Two frames: settling on the ground must emit nothing, not even on the second frame.
TEST_F(FrameOutput, StandingStillTellsNothing)
{
    Fill(250, 200, 400, 210);
    P().Y = 200 - 53;
    Frame();
    Frame();
    EXPECT_TRUE(G.Output.Events().empty());
}

// A switch tells its colour and the touched pixel, and only when it flips.
TEST_F(FrameOutput, SwitchesTellTheirColourOnceAndRestoresToo)
{
    // The green blocks are registered by hand in GreenPoints, without scanning the level.
    Fill(10, 10, 11, 10, GreenStage);
    G.GreenPoints = {{10, 10}, {11, 10}};
    G.Stage.SetPixel(50, 60, MinusGreenCode);
    G.Output.Begin();
    // Touching the same switch pixel twice flips it only once, so exactly one event is expected.
    IsSolid(G, 50, 60);
    IsSolid(G, 50, 60);
    ASSERT_EQ(G.Output.Events().size(), 1u);
    EXPECT_EQ(G.Output.Events()[0], (TGameEvent{TGameEventKind::SwitchOff, 50, 60, GreenStage}));
    // Begin starts a fresh record, so only the events from RestoreSwitchBlocks are counted next.
    G.Output.Begin();
    RestoreSwitchBlocks(G);
    ASSERT_EQ(G.Output.Events().size(), 1u);
    // The restore event is placed at the player, not at a switch.
    EXPECT_EQ(G.Output.Events()[0], (TGameEvent{TGameEventKind::SwitchOn, P().X, P().Y, GreenStage}));
}

struct TActorCase {
    const char* Name;
    TGameEventKind Expected;
    void (*Arrange)(TGame& game);
};

// Each Arrange puts its actor just past the point where the change happens. Examples are a bullet
// already left of column 0 and a bolt at row 562, below the green corner used elsewhere.
const TActorCase ActorCases[] = {
    {"BulletLeavesAndFiresAgain", TGameEventKind::BulletFired,
     [](TGame& g) {
         g.BulletArray.push_back(TBullet::Create(600, 400));
         g.BulletArray[0].X = -1;
     }},
    {"BoltFallsOutAndStrikesAgain", TGameEventKind::Lightning,
     [](TGame& g) {
         g.LightningArray.push_back(TLightning::Create(600, 10));
         g.LightningArray[0].Y = 562;
     }},
    {"ScissorsReturn", TGameEventKind::ScissorsReturn,
     [](TGame& g) {
         g.ScissorsArray.push_back(TScissors::Create(-46, 400));
     }},
    {"LampLights", TGameEventKind::LampLit, [](TGame& g) { g.LightArray.push_back(TLight::Create(300, 150)); }},
    {"NinjaCloses", TGameEventKind::NinjaCloses, [](TGame& g) {
         g.NinjaArray.push_back(TNinja::Create(400, 100));
         g.NinjaArray[0].Divider = 0.0025L;
     }},
};

class ActorEvents : public FrameOutput, public ::testing::WithParamInterface<TActorCase> {};

// The second frame must not repeat the event; Happened is false both when the event is absent and
// when it is doubled.
TEST_P(ActorEvents, TheChangeIsToldOnce)
{
    const TActorCase& c = GetParam();
    // Ground across columns 0..723 and rows 200..210.
    Fill(0, 200, 723, 210);
    P().Y = 200 - 53;
    c.Arrange(G);
    Frame();
    EXPECT_TRUE(Happened(c.Expected)) << c.Name;
    Frame();
    EXPECT_FALSE(Happened(c.Expected)) << c.Name << ": told again the next frame";
}

INSTANTIATE_TEST_SUITE_P(Actors, ActorEvents, ::testing::ValuesIn(ActorCases),
                         [](const ::testing::TestParamInfo<TActorCase>& info) { return info.param.Name; });

// A ride is told when it begins and when it ends; a bubble that has carried
// the player long enough bursts.
TEST_F(FrameOutput, CarriersTellTheRideAndTheBurst)
{
    // The player starts just above the bubble and is moving down, so the first frame catches it.
    G.BubbleArray.push_back(TBubble::Create(300, 300));
    P().Y = 300 - 54;
    P().YSpeed = 0.9L;
    Frame();
    EXPECT_TRUE(Happened(TGameEventKind::CarrierCaught));
    // Over ten more carried frames the ride is not reported again, and exactly one burst occurs.
    int bursts = 0;
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
        EXPECT_FALSE(Happened(TGameEventKind::CarrierCaught));
        bursts += Happened(TGameEventKind::BubbleBurst);
    }
    EXPECT_EQ(bursts, 1);
    // Moving the player sideways away from the bubble ends the ride.
    P().X = 500;  // steps off
    Frame();
    EXPECT_TRUE(Happened(TGameEventKind::CarrierReleased));
}

// Painting: a frame clears the picture, a celebration step adds to it.
TEST(FramePainting, FramesClearAndCelebrationStepsAdd)
{
    // A blue picture. The disc step does not clear it, so (0, 0) stays blue while (16, 16), inside
    // the disc drawn at 10, 10, turns gold.
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(0xFF0000FF);
    TFrameOutput step;
    step.Begin();
    step.DrawDisc({10, 10, 12, 0xFFFFD700});
    PaintFrame(step, picture);
    EXPECT_EQ(picture.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(picture.pixel(16, 16), 0xFFFFD700u);

    TFrameOutput frame;
    frame.Begin();
    frame.ClearPicture();
    const QImage& bullet = TSprites::Get().BulletImage;
    const TFloatRect whole{0, 0, float(bullet.width()), float(bullet.height())};
    frame.DrawSprite("BulletImage", whole, whole, TSampling::NearestNeighbour);
    PaintFrame(frame, picture);
    // After ClearPicture, pixels the bullet does not cover are 0. With nearest-neighbour sampling
    // at natural size, the corner copy equals the sprite exactly.
    EXPECT_EQ(picture.pixel(16, 16), 0u);
    EXPECT_EQ(picture.copy(0, 0, bullet.width(), bullet.height()), bullet);
}

}  // namespace
