#pragma once

#include <cstdint>
#include <queue>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

// The moves a search has still to play, grouped by the region of the state
// they start from. The next move taken is the best of the region whose best
// is best, where every move already taken from a region counts against it:
// a search that has spent much on one spot turns to others before going on
// there.
class TSearchFrontier {
public:
    struct TEntry {
        double Priority = 0;  // smaller first; among equals the earlier frame
        std::int64_t Frame = 0;
        std::int32_t Slot = 0;  // the state the move starts from
        std::uint8_t Move = 0;
        bool operator==(const TEntry&) const = default;
    };

    // crowding: what each move taken from a region adds to its priority.
    explicit TSearchFrontier(double crowding) : FCrowding(crowding) {}

    bool Empty() const { return FOrder.empty(); }
    // How many moves have been taken from a region so far.
    std::int32_t Taken(std::uint64_t region) const;
    std::size_t Size() const { return FSize; }
    void Push(std::uint64_t region, const TEntry& entry);
    // Takes the best entry and counts it against its region.
    TEntry Pop();
    // Keeps the better half of the entries, by their own priority; gives
    // the others back.
    std::vector<TEntry> Trim();

private:
    struct TLater {
        bool operator()(const TEntry& a, const TEntry& b) const
        {
            return a.Priority != b.Priority ? a.Priority > b.Priority : a.Frame > b.Frame;
        }
    };
    struct TRegion {
        std::uint64_t Id = 0;
        std::priority_queue<TEntry, std::vector<TEntry>, TLater> Waiting;
        std::int32_t Taken = 0;
    };
    using TRank = std::tuple<double, std::int64_t, std::int32_t>;  // priority, frame, region

    TRank RankOf(std::int32_t region) const;
    void Rerank(std::int32_t region, const TRank& before);

    double FCrowding;
    std::size_t FSize = 0;
    std::unordered_map<std::uint64_t, std::int32_t> FIndex;
    std::vector<TRegion> FRegions;
    std::set<TRank> FOrder;  // regions with waiting entries, best first
};
