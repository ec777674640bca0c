#include "ZumbrelActor.h"

#include "Game.h"
#include "Nearest.h"
#include "PixelsCalculation.h"
#include "PlayArea.h"
#include "SpriteDrawing.h"
#include "Sprites.h"

namespace {

// Walking speed the decay of a zone's boost returns to.
constexpr long double NormalWalkPower = 4;
constexpr long double WalkPowerDecay = 0.6L;
// How far the sides are pushed out of walls: further while boosted.
constexpr int NormalReach = 2;
constexpr int BoostedReach = 7;
// A character this far below the Stage's bottom edge has fallen out.
constexpr long double FallOutDepth = 150;

}  // namespace

TZumbrel TZumbrel::Create(long double X, long double Y)
{
    TZumbrel z;
    z.X = X;
    z.Y = Y;
    z.ZumbrelX = X;
    z.ZumbrelY = Y;
    z.ZumbrelSourceRect.SetWidth(z.Width);
    z.ZumbrelSourceRect.SetHeight(z.Height);
    return z;
}

bool TZumbrel::RightPressed() const { return Game().Keyboard.Down(VkRight); }
bool TZumbrel::LeftPressed() const { return Game().Keyboard.Down(VkLeft); }
bool TZumbrel::JumpPressed() const { return Game().Keyboard.Down(VkSpace); }
bool TZumbrel::EscapePressed() const { return Game().Keyboard.Down(VkEscape); }

void TZumbrel::Draw()
{
    WalkingInput();
    Walk();
    DecaySpeed();
    TryJump();
    FallOrStand();
    PushOutOfWalls();
    StepUp();
    BounceOffCeiling();
    RespawnIfFallenOut();
    DrawSelf();
    CheckEscape();
}

// With both arrows down the character walks right: Left is asked only when
// Right is up.
void TZumbrel::WalkingInput()
{
    if (RightPressed()) {
        Direction = 1;
        WalkPower = MaxWalkPower;
        XSpeed = MaxWalkPower;
    } else if (LeftPressed()) {
        Direction = -1;
        WalkPower = MaxWalkPower;
        XSpeed = -MaxWalkPower;
    }
}

// XSpeed never decays: a released key keeps walking while WalkPower lasts.
void TZumbrel::Walk()
{
    if (WalkPower > 0) {
        WalkPower = WalkPower - 1;
        X = X + XSpeed;
    }
}

void TZumbrel::DecaySpeed()
{
    if (MaxWalkPower > NormalWalkPower)
        MaxWalkPower = MaxWalkPower - WalkPowerDecay;
    else
        MaxWalkPower = NormalWalkPower;
}

// Head room: every third row of the centre column from 15 below to 15 above
// the top edge, lowest first. A blocked jump only nudges the character up.
void TZumbrel::TryJump()
{
    if (!(JumpPressed() && CanJump))
        return;
    for (int i = 0; i <= 10; ++i) {
        if (IsSolid(nearest(X + Width * 0.5L), nearest(Y + 15) - 3 * i)) {
            Y = Y - 2;
            return;
        }
    }
    Y = Y - JumpPower * 0.5L;
    Y = Y - YSpeed;  // standing keeps the speed of the last falling frame
    YSpeed = -JumpPower;
}

// The cap is applied after the move, so steady falling covers 11.9 pixels.
void TZumbrel::FallOrStand()
{
    if (IsSolid(nearest(X + Width * 0.5L), nearest(Y + Height))) {
        CanJump = true;
        return;
    }
    YSpeed = YSpeed + Gravity;
    Y = Y + YSpeed;
    CanJump = false;
    if (YSpeed > AccelerationLimit)
        YSpeed = AccelerationLimit;
}

void TZumbrel::PushOutOfWalls()
{
    const int reach = MaxWalkPower > NormalWalkPower ? BoostedReach : NormalReach;
    // No probe's effect moves the character up or down, so every probe is
    // on the same row.
    const std::int32_t middle = nearest(Y + Height * 0.5L);
    for (int i = -1; i <= reach; ++i)
        while (IsSolid(nearest(X - i), middle))
            X = X + 1;
    for (int i = -1; i <= reach; ++i)
        while (IsSolid(nearest(X + Width + i), middle))
            X = X - 1;
}

