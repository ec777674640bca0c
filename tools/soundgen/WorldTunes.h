#pragma once

#include "Synth.h"

// The looping tune of each world, 1 to 6: its note lists rendered so that
// the end runs seamlessly into the start.
TSignal WorldTune(int world);
