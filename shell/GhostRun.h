#pragma once

#include "Game.h"
#include "KeyScript.h"

#include <QImage>

#include <cstdint>

// The best run's Zumbrel racing the player: a game of its own, played by the
// run's keys one frame for every frame of the player's game, of which only
// the Zumbrel is shown, faded. A fall or a hit starts it again at once, as
// the run was recorded; after its win or its end it stands still.
class TGhostRun {
public:
    static constexpr qreal Opacity = 0.45;

    // Plays the first frame, as the player's game does.
    void Start(const QImage& picture, const TKeyScript& run);
    void Stop();
    bool Active() const { return FActive; }

    // The next frame of the run.
    void StepFrame();

    // The ghost over a clear play area; empty when no ghost runs.
    const QImage& Picture() const { return FPicture; }
    std::int64_t Frame() const { return FFrame; }

private:
    void ApplyKeysOfFrame();
    void Paint();

    TGame FGame;
    TKeyScript FRun;
    std::int64_t FFrame = 0;
    bool FActive = false;
    bool FEnded = false;
    QImage FPicture;
};
