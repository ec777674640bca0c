#pragma once

#include "FloatRect.h"
#include "Keyboard.h"

#include <cstdint>

class TGame;

// The player character. One whole physics step per frame (walk, jump, fall,
// push out of walls, step up, bounce off ceilings, fall out), all terrain
// contact through single-pixel probes whose number and order are behaviour:
// a probe of a special pixel runs its effect at once, mid-step.
class TZumbrel {
public:
    static TZumbrel Create(long double X, long double Y);
    void Draw(TGame& game);
    void Win(TGame& game);

    static bool RightPressed(const TKeyboard& keyboard);
    static bool LeftPressed(const TKeyboard& keyboard);
    static bool JumpPressed(const TKeyboard& keyboard);
    static bool EscapePressed(const TKeyboard& keyboard);

    TFloatRect ZumbrelSourceRect;
    TFloatRect ZumbrelDestinationRect;
    long double X = 0;
    long double Y = 0;
    long double ZumbrelX = 0;  // respawn position
    long double ZumbrelY = 0;
    long double Width = 30;
    long double Height = 53;
    std::int32_t Direction = 0;
    long double Gravity = 0.9L;
    long double YSpeed = 0;  // positive downward
    long double JumpPower = 14;
    bool CanJump = false;
    long double AccelerationLimit = 11;
    long double XSpeed = 0;
    long double MaxWalkPower = 4;  // walking speed and duration of one key press
    long double WalkPower = 4;     // walking frames still to run
    bool Hit = false;

private:
    void WalkingInput(const TKeyboard& keyboard);
    void Walk();
    void DecaySpeed();
    void TryJump(TGame& game);
    void FallOrStand(TGame& game);
    void PushOutOfWalls(TGame& game);
    void StepUp(TGame& game);
    void BounceOffCeiling(TGame& game);
    void RespawnIfFallenOut(TGame& game);
    void DrawSelf(TGame& game);
    void CheckEscape(TGame& game);
};
