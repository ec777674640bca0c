/*
 * Tests the editor's undo history. Strokes, eraser strokes, stamps, clearing, the instructions
 * link and opening a picture each count as one step, and a test game in between counts as none.
 * Ctrl+Z undoes, while Ctrl+Shift+Z and Ctrl+Y redo, and a new edit drops what was undone. Each
 * test drives the window through the fixture's Stroke and PlayAndLeave, then compares Design()
 * snapshots taken after each edit with what undo and redo bring back.
 */
#include "EditorTest.h"

#include "DesignCanvas.h"
#include "LinkLabel.h"

#include <QTest>

#include <functional>
#include <vector>

namespace {

class UndoRedo : public TEditorTest {
protected:
    // A press, one move and a release, so the gesture is the single segment from one point to the
    // other, drawn with whatever swatch or sticker is chosen at the time.
    void Stroke(QPoint from, QPoint to)
    {
        Press(from);
        MoveTo(to);
        Release(to);
    }

    // Plays the design for 20 frames, then holds Escape for one frame before letting it go, and
    // asserts that only the level design screen is visible again afterwards.
    void PlayAndLeave()
    {
        Click(Link("PlayLink"));
        RunFrames(20);
        PressKey(Qt::Key_Escape);
        RunFrames(1);
        ReleaseKey(Qt::Key_Escape);
        ASSERT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
    }
};

struct TEdit {
    const char* Name;
    std::function<void(UndoRedo&)> Do;
};

// Every kind of edit is one step, and a test game in between is no step:
// undoing walks back through exactly the designs there were, redoing walks
// forward again.
TEST_F(UndoRedo, EveryEditIsOneStepBackAndForth)
{
    // The opened picture is 800x600 with a line on row 400. Row 400 lies within the 650x450 design
    // it is opened as, so the opened design still differs from the cleared one.
    QImage larger = FilledPicture(Transparent, QSize(800, 600));
    for (int x = 0; x < 800; ++x)
        larger.setPixel(x, 400, 0xFF123456);
    const std::vector<std::pair<const char*, std::function<void()>>> edits{
        {"stroke", [&] { Stroke(QPoint(300, 100), QPoint(400, 120)); }},
        {"eraser stroke", [&] { ChooseFromPanel("EraserSticker"); Stroke(QPoint(350, 90), QPoint(350, 130)); }},
        {"stamp", [&] { StampAt("CrownSticker", QPoint(500, 300)); }},
        {"second stamp", [&] { ClickCanvas(QPoint(560, 300)); }},
        {"instructions", [&] { Click(Link("Instructions")); }},
        {"test game", [&] { PlayAndLeave(); }},
        {"clear", [&] { Click(Link("ClearLink")); }},
        {"open", [&] { OpenPicture(larger); }},
        {"stroke on the opened picture", [&] { ChooseFromPanel("Blue"); Stroke(QPoint(10, 10), QPoint(40, 10)); }},
    };
    // Starts with the blank design and appends a snapshot only when an edit changes it. Only the
    // test game may change nothing, so 1 start plus 8 changes gives 9, equal to edits.size().
    std::vector<QImage> designs{Design()};
    for (const auto& [name, edit] : edits) {
        edit();
        if (Design() != designs.back())
            designs.push_back(Design());
        else
            EXPECT_STREQ(name, "test game") << name << " changed nothing";
    }
    ASSERT_EQ(designs.size(), edits.size());
    ASSERT_EQ(Design().size(), QSize(650, 450)) << "opened as the level's area";

    // Walks back from designs[8] to designs[0], one undo per step; an assertion stops at the first
    // step that differs and names the edit.
    for (std::size_t i = designs.size() - 1; i > 0; --i) {
        Click(Link("UndoLink"));
        ASSERT_EQ(Design(), designs[i - 1]) << "undoing to before edit " << i;
    }
    // One undo more than there are steps leaves the blank design in place.
    Click(Link("UndoLink"));
    EXPECT_EQ(Design(), designs.front()) << "nothing more to undo";
    for (std::size_t i = 1; i < designs.size(); ++i) {
        Click(Link("RedoLink"));
        ASSERT_EQ(Design(), designs[i]) << "redoing edit " << i;
    }
}

TEST_F(UndoRedo, UndoAfterATestGameWorksOnTheDesignAsItWas)
{
    Stroke(QPoint(100, 100), QPoint(200, 100));
    const QImage first = Design();
    Stroke(QPoint(100, 200), QPoint(200, 200));
    PlayAndLeave();
    // Z without Ctrl must not undo, so the two Ctrl+Z presses below are the only undos: the first
    // reaches the one-stroke design and the second the blank one, showing the game added no step.
    PressKey(Qt::Key_Z);  // a plain key does nothing
    ReleaseKey(Qt::Key_Z);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Design(), first);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Design(), FilledPicture(Transparent));
}

