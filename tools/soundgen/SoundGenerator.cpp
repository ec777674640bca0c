/*
 * Music rows play world tune 1 onwards, counted from MusicWorld1; other sounds render their effect
 * recipe.
 */
#include "SoundGenerator.h"

#include "EffectRecipes.h"
#include "WorldTunes.h"

TSamples GenerateSound(TSound sound)
{
    if (SoundRow(sound).Kind == TSoundKind::Music)
        return ToSamples(WorldTune(int(sound) - int(TSound::MusicWorld1) + 1));
    return ToSamples(Render(EffectRecipe(sound)));
}
