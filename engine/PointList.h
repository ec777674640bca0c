#pragma once

#include <cstdint>
#include <vector>

// A Stage pixel, recorded by the scanner as a switch block.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

using TPointList = std::vector<TPoint>;