TEST_F(UndoRedo, KeysRedoBothWaysAndANewEditDropsWhatWasUndone)
{
    Stroke(QPoint(100, 100), QPoint(200, 100));
    const QImage first = Design();
    Stroke(QPoint(100, 200), QPoint(200, 200));
    const QImage second = Design();

    // Two undos reach the blank design. Ctrl+Shift+Z then redoes the first stroke, and Ctrl+Y
    // redoes the second.
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Design(), first);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Design(), second);

    // Undoing the second stroke and then drawing a new one branches the history, so the redo that
    // follows finds nothing to redo.
    Click(Link("UndoLink"));
    Stroke(QPoint(300, 300), QPoint(310, 300));
    const QImage branched = Design();
    Click(Link("RedoLink"));
    EXPECT_EQ(Design(), branched) << "the undone stroke is gone for good";
}

// The keys belong to the game while it runs.
TEST_F(UndoRedo, KeysDoNothingDuringAGame)
{
    Stroke(QPoint(100, 100), QPoint(200, 100));
    const QImage stroked = Design();
    Click(Link("PlayLink"));
    // While the game runs, Ctrl+Z goes to the game, so after Escape the stroke is still there.
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_EQ(Design(), stroked);
}

// A hundred strokes stay undoable, and what they cost is their own small
// areas, not a picture each.
TEST_F(UndoRedo, AHundredStepsOfSmallAreasStayCheap)
{
    constexpr int Strokes = 150;
    constexpr int Undos = 100;
    std::vector<QImage> designs;
    for (int i = 0; i < Strokes; ++i) {
        // Each stroke starts 4 pixels further right and cycles through seven rows from y = 50 to y
        // = 350, and spans only 30x10 pixels.
        const QPoint from(20 + 4 * i, 50 + (i % 7) * 50);
        Stroke(from, from + QPoint(30, 10));
        designs.push_back(Design());
    }
    EXPECT_GE(Editor->Document().History().Steps(), std::size_t(Strokes));
    // One whole 650x450 picture at 4 bytes a pixel is 1,170,000 bytes; the whole history of 150
    // strokes must stay below that.
    const std::size_t pictureBytes = std::size_t(650) * 450 * 4;
    EXPECT_LT(Editor->Document().History().Bytes(), pictureBytes) << "150 strokes cost less than one picture";

    for (int i = 0; i < Undos; ++i)
        Click(Link("UndoLink"));
    // After 150 strokes and 100 undos, 50 strokes remain, which is the snapshot at index 150 - 100
    // - 1 = 49.
    EXPECT_EQ(Design(), designs[Strokes - Undos - 1]);
}

// A stroke that is still being drawn is finished before it is undone.
TEST_F(UndoRedo, UndoDuringAStrokeUndoesTheWholeStroke)
{
    Press(QPoint(100, 100));
    MoveTo(QPoint(150, 100));
    // Ctrl+Z in mid-drag ends the stroke and undoes it at once. The later move and release then
    // paint nothing, because no stroke is open any more.
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Design(), FilledPicture(Transparent));
    MoveTo(QPoint(200, 100));
    Release(QPoint(200, 100));
    EXPECT_EQ(Design(), FilledPicture(Transparent)) << "the stroke ended with its undo";
}

}  // namespace
