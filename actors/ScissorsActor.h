#pragma once

#include "FloatRect.h"

class TGame;

// Scissors fly left in a wave and re-enter from beyond the right edge.
class TScissors {
public:
    static TScissors Create(long double X, long double Y);
    void Draw(TGame& game);

    TFloatRect ScissorsSourceRect;
    TFloatRect ScissorsDestinationRect;
    long double X = 0;
    long double Y = 0;
    long double Width = 45;
    long double Height = 36;
    long double Angle = 0;  // never reset, not even by the wrap
};
