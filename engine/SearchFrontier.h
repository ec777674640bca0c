#pragma once

#include <cstdint>
#include <queue>
#include <span>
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

    bool Empty() const { return FHeap.empty(); }
    std::size_t Size() const { return FSize; }
    // How many moves have been taken from a region so far.
    std::int32_t Taken(std::uint64_t region) const;
    void Push(std::uint64_t region, std::span<const TEntry> entries);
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
        std::int32_t HeapPlace = -1;  // where in the heap of regions, if there
    };
    // A region in the heap with its rank: its best entry's priority plus
    // the crowding, that entry's frame, and the region's number, so that
    // the order is always the same.
    struct TRanked {
        double Rank;
        std::int64_t Frame;
        std::int32_t Region;
        bool operator<(const TRanked& other) const
        {
            if (Rank != other.Rank)
                return Rank < other.Rank;
            return Frame != other.Frame ? Frame < other.Frame : Region < other.Region;
        }
    };

    // The regions with waiting entries form a binary heap, best on top;
    // each region knows its place, so a change of its rank moves it there.
    TRanked RankOf(std::int32_t region) const;
    void Place(std::size_t at, const TRanked& ranked);
    void Rise(std::size_t at);
    void Sink(std::size_t at);
    void Remove(std::size_t at);

    double FCrowding;
    std::size_t FSize = 0;
    std::unordered_map<std::uint64_t, std::int32_t> FIndex;
    std::vector<TRegion> FRegions;
    std::vector<TRanked> FHeap;
};
