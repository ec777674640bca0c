#include "SneakerActor.h"

#include "Carrying.h"
#include "Game.h"
#include "PlayArea.h"

#include <cmath>

namespace {
constexpr std::int32_t Speed = 3;
}  // namespace

TSneaker TSneaker::Create(long double X, long double Y)
{
    TSneaker s;
    s.X = X;
    s.Y = Y;
    s.SneakerX = X;
    s.SneakerSourceRect.SetWidth(s.Width);
    s.SneakerSourceRect.SetHeight(s.Height);
    return s;
}

void TSneaker::Draw(TGame& game)
{
    if (X < SneakerX)
        Direction = Speed;
    if (X > PlayAreaWidth - Width)
        Direction = -Speed;
    // Feet less than 2 above and 10 below its top, the player's left edge
    // near a point 4 left of its own, and falling.
    TZumbrel& p = game.Player;
    const bool caught = p.Y + p.Height - Y < 10 && Y - p.Y < 55 && fabsl(X - 4 - p.X) < 12 && p.YSpeed > 0;
    NoteCarrying(game.Output, Carrying, caught, X, Y);
    if (caught) {
        p.Y = Y - p.Height - 1;
        p.YSpeed = 0;
        p.X = p.X + Direction;
        p.CanJump = true;
    }
    X = X + Direction;
    SneakerDestinationRect.Left = float(X);
    SneakerDestinationRect.Top = float(Y);
    SneakerDestinationRect.SetWidth(Width);
    SneakerDestinationRect.SetHeight(Height);
}
