/*
 * Shares Stage results among game copies under one mutex. Each entry keys a stored after-Stage by
 * the Stage before, the point list's first address and the colour. Find takes no lock of its own,
 * since Recall and Remember hold FLock around it.
 */
#include "StageVariants.h"

const TStageVariants::TEntry* TStageVariants::Find(const TBitmap& stage, const TPointList& points,
                                                   TColour colour) const
{
    for (const TEntry& entry : FEntries)
        if (entry.Points == points.begin() && entry.Colour == colour && entry.Before.SharesPixelsWith(stage))
            return &entry;
    return nullptr;
}

bool TStageVariants::Recall(TBitmap& stage, const TPointList& points, TColour colour)
{
    std::lock_guard lock(FLock);
    const TEntry* entry = Find(stage, points, colour);
    if (!entry)
        return false;
    stage = entry->After;
    return true;
}

void TStageVariants::Remember(const TBitmap& before, const TPointList& points, TColour colour, const TBitmap& after)
{
    std::lock_guard lock(FLock);
    if (FEntries.size() < MaxEntries && !Find(before, points, colour))
        FEntries.push_back({before, points.begin(), colour, after});
}
