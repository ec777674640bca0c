#pragma once

#include <cstdint>

// Deterministic noise for generated terrain and scenery: integer arithmetic
// only, so a level source builds to the same bytes on every machine.

// A well-mixed 32-bit value for a lattice point and a seed.
inline std::uint32_t LatticeHash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// A whole number from 0 to range - 1 for a lattice point.
inline int LatticeChoice(std::int32_t x, std::int32_t y, std::uint32_t seed, int range)
{
    return int(LatticeHash(x, y, seed) % std::uint32_t(range));
}

// Smooth value noise from 0 to 255: random values on a lattice of the given
// cell size, blended between lattice points with a smooth step.
inline int ValueNoise(std::int32_t x, std::int32_t y, int cellWidth, int cellHeight, std::uint32_t seed)
{
    auto floorDiv = [](std::int32_t a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const std::int32_t cx = floorDiv(x, cellWidth), cy = floorDiv(y, cellHeight);
    // Position inside the cell, 0..255, then eased: 3t^2 - 2t^3 in fixed point.
    auto ease = [](std::int64_t t) { return std::int64_t(t * t * (3 * 256 - 2 * t) / (256 * 256)); };
    const std::int64_t tx = ease((x - cx * cellWidth) * 256 / cellWidth);
    const std::int64_t ty = ease((y - cy * cellHeight) * 256 / cellHeight);
    auto corner = [&](std::int32_t i, std::int32_t j) { return std::int64_t(LatticeHash(cx + i, cy + j, seed) & 0xFF); };
    const std::int64_t top = corner(0, 0) * (256 - tx) + corner(1, 0) * tx;
    const std::int64_t bottom = corner(0, 1) * (256 - tx) + corner(1, 1) * tx;
    return int((top * (256 - ty) + bottom * ty) / (256 * 256));
}
