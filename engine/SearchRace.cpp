/*
 * Shares one frame budget and the best win among racing searches. Grant reserves frames by
 * compare-and-swap and Refund hands back the unused ones. Won records an earlier win under the
 * lock, and Over tells each search when to stop.
 */
#include "SearchRace.h"

#include <algorithm>

namespace {
// Progress is reported each time this many more frames have been granted.
constexpr std::int64_t ProgressStep = 65536;
}  // namespace

TSearchRace::TSearchRace(const TSolverOptions& options) : FOptions(options) {}

std::int64_t TSearchRace::Grant(std::int64_t wanted)
{
    if (Over())
        return 0;
    std::int64_t used = FUsed.load(std::memory_order_relaxed);
    std::int64_t granted = 0;
    // A failed exchange reloads `used` and the grant is worked out again: with MaxFrames 100, used
    // 90 and wanted 20, the grant is 10.
    do {
        granted = std::min(wanted, FOptions.MaxFrames - used);
        if (granted <= 0)
            return 0;
    } while (!FUsed.compare_exchange_weak(used, used + granted, std::memory_order_relaxed));
    if (FOptions.Progress && (used + granted) / ProgressStep != used / ProgressStep)
        FOptions.Progress(used + granted);
    return granted;
}

void TSearchRace::Refund(std::int64_t frames)
{
    FUsed.fetch_sub(frames, std::memory_order_relaxed);
}

void TSearchRace::Won(std::int64_t frame, const TKeyScript& script)
{
    std::lock_guard lock(FLock);
    // Holding the lock keeps FBefore and FScript a matching pair for Script().
    if (frame >= FBefore.load())
        return;
    FBefore = frame;
    FScript = script;
    if (!FSeekShorter)
        FStopped = true;
}

void TSearchRace::SeekShorter()
{
    FSeekShorter = true;
    FStopped = false;
}

TKeyScript TSearchRace::Script() const
{
    std::lock_guard lock(FLock);
    return FScript;
}

bool TSearchRace::Over() const
{
    return FStopped.load(std::memory_order_relaxed) ||
           (FOptions.Cancel && FOptions.Cancel->load(std::memory_order_relaxed));
}
