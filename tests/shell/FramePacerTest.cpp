#include "FramePacer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

constexpr std::int64_t Ms = 1'000'000;
constexpr std::int64_t FrameNs = 15'625'000;  // 1 s / 64
constexpr std::int64_t Second = 1'000'000'000;

// Frames the pacer should have handed out by this time since its start.
std::int64_t GridFrames(std::int64_t elapsedNs)
{
    return elapsedNs * 64 / Second;
}

}  // namespace

TEST(FramePacer, FirstFrameIsDueOneFramePeriodAfterStart)
{
    TFramePacer pacer;
    pacer.Start(5 * Second);
    EXPECT_EQ(pacer.FramesDue(5 * Second + FrameNs - 1), 0);
    EXPECT_EQ(pacer.FramesDue(5 * Second + FrameNs), 1);
    EXPECT_EQ(pacer.FramesDue(5 * Second + FrameNs), 0) << "a frame is handed out once";
}

// A timer of whole milliseconds that jitters never makes the rate drift: at
// every tick the frames handed out are exactly those of the 64/s grid.
TEST(FramePacer, JitteryTicksKeepExactly64FramesASecondOverAMinute)
{
    constexpr std::array<std::int64_t, 7> TickGaps{1 * Ms, 4 * Ms, 4 * Ms + 300'000, 5 * Ms, 3 * Ms, 7 * Ms, 4 * Ms};
    TFramePacer pacer;
    pacer.Start(0);
    std::int64_t now = 0;
    std::int64_t frames = 0;
    for (std::size_t tick = 0; now + TickGaps[tick % TickGaps.size()] < 60 * Second; ++tick) {
        now += TickGaps[tick % TickGaps.size()];
        frames += pacer.FramesDue(now);
        ASSERT_EQ(frames, GridFrames(now)) << "at " << now << " ns";
    }
    frames += pacer.FramesDue(60 * Second);
    EXPECT_EQ(frames, 60 * 64);
}

TEST(FramePacer, StallCatchesUpAFewFramesThenKeepsTheRateWithoutABurst)
{
    TFramePacer pacer;
    pacer.Start(0);
    EXPECT_EQ(pacer.FramesDue(Second), TFramePacer::MaxCatchUpFrames) << "a one-second stall owes 64 frames";
    EXPECT_EQ(pacer.FramesDue(Second + 4 * Ms), 0) << "the skipped frames are not owed";
    std::int64_t frames = 0;
    for (std::int64_t now = Second + 4 * Ms; now <= 2 * Second; now += 4 * Ms)
        frames += pacer.FramesDue(now);
    EXPECT_EQ(frames, 64);
}

TEST(FramePacer, StartAnchorsTheGridAnew)
{
    TFramePacer pacer;
    pacer.Start(0);
    EXPECT_EQ(pacer.FramesDue(10 * FrameNs), TFramePacer::MaxCatchUpFrames);
    pacer.Start(10 * FrameNs + 3 * Ms);
    EXPECT_EQ(pacer.FramesDue(11 * FrameNs), 0);
    EXPECT_EQ(pacer.FramesDue(11 * FrameNs + 3 * Ms), 1);
}

// The frame timer is set for NextDueNs: it is exactly the grid's next slot,
// whether frames were handed out on time, late or after a capped catch-up.
TEST(FramePacer, NextDueIsTheFirstSlotNotHandedOut)
{
    struct TCase {
        const char* Name;
        std::int64_t AskedAt;  // since the start, 0 for not asked
        std::int64_t NextDue;  // since the start
    };
    const TCase cases[] = {
        {"before the first frame", 0, FrameNs},
        {"on the first slot", FrameNs, 2 * FrameNs},
        {"a little after it", FrameNs + 3 * Ms, 2 * FrameNs},
        {"two slots late", 3 * FrameNs + 1, 4 * FrameNs},
        {"after a stall", Second + 1, 65 * FrameNs},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFramePacer pacer;
        pacer.Start(7 * Second);
        if (c.AskedAt > 0)
            pacer.FramesDue(7 * Second + c.AskedAt);
        EXPECT_EQ(pacer.NextDueNs(), 7 * Second + c.NextDue);
    }
}
