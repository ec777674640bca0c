#pragma once

#include "KeyScript.h"

#include <QImage>

#include <atomic>
#include <cstdint>
#include <functional>

// Searches the real game for a key script that wins a level. It branches
// copies of the game state, so switches, carriers, hazards and zones all take
// part exactly as in play. Every run of keys it produces lasts at least
// MinHold frames, so a found solution is one a person can play.
struct TSolverOptions {
    std::int64_t MaxFrames = 20'000'000;  // frames simulated in all, the budget
    int MinHold = 4;
    const std::atomic<bool>* Cancel = nullptr;
    // Called now and then with the frames simulated so far.
    std::function<void(std::int64_t framesSimulated)> Progress;
};

struct TSolverResult {
    bool Solved = false;
    TKeyScript Script;          // the winning keys, when solved
    std::int64_t WinFrame = 0;  // the frame in which the crown is touched
    std::int64_t FramesSimulated = 0;
    // The point nearest the crown that the search reached (Stage coordinates).
    long double ClosestX = 0;
    long double ClosestY = 0;
};

TSolverResult SolveLevel(const QImage& picture, const TSolverOptions& options);
