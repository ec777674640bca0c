/*
 * Checks that TBitmap::AreaEmpty reports a rectangle empty only when no pixel inside it has alpha,
 * clipping rectangles that reach past any edge of a 20 x 4 bitmap.
 */
#include "Bitmap.h"

#include <gtest/gtest.h>

namespace {

// One rectangle as left, top, width and height, and the expected answer. Name also names the
// generated test.
struct TAreaCase {
    const char* Name;
    int Left, Top, Width, Height;
    bool Empty;
};

// Parameterised over TAreaCase. Each case builds its own bitmap.
class Areas : public ::testing::TestWithParam<TAreaCase> {};

// A 20 x 4 bitmap with an opaque pixel at (5, 1) and a faint one at (12, 2).
TEST_P(Areas, AreEmptyWhenNoPixelHasAlpha)
{
    TBitmap bitmap(20, 4);
    bitmap.SetPixel(5, 1, 0xFF000000);
    bitmap.SetPixel(12, 2, 0x03030303);
    const TAreaCase& c = GetParam();
    EXPECT_EQ(bitmap.AreaEmpty(c.Left, c.Top, c.Width, c.Height), c.Empty);
}

// Widths are exclusive: "FaintInTheLastRow" spans columns 7..12 and rows 0..2, so it holds (12,
// 2). "BeyondTheRight" clips 13..42 to 13..19, where no pixel is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, Areas,
    ::testing::Values(TAreaCase{"Clear", 6, 0, 6, 4, true}, TAreaCase{"Opaque", 0, 1, 6, 1, false},
                      TAreaCase{"FaintInTheLastRow", 7, 0, 6, 3, false}, TAreaCase{"RowsAbove", 0, 0, 20, 1, true},
                      TAreaCase{"CutByTheLeftEdge", -10, 1, 16, 1, false},
                      TAreaCase{"BeyondTheRight", 13, 0, 30, 4, true}, TAreaCase{"BelowTheBitmap", 0, 4, 20, 5, true},
                      TAreaCase{"ReachingInFromAbove", 0, -3, 20, 5, false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