// Lifts the character onto slopes and steps within 5 pixels of its feet.
void TZumbrel::StepUp()
{
    while (IsSolid(nearest(X + Width * 0.5L), nearest(Y + Height - 5)))
        Y = Y - 0.5L;
}

// All 330 probes run every frame, whatever they find: each may fire a zone.
// No effect moves the character, so its rows and first column are taken to
// whole pixels once.
void TZumbrel::BounceOffCeiling()
{
    constexpr int Band = 5;  // rows below and above the top edge
    const std::int32_t left = nearest(X);
    const int columns = nearest(Width);
    // A probe of an empty pixel does nothing, so a band without any other
    // pixel is passed in one look: most frames, in open air. Every probed
    // row lies between the highest and the lowest.
    const std::int32_t highest = nearest(Y - Band), lowest = nearest(Y + Band);
    if (Game().Stage.AreaEmpty(left, highest, columns, lowest - highest + 1))
        return;
    std::int32_t rows[2 * Band + 1];
    for (int j = -Band; j <= Band; ++j)
        rows[j + Band] = nearest(Y - j);
    for (int c = 0; c < columns; ++c)
        for (const std::int32_t row : rows)
            if (IsSolid(left + c, row) && YSpeed < 0)
                YSpeed = -YSpeed;
}

void TZumbrel::RespawnIfFallenOut()
{
    if (!(Y > PlayAreaHeight + FallOutDepth))
        return;
    X = ZumbrelX;
    Y = ZumbrelY;
    RestoreSwitchBlocks();
    for (TLight& light : Game().LightArray)
        light.LightOn = false;
}

void TZumbrel::DrawSelf()
{
    TGame& game = Game();
    const TSprites& sprites = TSprites::Get();
    if (Hit) {
        game.Timer1Enabled = false;
        ZumbrelDestinationRect.Left = float(X - 42);
        ZumbrelDestinationRect.Top = float(Y - 47);
        ZumbrelDestinationRect.SetWidth(sprites.ZumbrelHitImage.width());
        ZumbrelDestinationRect.SetHeight(sprites.ZumbrelHitImage.height());
        ZumbrelSourceRect = {0, 0, float(sprites.ZumbrelHitImage.width()), float(sprites.ZumbrelHitImage.height())};
        DrawSprite(sprites.ZumbrelHitImage, ZumbrelSourceRect, ZumbrelDestinationRect, TSampling::Smooth);
        game.LoopEnabled = false;
        game.RestartLevelEnabled = true;
        YSpeed = 0;
        CanJump = false;
        game.FrameHit = true;
        return;
    }
    ZumbrelDestinationRect.Left = float(X);
    ZumbrelDestinationRect.Top = float(Y);
    ZumbrelDestinationRect.SetWidth(Width);
    ZumbrelDestinationRect.SetHeight(Height);
    ZumbrelSourceRect = {0, 0, float(Width), float(Height)};
    DrawSprite(sprites.ZumbrelImage, ZumbrelSourceRect, ZumbrelDestinationRect, TSampling::Smooth);
}

// Looked at after drawing in every frame, the splash frame included.
void TZumbrel::CheckEscape()
{
    if (!EscapePressed())
        return;
    TGame& game = Game();
    game.Timer1Enabled = false;
    game.FrameCount = 0;
    game.FrameLeft = true;
    game.LeaveGame();
}

void TZumbrel::Win()
{
    const QImage& pose = TSprites::Get().ZumbrelWinImage;
    ZumbrelDestinationRect.Left = float(X - 8);
    ZumbrelDestinationRect.Top = float(Y - 25);
    ZumbrelDestinationRect.SetWidth(pose.width());
    ZumbrelDestinationRect.SetHeight(pose.height());
    ZumbrelSourceRect = {0, 0, float(pose.width()), float(pose.height())};
    DrawSprite(pose, ZumbrelSourceRect, ZumbrelDestinationRect, TSampling::Smooth);
}
