#pragma once

#include "ZumbrelActor.h"

#include <cmath>

// The hazards' centre test: the actor's centre is within f times the
// player's width across and f times its height down, both strict. The
// tolerance scales with the player's size, not the actor's. Each line is
// computed left to right, and the second only when the first holds.
inline bool CentreContact(long double x, long double y, long double width, long double height, long double f,
                          const TZumbrel& p)
{
    return fabsl(x + width * 0.5L - p.X - p.Width * 0.5L) < f * p.Width &&
           fabsl(y + height * 0.5L - p.Y - p.Height * 0.5L) < f * p.Height;
}
