/*
 * Gives the colour of one ground pixel from its family, its position, its distances to open space,
 * and a seed. The family's pattern gives an inside colour from integer grids and seeded noise. The
 * family's top style then replaces the colour by depth from the top, and final shading darkens
 * deeper ground, the last rows above open space, and the sides. The same inputs always give the
 * same colour, and every result is 0xRRGGBB with an empty top byte.
 */
#include "TerrainTexture.h"

#include "TextureNoise.h"

#include <algorithm>

namespace {

// Mixes b into a by t/256.
TColour Mix(TColour a, TColour b, int t)
{
    // t is clamped, so 0 gives a unchanged and 256 gives b.
    t = std::clamp(t, 0, 256);
    auto channel = [&](int shift) {
        const int x = int((a >> shift) & 0xFF), y = int((b >> shift) & 0xFF);
        // Each channel is a weighted mean rounded down: channel 200 mixed with 100 at t 64 gives
        // (200 * 192 + 100 * 64) / 256 = 175.
        return TColour((x * (256 - t) + y * t) / 256) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// Unlike %, the result is never negative: PositiveModulo(-1, 4) is 3, so the grids stay regular on
// both sides of zero.
int PositiveModulo(int a, int b) { return ((a % b) + b) % b; }

// Seeds for the separate noises of one pattern, so they do not line up.
enum TNoiseSalt : std::uint32_t { Mottle = 11, Course = 23, Speck = 37, Pebble = 41, Grain = 53, Edge = 67 };

TColour Strata(const TTerrainFamily& f, const TTerrainSpot& s, std::uint32_t seed)
{
    constexpr int LayerHeight = 10;
    // The per-column wave shifts the layer boundaries, so the 10-row layers undulate instead of
    // running flat.
    const int wave = ValueNoise(s.X, 0, 40, 1, seed + Course) / 24;
    const int layer = (s.Y + wave) / LayerHeight;
    // Layers alternate between leaning towards Dark and towards Light by 70/256, and mottling then
    // darkens by a noise-dependent amount.
    TColour colour = Mix(f.Body, layer % 2 ? f.Dark : f.Light, 70);
    colour = Mix(colour, f.Dark, ValueNoise(s.X, s.Y, 7, 5, seed + Mottle) / 4);
    // Pebbles: a light pixel pair with a dark one below, here and there.
    const int cellX = s.X / 4, cellY = s.Y / 3;
    // The ground is divided into cells of 4 by 3 pixels; in a cell that is chosen, columns 1 and 2
    // are lightened and, on the cell's bottom row, darkened towards Outline.
    if (LatticeChoice(cellX, cellY, seed + Pebble, 23) == 0) {
        const int inX = PositiveModulo(s.X, 4), inY = PositiveModulo(s.Y, 3);
        if (inX >= 1 && inX <= 2)
            colour = inY == 2 ? Mix(colour, f.Outline, 140) : Mix(colour, f.Light, 200);
    }
    return colour;
}

TColour Stones(const TTerrainFamily& f, const TTerrainSpot& s, std::uint32_t seed)
{
    constexpr int CourseHeight = 12, StoneWidth = 22, Jitter = 9;
    const int course = s.Y / CourseHeight;
    // Each course is shifted 11 pixels further along, so the joints of neighbouring courses do not
    // line up.
    const int shifted = s.X + course * 11;
    // Joints between stones sit near multiples of the stone width.
    auto joint = [&](int k) { return k * StoneWidth + LatticeChoice(k, course, seed + Course, Jitter) - Jitter / 2; };
    // Joints are jittered around multiples of 22, so the plain quotient can be off by one stone; k
    // is moved to the stone whose joints enclose the pixel.
    int k = shifted / StoneWidth;
    if (shifted < joint(k))
        --k;
    else if (shifted >= joint(k + 1))
        ++k;
    // Mortar is drawn on the first row of each 12-row course and on the joint column itself.
    const bool mortar = PositiveModulo(s.Y, CourseHeight) == 0 || shifted == joint(k);
    if (mortar)
        return Mix(f.Dark, f.Outline, 120);
    const std::uint32_t stone = LatticeHash(k, course, seed + Speck);
    // A hash of the stone's cell picks whether the stone leans light or dark and how strongly,
    // under 110/256, so every pixel of a stone shares one shade.
    TColour colour = Mix(f.Body, stone % 2 ? f.Light : f.Dark, int(stone >> 8) % 110);
    // Light catches the upper edge of each stone.
    if (PositiveModulo(s.Y, CourseHeight) == 1)
        colour = Mix(colour, f.Light, 110);
    if (LatticeChoice(s.X, s.Y, seed + Pebble, 13) == 0)
        colour = Mix(colour, f.Dark, 150);
    return colour;
}

TColour Planks(const TTerrainFamily& f, const TTerrainSpot& s, std::uint32_t seed)
{
    constexpr int BoardHeight = 9;
    const int board = s.Y / BoardHeight;
    const int inBoard = PositiveModulo(s.Y, BoardHeight);
    // Row 0 of each 9-row board is the seam between boards.
    if (inBoard == 0)
        return f.Outline;
    // Board ends: every 48 to 80 pixels, staggered from board to board.
    const int length = 48 + LatticeChoice(board, 0, seed + Course, 33);
    // A per-board offset staggers the board ends, so the seams of neighbouring boards do not
    // align.
    const int along = PositiveModulo(s.X + LatticeChoice(board, 1, seed + Course, length), length);
    if (along == 0)
        return Mix(f.Outline, f.Dark, 60);
    TColour colour = Mix(f.Body, LatticeHash(board, 2, seed) % 2 ? f.Light : f.Dark, 50);
    colour = Mix(colour, f.Dark, ValueNoise(s.X, s.Y, 26, 2, seed + Grain) / 3);
    if (inBoard == 1)
        colour = Mix(colour, f.Light, 90);
    // A nail near each end of a board.
    if ((along == 3 || along == length - 3) && inBoard == BoardHeight / 2)
        colour = Mix(f.Outline, f.Light, 90);
    return colour;
}

TColour Streaks(const TTerrainFamily& f, const TTerrainSpot& s, std::uint32_t seed)
{
    TColour colour = Mix(f.Body, f.Light, ValueNoise(s.X, s.Y, 18, 14, seed + Mottle) / 2);
    const int bend = ValueNoise(s.X, s.Y, 30, 30, seed + Course) / 16;
    // X + 2Y is constant along one diagonal, so light streaks 2 pixels wide repeat every 37 steps,
    // bent by noise; the rarer dark lines at 3X - Y run the other way.
    if (PositiveModulo(s.X + 2 * s.Y + bend, 37) < 2)
        colour = Mix(colour, f.Light, 200);
    if (PositiveModulo(3 * s.X - s.Y + bend, 71) == 0)
        colour = Mix(colour, f.Dark, 150);
    // A rare chosen pixel becomes TopLight and is drawn as a glint.
    if (LatticeChoice(s.X, s.Y, seed + Speck, 151) == 0)
        colour = f.TopLight;
    return colour;
}

TColour Plates(const TTerrainFamily& f, const TTerrainSpot& s, std::uint32_t seed)
{
    constexpr int PlateWidth = 32, PlateHeight = 16;
    const int row = s.Y / PlateHeight;
    // Odd rows are shifted by half a plate (16 pixels), so the plates are staggered like bricks.
    const int inX = PositiveModulo(s.X + (row % 2) * PlateWidth / 2, PlateWidth);
    const int inY = PositiveModulo(s.Y, PlateHeight);
    // Column and row 0 of each 32 by 16 plate are the seam, and the row and column after them are
    // a lit bevel.
    if (inX == 0 || inY == 0)
        return f.Outline;
    if (inX == 1 || inY == 1)
        return Mix(f.Body, f.Light, 150);
    // Rivets sit at columns 3 and 29 of each plate, lit on row 3 and shaded on row 4.
    const bool rivetColumn = inX == 3 || inX == PlateWidth - 3;
    if (rivetColumn && inY == 3)
        return f.Light;
    if (rivetColumn && inY == 4)
        return f.Dark;
    // Brushed: faint streaks along the plate.
    return Mix(f.Body, f.Dark, ValueNoise(s.X, s.Y, 45, 1, seed + Grain) / 5);
}

TColour Facets(const TTerrainFamily& f, const TTerrainSpot& s, std::uint32_t seed)
{
    constexpr int FacetSize = 26;
    // a and b run along the two diagonals, and lines where either is a multiple of 26 cross to
    // outline diamond facets.
    const int a = s.X + 2 * s.Y, b = s.X - 2 * s.Y;
    if (PositiveModulo(a, FacetSize) == 0 || PositiveModulo(b, FacetSize) == 0)
        return Mix(f.Light, f.TopColour, 100);
    // This is floor division, which stays correct for negative values: a of -5 gives (-5 - 21) /
    // 26 = -1, the same facet as a of -1.
    const int cellA = (a - PositiveModulo(a, FacetSize)) / FacetSize;
    const int cellB = (b - PositiveModulo(b, FacetSize)) / FacetSize;
    const std::uint32_t facet = LatticeHash(cellA, cellB, seed + Course);
    TColour colour = Mix(f.Body, facet % 2 ? f.Light : f.Dark, int(facet >> 8) % 140);
    if (LatticeChoice(s.X, s.Y, seed + Speck, 97) == 0)
        colour = f.TopLight;
    return colour;
}

TColour Inside(const TTerrainFamily& f, const TTerrainSpot& s, std::uint32_t seed)
{
    // Facets is handled after the switch, so every pattern, including any value outside the listed
    // cases, yields a colour.
    switch (f.Pattern) {
    case TTerrainPattern::Strata: return Strata(f, s, seed);
    case TTerrainPattern::Stones: return Stones(f, s, seed);
    case TTerrainPattern::Planks: return Planks(f, s, seed);
    case TTerrainPattern::Streaks: return Streaks(f, s, seed);
    case TTerrainPattern::Plates: return Plates(f, s, seed);
    case TTerrainPattern::Facets: break;
    }
    return Facets(f, s, seed);
}

// The top decoration over the inside colour; depth is FromTop.
TColour Top(const TTerrainFamily& f, const TTerrainSpot& s, std::uint32_t seed, TColour inside)
{
    // FromTop is 0 on the top edge and also on every pixel less than half covered, so soft rim
    // pixels are coloured as top edge.
    const int depth = s.FromTop;
    switch (f.Top) {
    case TTerrainTop::Grass: {
        // The grass is 4 or more rows deep and varies by column; the row just under it is darkened
        // towards Outline to mark where the grass ends.
        const int grass = 4 + LatticeChoice(s.X, 0, seed + Edge, 3);
        if (depth == 0)
            return f.TopLight;
        if (depth < grass)
            return LatticeChoice(s.X, s.Y, seed + Edge, 4) == 0 ? Mix(f.TopColour, f.TopLight, 120) : f.TopColour;
        return depth == grass ? Mix(inside, f.Outline, 140) : inside;
    }
    case TTerrainTop::Snow: {
        const int snow = 4 + ValueNoise(s.X, 0, 12, 1, seed + Edge) / 50;
        if (depth == 0)
            return f.TopLight;
        if (depth < snow)
            return f.TopColour;
        return depth == snow ? Mix(f.TopColour, f.Dark, 90) : inside;
    }
    case TTerrainTop::Rim: {
        // Where the column's noise is above 165 the rim is mossy and 4 rows deep; elsewhere it is
        // 2 rows of TopColour. Either way it ends in a line darkened towards Outline.
        const bool moss = ValueNoise(s.X, 0, 28, 1, seed + Edge) > 165;
        if (depth < (moss ? 4 : 2))
            return moss ? (depth == 0 ? Mix(f.TopLight, f.TopColour, 80) : f.TopLight) : f.TopColour;
        return depth == (moss ? 4 : 2) ? Mix(inside, f.Outline, 100) : inside;
    }
    case TTerrainTop::Plank:
        if (depth < 3)
            return depth == 0 ? f.TopLight : f.TopColour;
        return depth == 3 ? f.Outline : inside;
    case TTerrainTop::Rivets:
        if (depth < 3)
            return depth == 0 ? f.TopLight : f.TopColour;
        if (depth == 3)
            return f.Outline;
        // Every 12 columns, at column 6, a rivet is drawn below the outline: lit on depth 5 and
        // shaded on depth 6.
        if (PositiveModulo(s.X, 12) == 6 && (depth == 5 || depth == 6))
            return depth == 5 ? f.TopLight : f.Dark;
        return inside;
    case TTerrainTop::Glow: break;
    }
    // The Glow top, and any top not handled above, is a lit top row, one row of TopColour, and the
    // inside below.
    if (depth < 2)
        return depth == 0 ? f.TopLight : f.TopColour;
    return inside;
}

}  // namespace

TColour TerrainTexture(const TTerrainFamily& family, const TTerrainSpot& spot, std::uint32_t seed)
{
    TColour colour = Top(family, spot, seed, Inside(family, spot, seed));
    // Deeper ground is a little darker; the underside and the sides darker still.
    colour = Mix(colour, family.Outline, std::min(spot.FromTop, 80) / 4);
    // The four rows above open space darken by 150, 115, 80 and 45 out of 256, from the bottom row
    // upwards.
    if (spot.ToBottom < 4)
        colour = Mix(colour, family.Outline, 150 - 35 * spot.ToBottom);
    const int side = std::min(spot.FromLeft, spot.ToRight);
    // The sides darken on the outermost two columns, but not on the top row, so the top edge stays
    // light right to its ends.
    if (side < 2 && spot.FromTop > 0)
        colour = Mix(colour, family.Outline, side == 0 ? 120 : 50);
    return colour;
}
