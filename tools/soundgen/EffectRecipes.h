#pragma once

#include "SoundTable.h"
#include "Synth.h"

// The recipe of each effect of the sound table; throws for music, which is
// made from the world tunes.
TRecipe EffectRecipe(TSound sound);
