#include "GameFixture.h"

#include "PixelsCalculation.h"

namespace {

// Records what the game asks of the window.
struct TRecordingHost : TGameHost {
    QStringList Calls;
    void ShowLevelSelect() override { Calls << "levels"; }
    void ShowEditor() override { Calls << "editor"; }
    void MarkLevelFinished(const QString& name, int number) override
    {
        Calls << QStringLiteral("finished %1 %2").arg(name).arg(number);
    }
};

// A level with a floor, a start on it, a crown to its right and a ninja.
class Lifecycle : public ::testing::Test {
protected:
    Lifecycle()
    {
        G.Host = &Host;
        Picture.Fill(0, 400, 649, 449, 0xFF202020);
        Picture.Fill(100, 391, 111, 392, StartCode);  // start at (132, 389)
        Picture.Fill(400, 360, 420, 399, CrownCode);
    }
    void Start(TFrameKeys keys = {})
    {
        ApplyKeys(G.Keyboard, keys);
        G.StartGame(Picture.Picture);
    }
    void Tick(TFrameKeys keys = {})
    {
        ApplyKeys(G.Keyboard, keys);
        G.LoopTimer();
    }
    // The crown lies a few seconds' walk to the right of the start; a game
    // that never reaches it fails instead of walking for ever.
    bool WalkToTheCrown()
    {
        for (int frame = 0; frame < 200 && !G.WinEnabled; ++frame)
            Tick(RightKey);
        return G.WinEnabled;
    }

