#include "BubbleActor.h"

#include "Game.h"
#include "SpriteDrawing.h"
#include "Sprites.h"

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
    if (p.Y + p.Height - Y < 15 && Y - p.Y < 70 && fabsl(X - p.X) < 12 && p.YSpeed > 0) {
        p.Y = Y - p.Height - 1;
        p.YSpeed = 0;
        p.CanJump = true;
        Pops = Pops - 1;
        if (Pops < 0) {
            Y = BubbleY;
            Pops = FullPops;
        }
    }
    Y = Y - RiseSpeed;
    BubbleDestinationRect.Left = float(X);
    BubbleDestinationRect.Top = float(Y);
    BubbleDestinationRect.SetWidth(Width);
    BubbleDestinationRect.SetHeight(Height);
    DrawSprite(game, TSprites::Get().BubbleImage, BubbleSourceRect, BubbleDestinationRect, TSampling::NearestNeighbour);
}
