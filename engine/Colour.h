#pragma once

#include <cstdint>

// A colour is 0xAARRGGBB. In memory (bitmaps) it is premultiplied: the game
// value. In PNG files it is straight: the file colour.
using TColour = std::uint32_t;

constexpr unsigned AlphaOf(TColour c) { return c >> 24; }
constexpr unsigned RedOf(TColour c) { return (c >> 16) & 0xFF; }
constexpr unsigned GreenOf(TColour c) { return (c >> 8) & 0xFF; }
constexpr unsigned BlueOf(TColour c) { return c & 0xFF; }

constexpr TColour MakeColour(unsigned a, unsigned r, unsigned g, unsigned b)
{
    return (TColour(a) << 24) | (TColour(r) << 16) | (TColour(g) << 8) | TColour(b);
}

constexpr TColour Transparent = 0x00000000;
