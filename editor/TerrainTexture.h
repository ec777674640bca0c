#pragma once

#include "Colour.h"
#include "TerrainFamily.h"

#include <cstdint>

// Where a pixel lies inside the terrain: its place in the picture and how
// many terrain pixels separate it from open space in each direction (0 for
// a pixel on the edge).
struct TTerrainSpot {
    int X = 0;
    int Y = 0;
    int FromTop = 0;
    int ToBottom = 0;
    int FromLeft = 0;
    int ToRight = 0;
};

// The colour (0xRRGGBB) of one terrain pixel: the family's pattern inside,
// its top edge where a player stands, darker sides and underside. The same
// spot and seed always give the same colour.
TColour TerrainTexture(const TTerrainFamily& family, const TTerrainSpot& spot, std::uint32_t seed);
