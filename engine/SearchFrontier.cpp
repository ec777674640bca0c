/*
 * Keeps one priority queue of entries per region, plus a binary heap of the regions that still
 * have entries. Regions are ranked by their best entry plus crowding times their taken count. Push
 * adds entries and lifts the region, Pop takes from the top region and lowers or removes it, and
 * Trim drains everything and pushes back the better half. Place mirrors each heap position into
 * the region's HeapPlace, and Rise, Sink and Remove all go through it.
 */
#include "SearchFrontier.h"

#include <algorithm>

std::int32_t TSearchFrontier::Taken(std::uint64_t region) const
{
    const auto index = FIndex.find(region);
    return index == FIndex.end() ? 0 : FRegions[std::size_t(index->second)].Taken;
}

void TSearchFrontier::Push(std::uint64_t region, std::span<const TEntry> entries)
{
    auto [index, added] = FIndex.try_emplace(region, std::int32_t(FRegions.size()));
    if (added)
        FRegions.push_back({region, {}, 0, -1});
    const std::int32_t id = index->second;
    TRegion& r = FRegions[std::size_t(id)];
    for (const TEntry& entry : entries)
        r.Waiting.push(entry);
    FSize += entries.size();
    // A region not in the heap, whether new or emptied earlier, is appended at the bottom. One
    // already in the heap has its rank rewritten in place.
    if (r.HeapPlace < 0) {
        FHeap.push_back(RankOf(id));
        r.HeapPlace = std::int32_t(FHeap.size() - 1);
    } else {
        FHeap[std::size_t(r.HeapPlace)] = RankOf(id);
    }
    Rise(std::size_t(r.HeapPlace));  // its best can only have got better
}

TSearchFrontier::TEntry TSearchFrontier::Pop()
{
    // Needs a non-empty frontier. With crowding 0.5, a region whose best is 1.0 after 2 taken
    // ranks 2.0, so a region with best 1.8 and none taken is served first.
    const std::int32_t id = FHeap.front().Region;
    TRegion& r = FRegions[std::size_t(id)];
    const TEntry entry = r.Waiting.top();
    r.Waiting.pop();
    --FSize;
    ++r.Taken;
    if (r.Waiting.empty()) {
        // An emptied region leaves the heap but keeps its Taken count, which still counts against
        // it if it is pushed again.
        Remove(0);
    } else {
        FHeap.front() = RankOf(id);
        Sink(0);  // its rank can only have got worse
    }
    return entry;
}

std::vector<TSearchFrontier::TEntry> TSearchFrontier::Trim()
{
    std::vector<std::pair<TEntry, std::uint64_t>> all;
    all.reserve(FSize);
    for (TRegion& r : FRegions) {
        for (; !r.Waiting.empty(); r.Waiting.pop())
            all.push_back({r.Waiting.top(), r.Id});
        r.HeapPlace = -1;
    }
    FHeap.clear();
    FSize = 0;
    // Half rounded down is kept: of 5 entries, 2 stay and 3 are returned.
    const std::size_t kept = all.size() / 2;
    // Ordered by each entry's own priority, then frame, without crowding; the dropped entries come
    // back in no particular order.
    std::nth_element(all.begin(), all.begin() + std::ptrdiff_t(kept), all.end(),
                     [](const auto& a, const auto& b) { return TLater()(b.first, a.first); });
    std::vector<TEntry> dropped;
    for (std::size_t i = kept; i < all.size(); ++i)
        dropped.push_back(all[i].first);
    // Kept entries go back one by one to their regions, whose Taken counts survive the drain.
    for (std::size_t i = 0; i < kept; ++i)
        Push(all[i].second, std::span(&all[i].first, 1));
    return dropped;
}

TSearchFrontier::TRanked TSearchFrontier::RankOf(std::int32_t region) const
{
    const TRegion& r = FRegions[std::size_t(region)];
    return {r.Waiting.top().Priority + FCrowding * r.Taken, r.Waiting.top().Frame, region};
}

void TSearchFrontier::Place(std::size_t at, const TRanked& ranked)
{
    FHeap[at] = ranked;
    FRegions[std::size_t(ranked.Region)].HeapPlace = std::int32_t(at);
}

void TSearchFrontier::Rise(std::size_t at)
{
    const TRanked ranked = FHeap[at];
    while (at > 0 && ranked < FHeap[(at - 1) / 2]) {
        Place(at, FHeap[(at - 1) / 2]);
        at = (at - 1) / 2;
    }
    Place(at, ranked);
}

void TSearchFrontier::Sink(std::size_t at)
{
    const TRanked ranked = FHeap[at];
    for (;;) {
        std::size_t child = 2 * at + 1;
        if (child >= FHeap.size())
            break;
        if (child + 1 < FHeap.size() && FHeap[child + 1] < FHeap[child])
            ++child;
        if (!(FHeap[child] < ranked))
            break;
        Place(at, FHeap[child]);
        at = child;
    }
    Place(at, ranked);
}

void TSearchFrontier::Remove(std::size_t at)
{
    FRegions[std::size_t(FHeap[at].Region)].HeapPlace = -1;
    const TRanked last = FHeap.back();
    FHeap.pop_back();
    if (at == FHeap.size())
        return;
    Place(at, last);
    Sink(at);
    // The moved region may be worse than its new children or better than its new parent. Sink
    // handles the first case, then Rise from wherever Sink left it handles the second.
    Rise(std::size_t(FRegions[std::size_t(last.Region)].HeapPlace));
}
