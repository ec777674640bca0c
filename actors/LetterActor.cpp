/*
 * Steps one letter a frame. A player falling onto its top makes it sink 3 pixels a frame with the
 * rider standing on it, until its top is two heights (64 pixels) above the play area's bottom.
 * Left alone, it rises back to its rest height.
 */
#include "LetterActor.h"

#include "Carrying.h"
#include "Game.h"
#include "PlayArea.h"

#include <cmath>

namespace {
constexpr long double Speed = 3;
// A rider's feet sit this far inside the letter's top.
constexpr long double RiderSink = 2;
}  // namespace

TLetter TLetter::Create(long double X, long double Y)
{
    TLetter l;
    l.X = X;
    l.Y = Y;
    l.LetterY = Y;
    l.LetterSourceRect.SetWidth(l.Width);
    l.LetterSourceRect.SetHeight(l.Height);
    return l;
}

void TLetter::Draw(TGame& game)
{
    TZumbrel& p = game.Player;
    const bool landing = p.Y + p.Height - Y < 15 && Y - p.Y < 55 &&
                         fabsl((X + Width * 0.5L) - (p.X + p.Width * 0.5L)) < 27 && p.YSpeed > 0;
    // Sunk to its lowest, it no longer holds the rider.
    const bool holds = landing && Y < PlayAreaHeight - 2 * Height;
    NoteCarrying(game.Output, Carrying, holds, X, Y);
    // A rider landing at the lowest point is not held, and the letter stays where it is rather
    // than rising.
    if (landing) {
        if (holds) {
            p.YSpeed = 0;
            p.CanJump = true;
            Y = Y + Speed;
            p.Y = Y - p.Height + RiderSink;
        }
    } else if (Y > LetterY) {
        Y = Y - Speed;
    }
    LetterDestinationRect.Left = float(X);
    LetterDestinationRect.Top = float(Y);
    LetterDestinationRect.SetWidth(Width);
    LetterDestinationRect.SetHeight(Height);
}
