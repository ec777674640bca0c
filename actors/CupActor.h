#pragma once

#include "FloatRect.h"

class TGame;

#include <cstdint>

// A cup going up and down like a lift between its start height and near the
// top of the Stage, carrying a player who lands on it.
class TCup {
public:
    static TCup Create(long double X, long double Y);
    void Draw(TGame& game);

    TFloatRect CupSourceRect;
    TFloatRect CupDestinationRect;
    long double X = 0;
    long double Y = 0;
    long double Width = 40;
    long double Height = 36;
    std::int32_t Direction = 2;  // pixels per frame, positive downward
    long double CupY = 0;        // the start height; below it the cup turns up
    bool Carrying = false;  // the last step caught the player
};
