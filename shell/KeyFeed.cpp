/*
 * Records, for each of 256 key slots, which inputs hold it, and releases a game key only when its
 * last holder lets go.
 */
#include "KeyFeed.h"

#include <cstdint>

void TKeyFeed::Hold(int virtualKey, int input)
{
    FHolders[std::uint8_t(virtualKey)].insert(input);
    FKeyboard.Press(virtualKey);
}

void TKeyFeed::LetGo(int virtualKey, int input)
{
    std::set<int>& holders = FHolders[std::uint8_t(virtualKey)];
    holders.erase(input);
    if (holders.empty())
        FKeyboard.Release(virtualKey);
}

void TKeyFeed::LetGoAll()
{
    for (std::set<int>& holders : FHolders)
        holders.clear();
    FKeyboard.Clear();
}
