#include "TurnTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr long double Step = 0.07L;

// The angles a turning actor has after each of its first frames.
std::vector<long double> PathAngles(int frames)
{
    std::vector<long double> angles;
    long double angle = 0;
    for (int frame = 0; frame < frames; ++frame) {
        angle = angle + Step;
        angles.push_back(angle);
    }
    return angles;
}

void ExpectLibraryValues(TTurnTable& table, long double angle)
{
    SCOPED_TRACE(double(angle));
    const long double sine = table.Sin(angle);
    const long double cosine = table.Cos(angle);
    EXPECT_EQ(sine, sinl(angle));
    EXPECT_EQ(std::signbit(sine), std::signbit(sinl(angle)));
    EXPECT_EQ(cosine, cosl(angle));
}

// However the angles come (several actors a frame, games started again, a
// search going back to an earlier state, angles off the path), every value
// is the very one sinl and cosl give.
TEST(TurnTable, GivesExactlyTheLibrarysValuesWhateverOrderTheAnglesComeIn)
{
    const std::vector<long double> path = PathAngles(1000);
    TTurnTable table(Step);
    for (int game = 0; game < 2; ++game)
        for (int frame = 0; frame < 600; ++frame) {
            ExpectLibraryValues(table, path[frame]);
            ExpectLibraryValues(table, path[frame]);  // a second disc
        }
    for (const int frame : {599, 12, 13, 598, 0, 999, 998})
        ExpectLibraryValues(table, path[frame]);
    for (const long double aside : {0.0L, -0.0L, -Step, Step * 3, 1e6L + 0.11L, path[40] + 1e-15L})
        ExpectLibraryValues(table, aside);
}

// A game played longer than the table keeps still turns right.
TEST(TurnTable, AnglesBeyondTheKeptPathAreWorkedOut)
{
    const std::vector<long double> path = PathAngles(64 * 60 * 6);
    TTurnTable table(Step);
    for (const long double angle : path)
        table.Cos(angle);
    for (const std::size_t frame : {path.size() - 1, path.size() - 2, std::size_t(64 * 60 * 5 + 7), std::size_t(5)})
        ExpectLibraryValues(table, path[frame]);
}

}  // namespace
