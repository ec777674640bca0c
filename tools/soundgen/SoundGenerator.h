#pragma once

#include "SoundTable.h"
#include "WaveFile.h"

// The samples of any sound of the table, effect or world tune, made from its
// recipe or note lists; the same on every run.
TSamples GenerateSound(TSound sound);
