// The tools on a design document without a window: the pixels each gesture
// makes and the one undo step it is.
#include "BrushTool.h"
#include "ColourCodes.h"
#include "DesignDocument.h"
#include "EraserTool.h"
#include "Game.h"
#include "PlayArea.h"
#include "RectangleTool.h"
#include "SelectionTool.h"
#include "StartHere.h"
#include "StickerBook.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class Tools : public ::testing::Test {
protected:
    Tools() : Document(Folder.filePath(QStringLiteral("autosave.png"))) {}

    const QImage& Picture() const { return Document.Picture(); }
    TColour At(int x, int y) const { return Picture().pixel(x, y); }

    // A press, drags through the points, and the release at the last.
    void Gesture(TEditorTool& tool, const std::vector<QPointF>& points, bool shift = false)
    {
        tool.Press(points.front(), Qt::LeftButton, shift);
        for (std::size_t i = 1; i < points.size(); ++i)
            tool.Drag(points[i]);
        tool.Release(points.back(), Qt::LeftButton);
    }

    // The longest run of opaque pixels through (x, y) along its row.
    int OpaqueRunWidth(int x, int y) const
    {
        int first = x, last = x;
        while (AlphaOf(At(first - 1, y)) == 255)
            --first;
        while (AlphaOf(At(last + 1, y)) == 255)
            ++last;
        return last - first + 1;
    }

    void ExpectOneStepBackToEmpty()
    {
        EXPECT_EQ(Document.History().Steps(), 1u);
        Document.Undo();
        EXPECT_EQ(Picture(), TDesignPicture().Picture());
    }

    QTemporaryDir Folder;
    TDesignDocument Document;
    TBrushSettings Settings;
};

struct TSizeCase {
    const char* Name;
    TBrushSize Size;
    int DotRun;      // opaque pixels across the dot's middle row
    int EraserSide;  // the eraser's square
};

class Sizes : public Tools, public ::testing::WithParamInterface<TSizeCase> {};

TEST_P(Sizes, SetTheDotAndTheEraserSquare)
{
    Settings.Size = GetParam().Size;
    TBrushTool brush(Document, Settings);
    Gesture(brush, {{200, 150}});
    EXPECT_EQ(OpaqueRunWidth(200, 150), GetParam().DotRun);

    Document.BeginStep();
    Document.Painting().Rectangle({300, 100}, {400, 200}, GrayStage, 8.6f, true);
    Document.EndStep();
    TEraserTool eraser(Document, Settings);
    Gesture(eraser, {{350, 150}});
    int cleared = 0;
    for (int y = 100; y <= 200; ++y)
        for (int x = 300; x <= 400; ++x)
            cleared += At(x, y) == Transparent;
    EXPECT_EQ(cleared, GetParam().EraserSide * GetParam().EraserSide);
    EXPECT_EQ(At(350, 150), Transparent);
}

INSTANTIATE_TEST_SUITE_P(Cases, Sizes,
                         ::testing::Values(TSizeCase{"Small", TBrushSize::Small, 4, 5},
                                           TSizeCase{"Medium", TBrushSize::Medium, 10, 11},
                                           TSizeCase{"Large", TBrushSize::Large, 20, 21}),
                         [](const auto& info) { return info.param.Name; });

// With Shift at the press the stroke is the bigger dot and one straight
// segment to the release, whatever path the pointer took: the very pixels
// of those two brush marks.
TEST_F(Tools, ShiftDragPaintsAStraightLine)
{
    TBrushTool brush(Document, Settings);
    Gesture(brush, {{100, 100}, {250, 300}, {400, 120}}, true);
    TDesignPicture expected;
    expected.Dot({100, 100}, TDesignPicture::BigDotWidth, PinkStage);
    expected.Segment({100, 100}, {400, 120}, PinkStage);
    EXPECT_EQ(Picture(), expected.Picture());
    EXPECT_EQ(At(250, 300), Transparent) << "the path's bend is not painted";
    ExpectOneStepBackToEmpty();
}

struct TRectangleCase {
    const char* Name;
    bool Filled;
};

class Rectangles : public Tools, public ::testing::WithParamInterface<TRectangleCase> {};

