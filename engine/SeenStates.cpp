/*
 * Gives each key a dense number, handed out in order of first sight, and keeps the earliest frame
 * for each number. Find probes linearly from the key's low bits and doubles the table before it
 * passes half full. Grow reinserts every key with its old number, so numbers and frames stay valid
 * across growth.
 */
#include "SeenStates.h"

namespace {
constexpr std::size_t FirstSlots = 1 << 16;
// A key of 0 would mark an empty slot; it is stored as this instead.
constexpr std::uint64_t ZeroKey = 0x9E3779B97F4A7C15ull;
}  // namespace

TSeenStates::TSeenStates() : FKeys(FirstSlots, 0), FNumbers(FirstSlots, 0) {}

std::int32_t TSeenStates::Find(std::uint64_t key, std::int64_t frame, bool& added)
{
    if (key == 0)
        key = ZeroKey;
    // At most half full: a probe meets an empty slot soon.
    if (2 * (FFrames.size() + 1) > FKeys.size())
        Grow();
    const std::size_t mask = FKeys.size() - 1;
    // The table size stays a power of two (65536, doubled each time), so masking the key's low
    // bits picks the start slot and wraps the probe at the end.
    for (std::size_t slot = std::size_t(key) & mask;; slot = (slot + 1) & mask) {
        if (FKeys[slot] == key) {
            added = false;
            return FNumbers[slot];
        }
        if (FKeys[slot] == 0) {
            FKeys[slot] = key;
            FNumbers[slot] = std::int32_t(FFrames.size());
            FFrames.push_back(frame);
            added = true;
            return FNumbers[slot];
        }
    }
}

void TSeenStates::Grow()
{
    std::vector<std::uint64_t> keys(FKeys.size() * 2, 0);
    std::vector<std::int32_t> numbers(keys.size(), 0);
    const std::size_t mask = keys.size() - 1;
    for (std::size_t old = 0; old < FKeys.size(); ++old) {
        if (FKeys[old] == 0)
            continue;
        std::size_t slot = std::size_t(FKeys[old]) & mask;
        while (keys[slot] != 0)
            slot = (slot + 1) & mask;
        keys[slot] = FKeys[old];
        numbers[slot] = FNumbers[old];
    }
    FKeys = std::move(keys);
    FNumbers = std::move(numbers);
}
