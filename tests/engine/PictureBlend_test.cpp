#include "PictureBlend.h"

#include <gtest/gtest.h>

namespace {

QImage Checker()
{
    QImage s(4, 4, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            s.setPixel(x, y, (x + y) % 2 ? 0xFFFF0000u : 0xFF0000FFu);
    return s;
}

QImage Blank()
{
    QImage t(12, 12, QImage::Format_ARGB32_Premultiplied);
    t.fill(0);
    return t;
}

// On whole pixels both samplings copy; on a half pixel smooth averages
// neighbours while nearest-neighbour keeps whole source pixels.
TEST(PictureBlend, SamplingsAgreeOnWholePixelsAndDifferBetween)
{
    for (auto sampling : {TSampling::Smooth, TSampling::NearestNeighbour}) {
        QImage t = Blank();
        BlendPicture(t, Checker(), 3, 5, sampling);
        EXPECT_EQ(t.copy(3, 5, 4, 4), Checker());
        EXPECT_EQ(t.pixel(2, 5), 0u);
    }
    QImage smooth = Blank(), nearest = Blank();
    BlendPicture(smooth, Checker(), 3.5, 5, TSampling::Smooth);
    BlendPicture(nearest, Checker(), 3.5, 5, TSampling::NearestNeighbour);
    EXPECT_EQ(smooth.pixel(4, 5), 0xFF800080u);   // mean of red and blue
    EXPECT_EQ(smooth.pixel(3, 5), 0x80000080u);   // half of the first column
    EXPECT_EQ(nearest.pixel(3, 5), 0xFF0000FFu);  // whole source pixels: the one
    EXPECT_EQ(nearest.pixel(4, 5), 0xFFFF0000u);  // under each centre
    EXPECT_NE(smooth, nearest);
}

TEST(PictureBlend, BlendsOverWhatIsThereAndClips)
{
    QImage t = Blank();
    t.fill(0xFF00FF00u);
    QImage half(2, 2, QImage::Format_ARGB32_Premultiplied);
    half.fill(0x80800000u);
    BlendPicture(t, half, -1, 11, TSampling::Smooth);
    EXPECT_EQ(t.pixel(0, 11), 0xFF807F00u);
    EXPECT_EQ(t.pixel(1, 11), 0xFF00FF00u);
}

}  // namespace
