/*
 * Keeps the last Capacity frame times in a ring. FramesPerSecond counts the stored times less than
 * a second older than the given reading.
 */
#include "FrameStats.h"

namespace {
constexpr std::int64_t OneSecondNs = 1'000'000'000;
}

void TFrameStats::Record(std::int64_t nowNs, std::int64_t costNs)
{
    FTimes[FNext] = nowNs;
    FNext = (FNext + 1) % Capacity;
    if (FCount < Capacity)
        ++FCount;
    FLastCostNs = costNs;
}

int TFrameStats::FramesPerSecond(std::int64_t nowNs) const
{
    int frames = 0;
    for (std::size_t i = 0; i < FCount; ++i)
        if (nowNs - FTimes[i] < OneSecondNs)
            ++frames;
    return frames;
}
