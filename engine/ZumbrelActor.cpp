#include "ZumbrelActor.h"

#include "Game.h"
#include "Nearest.h"
#include "PixelsCalculation.h"
#include "PlayArea.h"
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

bool TZumbrel::RightPressed(const TKeyboard& keyboard) { return keyboard.Down(VkRight); }
bool TZumbrel::LeftPressed(const TKeyboard& keyboard) { return keyboard.Down(VkLeft); }
bool TZumbrel::JumpPressed(const TKeyboard& keyboard) { return keyboard.Down(VkSpace); }
bool TZumbrel::EscapePressed(const TKeyboard& keyboard) { return keyboard.Down(VkEscape); }

void TZumbrel::Draw(TGame& game)
{
    WalkingInput(game.Keyboard);
    Walk();
    DecaySpeed();
    TryJump(game);
    FallOrStand(game);
    PushOutOfWalls(game);
    StepUp(game);
    BounceOffCeiling(game);
    RespawnIfFallenOut(game);
    DrawSelf(game);
    CheckEscape(game);
}

// With both arrows down the character walks right: Left is asked only when
// Right is up.
void TZumbrel::WalkingInput(const TKeyboard& keyboard)
{
    if (RightPressed(keyboard)) {
        Direction = 1;
        WalkPower = MaxWalkPower;
        XSpeed = MaxWalkPower;
    } else if (LeftPressed(keyboard)) {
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
void TZumbrel::TryJump(TGame& game)
{
    if (!(JumpPressed(game.Keyboard) && CanJump))
        return;
    for (int i = 0; i <= 10; ++i) {
        if (IsSolid(game, nearest(X + Width * 0.5L), nearest(Y + 15) - 3 * i)) {
            Y = Y - 2;
            return;
        }
    }
    Y = Y - JumpPower * 0.5L;
    Y = Y - YSpeed;  // standing keeps the speed of the last falling frame
    YSpeed = -JumpPower;
    game.Output.Emit(TGameEventKind::Jump, X, Y);
}

// The cap is applied after the move, so steady falling covers 11.9 pixels.
void TZumbrel::FallOrStand(TGame& game)
{
    if (IsSolid(game, nearest(X + Width * 0.5L), nearest(Y + Height))) {
        if (!CanJump)
            game.Output.Emit(TGameEventKind::Land, X, Y);
        CanJump = true;
        return;
    }
    YSpeed = YSpeed + Gravity;
    Y = Y + YSpeed;
    CanJump = false;
    if (YSpeed > AccelerationLimit)
        YSpeed = AccelerationLimit;
}

void TZumbrel::PushOutOfWalls(TGame& game)
{
    const int reach = MaxWalkPower > NormalWalkPower ? BoostedReach : NormalReach;
    // No probe's effect moves the character up or down, so every probe is
    // on the same row.
    const std::int32_t middle = nearest(Y + Height * 0.5L);
    for (int i = -1; i <= reach; ++i)
        while (IsSolid(game, nearest(X - i), middle))
            X = X + 1;
    for (int i = -1; i <= reach; ++i)
        while (IsSolid(game, nearest(X + Width + i), middle))
            X = X - 1;
}

// Lifts the character onto slopes and steps within 5 pixels of its feet.
void TZumbrel::StepUp(TGame& game)
{
    while (IsSolid(game, nearest(X + Width * 0.5L), nearest(Y + Height - 5)))
        Y = Y - 0.5L;
}

// All 330 probes run every frame, whatever they find: each may fire a zone.
// No effect moves the character, so its rows and first column are taken to
// whole pixels once.
void TZumbrel::BounceOffCeiling(TGame& game)
{
    constexpr int Band = 5;  // rows below and above the top edge
    const std::int32_t left = nearest(X);
    const int columns = nearest(Width);
    // A probe of an empty pixel does nothing, so a band without any other
    // pixel is passed in one look: most frames, in open air. Every probed
    // row lies between the highest and the lowest.
    const std::int32_t highest = nearest(Y - Band), lowest = nearest(Y + Band);
    if (game.Stage.AreaEmpty(left, highest, columns, lowest - highest + 1))
        return;
    std::int32_t rows[2 * Band + 1];
    for (int j = -Band; j <= Band; ++j)
        rows[j + Band] = nearest(Y - j);
    for (int c = 0; c < columns; ++c)
        for (const std::int32_t row : rows)
            if (IsSolid(game, left + c, row) && YSpeed < 0)
                YSpeed = -YSpeed;
}

void TZumbrel::RespawnIfFallenOut(TGame& game)
{
    if (!(Y > PlayAreaHeight + FallOutDepth))
        return;
    game.Output.Emit(TGameEventKind::FellOut, X, Y);
    X = ZumbrelX;
    Y = ZumbrelY;
    RestoreSwitchBlocks(game);
    for (TLight& light : game.LightArray)
        light.LightOn = false;
}

void TZumbrel::DrawSelf(TGame& game)
{
    const TSprites& sprites = TSprites::Get();
    if (Hit) {
        game.Timer1Enabled = false;
        ZumbrelDestinationRect.Left = float(X - 42);
        ZumbrelDestinationRect.Top = float(Y - 47);
        ZumbrelDestinationRect.SetWidth(sprites.ZumbrelHitImage.width());
        ZumbrelDestinationRect.SetHeight(sprites.ZumbrelHitImage.height());
        ZumbrelSourceRect = {0, 0, float(sprites.ZumbrelHitImage.width()), float(sprites.ZumbrelHitImage.height())};
        game.Output.DrawSprite("ZumbrelHitImage", ZumbrelSourceRect, ZumbrelDestinationRect, TSampling::Smooth);
        game.LoopEnabled = false;
        game.RestartLevelEnabled = true;
        YSpeed = 0;
        CanJump = false;
        game.FrameHit = true;
        game.Output.Emit(TGameEventKind::Hit, X, Y);
        return;
    }
    ZumbrelDestinationRect.Left = float(X);
    ZumbrelDestinationRect.Top = float(Y);
    ZumbrelDestinationRect.SetWidth(Width);
    ZumbrelDestinationRect.SetHeight(Height);
    ZumbrelSourceRect = {0, 0, float(Width), float(Height)};
    game.Output.DrawSprite("ZumbrelImage", ZumbrelSourceRect, ZumbrelDestinationRect, TSampling::Smooth);
}

// Looked at after drawing in every frame, the splash frame included.
void TZumbrel::CheckEscape(TGame& game)
{
    if (!EscapePressed(game.Keyboard))
        return;
    game.Timer1Enabled = false;
    game.FrameCount = 0;
    game.FrameLeft = true;
    game.Output.Emit(TGameEventKind::Left, X, Y);
    game.LeaveGame();
}

void TZumbrel::Win(TGame& game)
{
    const QImage& pose = TSprites::Get().ZumbrelWinImage;
    ZumbrelDestinationRect.Left = float(X - 8);
    ZumbrelDestinationRect.Top = float(Y - 25);
    ZumbrelDestinationRect.SetWidth(pose.width());
    ZumbrelDestinationRect.SetHeight(pose.height());
    ZumbrelSourceRect = {0, 0, float(pose.width()), float(pose.height())};
    game.Output.DrawSprite("ZumbrelWinImage", ZumbrelSourceRect, ZumbrelDestinationRect, TSampling::Smooth);
}