    TGame G;
    TRecordingHost Host;
    TPictureBuilder Picture;
};

TEST_F(Lifecycle, StartDrawsTheFirstFrameAndRunsTheLoop)
{
    Start();
    EXPECT_EQ(G.Player.ZumbrelX, 132);
    EXPECT_EQ(G.Player.ZumbrelY, 389);
    EXPECT_EQ(G.Player.Y, 389 + 0.9L);  // the first step already ran: falling
    EXPECT_TRUE(G.LoopEnabled);
    EXPECT_TRUE(G.Timer1Enabled);
    EXPECT_EQ(G.FrameCount, 0);  // the first frame is not counted
    Tick();
    EXPECT_EQ(G.FrameCount, 1);
}

TEST_F(Lifecycle, EscapeLeavesToTheRightScreen)
{
    for (const auto& [name, screen] : {std::pair{"Level7", "levels"}, std::pair{"", "editor"}}) {
        Host.Calls.clear();
        Picture.Put(300, 100, Image4Code);
        G.CurrentLevelName = name;
        Start();
        G.FrameCount = 9;
        Tick(EscapeKey);
        EXPECT_FALSE(G.LoopEnabled);
        EXPECT_FALSE(G.Timer1Enabled);
        EXPECT_EQ(G.FrameCount, 1);  // reset by Escape, then counted by the tick
        EXPECT_EQ(Host.Calls, QStringList{screen});
        // Only the editor ending releases the actors.
        EXPECT_EQ(G.CDArray.empty(), QString(screen) == "editor");
    }
}

TEST_F(Lifecycle, WinCelebratesThenMarksTheLevel)
{
    G.CurrentLevelName = "Level12";
    Start();
    ASSERT_TRUE(WalkToTheCrown());
    EXPECT_FALSE(G.LoopEnabled);
    EXPECT_EQ(G.Stage.Pixel(300, 420), 0u);  // the Stage is cleared
    for (int step = 1; step < 26; ++step) {
        G.WinTimer();
        EXPECT_EQ(G.WinStep, step);
    }
    EXPECT_TRUE(Host.Calls.isEmpty());
    G.WinTimer();
    EXPECT_FALSE(G.WinEnabled);
    EXPECT_EQ(G.WinStep, 0);
    EXPECT_EQ(Host.Calls, (QStringList{"finished Level12 12", "levels"}));
}

TEST_F(Lifecycle, WinningAnEditorLevelMarksNothing)
{
    Start();
    ASSERT_TRUE(WalkToTheCrown());
    for (int step = 0; step < 26; ++step)
        G.WinTimer();
    EXPECT_EQ(Host.Calls, QStringList{"editor"});
}

TEST_F(Lifecycle, HitPausesThenRestartsNinjasAndLamps)
{
    Picture.Put(300, 200, NinjaCode);
    Picture.Fill(500, 300, 501, 302, LightCode);
    Picture.Fill(200, 420, 260, 449, PinkStage);
    Start();
    G.PinkOn = 0;
    PaintPoints(G.Stage, G.PinkPoints, 0);
    Tick(RightKey);
    G.LightArray[0].LightOn = true;
    G.NinjaArray[0].X = 10;
    G.Player.Hit = true;
    Tick();
    EXPECT_TRUE(G.FrameHit);
    EXPECT_TRUE(G.RestartLevelEnabled);
    EXPECT_FALSE(G.LoopEnabled);
    const long double ax = G.NinjaArray[0].AX;
    G.RestartLevelTimer();
    EXPECT_FALSE(G.Player.Hit);
    EXPECT_EQ(G.Player.X, 132);
    EXPECT_EQ(G.Player.Y, 389);
    EXPECT_EQ(G.NinjaArray[0].X, G.NinjaArray[0].NinjaX);
    EXPECT_EQ(G.NinjaArray[0].AX, ax);  // keeps its velocity
    EXPECT_FALSE(G.LightArray[0].LightOn);
    EXPECT_EQ(G.PinkOn, 1);
    EXPECT_TRUE(G.LoopEnabled && G.Timer1Enabled && !G.RestartLevelEnabled);
}

// Leaving in the very frame of a hit or of the crown stops the pause and
// the celebration, so nothing fires behind the next screen.
TEST_F(Lifecycle, LeavingStopsPendingRestartAndCelebration)
{
    Start();
    G.Player.Hit = true;
    Tick(EscapeKey);
    EXPECT_FALSE(G.RestartLevelEnabled);
    EXPECT_FALSE(G.Running());

    Start();
    G.Player.X = 405;
    Tick({.Right = true, .Escape = true});
    EXPECT_TRUE(G.FrameWon);
    EXPECT_FALSE(G.WinEnabled);
    EXPECT_FALSE(G.Running());
}

// A first frame that already ended the game must not start the loop.
TEST_F(Lifecycle, FirstFrameThatLeavesStartsNoLoop)
{
    Start(EscapeKey);
    EXPECT_TRUE(G.FrameLeft);
    EXPECT_FALSE(G.LoopEnabled);
    EXPECT_EQ(Host.Calls, QStringList{"editor"});
}

TEST_F(Lifecycle, FrameRateWatchJoltsBelow25Frames)
{
    for (const auto& [frames, jolts] : {std::pair{24, true}, std::pair{25, false}}) {
        G.FrameCount = frames;
        G.RotationAngle = 0;
        G.Timer2Enabled = false;
        G.Timer1Timer();
        EXPECT_EQ(G.RotationAngle == 2, jolts);
        EXPECT_EQ(G.Timer2Enabled, jolts);
        EXPECT_EQ(G.FrameCount, 0);
    }
    G.Timer2Timer();
    EXPECT_EQ(G.RotationAngle, 0);
    EXPECT_FALSE(G.Timer2Enabled);
}

TEST(LevelNames, NumberComesFromTheLastOneOrTwoCharacters)
{
    EXPECT_EQ(LevelNumberOf("Level7"), 7);
    EXPECT_EQ(LevelNumberOf("Level12"), 12);
    EXPECT_EQ(LevelNumberOf("Level60"), 60);
}

// Copies are independent branches of one game.
TEST_F(Lifecycle, CopiedGamesBranch)
{
    Start();
    TGame branch = G;
    for (int i = 0; i < 10; ++i)
        branch.LoopTimer();
    EXPECT_EQ(G.Player.X, 132);
    ApplyKeys(branch.Keyboard, RightKey);
    branch.LoopTimer();
    EXPECT_GT(branch.Player.X, 132);
    EXPECT_EQ(G.Player.X, 132);
}

}  // namespace
