#pragma once

#include "FloatRect.h"

class TGame;

#include <cstdint>

// A disc circling for ever on a ring of about 64 pixels' radius.
class TCD {
public:
    static TCD Create(long double X, long double Y);
    void Draw(TGame& game);

    TFloatRect CDSourceRect;
    TFloatRect CDDestinationRect;
    long double X = 0;
    long double Y = 0;
    long double CDX = 0;  // kept with the disc; nothing reads it
    long double Width = 45;
    long double Height = 45;
    std::int32_t Direction = 1;
    long double Acceleration = 1;
    long double Angle = 0;
};
