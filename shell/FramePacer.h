#pragma once

#include <cstdint>

// Paces the game at a fixed frame rate on top of a timer of whole
// milliseconds that may fire late. Every frame has its due time on a grid
// anchored at the start, so rounding never accumulates into drift; after a
// stall only a few frames are caught up and the rest are dropped, so the game
// never races to make up lost time. The timer is set for the next due time,
// so it wakes once a frame.
class TFramePacer {
public:
    static constexpr std::int64_t FrameRate = 64;  // frames per second
    static constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
    static constexpr std::int64_t MaxCatchUpFrames = 4;
    static constexpr std::int64_t FramePeriodNs = NanosecondsPerSecond / FrameRate;
    static_assert(FramePeriodNs * FrameRate == NanosecondsPerSecond, "the grid needs a whole period");

    // Anchors the grid at this clock reading; the first frame is due one
    // frame period later.
    void Start(std::int64_t nowNs);

    // How many frames are due at this clock reading; they count as done.
    int FramesDue(std::int64_t nowNs);

    // When the first frame not yet handed out is due.
    std::int64_t NextDueNs() const { return FStartNs + (FFramesDone + 1) * FramePeriodNs; }

private:
    std::int64_t FramesElapsed(std::int64_t nowNs) const;

    std::int64_t FStartNs = 0;
    std::int64_t FFramesDone = 0;
};
