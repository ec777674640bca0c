#pragma once

#include "FloatRect.h"

class TGame;

#include <cstdint>

// A rising bubble that carries the player for 11 frames and then bursts,
// starting again from where it was made.
class TBubble {
public:
    static TBubble Create(long double X, long double Y);
    void Draw(TGame& game);

    TFloatRect BubbleSourceRect;
    TFloatRect BubbleDestinationRect;
    long double X = 0;
    long double Y = 0;
    long double Width = 28;
    long double Height = 28;
    std::int32_t Pops = 10;  // it bursts at the catch that takes this below 0
    long double BubbleY = 0;  // the start height
    bool Carrying = false;  // the last step caught the player
};
