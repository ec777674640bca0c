#include "Game.h"

#include "PixelsCalculation.h"
#include "PlayArea.h"

#include <QPainter>

#include <cmath>
#include <cstring>

namespace {

// The frame-rate watch: fewer frames than this in one half second tilt the
// play area.
constexpr int SlowFrameCount = 25;
constexpr int JoltDegrees = 2;

// The celebration: one gold dot per step on a ring about the winner.
constexpr int WinSteps = 26;
constexpr long double WinRingRadius = 80;
constexpr int WinDotSize = 12;
constexpr QRgb Gold = 0xFFFFD700;

}  // namespace

TGameScope::TGameScope(TGame& game) : FPrevious(CurrentGameOfThread) { CurrentGameOfThread = &game; }
TGameScope::~TGameScope() { CurrentGameOfThread = FPrevious; }

int LevelNumberOf(const QString& levelName)
{
    // "Level7" has 6 characters and one digit; "Level12" has two digits.
    return (levelName.size() == 6 ? levelName.right(1) : levelName.right(2)).toInt();
}

TGame::TGame() : Animation(LevelWidth, LevelHeight, QImage::Format_ARGB32_Premultiplied)
{
    Animation.fill(Transparent);
}

void TGame::ComposeAndScan(const QImage& picture)
{
    TGameScope scope(*this);
    Stage = TBitmap(PlayAreaWidth, PlayAreaHeight);
    Animation = QImage(PlayAreaWidth, PlayAreaHeight, QImage::Format_ARGB32_Premultiplied);
    Animation.fill(Transparent);
    Stage.CopyFrom(picture, LevelLeft, LevelTop, LevelWidth, LevelHeight);
    ScanLevel();
}

void TGame::StartGame(const QImage& picture)
{
    ComposeAndScan(picture);
    StartScanned();
}

void TGame::StartScanned()
{
    TGameScope scope(*this);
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
    TGameScope scope(*this);
    FrameHit = FrameWon = FrameLeft = false;
    if (DrawingEnabled)
        ClearAnimation();
    // Each array's length is read afresh: the player's step may end the game
    // and empty the arrays that follow it.
    for (std::size_t i = 0; i < BubbleArray.size(); ++i)
        BubbleArray[i].Draw();
    for (std::size_t i = 0; i < CupArray.size(); ++i)
        CupArray[i].Draw();
    for (std::size_t i = 0; i < LetterArray.size(); ++i)
        LetterArray[i].Draw();
    for (std::size_t i = 0; i < SneakerArray.size(); ++i)
        SneakerArray[i].Draw();
    for (std::size_t i = 0; i < LightArray.size(); ++i)
        LightArray[i].Draw();
    Player.Draw();
    for (std::size_t i = 0; i < CDArray.size(); ++i)
        CDArray[i].Draw();
    for (std::size_t i = 0; i < NinjaArray.size(); ++i)
        NinjaArray[i].Draw();
    for (std::size_t i = 0; i < ScissorsArray.size(); ++i)
        ScissorsArray[i].Draw();
    for (std::size_t i = 0; i < LightningArray.size(); ++i)
        LightningArray[i].Draw();
    for (std::size_t i = 0; i < BulletArray.size(); ++i)
        BulletArray[i].Draw();
}

void TGame::LoopTimer()
{
    DrawFrame();
    FrameCount = FrameCount + 1;
}

void TGame::Timer1Timer()
{
    if (FrameCount < SlowFrameCount) {
        RotationAngle = JoltDegrees;
        Timer2Enabled = true;
    }
    FrameCount = 0;
}

void TGame::Timer2Timer()
{
    RotationAngle = 0;
    Timer2Enabled = false;
}

void TGame::RestartLevelTimer()
{
    TGameScope scope(*this);
    Player.Hit = false;
    Player.X = Player.ZumbrelX;
    Player.Y = Player.ZumbrelY;
    RestoreSwitchBlocks();
    for (TNinja& ninja : NinjaArray) {
        ninja.X = ninja.NinjaX;
        ninja.Y = ninja.NinjaY;
    }
    for (TLight& light : LightArray)
        light.LightOn = false;
    RestartLevelEnabled = false;
    LoopEnabled = true;
    Timer1Enabled = true;
}

void TGame::WinSequence()
{
    LoopEnabled = false;
    Stage.Fill(Transparent);
    if (DrawingEnabled) {
        ClearAnimation();
        Player.Win();
    }
    WinEnabled = true;
    FrameWon = true;
}

void TGame::WinTimer()
{
    TGameScope scope(*this);
    Timer1Enabled = false;
    WinStep = WinStep + 1;
    const std::int32_t k = WinStep;
    const long double angle = static_cast<long double>(k) / 4;
    const long double x = Player.X + Player.Width * 0.5L - 7 + WinRingRadius * cosl(angle);
    const long double y = Player.Y + Player.Height * 0.5L - 7 + WinRingRadius * sinl(angle);
    if (DrawingEnabled)
        DrawWinDot(x, y);
    if (k < WinSteps)
        return;
    WinEnabled = false;
    WinStep = 0;
    if (!CurrentLevelName.isEmpty() && Host)
        Host->MarkLevelFinished(CurrentLevelName, LevelNumberOf(CurrentLevelName));
    LeaveGame();
}

// Leaving stops the hit pause and the celebration too, so neither fires
// behind the next screen.
void TGame::LeaveGame()
{
    TGameScope scope(*this);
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
    ClearAnimation();
    Timer1Enabled = false;
    if (Host)
        Host->ShowEditor();
}

void TGame::FreeArrays()
{
    BulletArray.clear();
    SneakerArray.clear();
    BubbleArray.clear();
    CupArray.clear();
    LightningArray.clear();
    NinjaArray.clear();
    CDArray.clear();
    LetterArray.clear();
    LightArray.clear();
    ScissorsArray.clear();
}

// A whole-bitmap clear goes straight to the memory.
void TGame::ClearAnimation()
{
    std::memset(Animation.bits(), 0, std::size_t(Animation.sizeInBytes()));
}

// Drawn into the Animation bitmap, over the win pose; nothing clears it
// during the celebration, so earlier dots stay.
void TGame::DrawWinDot(long double x, long double y)
{
    QPainter painter(&Animation);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor::fromRgba(Gold));
    painter.setBrush(QColor::fromRgba(Gold));
    painter.drawEllipse(QRectF(double(x), double(y), WinDotSize, WinDotSize));
}
