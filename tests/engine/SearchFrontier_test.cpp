/*
 * Checks the order in which the search frontier hands entries back. The lowest priority comes out
 * first, and among equal priorities the earlier frame wins. Each entry taken from a region raises
 * that region's later entries by the weight given to the constructor. Trim drops the worse half.
 */
#include "SearchFrontier.h"

#include <gtest/gtest.h>

namespace {

using TEntry = TSearchFrontier::TEntry;

TEntry Entry(double priority, std::int64_t frame, std::int32_t slot) { return {priority, frame, slot, 0}; }

// Wraps a single entry in a one-element span, because Push takes a batch for one region.
void Push(TSearchFrontier& frontier, std::uint64_t region, const TEntry& entry)
{
    frontier.Push(region, std::span(&entry, 1));
}

TEST(SearchFrontier, BestFirstAndAmongEqualsTheEarliest)
{
    TSearchFrontier frontier(0);
    Push(frontier, 1, Entry(5, 10, 0));
    Push(frontier, 2, Entry(3, 20, 1));
    // Ties slot 1 at priority 3, but frame 12 is earlier than 20, so slot 2 comes out first.
    Push(frontier, 1, Entry(3, 12, 2));
    Push(frontier, 3, Entry(9, 1, 3));
    std::vector<std::int32_t> order;
    while (!frontier.Empty())
        order.push_back(frontier.Pop().Slot);
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 1, 0, 3}));
}

TEST(SearchFrontier, ACrowdedRegionGivesWayToAnother)
{
    // Region 1 holds better moves, but each one taken from it counts 2.
    TSearchFrontier frontier(2);
    for (std::int32_t i = 0; i < 5; ++i)
        Push(frontier, 1, Entry(10, i, i));
    Push(frontier, 2, Entry(13, 0, 99));
    std::vector<std::int32_t> order;
    for (int i = 0; i < 4; ++i)
        order.push_back(frontier.Pop().Slot);
    // Taken twice, region 1 ranks 10 + 4 = 14 > 13.
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, 1, 99, 2}));
    // Slot 2 was popped while region 2 ranked 13 + 2 = 15 against 14.
    EXPECT_EQ(frontier.Taken(1), 3);
    EXPECT_EQ(frontier.Taken(2), 1);
}

TEST(SearchFrontier, TrimKeepsTheBetterHalf)
{
    TSearchFrontier frontier(0);
    for (std::int32_t i = 0; i < 10; ++i)
        Push(frontier, std::uint64_t(i % 3), Entry(double(i), 0, i));
    // Priorities equal the slots 0 to 9, so the kept half is slots 0 to 4.
    const std::vector<TEntry> dropped = frontier.Trim();
    ASSERT_EQ(dropped.size(), 5u);
    for (const TEntry& entry : dropped)
        EXPECT_GE(entry.Slot, 5);
    EXPECT_EQ(frontier.Size(), 5u);
    EXPECT_EQ(frontier.Pop().Slot, 0);
}

}  // namespace
