#pragma once

#include "FloatRect.h"

class TGame;

// A bolt falling from its cloud, speeding up; it starts again at the cloud
// once it has dropped below the Stage.
class TLightning {
public:
    static TLightning Create(long double X, long double Y);
    void Draw(TGame& game);

    TFloatRect LightningSourceRect;
    TFloatRect LightningDestinationRect;
    long double LightningX = 0;  // the start
    long double LightningY = 0;
    long double X = 0;
    long double Y = 0;
    long double Width = 20;
    long double Height = 44;
    long double Velocity = 2;
    long double Acceleration = 0.05L;
};
