#pragma once

#include "Bitmap.h"
#include "Colour.h"
#include "PointList.h"

#include <cstddef>
#include <mutex>
#include <vector>

// The Stages that switching a colour's blocks on or off leads to, shared by
// all copies of one game. A search steps thousands of copies of a game; each
// copy that touched a switch would otherwise copy and repaint the whole Stage
// (1.6 MB) for itself. With this, the first copy paints and the others take
// its result. Safe to share between threads.
class TStageVariants {
public:
    // Makes stage the known result of painting points in colour over it;
    // false when that result is not known yet.
    bool Recall(TBitmap& stage, const TPointList& points, TColour colour);
    void Remember(const TBitmap& before, const TPointList& points, TColour colour, const TBitmap& after);

private:
    struct TEntry {
        TBitmap Before;  // held, so that no other Stage can take its pixels' place
        const TPoint* Points;
        TColour Colour;
        TBitmap After;
    };
    // A level has a few dozen variants at most; a bound keeps the memory of
    // a pathological picture in check (each variant is a whole Stage).
    static constexpr std::size_t MaxEntries = 64;

    const TEntry* Find(const TBitmap& stage, const TPointList& points, TColour colour) const;

    std::mutex FLock;
    std::vector<TEntry> FEntries;
};
