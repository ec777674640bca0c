#pragma once

#include "KeyScript.h"

#include <vector>

// The variants of a solution that test how precisely it must be played: for
// every run of held keys, one variant with the run started the given number
// of frames later and one with it started that much earlier, the run keeping
// its length and its neighbours giving or taking the frames. A run that
// starts in the first frame cannot start earlier and has only the later
// variant; runs of no key are not moved themselves.
std::vector<TKeyScript> ShiftedVariants(const TKeyScript& solution, int frames);
