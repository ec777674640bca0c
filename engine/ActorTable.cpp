/*
 * Answers lookups over the ActorKinds table: the row for a marker colour, the rows split about the
 * player in step order, and the total number of actors. The two ordered lists are each built once,
 * on first use.
 */
#include "ActorTable.h"

#include "Game.h"

#include <algorithm>

namespace {

std::vector<const TActorKind*> KindsInDrawOrder(bool beforePlayer)
{
    std::vector<const TActorKind*> kinds;
    for (const TActorKind& kind : ActorKinds)
        if ((kind.DrawPlace < PlayerDrawPlace) == beforePlayer)
            kinds.push_back(&kind);
    // std::sort is not stable, so two rows with the same DrawPlace would come out in either order.
    std::sort(kinds.begin(), kinds.end(),
              [](const TActorKind* a, const TActorKind* b) { return a->DrawPlace < b->DrawPlace; });
    return kinds;
}

}  // namespace

TActorArrays& ArraysOf(TGame& game)
{
    // The game binds directly as its own actor arrays.
    return game;
}

TFrameOutput& OutputOf(TGame& game)
{
    return game.Output;
}

const TActorKind* ActorKindOfMarker(TColour gameValue)
{
    // A linear search that returns the first row with this marker.
    for (const TActorKind& kind : ActorKinds)
        if (kind.Marker == gameValue)
            return &kind;
    return nullptr;
}

const std::vector<const TActorKind*>& ActorKindsBeforePlayer()
{
    static const std::vector<const TActorKind*> kinds = KindsInDrawOrder(true);
    return kinds;
}

const std::vector<const TActorKind*>& ActorKindsAfterPlayer()
{
    static const std::vector<const TActorKind*> kinds = KindsInDrawOrder(false);
    return kinds;
}

std::size_t ActorCount(const TActorArrays& arrays)
{
    std::size_t count = 0;
    for (const TActorKind& kind : ActorKinds)
        count += kind.Count(arrays);
    return count;
}
