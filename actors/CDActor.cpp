/*
 * Moves a disc each frame by 4.5 pixels in a direction that turns 0.07 radians a frame, so it goes
 * round a circle. The per-thread table stays on its path because every Angle starts at 0 and grows
 * by AngleStep.
 */
#include "CDActor.h"

#include "Contact.h"
#include "Game.h"
#include "TurnTable.h"

#include <cmath>

namespace {
constexpr long double AngleStep = 0.07L;
constexpr long double StepLength = 4.5L;
constexpr long double ContactFactor = 0.85L;
// One per thread: the solver's threads play games of their own.
thread_local TTurnTable Turn(AngleStep);
}  // namespace

TCD TCD::Create(long double X, long double Y)
{
    TCD cd;
    cd.X = X;
    cd.Y = Y;
    cd.CDX = X;
    cd.CDSourceRect.SetWidth(cd.Width);
    cd.CDSourceRect.SetHeight(cd.Height);
    return cd;
}

void TCD::Draw(TGame& game)
{
    // Angle grows before it is used, so the first step goes at 0.07.
    Angle = Angle + AngleStep;
    X = X + Turn.Sin(Angle) * StepLength;
    Y = Y + Turn.Cos(Angle) * StepLength;
    TZumbrel& player = game.Player;
    if (CentreContact(X, Y, Width, Height, ContactFactor, player))
        player.Hit = true;
    CDDestinationRect.Left = float(X);
    CDDestinationRect.Top = float(Y);
    CDDestinationRect.SetWidth(Width);
    CDDestinationRect.SetHeight(Height);
}
