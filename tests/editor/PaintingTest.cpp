#include "EditorTest.h"

#include "DesignCanvas.h"
#include "LinkLabel.h"

#include <cmath>

namespace {

class Painting : public TEditorTest {
protected:
    // The first and last column of the run of opaque pixels in the row that
    // holds the given pixel.
    std::pair<int, int> OpaqueRun(int x, int y) const
    {
        int first = x, last = x;
        while (AlphaOf(DesignAt(first - 1, y)) == 255)
            --first;
        while (AlphaOf(DesignAt(last + 1, y)) == 255)
            ++last;
        return {first, last};
    }

    int OpaqueOtherThan(TColour colour) const
    {
        int other = 0;
        for (int y = 0; y < Design().height(); ++y)
            for (int x = 0; x < Design().width(); ++x)
                other += AlphaOf(DesignAt(x, y)) == 255 && DesignAt(x, y) != colour;
        return other;
    }
};

struct TDotCase {
    const char* Name;
    const char* Swatch;
    TColour Colour;
    Qt::MouseButton Button;
    bool Shift;
    int HalfRun;  // opaque pixels on each side of the centre, along a row
};

class Dots : public Painting, public ::testing::WithParamInterface<TDotCase> {};

// A dot centred on a pixel corner: a pixel is fully covered, so exactly the
// brush colour, while its farthest corner lies inside the circle. Along the
// row just below the centre that gives 5 pixels each side for 10.7 and 6
// for 14.0.
TEST_P(Dots, AnyButtonPaintsADotOfTheSwatchColourBiggerWithShift)
{
    const TDotCase& c = GetParam();
    ChooseFromPanel(QLatin1String(c.Swatch));
    if (c.Shift)
        PressKey(Qt::Key_Shift);
    const QPoint centre(200, 150);
    ClickCanvas(centre, c.Button);
    if (c.Shift)
        ReleaseKey(Qt::Key_Shift);

    EXPECT_EQ(DesignAt(200, 150), c.Colour);
    EXPECT_EQ(OpaqueRun(200, 150), std::make_pair(200 - c.HalfRun, 199 + c.HalfRun));
    EXPECT_EQ(OpaqueRun(200, 150), OpaqueRun(200, 149)) << "round, and centred on the corner";
    EXPECT_EQ(OpaqueOtherThan(c.Colour), 0) << "the edge is partly transparent";
    EXPECT_EQ(FilledOutside(QRect(centre - QPoint(8, 8), QSize(16, 16))), 0);
    EXPECT_FALSE(Editor->Drawing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dots,
    ::testing::Values(TDotCase{"PinkLeft", "Pink", 0xFFFF33CC, Qt::LeftButton, false, 5},
                      TDotCase{"YellowRightShift", "Yellow", 0xFFFFCC33, Qt::RightButton, true, 6},
                      TDotCase{"BlueMiddle", "Blue", 0xFF3399FF, Qt::MiddleButton, false, 5},
                      TDotCase{"GrayLeftShift", "Gray", 0xFF666666, Qt::LeftButton, true, 6},
                      TDotCase{"GreenRight", "Green", 0xFF66CC66, Qt::RightButton, false, 5}),
    [](const auto& info) { return info.param.Name; });

// Segments are 8.6 wide whatever Shift does during the drag: along the
// line y = 200, rows 196 to 203 are fully covered and 194 and 205 untouched.
TEST_F(Painting, SegmentsAre8_6WideWhateverShiftDoesDuringTheDrag)
{
    Press(QPoint(100, 200));
    PressKey(Qt::Key_Shift);
    MoveTo(QPoint(300, 200));
    ReleaseKey(Qt::Key_Shift);
    MoveTo(QPoint(500, 200));
    Release(QPoint(500, 200));
    for (int x : {200, 400}) {
        for (int y = 196; y <= 203; ++y)
            EXPECT_EQ(DesignAt(x, y), 0xFFFF33CCu) << x << "," << y;
        EXPECT_LT(AlphaOf(DesignAt(x, 195)), 255u) << x;
        EXPECT_LT(AlphaOf(DesignAt(x, 204)), 255u) << x;
        EXPECT_EQ(DesignAt(x, 194), 0u) << x;
        EXPECT_EQ(DesignAt(x, 205), 0u) << x;
    }
    // Round caps: the line ends 4.3 beyond its last point.
    EXPECT_EQ(OpaqueRun(500, 200).second, 503);
}

struct TGestureStep {
    QEvent::Type Type;
    QPointF At;
};

struct TEraseCase {
    const char* Name;
    std::vector<TGestureStep> Steps;
    QRect Cleared;
};

class Erasing : public Painting, public ::testing::WithParamInterface<TEraseCase> {};

TEST_P(Erasing, ClearsTheSquaresOfTheGestureAndNothingElse)
{
    constexpr TColour Ground = 0xFF102030;
    OpenPicture(FilledPicture(Ground));
    ChooseFromPanel(QStringLiteral("EraserSticker"));
    for (const TGestureStep& step : GetParam().Steps)
        SendToCanvas(step.Type, step.At);

    const QRect cleared = GetParam().Cleared;
    int empty = 0;
    for (int y = 0; y < Design().height(); ++y)
        for (int x = 0; x < Design().width(); ++x) {
            empty += DesignAt(x, y) == Transparent;
            if (!cleared.contains(x, y)) {
                ASSERT_EQ(DesignAt(x, y), Ground) << x << "," << y;
            }
        }
    EXPECT_EQ(empty, cleared.width() * cleared.height());
}

constexpr auto Down = QEvent::MouseButtonPress;
constexpr auto Move = QEvent::MouseMove;
constexpr auto Up = QEvent::MouseButtonRelease;

// At X = 7.5 the square starts at nearest(2.5) = 2. The move after it stays
// on the same nearest pixel (8, 20) and so clears nothing more, though a
// square around that pixel would start at column 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, Erasing,
    ::testing::Values(
        TEraseCase{"ClickOnAHalfAndMoveWithinThePixel",
                   {{Down, {7.5, 20}}, {Move, {7.7, 20.2}}, {Up, {7.7, 20.2}}},
                   QRect(2, 15, 11, 11)},
        TEraseCase{"DragOfTenPixelsInOneMove",
                   {{Down, {100, 100}}, {Move, {110, 100}}, {Up, {110, 100}}},
                   QRect(95, 95, 21, 11)},
        TEraseCase{"ClickInTheCorner", {{Down, {0, 0}}, {Up, {0, 0}}}, QRect(0, 0, 6, 6)}),
    [](const auto& info) { return info.param.Name; });

struct TLeaveCase {
    const char* Name;
    bool PanelOpen;
    QPoint Away;
};

class Leaving : public Painting, public ::testing::WithParamInterface<TLeaveCase> {};

// Leaving ends the stroke; coming back with the button still held draws
// nothing until a new mouse-down.
TEST_P(Leaving, EndsTheStroke)
{
    if (GetParam().PanelOpen)
        Click(Link("ActorLink"));
    Press(QPoint(400, 100));
    MoveTo(GetParam().Away);
    EXPECT_FALSE(Editor->Drawing());
    MoveTo(QPoint(300, 100));
    MoveTo(QPoint(350, 150));
    Release(QPoint(350, 150));
    EXPECT_EQ(DesignAt(400, 100), 0xFFFF33CCu);
    EXPECT_EQ(FilledOutside(QRect(390, 90, 20, 20)), 0);

    Press(QPoint(350, 150));
    EXPECT_EQ(DesignAt(350, 150), 0xFFFF33CCu) << "a new mouse-down paints again";
}

INSTANTIATE_TEST_SUITE_P(Cases, Leaving,
                         ::testing::Values(TLeaveCase{"OffTheEdge", false, QPoint(-10, 100)},
                                           TLeaveCase{"OntoTheActorsPanel", true, QPoint(150, 100)}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
