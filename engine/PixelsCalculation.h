#pragma once

#include "Colour.h"
#include "ColourCodes.h"
#include "Game.h"
#include "PointList.h"

#include <array>
#include <cstdint>

// The level scanner and the pixel world. They work on the Stage of the game
// they are given.

// Reads every Stage pixel by the colour code table, column by column: records
// the switch blocks, spawns the actors, clears their stickers, finds the start.
void ScanLevel(TGame& game);

// Clears the Stage pixels X..X+W by Y..Y+H, both ends included.
void ClearStageRect(TBitmap& stage, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H);

void TouchSpecialPixel(TGame& game, std::int32_t X, std::int32_t Y);

// Whether a partly transparent pixel of each alpha can be one of the codes.
inline constexpr auto CodeAlphas = [] {
    std::array<bool, 256> alphas{};
    for (const TCodeEntry& entry : CodeTable)
        alphas[AlphaOf(entry.GameValue)] = true;
    return alphas;
}();

// Scenery of any alpha but the codes' (a level's backdrop, the rims of
// strokes) has no effect, and a probe of it must cost no more than one of
// empty space.
constexpr bool MayBeCode(unsigned alpha) { return CodeAlphas[alpha]; }

// The alphas the codes have, each once and neither 0 nor 0xFF: looking for
// any of a handful of values is a comparison per value, which the compiler
// makes for several pixels at once where a table lookup goes one by one.
inline constexpr auto CodeAlphaList = [] {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (unsigned alpha = 1; alpha < 0xFF; ++alpha)
            n += MayBeCode(alpha);
        return n;
    }();
    std::array<std::uint8_t, count> alphas{};
    std::size_t n = 0;
    for (unsigned alpha = 1; alpha < 0xFF; ++alpha)
        if (MayBeCode(alpha))
            alphas[n++] = std::uint8_t(alpha);
    return alphas;
}();

// The only solidity test: true exactly for an opaque Stage pixel. A partly
// transparent pixel runs its effect as a side effect, so every probe counts.
// Hundreds run per frame: the common cases are one read, inline.
inline bool IsSolid(TGame& game, std::int32_t X, std::int32_t Y)
{
    const unsigned alpha = AlphaOf(game.Stage.Pixel(X, Y));
    if (alpha == 0xFF)
        return true;
    if (alpha != 0 && MayBeCode(alpha))
        TouchSpecialPixel(game, X, Y);
    return false;
}

// Writes the colour into the Stage pixel of every point, first to last,
// straight into memory; points outside the Stage are skipped. With variants,
// a result another copy of the game already painted is taken instead.
void PaintPoints(TBitmap& stage, const TPointList& Points, TColour Color, TStageVariants* variants = nullptr);

// Brings back every switched-off colour.
void RestoreSwitchBlocks(TGame& game);

// The switch blocks of the Stage colour a switch removes and restores; none
// for any other colour.
const TPointList& SwitchBlocksOf(const TGame& game, TColour paint);
