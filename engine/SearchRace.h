#pragma once

#include "KeyScript.h"
#include "LevelSolver.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>

// What the searches racing on one level share, from any number of threads:
// the budget of frames, the best win so far and the word to stop.
class TSearchRace {
public:
    explicit TSearchRace(const TSolverOptions& options);

    // Up to `wanted` frames to simulate; 0 once the budget is spent, the
    // race is over or the caller cancelled. Frames not used are refunded.
    std::int64_t Grant(std::int64_t wanted);
    void Refund(std::int64_t frames);
    std::int64_t FramesUsed() const { return FUsed.load(std::memory_order_relaxed); }

    // A win touching the crown in `frame`; kept if earlier than the best.
    // In the first-win mode the race is over with it.
    void Won(std::int64_t frame, const TKeyScript& script);
    // Only wins before this frame are of any use now.
    std::int64_t Before() const { return FBefore.load(std::memory_order_relaxed); }
    bool HasWon() const { return Before() != NoWin; }
    TKeyScript Script() const;

    // From now on, only ever earlier wins count and the race goes on after
    // each; before that, the first win ends it.
    void SeekShorter();
    bool Over() const;

private:
    static constexpr std::int64_t NoWin = std::numeric_limits<std::int64_t>::max();

    const TSolverOptions& FOptions;
    std::atomic<std::int64_t> FUsed = 0;
    std::atomic<std::int64_t> FBefore = NoWin;
    std::atomic<bool> FSeekShorter = false;
    std::atomic<bool> FStopped = false;
    mutable std::mutex FLock;
    TKeyScript FScript;
};
