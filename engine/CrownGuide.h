#pragma once

#include "Colour.h"

#include <array>
#include <cstdint>
#include <vector>

class TGame;

// How far the crown is from any place the player can be, in frames, worked
// out once per level from the Stage and its switches. It is a guide for the
// search, never a judge of what wins: only the real game decides that.
//
// The player's box is moved over a grid of places in free space (no solid
// pixel under it). It can move sideways and fall anywhere; it can rise only
// as high above a support as a jump carries it, where a support is ground,
// a carrier's path or a lifting zone. Switches take part: a place that
// touches a switch changes which colours are solid on the way on, so the
// guide leads to a switch first when a wall of its colour is in the way.
// Where that finds no way from the start (a gap only a zone's speed
// spans), the player may also drift sideways while falling.
class TCrownGuide {
public:
    // The estimate from places from which the guide knows no way.
    static constexpr double Unknown = 1e6;

    explicit TCrownGuide(const TGame& scanned);

    bool CrownFound() const { return FCrownFound; }
    // True when it knew no way from the start and lets the player drift.
    bool DriftsAcrossGaps() const { return FDriftAcrossGaps; }
    // Frames from the game's player to the crown under the game's switches.
    double FramesToCrown(const TGame& game) const;
    // The same as if the player's top-left were at (x, y).
    double FramesFrom(long double x, long double y, const TGame& game) const;
    // How near the game's player is to the crown: the frames to it where
    // the guide knows a way, else more, the more so the further the crown
    // is as the crow flies.
    double Closeness(const TGame& game) const;

private:
    struct TBox {
        int Left, Top, Right, Bottom;  // pixels, both ends included
    };
    // Pixel counts over rectangles in O(1): a summed-area table.
    class TCountTable {
    public:
        TCountTable() = default;
        TCountTable(int width, int height);
        void Add(int x, int y);
        void Sum();
        std::int64_t Count(const TBox& box) const;

    private:
        int FWidth = 0;
        int FHeight = 0;
        std::vector<std::int32_t> FTable;
    };

    int CellIndex(int column, int row) const { return row * FColumns + column; }
    std::array<TBox, 2> BodyOf(int column, int row) const;

    void ReadStage(const TGame& game);
    bool Removable(TColour v) const;
    void FindTouches(const TGame& game);
    void MarkReachers(int x, int y, std::vector<std::uint8_t>& marks, std::uint8_t bits);
    void FindFreePlaces();
    void FindRises(const TGame& game);
    void MarkSupport(int left, int top, int right, int bottom, std::int16_t rise);
    void MarkRiders(int left, int right, int highestTop, int lowestTop);

    // A place under one combination of the removable colours.
    struct TPlaceUnder {
        int Present;
        int Cell;
    };
    struct TBuckets {
        std::array<std::vector<TPlaceUnder>, 5> Ring;  // one more than the dearest step
        std::size_t Queued = 0;
    };
    void Search();
    void Reach(TBuckets& buckets, int present, int cell, std::uint32_t distance);
    void StepBackFrom(TBuckets& buckets, const TPlaceUnder& arrival, std::uint32_t d);
    std::uint32_t Present(const TGame& game) const;

    int FColumns = 0;
    int FRows = 0;
    int FSwitchedColours = 0;  // colours that a switch can remove
    int FColourBit[5] = {-1, -1, -1, -1, -1};
    int FCombinations = 1;
    bool FCrownFound = false;
    bool FDriftAcrossGaps = false;  // sideways steps allowed while falling
    int FCrownX = 0;  // a crown pixel
    int FCrownY = 0;

    TCountTable FGround;                 // solid pixels no switch removes
    std::vector<TCountTable> FSwitched;  // per removable colour

    std::vector<std::uint8_t> FPlus;   // per cell: colours its switches bring back
    std::vector<std::uint8_t> FMinus;  // per cell: colours its switches remove
    std::vector<std::uint8_t> FCrownCell;
    // Per combination of removable colours present, per cell:
    std::vector<std::vector<std::uint8_t>> FFree;
    std::vector<std::vector<std::int16_t>> FAboveSupport;  // in cells; Fall when nothing below holds
    std::vector<std::int16_t> FLift;  // per cell: extra rise given by a carrier or zone
    std::vector<std::vector<std::uint32_t>> FDistance;
};
