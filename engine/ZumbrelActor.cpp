#include "ZumbrelActor.h"

#include "Game.h"
#include "Nearest.h"
#include "PixelsCalculation.h"
#include "PlayArea.h"
#include "Sprites.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace {

// Walking speed the decay of a zone's boost returns to.
constexpr long double NormalWalkPower = 4;
constexpr long double WalkPowerDecay = 0.6L;
// How far the sides are pushed out of walls: further while boosted.
constexpr int NormalReach = 2;
constexpr int BoostedReach = 7;
// A character this far below the Stage's bottom edge has fallen out.
constexpr long double FallOutDepth = 150;

struct TBandContent {
    bool HasSolid = false;
    bool HasCode = false;  // a partly transparent pixel that may be a code
};

// Four pixels at a time; the compiler maps it onto whatever vector
// instructions the machine has.
using TFourPixels = std::uint32_t __attribute__((vector_size(16)));
constexpr int FourPixels = 4;

TFourPixels AlphasOf(const TColour* pixels)
{
    TFourPixels four;
    std::memcpy(&four, pixels, sizeof four);
    return four >> 24;
}

// What one row's pixels first..end-1 hold, as lanes of flags: looking for
// any of the handful of code alphas is a comparison per alpha, made for
// four pixels at once where a table lookup would go one by one.
void AddRowContent(const TColour* pixels, int first, int end, TBandContent& band)
{
    TFourPixels solid{};
    TFourPixels coded{};
    int x = first;
    for (; x + FourPixels <= end; x += FourPixels) {
        const TFourPixels alphas = AlphasOf(pixels + x);
        solid |= TFourPixels(alphas == 0xFF);
        for (const std::uint8_t code : CodeAlphaList)
            coded |= TFourPixels(alphas == code);
    }
    for (int lane = 0; lane < FourPixels; ++lane) {
        band.HasSolid |= solid[lane] != 0;
        band.HasCode |= coded[lane] != 0;
    }
    for (; x < end; ++x) {
        const unsigned alpha = AlphaOf(pixels[x]);
        band.HasSolid |= alpha == 0xFF;
        band.HasCode |= alpha != 0 && alpha != 0xFF && MayBeCode(alpha);
    }
}

// What probes of these rows along these columns would meet, read a row at a
// time; outside the Stage there is nothing.
TBandContent BandContent(const TBitmap& stage, std::int32_t left, int columns, std::span<const std::int32_t> rows)
{
    TBandContent band;
    const int first = std::max(left, 0);
    const int end = std::min(left + columns, stage.Width());
    for (const std::int32_t row : rows)
        if (unsigned(row) < unsigned(stage.Height()))
            AddRowContent(stage.Data() + std::size_t(row) * std::size_t(stage.Width()), first, end, band);
    return band;
}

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
    for (int i = -1; i <= reach; ++i)
        while (IsSolid(game, nearest(X - i), nearest(Y + Height * 0.5L)))
            X = X + 1;
    for (int i = -1; i <= reach; ++i)
        while (IsSolid(game, nearest(X + Width + i), nearest(Y + Height * 0.5L)))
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
    std::int32_t rows[2 * Band + 1];
    for (int j = -Band; j <= Band; ++j)
        rows[j + Band] = nearest(Y - j);
    const std::int32_t left = nearest(X);
    const int columns = nearest(Width);
    // Without a code in the band no probe has a side effect, and the probes'
    // order cannot matter: a solid pixel turns a rise into a fall once.
    const TBandContent band = BandContent(game.Stage, left, columns, rows);
    if (!band.HasCode) {
        if (band.HasSolid && YSpeed < 0)
            YSpeed = -YSpeed;
        return;
    }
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
