#pragma once

#include "Colour.h"

#include <QString>

#include <array>
#include <string_view>

// What fills the inside of a terrain shape.
enum class TTerrainPattern {
    Strata,   // soil in wavy layers with pebbles
    Stones,   // rock laid in irregular courses
    Planks,   // boards with grain, seams and nails
    Streaks,  // ice with diagonal streaks and glints
    Plates,   // metal plates with seams and rivets
    Facets,   // crystal cut into diamond facets
};

// What runs along the top of a terrain shape, where a player stands.
enum class TTerrainTop { Grass, Plank, Rim, Snow, Rivets, Glow };

// One look of a world: the terrain's colours and patterns, and the colours
// of its backdrop scenery. Colours are 0xRRGGBB; terrain is opaque, and the
// backdrop sets its own transparency.
struct TTerrainFamily {
    std::string_view Name;
    TTerrainPattern Pattern;
    TTerrainTop Top;
    TColour Body, Dark, Light;    // the inside, mixed by the pattern
    TColour TopColour, TopLight;  // the top edge
    TColour Outline;              // sides and underside
    TColour Far, Near, Accent;    // backdrop: distant shapes, nearer ones, highlights
};

// Six families, one per world: soil, wood, rock, ice, metal, crystal.
const std::array<TTerrainFamily, 6>& TerrainFamilies();

// The family of that name, or null.
const TTerrainFamily* FindTerrainFamily(const QString& name);

// "soil, wood, rock, ice, metal, crystal", for messages.
QString TerrainFamilyNames();
