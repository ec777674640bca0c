#include "SceneryColour.h"

#include "ColourCodes.h"
#include "PictureCodec.h"

#include <algorithm>

namespace {

// Scenery stays visibly see-through and never becomes ground.
constexpr unsigned MinSceneryAlpha = 1;
constexpr unsigned MaxSceneryAlpha = 254;

bool IsStageColour(TColour value)
{
    return std::any_of(StageColours.begin(), StageColours.end(),
                       [&](const TStageColour& stage) { return stage.Value == value; });
}

TColour Premultiplied(TColour rgb, unsigned alpha)
{
    return ToGameValue((rgb & 0x00FFFFFF) | TColour(alpha) << 24);
}

}  // namespace

TColour GroundColour(TColour rgb)
{
    const TColour opaque = rgb | 0xFF000000;
    // No two stage colours differ only in the lowest bit of blue, so flipping
    // it moves off a stage colour and onto none.
    return IsStageColour(opaque) ? opaque ^ 1 : opaque;
}

TColour SceneryValue(TColour rgb, unsigned alpha)
{
    alpha = std::clamp(alpha, MinSceneryAlpha, MaxSceneryAlpha);
    const TColour value = Premultiplied(rgb, alpha);
    if (!IsCodeValue(value))
        return value;
    // The codes' alphas (3, 41, 230, 240, 252) have no code neighbours, and
    // none is the smallest scenery alpha, so one step down always leaves them.
    return Premultiplied(rgb, alpha - 1);
}

TColour AwayFromCodes(TColour gameValue)
{
    if (!IsCodeValue(gameValue))
        return gameValue;
    const unsigned alpha = AlphaOf(gameValue);
    // One less alpha with the colour scaled to it keeps the look.
    const unsigned lower = alpha - 1;
    auto scaled = [&](unsigned channel) { return (channel * lower + alpha / 2) / alpha; };
    return MakeColour(lower, scaled(RedOf(gameValue)), scaled(GreenOf(gameValue)), scaled(BlueOf(gameValue)));
}
