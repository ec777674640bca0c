#include "PictureBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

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

// One target pixel by the definition, for comparison: the source pixels
// around its centre (transparent beyond the source) mixed with weights in
// 1/256 per axis, rounded, and laid over the target's pixel.
TColour ExpectedPixel(const QImage& source, TColour under, double left, double top, int x, int y)
{
    struct TAxis {
        int Before;     // source column (row) left of (above) the centre
        int NextWeight; // of the one after it, in 1/256
    };
    const auto axis = [](double at, int target) {
        const double u = target - at;  // the centre, in source pixel-centre coordinates
        const int before = int(std::floor(u));
        return TAxis{before, int(std::lround((u - before) * 256))};
    };
    const TAxis ax = axis(left, x), ay = axis(top, y);
    const auto at = [&source](int sx, int sy) {
        return source.rect().contains(sx, sy) ? TColour(source.pixel(sx, sy)) : TColour(0);
    };
    const TColour p[4] = {at(ax.Before, ay.Before), at(ax.Before + 1, ay.Before), at(ax.Before, ay.Before + 1),
                          at(ax.Before + 1, ay.Before + 1)};
    const unsigned w[4] = {unsigned((256 - ax.NextWeight) * (256 - ay.NextWeight)),
                           unsigned(ax.NextWeight * (256 - ay.NextWeight)),
                           unsigned((256 - ax.NextWeight) * ay.NextWeight), unsigned(ax.NextWeight * ay.NextWeight)};
    TColour mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        unsigned sum = 32768;
        for (int i = 0; i < 4; ++i)
            sum += w[i] * ((p[i] >> shift) & 0xFF);
        mixed |= TColour(sum >> 16) << shift;
    }
    return SourceOver(mixed, under);
}

// Random pictures for the blend: a target of random colours (see-through,
// opaque, empty, and channels above their alpha), and a source whose kinds
// of colour come in runs along a row and mostly repeat from row to row, as
// a sprite's do, so that eight pixels with nothing to mix and eight opaque
// mixes, which take short ways, occur beside mixed ones and beside runs of
// one or two other pixels.
class TRandomPictures {
public:
    QImage Target(QSize size)
    {
        QImage target(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                target.setPixel(x, y, Colour(int(FRandom() % Kinds)));
        return target;
    }

    QImage Source(QSize size)
    {
        constexpr unsigned RowsAlikeInFour = 3;
        QImage source(size, QImage::Format_ARGB32_Premultiplied);
        std::vector<int> kinds = Runs(size.width());
        for (int y = 0; y < size.height(); ++y) {
            if (FRandom() % 4 >= RowsAlikeInFour)
                kinds = Runs(size.width());
            for (int x = 0; x < size.width(); ++x)
                source.setPixel(x, y, Colour(kinds[x]));
        }
        return source;
    }

private:
    enum TKind { Empty, Opaque, SeeThrough, Kinds };

    TColour Colour(int kind)
    {
        const TColour value = FRandom();
        switch (kind) {
        case Empty: return TColour(0);
        case Opaque: return value | 0xFF000000u;
        default: return value;
        }
    }

    std::vector<int> Runs(int width)
    {
        constexpr int LongestRun = 12;
        std::vector<int> kinds;
        while (int(kinds.size()) < width)
            kinds.insert(kinds.end(), 1 + FRandom() % LongestRun, int(FRandom() % Kinds));
        return kinds;
    }

    std::mt19937 FRandom{7};
};

// Rows are blended eight pixels at a time, straight from the source inside
// it and gathered at its edges; blended a column at a time, a picture is
// only ever gathered. Both must give every pixel the definition's value, on
// pictures narrow and wide, wholly inside, over every edge and clipped.
TEST(PictureBlend, WideAndNarrowRowsGiveEveryPixelItsMix)
{
    struct TCase {
        QSize Size;
        double Left, Top;
        QRect Clip;
    };
    const QRect all(0, 0, 40, 30);
    const TCase cases[] = {
        {{1, 1}, 3.25, 4.5, all},        {{7, 3}, 0.5, 0.5, all},          {{8, 2}, 5.75, 1.125, all},
        {{9, 5}, 10.3, 7.7, all},        {{33, 17}, 2.6, 3.1, all},        {{33, 17}, -6.4, -2.9, all},
        {{33, 17}, 20.2, 20.8, all},     {{33, 17}, 3.5, 4.0, all},        {{25, 9}, 1.9, 2.2, {5, 3, 17, 6}},
        {{16, 16}, 12, 6, all},
    };
    // Several pictures a case, for the short ways to meet their edge cases.
    constexpr int PicturesEach = 8;
    TRandomPictures pictures;
    for (const TCase& c : cases)
        for (int round = 0; round < PicturesEach; ++round) {
            QImage source = pictures.Source(c.Size);
            const QImage target = pictures.Target(all.size());
            source.setPixel(0, 0, 0xFF336699u);
            QImage whole = target, columns = target;
            BlendPicture(whole, source, c.Left, c.Top, TSampling::Smooth, c.Clip);
            for (int x = c.Clip.left(); x <= c.Clip.right(); ++x)
                BlendPicture(columns, source, c.Left, c.Top, TSampling::Smooth, c.Clip & QRect(x, 0, 1, all.height()));
            QImage expected = target;
            const QRect written = BlendedRect(source, c.Left, c.Top) & c.Clip;
            for (int y = written.top(); y <= written.bottom(); ++y)
                for (int x = written.left(); x <= written.right(); ++x)
                    expected.setPixel(x, y, ExpectedPixel(source, target.pixel(x, y), c.Left, c.Top, x, y));
            const auto where =
                QStringLiteral("%1x%2 at %3,%4").arg(c.Size.width()).arg(c.Size.height()).arg(c.Left).arg(c.Top);
            EXPECT_EQ(whole, expected) << where.toStdString();
            EXPECT_EQ(columns, expected) << where.toStdString();
            EXPECT_NE(whole, target) << "something was drawn, " << where.toStdString();
        }
}

}  // namespace
