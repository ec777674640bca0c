#pragma once

#include "TerrainFamily.h"

#include <QImage>
#include <QPainterPath>

#include <cstdint>
#include <vector>

// The permanent ground of a level, gathered shape by shape and drawn in one
// go, so that shapes of one piece of ground join without seams: edges and
// highlights come from the outline of all shapes together. Inside, the
// ground is opaque (solid) in a family's colours, none a stage colour; the
// soft rim of a slanted or rounded edge is partly transparent scenery whose
// values are kept off the marker codes.
class TTerrainLayer {
public:
    TTerrainLayer(int width, int height);

    // Later shapes lie over earlier ones.
    void Add(const QPainterPath& shape, const TTerrainFamily& family);
    // Takes a shape away from the ground gathered so far.
    void Cut(const QPainterPath& shape);

    bool IsEmpty() const;

    // Draws the ground source-over onto a picture of game values of the
    // layer's size.
    void Render(QImage& picture, std::uint32_t seed) const;

private:
    // How much of each pixel the shape covers, 0 to 255.
    std::vector<std::uint8_t> Coverage(const QPainterPath& shape) const;
    // For each pixel inside, how far open space is in each direction.
    std::vector<int> RunsFrom(bool vertical, bool forward) const;
    bool Inside(int index) const;

    int FWidth;
    int FHeight;
    std::vector<std::uint8_t> FCover;
    std::vector<const TTerrainFamily*> FFamily;
};
