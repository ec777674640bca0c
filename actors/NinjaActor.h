#pragma once

#include "FloatRect.h"

class TGame;

// A ninja star chasing the player on a damped spring.
class TNinja {
public:
    static TNinja Create(long double X, long double Y);
    void Draw(TGame& game);

    TFloatRect NinjaSourceRect;
    TFloatRect NinjaDestinationRect;
    long double Width = 40;
    long double Height = 40;
    long double Divider = 0.0045L;  // spring stiffness
    long double Ease = 0.91L;       // damping
    long double AX = -0.1L;         // velocity, subtracted from the position
    long double AY = -0.1L;
    long double X = 0;
    long double Y = 0;
    long double NinjaX = 0;  // the start, where a restart puts it back
    long double NinjaY = 0;
};
