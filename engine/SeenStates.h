#pragma once

#include <cstdint>
#include <vector>

// The states a search has seen, by key: a number for each key, and the
// earliest frame in which it was reached. Keys are spread evenly already
// (they are hashes), so an open table with linear probing serves.
class TSeenStates {
public:
    TSeenStates();

    // The key's number; `added` tells whether the key is new, and then its
    // earliest frame is `frame`.
    std::int32_t Find(std::uint64_t key, std::int64_t frame, bool& added);
    std::int64_t& EarliestFrame(std::int32_t number) { return FFrames[std::size_t(number)]; }
    std::int64_t EarliestFrame(std::int32_t number) const { return FFrames[std::size_t(number)]; }
    std::size_t Size() const { return FFrames.size(); }

private:
    void Grow();

    std::vector<std::uint64_t> FKeys;  // 0 marks an empty slot
    std::vector<std::int32_t> FNumbers;
    std::vector<std::int64_t> FFrames;  // by number
};