// A rectangle's sides are brush segments, core and soft edge alike; filled,
// its inside is the colour too.
TEST_P(Rectangles, AreBrushStrokesAlongTheirSides)
{
    Settings.BrushColor = BlueStage;
    TRectangleTool rectangle(Document, Settings, GetParam().Filled);
    Gesture(rectangle, {{100.5, 80}, {300, 250}, {400.25, 200.5}});

    TDesignPicture strokes;
    const QPointF corners[] = {{100.5, 80}, {400.25, 80}, {400.25, 200.5}, {100.5, 200.5}};
    for (int side = 0; side < 4; ++side)
        strokes.Segment(corners[side], corners[(side + 1) % 4], BlueStage);
    const QRect inside(101, 81, 299, 119);
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 650; ++x) {
            const TColour expected =
                GetParam().Filled && inside.contains(x, y) ? BlueStage : TColour(strokes.Picture().pixel(x, y));
            ASSERT_EQ(At(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(At(300, 250), Transparent) << "the drag's path leaves nothing";
    ExpectOneStepBackToEmpty();
}

INSTANTIATE_TEST_SUITE_P(Kinds, Rectangles,
                         ::testing::Values(TRectangleCase{"Outline", false}, TRectangleCase{"Filled", true}),
                         [](const auto& info) { return info.param.Name; });

class Selections : public Tools {
protected:
    // Ground with a crown stamped on it, and a crown on empty pixels.
    void SetUp() override
    {
        Document.BeginStep();
        Document.Painting().Rectangle({40, 300}, {600, 320}, GrayStage, 8.6f, true);
        Document.Painting().Stamp(StickerPicture(QStringLiteral("CrownSticker")), {100, 100});
        Document.EndStep();
        Designed = Picture();
    }

    // The crown's 46 x 33 square, and a drag that selects it.
    void SelectCrown(TSelectionTool& selection) { Gesture(selection, {{99.5, 99.5}, {146, 133}}); }

    QImage Designed;
};

// Pixels move exactly, the crown's marker included, as one step; what the
// selection leaves is empty.
TEST_F(Selections, MoveAsOneStepExactly)
{
    TSelectionTool selection(Document);
    SelectCrown(selection);
    ASSERT_EQ(selection.Selection(), QRect(99, 99, 47, 34));
    EXPECT_EQ(Picture(), Designed) << "selecting changes nothing";

    Gesture(selection, {{120, 110}, {300, 150}, {320.4, 159.6}});
    EXPECT_EQ(selection.Selection(), QRect(299, 149, 47, 34));
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 47; ++x)
            ASSERT_EQ(At(299 + x, 149 + y), Designed.pixel(99 + x, 99 + y)) << x << "," << y;
    for (int y = 99; y < 133; ++y)
        for (int x = 99; x < 146; ++x)
            ASSERT_EQ(At(x, y), Transparent);
    EXPECT_EQ(Document.History().Steps(), 2u);
    Document.Undo();
    EXPECT_EQ(Picture(), Designed);
}

// A selection floats until dropped: moved again, it gives back what it
// covered; its empty pixels never covered anything.
TEST_F(Selections, FloatOverWhatTheyCover)
{
    TSelectionTool selection(Document);
    SelectCrown(selection);
    Gesture(selection, {{120, 110}, {120, 400}});
    const TColour groundBelow = Designed.pixel(120, 310);
    EXPECT_NE(At(120, 400), groundBelow);
    EXPECT_EQ(At(101, 300), GrayStage) << "an empty pixel of the crown's square leaves the ground";
    Gesture(selection, {{120, 400}, {120, 110}});
    EXPECT_EQ(Picture(), Designed);
}

struct TEditCase {
    const char* Name;
    std::function<void(TSelectionTool&)> Edit;
    bool CrownLeftInPlace;
    bool CrownAtPointer;
    std::size_t Steps;
};

class SelectionEdits : public Selections, public ::testing::WithParamInterface<TEditCase> {};

const QPointF Pointer(500, 200);

TEST_P(SelectionEdits, AreOneStepEach)
{
    TSelectionTool selection(Document);
    SelectCrown(selection);
    GetParam().Edit(selection);
    const auto crownAt = [this](QPoint topLeft) {
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 47; ++x)
                if (At(topLeft.x() + x, topLeft.y() + y) != Designed.pixel(99 + x, 99 + y))
                    return false;
        return true;
    };
    EXPECT_EQ(crownAt({99, 99}), GetParam().CrownLeftInPlace);
    EXPECT_EQ(crownAt({476, 183}), GetParam().CrownAtPointer) << "centred on the pointer";
    EXPECT_EQ(Document.History().Steps(), 1 + GetParam().Steps);
    for (std::size_t step = 0; step < GetParam().Steps; ++step)
        Document.Undo();
    EXPECT_EQ(Picture(), Designed);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SelectionEdits,
    ::testing::Values(TEditCase{"CopyPaste", [](TSelectionTool& s) { s.Copy(); s.Paste(&Pointer); }, true, true, 1},
                      TEditCase{"CutPaste", [](TSelectionTool& s) { s.Cut(); s.Paste(&Pointer); }, false, true, 2},
                      TEditCase{"Delete", [](TSelectionTool& s) { s.Delete(); }, false, false, 1}),
    [](const auto& info) { return info.param.Name; });

// Pasted where it was copied from, the copy floats over the original and
// can be dragged off it: the original stays.
TEST_F(Selections, PastingInPlaceThenMovingCopies)
{
    TSelectionTool selection(Document);
    SelectCrown(selection);
    selection.Copy();
    selection.Paste(nullptr);
    EXPECT_EQ(selection.Selection(), QRect(99, 99, 47, 34));
    Gesture(selection, {{120, 110}, {420, 110}});
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 47; ++x) {
            ASSERT_EQ(At(99 + x, 99 + y), Designed.pixel(99 + x, 99 + y));
            ASSERT_EQ(At(399 + x, 99 + y), Designed.pixel(99 + x, 99 + y));
        }
}

// Played from a chosen place, the Zumbrel starts centred there; the starts
// the design has are cleared as a game start clears them, and the design
// is not touched.
TEST(StartHere, PutsTheStartUnderThePointerAndOnlyThere)
{
    TDesignPicture design;
    design.Stamp(StickerPicture(QStringLiteral("ZumbrelSticker")), {600, 300});
    const QImage original = design.Picture();
    const QImage played = WithStartAt(design.Picture(), {200.25, 150});
    EXPECT_EQ(design.Picture(), original);

    TGame game;
    game.ComposeAndScan(played);
    EXPECT_EQ(game.StartX, LevelLeft + 185);
    EXPECT_EQ(game.StartY, LevelTop + 124) << "the box's middle on the pointer, half a row up";
    for (int y = 300; y < 353; ++y)
        for (int x = 600; x < 629; ++x)
            ASSERT_EQ(game.Stage.Pixel(LevelLeft + x, LevelTop + y), Transparent) << "the old start is cleared";
}

}  // namespace
