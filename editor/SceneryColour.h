#pragma once

#include "Colour.h"

// The colours that generated terrain and scenery may write. The game reads
// every opaque pixel of a stage colour as a switch block and every partly
// transparent pixel of one of the 26 code values as a marker, so generated
// colours are moved off those values here, by the smallest change that does
// it, before they reach a picture.

// An opaque ground colour (straight 0xRRGGBB, alpha ignored) that is none of
// the five stage colours: permanent ground.
TColour GroundColour(TColour rgb);

// The game value of a straight colour at a given alpha (1..254), moved by
// one step of alpha where it would read as a marker: scenery without effect.
// An alpha beyond that range is brought into it, so scenery is never solid.
TColour SceneryValue(TColour rgb, unsigned alpha);

// A game value that is already mixed (for example by a painter) moved off
// the marker codes the same way; empty and opaque values are left alone.
TColour AwayFromCodes(TColour gameValue);
