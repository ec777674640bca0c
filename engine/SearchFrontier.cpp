#include "SearchFrontier.h"

#include <algorithm>

TSearchFrontier::TRank TSearchFrontier::RankOf(std::int32_t region) const
{
    const TRegion& r = FRegions[std::size_t(region)];
    const TEntry& best = r.Waiting.top();
    return {best.Priority + FCrowding * r.Taken, best.Frame, region};
}

// Moves a region to its place in the order after its best or its count
// changed; before is its rank until then, if it had entries.
void TSearchFrontier::Rerank(std::int32_t region, const TRank& before)
{
    FOrder.erase(before);
    if (!FRegions[std::size_t(region)].Waiting.empty())
        FOrder.insert(RankOf(region));
}

std::int32_t TSearchFrontier::Taken(std::uint64_t region) const
{
    const auto index = FIndex.find(region);
    return index == FIndex.end() ? 0 : FRegions[std::size_t(index->second)].Taken;
}

void TSearchFrontier::Push(std::uint64_t region, const TEntry& entry)
{
    auto [index, added] = FIndex.try_emplace(region, std::int32_t(FRegions.size()));
    if (added)
        FRegions.push_back({region, {}, 0});
    TRegion& r = FRegions[std::size_t(index->second)];
    const bool hadEntries = !r.Waiting.empty();
    const TRank before = hadEntries ? RankOf(index->second) : TRank{};
    r.Waiting.push(entry);
    ++FSize;
    if (!hadEntries)
        FOrder.insert(RankOf(index->second));
    else if (r.Waiting.top() == entry)
        Rerank(index->second, before);
}

TSearchFrontier::TEntry TSearchFrontier::Pop()
{
    const TRank best = *FOrder.begin();
    const std::int32_t region = std::get<2>(best);
    TRegion& r = FRegions[std::size_t(region)];
    const TEntry entry = r.Waiting.top();
    r.Waiting.pop();
    --FSize;
    ++r.Taken;
    Rerank(region, best);
    return entry;
}

std::vector<TSearchFrontier::TEntry> TSearchFrontier::Trim()
{
    std::vector<std::pair<TEntry, std::uint64_t>> all;
    all.reserve(FSize);
    for (TRegion& r : FRegions)
        for (; !r.Waiting.empty(); r.Waiting.pop())
            all.push_back({r.Waiting.top(), r.Id});
    FOrder.clear();
    FSize = 0;
    const std::size_t kept = all.size() / 2;
    std::nth_element(all.begin(), all.begin() + std::ptrdiff_t(kept), all.end(),
                     [](const auto& a, const auto& b) { return TLater()(b.first, a.first); });
    std::vector<TEntry> dropped;
    for (std::size_t i = kept; i < all.size(); ++i)
        dropped.push_back(all[i].first);
    for (std::size_t i = 0; i < kept; ++i)
        Push(all[i].second, all[i].first);
    return dropped;
}
