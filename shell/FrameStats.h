#pragma once

#include <array>
#include <cstdint>

// What the frame-time overlay shows: how many frames were drawn in the last
// second and what the last one cost. Fixed storage, so keeping the figures
// costs nothing per frame.
class TFrameStats {
public:
    // A frame drawn at this clock reading, having taken this long.
    void Record(std::int64_t nowNs, std::int64_t costNs);

    int FramesPerSecond(std::int64_t nowNs) const;
    std::int64_t LastFrameCostNs() const { return FLastCostNs; }

private:
    // More than a second's worth of frames even when catching up.
    static constexpr std::size_t Capacity = 256;

    std::array<std::int64_t, Capacity> FTimes{};
    std::size_t FCount = 0;  // frames recorded, up to Capacity
    std::size_t FNext = 0;
    std::int64_t FLastCostNs = 0;
};
