#include "CupActor.h"

#include "Carrying.h"
#include "Game.h"
#include "Nearest.h"
#include "PixelsCalculation.h"

#include <cmath>

namespace {
constexpr std::int32_t Speed = 2;
// The cup turns down once its top is this far below the player's height
// from the top of the Stage (78 for the standard player).
constexpr long double TopMargin = 25;
// A rider whose head is in the ground is pushed down this far, once per cup.
constexpr long double HeadBump = 20;
}  // namespace

TCup TCup::Create(long double X, long double Y)
{
    TCup c;
    c.X = X;
    c.Y = Y;
    c.CupY = Y;
    c.CupSourceRect.SetWidth(c.Width);
    c.CupSourceRect.SetHeight(c.Height);
    return c;
}

void TCup::Draw(TGame& game)
{
    TZumbrel& p = game.Player;
    if (Y > CupY)
        Direction = -Speed;
    if (Y < p.Height + TopMargin)
        Direction = Speed;
    const bool caught = p.Y + p.Height - Y < 10 && Y - p.Y < 60 && fabsl(X - p.X) < 15 && p.YSpeed > 0;
    NoteCarrying(game.Output, Carrying, caught, X, Y);
    if (caught) {
        p.Y = Y - p.Height - 1;
        p.YSpeed = 0;
        p.Y = p.Y + Direction;
        p.CanJump = true;
    }
    Y = Y + Direction;
    // Every cup probes the player's top centre every frame, rider or not.
    if (IsSolid(game, nearest(p.X + p.Width * 0.5L), nearest(p.Y)))
        p.Y = p.Y + HeadBump;
    CupDestinationRect.Left = float(X);
    CupDestinationRect.Top = float(Y);
    CupDestinationRect.SetWidth(Width);
    CupDestinationRect.SetHeight(Height);
}
