#pragma once

#include "TextureNoise.h"

#include <cstdint>

// A simple seeded sequence of whole numbers for placing scenery.
class TSceneryDice {
public:
    explicit TSceneryDice(std::uint32_t seed) : FState(seed * 2654435761u + 0x6D2B79F5u) {}

    // From low to high, both included.
    int Roll(int low, int high)
    {
        FState = FState * 1664525u + 1013904223u;
        const std::uint32_t mixed = LatticeHash(std::int32_t(FState), 0, 0x51ED270Bu);
        return low + int(mixed % std::uint32_t(high - low + 1));
    }

private:
    std::uint32_t FState;
};
