/*
 * Steps one pair of scissors a frame. Draw wraps them from past the left edge to beyond the right,
 * moves them 3 pixels left and waves Y by the cosine of a growing angle. It places the rectangle,
 * then tests the player.
 */
#include "ScissorsActor.h"

#include "Contact.h"
#include "Game.h"
#include "PlayArea.h"
#include "TurnTable.h"

#include <cmath>

namespace {
constexpr long double Speed = 3;
constexpr long double AngleStep = 0.11L;
constexpr long double WaveAmplitude = 4.5L;
constexpr long double ContactFactor = 0.7L;
// One per thread: the solver's threads play games of their own.
thread_local TTurnTable Turn(AngleStep);
}  // namespace

TScissors TScissors::Create(long double X, long double Y)
{
    TScissors s;
    s.X = X;
    s.Y = Y;
    s.ScissorsSourceRect.SetWidth(s.Width);
    s.ScissorsSourceRect.SetHeight(s.Height);
    return s;
}

void TScissors::Draw(TGame& game)
{
    // Wholly past the left edge: re-enter beyond the right one.
    if (X < -Width) {
        X = PlayAreaWidth + Width;
        game.Output.Emit(TGameEventKind::ScissorsReturn, X, Y);
    }
    X = X - Speed;
    Angle = Angle + AngleStep;
    // Summed over frames, 4.5 times the cosine swings Y roughly 40 pixels either side of its
    // start, downward first.
    Y = Y + Turn.Cos(Angle) * WaveAmplitude;
    ScissorsDestinationRect.Left = float(X);
    ScissorsDestinationRect.Top = float(Y);
    ScissorsDestinationRect.SetWidth(Width);
    ScissorsDestinationRect.SetHeight(Height);
    TZumbrel& player = game.Player;
    if (CentreContact(X, Y, Width, Height, ContactFactor, player))
        player.Hit = true;
}
