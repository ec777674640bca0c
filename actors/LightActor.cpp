#include "LightActor.h"

#include "Contact.h"
#include "Game.h"

namespace {
constexpr long double ContactFactor = 0.8L;
// The lit picture is larger and hangs lower than the dark lamp.
constexpr long double LitLeft = -15;
constexpr long double LitTop = 10;
constexpr long double LitSize = 60;
}  // namespace

TLight TLight::Create(long double X, long double Y)
{
    TLight l;
    l.X = X;
    l.Y = Y;
    l.LightSourceRect.SetWidth(l.Width);
    l.LightSourceRect.SetHeight(l.Height);
    return l;
}

void TLight::Draw(TGame& game)
{
    if (CentreContact(X, Y, Width, Height, ContactFactor, game.Player) && !LightOn) {
        LightOn = true;
        game.Output.Emit(TGameEventKind::LampLit, X, Y);
    }
    // The lit picture is drawn from LightOn by the actor table.
    if (LightOn) {
        LightDestinationRect.Left = float(X + LitLeft);
        LightDestinationRect.Top = float(Y + LitTop);
        LightDestinationRect.SetWidth(LitSize);
        LightDestinationRect.SetHeight(LitSize);
        LightSourceRect = {0, 0, float(LitSize), float(LitSize)};
        return;
    }
    LightDestinationRect.Left = float(X);
    LightDestinationRect.Top = float(Y);
    LightDestinationRect.SetWidth(Width);
    LightDestinationRect.SetHeight(Height);
    LightSourceRect = {0, 0, float(Width), float(Height)};
}
