#include "ColourCodes.h"
#include "DesignPicture.h"
#include "PictureCodec.h"
#include "StickerBook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

TColour At(const TDesignPicture& d, int x, int y) { return d.Picture().pixel(x, y); }

int Count(const TDesignPicture& d, const std::function<bool(int, int, TColour)>& match)
{
    int n = 0;
    for (int y = 0; y < d.Picture().height(); ++y)
        for (int x = 0; x < d.Picture().width(); ++x)
            n += match(x, y, At(d, x, y));
    return n;
}

// Pixels whose whole square lies inside the disc take exactly the brush
// colour; nothing lies beyond the disc's edge plus the antialiasing pixel.
void ExpectDisc(const TDesignPicture& d, double cx, double cy, double diameter, TColour colour)
{
    const double r = diameter / 2;
    for (int y = int(cy - r) - 3; y <= int(cy + r) + 3; ++y)
        for (int x = int(cx - r) - 3; x <= int(cx + r) + 3; ++x) {
            double far = 0;
            for (double dx : {0.0, 1.0})
                for (double dy : {0.0, 1.0})
                    far = std::max(far, std::hypot(x + dx - cx, y + dy - cy));
            const double centre = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (far < r)
                ASSERT_EQ(At(d, x, y), colour) << x << "," << y;
            if (centre > r + 1)
                ASSERT_EQ(At(d, x, y), 0u) << x << "," << y;
        }
}

TEST(DesignPicture, DotsHaveTheirDiameters)
{
    for (float width : {TDesignPicture::DotWidth, TDesignPicture::BigDotWidth}) {
        TDesignPicture d;
        d.Dot({100.25, 200.5}, width, PinkStage);
        ExpectDisc(d, 100.25, 200.5, width, PinkStage);
    }
}

TEST(DesignPicture, SegmentsAreRoundCappedAndOpaqueInside)
{
    TDesignPicture d;
    d.Segment({100, 100}, {200, 100}, GreenStage);
    for (int x = 97; x <= 203; ++x)
        EXPECT_EQ(At(d, x, 100), GreenStage) << x;
    EXPECT_EQ(At(d, 150, 96), GreenStage);
    EXPECT_EQ(At(d, 150, 103), GreenStage);
    EXPECT_EQ(At(d, 150, 94), 0u);
    EXPECT_EQ(At(d, 150, 106), 0u);
    // The fringe is partly transparent, never another opaque colour.
    EXPECT_EQ(Count(d, [](int, int, TColour c) { return AlphaOf(c) == 255 && c != GreenStage; }), 0);
    EXPECT_GT(Count(d, [](int, int, TColour c) { return AlphaOf(c) > 0 && AlphaOf(c) < 255; }), 100);
}

// A band is strokes 4 rows apart, each a dot and a segment: their soft edges
// overlap. Every pixel that ends opaque must be exactly the brush colour, or
// a switch that removes the band would leave it behind as solid ground.
TEST(DesignPicture, OverlappingDabsOfOneColourStayThatColour)
{
    for (TColour colour : {PinkStage, YellowStage, BlueStage, GrayStage, GreenStage}) {
        TDesignPicture d;
        for (int y = 340; y <= 348; y += 4) {
            d.Dot({460, double(y)}, TDesignPicture::DotWidth, colour);
            d.Segment({460, double(y)}, {540, double(y)}, colour);
        }
        EXPECT_EQ(Count(d, [&](int, int, TColour c) { return AlphaOf(c) == 255 && c != colour; }), 0) << std::hex
                                                                                                   << colour;
        // The edges stay soft: partly covered pixels of the same colour.
        EXPECT_GT(Count(d, [](int, int, TColour c) { return AlphaOf(c) > 0 && AlphaOf(c) < 255; }), 50);
    }
}

TEST(DesignPicture, PaintOverAnotherColourBlendsAtTheEdges)
{
    TDesignPicture d;
    d.Segment({100, 100}, {200, 100}, BlueStage);
    d.Segment({150, 60}, {150, 140}, PinkStage);
    // Inside the pink stroke the pink covers the blue; at its soft edge over
    // the blue the two mix and the pixel stays opaque.
    EXPECT_EQ(At(d, 150, 100), PinkStage);
    const TColour edge = At(d, 154, 100);
    EXPECT_EQ(AlphaOf(edge), 255u);
    EXPECT_NE(edge, PinkStage);
    EXPECT_NE(edge, BlueStage);
}

TEST(DesignPicture, TransparentPaintChangesNothing)
{
    TDesignPicture d;
    d.Dot({50, 50}, 14, PinkStage);
    const QImage before = d.Picture();
    d.Dot({50, 50}, 14, Transparent);
    d.Segment({0, 50}, {100, 50}, Transparent);
    EXPECT_EQ(d.Picture(), before);
}

// The eraser clears (W + 1) x (H + 1) pixels from the given corner.
struct TEraseCase {
    const char* Name;
    QPointF From;
    QPointF To;
    QRect Cleared;  // empty for nothing
};

class Erasing : public ::testing::TestWithParam<TEraseCase> {};

