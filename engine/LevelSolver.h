#pragma once

#include "KeyScript.h"

#include <QImage>

#include <atomic>
#include <cstdint>
#include <functional>

// Searches the real game for a key script that wins a level. It branches
// copies of the game state and steps them with the game's own frame, so
// switches, carriers, hazards and zones all take part exactly as in play; a
// guide worked out from the picture only decides which state to try next.
// Every run of keys it produces lasts at least MinHold frames, so a found
// solution is one a person can play.
struct TSolverOptions {
    // Frames simulated in all, over every thread: a hard limit.
    std::int64_t MaxFrames = 20'000'000;
    int MinHold = 4;
    // Keep searching after the first win for shorter ones, until the budget
    // is spent or no shorter way is left to try.
    bool Shortest = false;
    int Threads = 1;
    const std::atomic<bool>* Cancel = nullptr;
    // Called now and then, from any of the search's threads, with the frames
    // simulated so far.
    std::function<void(std::int64_t framesSimulated)> Progress;
};

struct TSolverResult {
    bool Solved = false;
    TKeyScript Script;          // the winning keys (the shortest found), when solved
    std::int64_t WinFrame = 0;  // the frame in which that script touches the crown
    std::int64_t FirstWinFrame = 0;        // the first win's, before looking for shorter ones
    std::int64_t FramesToFirstWin = 0;     // frames simulated until the first win
    std::int64_t FramesSimulated = 0;
    std::int64_t StatesKept = 0;  // states the search kept to try further
    // The place nearest the crown that the search reached (Stage coordinates
    // of the player's top-left).
    long double ClosestX = 0;
    long double ClosestY = 0;
};

TSolverResult SolveLevel(const QImage& picture, const TSolverOptions& options);
