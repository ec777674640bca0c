/*
 * Steps one bullet a frame. Draw returns it to its gun with fresh speed once it is left of the
 * Stage, moves it left ever faster, places its rectangle, and only then tests the player against
 * the moved position.
 */
#include "BulletActor.h"

#include "Contact.h"
#include "Game.h"

namespace {
constexpr long double StartVelocity = 3;
constexpr long double StartAcceleration = 0.07L;
constexpr long double ContactFactor = 0.6L;
}  // namespace

TBullet TBullet::Create(long double X, long double Y)
{
    TBullet b;
    b.X = X;
    b.Y = Y;
    b.GunX = X;
    b.GunY = Y;
    b.BulletSourceRect.SetWidth(b.Width);
    b.BulletSourceRect.SetHeight(b.Height);
    return b;
}

void TBullet::Draw(TGame& game)
{
    if (X < 0) {
        X = GunX;
        Y = GunY;
        Velocity = StartVelocity;
        Acceleration = StartAcceleration;
        game.Output.Emit(TGameEventKind::BulletFired, X, Y);
    }
    // Net, the bullet moves by the velocity it had before this frame.
    Velocity = Velocity + Acceleration;
    // On the first frame after firing, Velocity is 3.07 and X moves left by 3.07 - 0.07 = 3.
    X = X - Velocity + Acceleration;
    BulletDestinationRect.Left = float(X);
    BulletDestinationRect.Top = float(Y);
    BulletDestinationRect.SetWidth(Width);
    BulletDestinationRect.SetHeight(Height);
    TZumbrel& player = game.Player;
    if (CentreContact(X, Y, Width, Height, ContactFactor, player))
        player.Hit = true;
}
