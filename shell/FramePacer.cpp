#include "FramePacer.h"

void TFramePacer::Start(std::int64_t nowNs)
{
    FStartNs = nowNs;
    FFramesDone = 0;
}

int TFramePacer::FramesDue(std::int64_t nowNs)
{
    const std::int64_t elapsed = FramesElapsed(nowNs);
    std::int64_t due = elapsed - FFramesDone;
    if (due <= 0)
        return 0;
    if (due > MaxCatchUpFrames)
        due = MaxCatchUpFrames;
    // Frames beyond the catch-up are skipped, not owed: the grid stays
    // anchored, so the rate afterwards is exact again.
    FFramesDone = elapsed;
    return int(due);
}

std::int64_t TFramePacer::FramesElapsed(std::int64_t nowNs) const
{
    return (nowNs - FStartNs) * FrameRate / NanosecondsPerSecond;
}
