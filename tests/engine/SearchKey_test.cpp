#include "GameFixture.h"
#include "SearchKey.h"

namespace {

// Keys of one game with the player put in different states.
class Keys : public TGameFixture {
protected:
    Keys() { Place(300, 300); }
    std::uint64_t Key() const { return SearchKeyOf(G, TKeyGrid{}); }
};

struct TPlaceCase {
    long double X1, X2;
    bool Same;
};

class Places : public Keys, public ::testing::WithParamInterface<TPlaceCase> {};

TEST_P(Places, TellApartWhatTheGridDoes)
{
    const TPlaceCase& c = GetParam();
    P().X = c.X1;
    const std::uint64_t first = Key();
    P().X = c.X2;
    EXPECT_EQ(Key() == first, c.Same);
}

// A walking frame apart (4 pixels) is always another place, whatever the
// halves: rounding to even would have merged 518 and 522.
INSTANTIATE_TEST_SUITE_P(Grid, Places,
                         ::testing::Values(TPlaceCase{516, 519.5L, true}, TPlaceCase{518, 522, false},
                                           TPlaceCase{522, 526, false}, TPlaceCase{-2, 1, false},
                                           TPlaceCase{-4, -1, true}));

TEST_F(Keys, MotionWalkingAndSwitchesCount)
{
    const std::uint64_t still = Key();
    const auto changes = [&](auto change) {
        Place(300, 300);
        G.PinkOn = 1;
        change();
        return Key() != still;
    };
    EXPECT_TRUE(changes([&] { P().YSpeed = -14; }));
    EXPECT_TRUE(changes([&] { P().CanJump = true; }));
    EXPECT_TRUE(changes([&] { P().WalkPower = 3, P().XSpeed = 4; }));
    EXPECT_TRUE(changes([&] { P().MaxWalkPower = 16; }));
    EXPECT_TRUE(changes([&] { G.PinkOn = 0; }));
    EXPECT_FALSE(changes([&] { P().YSpeed = 0.5L; }));  // the same band of speed
}

TEST_F(Keys, HazardsCountNearThePlayerOrComingAlongTheirPath)
{
    // A bullet flying left along row 500, far below the player.
    G.BulletArray.push_back(TBullet::Create(700, 500));
    const std::uint64_t before = Key();
    G.BulletArray[0].X = 650;
    EXPECT_EQ(Key(), before) << "a far bullet whose path is far does not count";

    P().Y = 460;  // now the path passes the player
    const std::uint64_t onPath = Key();
    G.BulletArray[0].X = 700;
    EXPECT_NE(Key(), onPath) << "a bullet coming along a path near the player counts";
}

TEST_F(Keys, CarriersCountEvenFarAway)
{
    G.SneakerArray.push_back(TSneaker::Create(100, 520));
    const std::uint64_t before = Key();
    G.SneakerArray[0].X = 600;
    EXPECT_NE(Key(), before);
}

TEST_F(Keys, RegionsAreCoarserThanKeys)
{
    P().X = 288;  // the left edge of a region
    const std::uint64_t region = SearchRegionOf(G);
    P().X += 4;
    EXPECT_EQ(SearchRegionOf(G), region);
    P().X += 16;
    EXPECT_NE(SearchRegionOf(G), region);
}

}  // namespace
