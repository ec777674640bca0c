#pragma once

#include <cstdint>

class TGame;

// How finely searched states are told apart: the grid of the player's place
// and the bands of its vertical speed.
struct TKeyGrid {
    long double Place = 4;  // pixels
    long double Fall = 2;   // pixels per frame
};

// What tells one searched state from another: the player's place on the
// grid, its motion and walking, the switches, and the actors that matter
// now. Two states with the same key count as one; a search keeps the
// earliest. Carriers count everywhere (they are waited for); hazards count
// near the player, and coarsely while their path passes near it, so that
// waiting somewhere quiet is not searched again for every phase of a far
// hazard, while waiting for one to pass is.
std::uint64_t SearchKeyOf(const TGame& game, const TKeyGrid& grid);

// The player's place on a much coarser grid, with the switches and the
// phases of the carriers and of the hazards around: how much of a search has
// gone into one situation of the level.
std::uint64_t SearchRegionOf(const TGame& game);
