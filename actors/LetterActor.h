#pragma once

#include "FloatRect.h"

class TGame;

// A letter that sinks under a rider down to near the bottom of the play area,
// lets go there, and floats back to its rest height when left.
class TLetter {
public:
    static TLetter Create(long double X, long double Y);
    void Draw(TGame& game);

    TFloatRect LetterSourceRect;
    TFloatRect LetterDestinationRect;
    long double X = 0;
    long double Y = 0;
    long double LetterY = 0;  // the rest height
    long double Width = 46;
    long double Height = 32;
    bool Carrying = false;  // the last step caught the player
};
