#include "Bitmap.h"

#include <gtest/gtest.h>

namespace {

struct TSpanCase {
    const char* Name;
    int X, Y, Count;
    bool Empty;
};

class Spans : public ::testing::TestWithParam<TSpanCase> {};

// A 20 x 3 bitmap with an opaque pixel at (5, 1) and a faint one at (12, 1).
TEST_P(Spans, AreEmptyWhenNoPixelHasAlpha)
{
    TBitmap bitmap(20, 3);
    bitmap.SetPixel(5, 1, 0xFF000000);
    bitmap.SetPixel(12, 1, 0x03030303);
    const TSpanCase& c = GetParam();
    EXPECT_EQ(bitmap.SpanEmpty(c.X, c.Y, c.Count), c.Empty);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Spans,
    ::testing::Values(TSpanCase{"Clear", 6, 1, 6, true}, TSpanCase{"Opaque", 0, 1, 6, false},
                      TSpanCase{"Faint", 7, 1, 6, false}, TSpanCase{"OtherRow", 0, 0, 20, true},
                      TSpanCase{"CutByTheLeftEdge", -10, 1, 16, false}, TSpanCase{"BeyondTheRight", 13, 1, 30, true},
                      TSpanCase{"RowOutside", 0, 3, 20, true}, TSpanCase{"RowAbove", 0, -1, 20, true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
