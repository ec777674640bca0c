// The tools as a level maker reaches them: the tool strip and its keys,
// the outline under the pointer, magnification with scrolling, the grid,
// the selection's keys and playing from a chosen place.
#include "EditorTest.h"

#include "ColourCodes.h"
#include "LayerView.h"
#include "LinkLabel.h"
#include "StickerBook.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class Tools : public TEditorTest {
public:
    void ClickStrip(const char* button) { Click(Control<QAbstractButton>(QLatin1String(button))); }

    // What the canvas shows at a point of the canvas, as the screen would.
    QRgb Shown(QPoint at) const { return Canvas()->grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0); }

    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        MoveTo((from + to) / 2);
        MoveTo(to);
        Release(to);
    }
};

struct TStripCase {
    const char* Name;
    const char* Button;
    Qt::Key Key;
    QPoint Painted;  // a pixel a drag from (100, 100) to (200, 160) paints
    QPoint Empty;    // and one it leaves
};

class StripTools : public Tools, public ::testing::WithParamInterface<TStripCase> {};

// Each tool is chosen by its button or its key and paints as it should.
TEST_P(StripTools, AreChosenByButtonAndKey)
{
    const TStripCase& c = GetParam();
    for (bool byKey : {false, true}) {
        Click(Link("ClearLink"));
        ClickStrip("SelectionTool");
        if (byKey) {
            PressKey(c.Key);
            ReleaseKey(c.Key);
        } else {
            ClickStrip(c.Button);
        }
        EXPECT_TRUE(Control<QAbstractButton>(QLatin1String(c.Button))->isChecked());
        Drag(QPoint(100, 100), QPoint(200, 160));
        EXPECT_EQ(DesignAt(c.Painted.x(), c.Painted.y()), PinkStage) << (byKey ? "key" : "button");
        EXPECT_EQ(DesignAt(c.Empty.x(), c.Empty.y()), Transparent) << (byKey ? "key" : "button");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, StripTools,
    ::testing::Values(TStripCase{"Brush", "BrushTool", Qt::Key_B, {150, 130}, {200, 100}},
                      TStripCase{"FilledRectangle", "FilledRectangleTool", Qt::Key_R, {150, 130}, {210, 100}},
                      TStripCase{"Rectangle", "RectangleTool", Qt::Key_O, {200, 100}, {150, 130}}),
    [](const auto& info) { return info.param.Name; });

// The size buttons set the brush's dot, and an outline of the dot in the
// brush's colour follows the pointer.
TEST_F(Tools, SizesShowUnderThePointer)
{
    ChooseFromPanel("Green");
    int previous = 0;
    for (const char* size : {"SmallSize", "MediumSize", "LargeSize"}) {
        ClickStrip(size);
        Click(Link("ClearLink"));
        ClickCanvas(QPoint(300, 200));
        int run = 0;
        while (AlphaOf(DesignAt(300 + run, 200)) == 255)
            ++run;
        EXPECT_GT(run, previous) << size;
        previous = run;
    }
    Click(Link("ClearLink"));
    MoveTo(QPoint(400, 300));
    const QColor ring = QColor::fromRgb(Shown(QPoint(400 + 10, 300)));
    EXPECT_GT(ring.green(), ring.red()) << "the large dot's outline, in green, 10.7 from the middle";
    EXPECT_EQ(Shown(QPoint(400, 300)), Shown(QPoint(600, 420))) << "only an outline";
}

// Magnified, the canvas scrolls, and what is painted lands under the
// pointer all the same.
TEST_F(Tools, MagnifiedPaintingLandsUnderThePointer)
{
    ClickStrip("Zoom3");
    EXPECT_EQ(Canvas()->size(), QSize(1950, 1350));
    auto* area = Control<QScrollArea>("LevelDesignArea");
    area->horizontalScrollBar()->setValue(900);
    area->verticalScrollBar()->setValue(600);
    const QPoint onScreen = Canvas()->mapFrom(area->viewport(), QPoint(200, 150));
    ClickCanvas(onScreen);
    const QPoint picture = onScreen / 3;
    EXPECT_EQ(DesignAt(picture.x(), picture.y()), PinkStage);
    EXPECT_EQ(FilledOutside(QRect(picture - QPoint(8, 8), QSize(16, 16))), 0);

    QTest::keyClick(Form->windowHandle(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(Canvas()->size(), QSize(650, 450));
    EXPECT_TRUE(Control<QAbstractButton>("Zoom1")->isChecked());
}

TEST_F(Tools, TheGridShowsAndGoesWithoutTouchingTheDesign)
{
    const QRgb plain = Shown(QPoint(100, 5));
    ClickStrip("GridToggle");
    EXPECT_NE(Shown(QPoint(100, 5)), plain) << "a line every 10 pixels";
    EXPECT_EQ(Shown(QPoint(105, 5)), plain);
    QTest::keyClick(Form->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Shown(QPoint(100, 5)), plain);
    EXPECT_EQ(FilledOutside(QRect()), 0);
}

// S chooses the selection (M is the window's, for the sound). Select, copy,
// move the pointer, paste: the copy lands under the pointer,
// and Delete takes it away again; each one step.
TEST_F(Tools, SelectionKeysCopyPasteAndDelete)
{
    StampAt("Cup", QPoint(100, 100));
    const QImage cupOnly = Design();
    PressKey(Qt::Key_S);
    ReleaseKey(Qt::Key_S);
    EXPECT_TRUE(Control<QAbstractButton>(QStringLiteral("SelectionTool"))->isChecked()) << "S chooses it";
    Drag(QPoint(80, 82), QPoint(120, 118));
    QTest::keyClick(Form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    MoveTo(QPoint(400, 300));
    QTest::keyClick(Form->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    const QImage cup = StickerPicture(QStringLiteral("Cup"));
    for (int y = 0; y < cup.height(); ++y)
        for (int x = 0; x < cup.width(); ++x)
            ASSERT_EQ(DesignAt(380 + x, 282 + y), TColour(cup.pixel(x, y))) << x << "," << y;
    QTest::keyClick(Form->windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(Design(), cupOnly);
    Click(Link("UndoLink"));
    Click(Link("UndoLink"));
    EXPECT_EQ(Design(), cupOnly);
    EXPECT_TRUE(Editor->Document().History().CanUndo());
}

// Shift held while a click takes the keyboard focus from the window to one
// of the editor's controls is still held at the press: the line is
// straight.
TEST_F(Tools, ShiftStaysHeldWhileTheFocusMovesWithinTheWindow)
{
    Form->activateWindow();
    Form->setFocus(Qt::OtherFocusReason);
    PressKey(Qt::Key_Shift);
    Canvas()->setFocus(Qt::MouseFocusReason);
    Press(QPoint(100, 100));
    MoveTo(QPoint(200, 300));
    MoveTo(QPoint(300, 100));
    Release(QPoint(300, 100));
    ReleaseKey(Qt::Key_Shift);
    EXPECT_NE(DesignAt(200, 100), Transparent) << "on the straight line";
    EXPECT_EQ(DesignAt(200, 300), Transparent) << "the pointer's path is not painted";
}

// Ctrl and the right button play the design from that place; the design
// keeps its own start.
TEST_F(Tools, CtrlRightClickPlaysFromThere)
{
    StampAt("ZumbrelSticker", QPoint(100, 300));
    StampAt("CrownSticker", QPoint(600, 300));
    const QImage design = Design();
    const QPoint spot(400, 200);
    QTest::mouseClick(Form->windowHandle(), Qt::RightButton, Qt::ControlModifier, Canvas()->mapTo(Form.get(), spot));
    ASSERT_TRUE(Control("Stage")->isVisible());
    EXPECT_NEAR(double(Form->Game.Player.X), 32 + 385, 1.0);
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_EQ(Design(), design);
    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
}

}  // namespace
