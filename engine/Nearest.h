#pragma once

#include <cmath>
#include <cstdint>

// The integer closest to v, an exact half going to the even neighbour. Every
// real coordinate that becomes a pixel coordinate goes through here. lrintl
// rounds in the current mode, which the program never changes from the
// default round-to-nearest-even.
inline std::int32_t nearest(long double v)
{
    return static_cast<std::int32_t>(std::lrintl(v));
}

inline std::int32_t nearest(double v)
{
    return static_cast<std::int32_t>(std::lrint(v));
}

inline std::int32_t nearest(float v)
{
    return static_cast<std::int32_t>(std::lrintf(v));
}
