#pragma once

#include "FloatRect.h"

class TGame;

// A bullet fired leftward from its gun, speeding up; it starts again at the
// gun once it has left the Stage on the left.
class TBullet {
public:
    static TBullet Create(long double X, long double Y);
    void Draw(TGame& game);

    TFloatRect BulletSourceRect;
    TFloatRect BulletDestinationRect;
    long double X = 0;
    long double Y = 0;
    long double GunX = 0;  // the firing point
    long double GunY = 0;
    long double Width = 12;
    long double Height = 9;
    long double Velocity = 3;
    long double Acceleration = 0.07L;
};
