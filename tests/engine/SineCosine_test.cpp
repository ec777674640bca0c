#include "SineCosine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectExact(long double angle)
{
    const TSineCosine remembered = SineCosineOf(angle);
    EXPECT_EQ(remembered.Sine, sinl(angle)) << double(angle);
    EXPECT_EQ(remembered.Cosine, cosl(angle)) << double(angle);
}

TEST(SineCosine, GivesExactlyWhatTheLibraryGives)
{
    for (const long double angle : {0.0L, 0.07L, -0.11L, 3.14159265358979323846L, 1e4L, -7.5e5L})
        ExpectExact(angle);
}

TEST(SineCosine, AnglesOfAStepStayExactWhenAskedAgainAndWhenSlotsAreReused)
{
    // A disc's angles, far more than are remembered, twice over: the second
    // pass meets both remembered answers and slots taken by other angles.
    for (int pass = 0; pass < 2; ++pass) {
        long double angle = 0;
        for (int frame = 0; frame < 10000; ++frame) {
            angle = angle + 0.07L;
            ExpectExact(angle);
        }
    }
}

}  // namespace
