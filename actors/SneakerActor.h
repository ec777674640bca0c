#pragma once

#include "FloatRect.h"

class TGame;

#include <cstdint>

// A sneaker shuttling between its start and the right edge of the Stage,
// carrying a player who lands on it.
class TSneaker {
public:
    static TSneaker Create(long double X, long double Y);
    void Draw(TGame& game);

    TFloatRect SneakerSourceRect;
    TFloatRect SneakerDestinationRect;
    long double X = 0;
    long double Y = 0;
    long double SneakerX = 0;  // the left end of its path
    long double Width = 38;
    long double Height = 27;
    std::int32_t Direction = 3;  // pixels per frame, signed
    bool Carrying = false;  // the last step caught the player
};
