#include "FrameStats.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t Ms = 1'000'000;

TEST(FrameStats, CountsTheFramesOfTheLastSecond)
{
    TFrameStats stats;
    EXPECT_EQ(stats.FramesPerSecond(0), 0);
    // Two seconds at 64 frames per second, each frame costing 0.25 ms.
    for (std::int64_t frame = 1; frame <= 128; ++frame)
        stats.Record(frame * 15'625'000, Ms / 4);
    EXPECT_EQ(stats.FramesPerSecond(2'000 * Ms), 64);
    EXPECT_EQ(stats.LastFrameCostNs(), Ms / 4);
    // Half a second without frames halves the count.
    EXPECT_EQ(stats.FramesPerSecond(2'500 * Ms), 32);
    EXPECT_EQ(stats.FramesPerSecond(3'001 * Ms), 0);
}

}  // namespace
