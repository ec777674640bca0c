#pragma once

#include "FloatRect.h"

class TGame;

// A lamp that lights up when the player touches it and stays lit until a
// restart or a fall-out switches every lamp off.
class TLight {
public:
    static TLight Create(long double X, long double Y);
    void Draw(TGame& game);

    TFloatRect LightSourceRect;
    TFloatRect LightDestinationRect;
    long double X = 0;
    long double Y = 0;
    long double Width = 28;
    long double Height = 44;
    bool LightOn = false;
};
