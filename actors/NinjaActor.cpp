#include "NinjaActor.h"

#include "Contact.h"
#include "Game.h"

#include <cmath>

namespace {
// Beyond this distance on either axis the spring pulls more softly.
constexpr long double FarDistance = 200;
constexpr long double FarDivider = 0.0025L;
constexpr long double NearDivider = 0.0045L;
constexpr long double ContactFactor = 0.9L;
}  // namespace

TNinja TNinja::Create(long double X, long double Y)
{
    TNinja n;
    n.X = X;
    n.Y = Y;
    n.NinjaX = X;
    n.NinjaY = Y;
    n.NinjaSourceRect.SetWidth(n.Width);
    n.NinjaSourceRect.SetHeight(n.Height);
    return n;
}

void TNinja::Draw(TGame& game)
{
    TZumbrel& player = game.Player;
    if (fabsl(player.X - X) > FarDistance || fabsl(player.Y - Y) > FarDistance) {
        Divider = FarDivider;
    } else {
        if (Divider == FarDivider)
            game.Output.Emit(TGameEventKind::NinjaCloses, X, Y);
        Divider = NearDivider;
    }
    // Across it uses its own width, down the player's height: it settles at
    // (player X - 4, player Y + 1.2).
    AX = ((X - (player.X - 20) - Width * 0.4L) * Divider + AX) * Ease;
    X = X - AX;
    AY = ((Y - (player.Y - 20) - player.Height * 0.4L) * Divider + AY) * Ease;
    Y = Y - AY;
    if (CentreContact(X, Y, Width, Height, ContactFactor, player))
        player.Hit = true;
    NinjaDestinationRect.Left = float(X);
    NinjaDestinationRect.Top = float(Y);
    NinjaDestinationRect.SetWidth(Width);
    NinjaDestinationRect.SetHeight(Height);
}