TEST_P(Erasing, ClearsExactlyTheSquaresOfTheWalk)
{
    TDesignPicture d;
    d.Replace([] {
        QImage full(650, 450, QImage::Format_ARGB32_Premultiplied);
        full.fill(0xFF102030);
        return full;
    }());
    const TEraseCase& c = GetParam();
    if (c.From == c.To) {
        // A click: the square whose corner is nearest(point - 5).
        d.EraseDesignRect(int(std::lrint(c.From.x() - 5)), int(std::lrint(c.From.y() - 5)), 10, 10);
    } else {
        d.EraseAlongLine(c.From, c.To);
    }
    const int cleared = Count(d, [](int, int, TColour v) { return v == 0; });
    EXPECT_EQ(cleared, c.Cleared.width() * c.Cleared.height());
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 650; ++x)
            if (c.Cleared.contains(x, y))
                ASSERT_EQ(At(d, x, y), 0u) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Erasing,
    ::testing::Values(TEraseCase{"ClickAtHalfGoesEven", {7.5, 20}, {7.5, 20}, QRect(2, 15, 11, 11)},
                      TEraseCase{"Drag", {100, 100}, {110, 100}, QRect(95, 95, 21, 11)},
                      TEraseCase{"SamePixel", {100.2, 100.3}, {99.8, 100.1}, QRect()},
                      TEraseCase{"Corner", {0, 0}, {0, 0}, QRect(0, 0, 6, 6)}),
    [](const auto& info) { return info.param.Name; });

QImage Sticker(int w, int h, TColour colour)
{
    QImage s(w, h, QImage::Format_ARGB32_Premultiplied);
    s.fill(colour);
    return s;
}

TEST(DesignPicture, OddStickerLandsOnAHalfRow)
{
    // The crown (46 x 33) centred on (300, 200): top-left (277, 183.5).
    TDesignPicture d;
    d.Stamp(Sticker(46, 33, CrownCode), {300 - 23.0, 200 - 16.5});
    int fullRows = 0;
    for (int y = 183; y <= 216; ++y)
        fullRows += At(d, 277, y) == CrownCode;
    EXPECT_EQ(fullRows, 32);
    EXPECT_EQ(AlphaOf(At(d, 277, 183)), 0x78u);  // half of 0xF0
    EXPECT_EQ(AlphaOf(At(d, 322, 216)), 0x78u);
    EXPECT_EQ(At(d, 276, 200), 0u);
    EXPECT_EQ(At(d, 323, 200), 0u);
    EXPECT_EQ(At(d, 300, 217), 0u);
}

TEST(DesignPicture, EvenStickerIsCopiedExactly)
{
    // The cup (40 x 36) centred on (300, 200) fills columns 280-319, rows 182-217.
    QImage cup(40, 36, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 40; ++x)
            cup.setPixel(x, y, (x + y) % 3 ? CupCode : 0x40201008u);
    TDesignPicture d;
    d.Stamp(cup, {280, 182});
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(At(d, 280 + x, 182 + y), cup.pixel(x, y));
    EXPECT_EQ(Count(d, [](int, int, TColour v) { return v != 0; }), 40 * 36);
}

TEST(DesignPicture, StampsBlendOverAndClipAtTheEdges)
{
    TDesignPicture d;
    d.Dot({10, 10}, 14, 0xFF000000);
    d.Stamp(Sticker(20, 20, 0x80400000), {-10, -10});
    EXPECT_EQ(At(d, 6, 6), 0xFF400000u);  // over ground: opaque, a mixture
    EXPECT_EQ(At(d, 0, 0), 0x80400000u);  // over empty: the sticker's value
    EXPECT_EQ(At(d, 9, 0), 0x80400000u);
    EXPECT_EQ(At(d, 10, 0), 0u);
}

TEST(DesignPicture, InstructionsArePinkAndCentred)
{
    TDesignPicture d;
    d.DrawInstructions();
    const QImage once = d.Picture();
    const int pink = Count(d, [](int, int, TColour c) { return c == 0xFFFF33CC; });
    EXPECT_GT(pink, 300);
    EXPECT_EQ(Count(d, [](int x, int y, TColour c) { return c != 0 && (y < 150 || y > 300 || x < 100 || x > 550); }), 0);
    // Again on the same spot: the same pixels, their edges only denser.
    d.DrawInstructions();
    EXPECT_EQ(Count(d, [&](int x, int y, TColour c) { return (c != 0) != (once.pixel(x, y) != 0); }), 0);
    EXPECT_GE(Count(d, [](int, int, TColour c) { return c == 0xFFFF33CC; }), pink);
}

}  // namespace

namespace {

// Soft edges everywhere: strokes of every colour crossing one another, a
// band, stickers on a half pixel and over the strokes, the instructions.
TDesignPicture SoftEdgedDesign()
{
    TDesignPicture d;
    const TColour colours[] = {PinkStage, YellowStage, BlueStage, GrayStage, GreenStage};
    for (int i = 0; i < 5; ++i) {
        d.Dot({60.0 + 25 * i, 60}, TDesignPicture::BigDotWidth, colours[i]);
        d.Segment({60.0 + 25 * i, 60}, {300.0 - 20 * i, 250.3}, colours[i]);
    }
    for (double y = 300; y <= 320; y += 4)
        d.Segment({50, y}, {600, y + 0.5}, BlueStage);
    d.Stamp(StickerPicture(QStringLiteral("CrownSticker")), {400, 283.5});
    d.Stamp(StickerPicture(QStringLiteral("Pipe")), {420.5, 150});
    d.Stamp(StickerPicture(QStringLiteral("Air")), {200, 250});
    d.DrawInstructions();
    return d;
}

// Save, open, save gives the same bytes: opening a saved design gives back
// every pixel, soft edges included.
TEST(DesignPicture, SavedDesignsOpenExactlyAsTheyWere)
{
    const TDesignPicture d = SoftEdgedDesign();
    const QByteArray saved = EncodeLevelPicture(d.Picture());
    const TPictureResult opened = DecodeLevelPicture(saved);
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(opened.Picture, d.Picture());
    EXPECT_TRUE(EncodeLevelPicture(opened.Picture) == saved);
}

}  // namespace
