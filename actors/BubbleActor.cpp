/*
 * Steps one bubble a frame. Draw sends it back to its start height once it has risen above the
 * Stage, and catches a falling player onto its top. It reports rides through NoteCarrying and
 * counts Pops down to a burst, then rises one pixel and places its drawn rectangle.
 */
#include "BubbleActor.h"

#include "Carrying.h"
#include "Game.h"

#include <cmath>

namespace {
constexpr std::int32_t FullPops = 10;
constexpr long double RiseSpeed = 1;
}  // namespace

TBubble TBubble::Create(long double X, long double Y)
{
    TBubble b;
    b.X = X;
    b.Y = Y;
    b.BubbleY = Y;
    b.BubbleSourceRect.SetWidth(b.Width);
    b.BubbleSourceRect.SetHeight(b.Height);
    return b;
}

void TBubble::Draw(TGame& game)
{
    // Risen past the top: start again from the start height (Pops is kept).
    if (Y < 0)
        Y = BubbleY;
    TZumbrel& p = game.Player;
    const bool caught = p.Y + p.Height - Y < 15 && Y - p.Y < 70 && fabsl(X - p.X) < 12 && p.YSpeed > 0;
    NoteCarrying(game.Output, Carrying, caught, X, Y);
    if (caught) {
        p.Y = Y - p.Height - 1;
        p.YSpeed = 0;
        p.CanJump = true;
        Pops = Pops - 1;
        // Starting from FullPops of 10, the eleventh catching frame makes -1 and bursts.
        if (Pops < 0) {
            game.Output.Emit(TGameEventKind::BubbleBurst, X, Y);
            Y = BubbleY;
            Pops = FullPops;
        }
    }
    Y = Y - RiseSpeed;
    BubbleDestinationRect.Left = float(X);
    BubbleDestinationRect.Top = float(Y);
    BubbleDestinationRect.SetWidth(Width);
    BubbleDestinationRect.SetHeight(Height);
}
