#pragma once

#include <cmath>

// The sine and cosine of the last angle asked for, kept. Every disc of a
// level turns by the same step from the same start, and so does every pair
// of scissors, so within a frame they all ask for one angle; a long double's
// sine or cosine costs a slow reduction of its argument, made once here for
// both. Asked for the same angle (the same bits), it gives what it gave,
// which is what sinl and cosl give.
class TSharedAngle {
public:
    long double Sin(long double angle)
    {
        Use(angle);
        return FSin;
    }
    long double Cos(long double angle)
    {
        Use(angle);
        return FCos;
    }

private:
    void Use(long double angle)
    {
        if (angle == FAngle && std::signbit(angle) == std::signbit(FAngle))
            return;
        FAngle = angle;
        sincosl(angle, &FSin, &FCos);
    }

    long double FAngle = NAN;
    long double FSin = 0;
    long double FCos = 0;
};
