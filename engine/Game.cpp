#include "Game.h"

#include "PixelsCalculation.h"
#include "PlayArea.h"

#include <cmath>

namespace {

// The frame-rate watch: fewer frames than this in one half second tilt the
// play area.
constexpr int SlowFrameCount = 25;
constexpr int JoltDegrees = 2;

// The celebration: one gold dot per step on a ring about the winner.
constexpr int WinSteps = 26;
constexpr long double WinRingRadius = 80;
constexpr int WinDotSize = 12;
constexpr TColour Gold = 0xFFFFD700;

}  // namespace

int LevelNumberOf(const QString& levelName)
{
    // "Level7" has 6 characters and one digit; "Level12" has two digits.
    return (levelName.size() == 6 ? levelName.right(1) : levelName.right(2)).toInt();
}

void TGame::ComposeAndScan(const QImage& picture)
{
    Stage = TBitmap(PlayAreaWidth, PlayAreaHeight);
    Stage.CopyFrom(picture, LevelLeft, LevelTop, LevelWidth, LevelHeight);
    ScanLevel(*this);
}

void TGame::StartGame(const QImage& picture)
{
    ComposeAndScan(picture);
    StartScanned();
}

void TGame::StartScanned()
{
    Player = TZumbrel::Create(StartX, StartY);
    DrawFrame();
    // A first frame that already hit, won or left has stopped the frames
    // itself; starting them again would run a game behind the pause, the
    // celebration or the next screen.
    if (!FrameHit && !FrameWon && !FrameLeft)
        LoopEnabled = true;
}

void TGame::DrawFrame()
{
    Output.Begin();
    Output.ClearPicture();
    FrameHit = FrameWon = FrameLeft = false;
    for (const TActorKind* kind : ActorKindsBeforePlayer())
        kind->StepAll(*this, *kind);
    Player.Draw(*this);
    for (const TActorKind* kind : ActorKindsAfterPlayer())
        kind->StepAll(*this, *kind);
}

void TGame::LoopTimer()
{
    DrawFrame();
    FrameCount = FrameCount + 1;
}

void TGame::Timer1Timer()
{
    Output.Begin();
    if (FrameCount < SlowFrameCount) {
        RotationAngle = JoltDegrees;
        Timer2Enabled = true;
    }
    FrameCount = 0;
}

void TGame::Timer2Timer()
{
    Output.Begin();
    RotationAngle = 0;
    Timer2Enabled = false;
}

void TGame::RestartLevelTimer()
{
    Output.Begin();
    Player.Hit = false;
    Player.X = Player.ZumbrelX;
    Player.Y = Player.ZumbrelY;
    RestoreSwitchBlocks(*this);
    for (TNinja& ninja : NinjaArray) {
        ninja.X = ninja.NinjaX;
        ninja.Y = ninja.NinjaY;
    }
    for (TLight& light : LightArray)
        light.LightOn = false;
    RestartLevelEnabled = false;
    LoopEnabled = true;
    Timer1Enabled = true;
    Output.Emit(TGameEventKind::Restart, Player.X, Player.Y);
}

void TGame::WinSequence()
{
    LoopEnabled = false;
    Stage.Fill(Transparent);
    Output.ClearPicture();
    Player.Win(*this);
    WinEnabled = true;
    FrameWon = true;
}

void TGame::WinTimer()
{
    Output.Begin();
    Timer1Enabled = false;
    WinStep = WinStep + 1;
    const std::int32_t k = WinStep;
    const long double angle = static_cast<long double>(k) / 4;
    const long double x = Player.X + Player.Width * 0.5L - 7 + WinRingRadius * cosl(angle);
    const long double y = Player.Y + Player.Height * 0.5L - 7 + WinRingRadius * sinl(angle);
    // Nothing clears the picture during the celebration, so earlier dots stay.
    Output.DrawDisc({double(x), double(y), WinDotSize, Gold});
    if (k < WinSteps)
        return;
    WinEnabled = false;
    WinStep = 0;
    Output.Emit(TGameEventKind::Won, Player.X, Player.Y);
    if (!CurrentLevelName.isEmpty() && Host)
        Host->MarkLevelFinished(CurrentLevelName, LevelNumberOf(CurrentLevelName));
    LeaveGame();
}

// Leaving stops the hit pause and the celebration too, so neither fires
// behind the next screen.
void TGame::LeaveGame()
{
    LoopEnabled = false;
    RestartLevelEnabled = false;
    WinEnabled = false;
    WinStep = 0;
    if (!CurrentLevelName.isEmpty()) {
        if (Host)
            Host->ShowLevelSelect();
        return;
    }
    FreeArrays();
    Output.ClearPicture();
    Timer1Enabled = false;
    if (Host)
        Host->ShowEditor();
}

void TGame::FreeArrays()
{
    for (const TActorKind& kind : ActorKinds)
        kind.Clear(*this);
}
