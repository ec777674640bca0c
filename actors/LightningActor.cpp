/*
 * Steps one bolt a frame. Draw returns it to its cloud with fresh speed once it is below the play
 * area, announcing each new bolt, then drops it faster and tests the player.
 */
#include "LightningActor.h"

#include "Game.h"
#include "PlayArea.h"

#include <cmath>

namespace {
constexpr long double StartVelocity = 2;
constexpr long double StartAcceleration = 0.05L;
}  // namespace

TLightning TLightning::Create(long double X, long double Y)
{
    TLightning l;
    l.LightningX = X;
    l.LightningY = Y;
    l.X = X;
    l.Y = Y;
    l.LightningSourceRect.SetWidth(l.Width);
    l.LightningSourceRect.SetHeight(l.Height);
    return l;
}

void TLightning::Draw(TGame& game)
{
    if (Y > PlayAreaHeight) {
        X = LightningX;
        Y = LightningY;
        Velocity = StartVelocity;
        Acceleration = StartAcceleration;
        game.Output.Emit(TGameEventKind::Lightning, X, Y);
    }
    Velocity = Velocity + Acceleration;
    // Velocity is already raised here, so the first frame falls 2.05 + 0.05 = 2.1 pixels.
    Y = Y + Velocity + Acceleration;
    // The bolt's own corner test, made before drawing.
    TZumbrel& player = game.Player;
    // The tolerance is the bolt's own size: the top-left corners must be within 20 across and 44
    // down.
    if (fabsl(X - player.X) < Width && fabsl(Y - player.Y) < Height)
        player.Hit = true;
    LightningDestinationRect.Left = float(X);
    LightningDestinationRect.Top = float(Y);
    LightningDestinationRect.SetWidth(Width);
    LightningDestinationRect.SetHeight(Height);
}
