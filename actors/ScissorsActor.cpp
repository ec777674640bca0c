#include "ScissorsActor.h"

#include "Contact.h"
#include "Game.h"
#include "PlayArea.h"
#include "SineCosine.h"
#include "SpriteDrawing.h"
#include "Sprites.h"

#include <cmath>

namespace {
constexpr long double Speed = 3;
constexpr long double AngleStep = 0.11L;
constexpr long double WaveAmplitude = 4.5L;
constexpr long double ContactFactor = 0.7L;
}  // namespace

TScissors TScissors::Create(long double X, long double Y)
{
    TScissors s;
    s.X = X;
    s.Y = Y;
    s.BulletSourceRect.SetWidth(s.Width);
    s.BulletSourceRect.SetHeight(s.Height);
    return s;
}

void TScissors::Draw()
{
    // Wholly past the left edge: re-enter beyond the right one.
    if (X < -Width)
        X = PlayAreaWidth + Width;
    X = X - Speed;
    Angle = Angle + AngleStep;
    Y = Y + SineCosineOf(Angle).Cosine * WaveAmplitude;
    BulletDestinationRect.Left = float(X);
    BulletDestinationRect.Top = float(Y);
    BulletDestinationRect.SetWidth(Width);
    BulletDestinationRect.SetHeight(Height);
    DrawSprite(TSprites::Get().ScissorsImage, BulletSourceRect, BulletDestinationRect, TSampling::Smooth);
    TZumbrel& player = Game().Player;
    if (CentreContact(X, Y, Width, Height, ContactFactor, player))
        player.Hit = true;
}
