/*
 * Tests the editor's level check through the window. Each case builds a design by opening a
 * picture of ground and stamping stickers, clicks the check link and waits for the search to
 * finish. It then reads the findings and status labels on the check panel. The cases cover a
 * winnable design watched to its win, the reach mark left when no way is found, and cancelling or
 * closing a running search. They also cover where the panel is placed, clicks and strokes that
 * land on it, and notices for sticker markers lost or cut by later steps. The parameterised suites
 * reuse the LevelCheck fixture with its Floor and RunCheck helpers.
 */
#include "EditorTest.h"

#include "ColourCodes.h"
#include "Keyboard.h"
#include "LevelCheck.h"
#include "LevelCheckPanel.h"
#include "LinkLabel.h"
#include "ReachMarker.h"

#include <QLabel>
#include <QTest>

#include <functional>

namespace {

constexpr TColour Ground = 0xFF000000;
// Generous: the searches here end within a second or two.
constexpr int SearchLimitMs = 120'000;

// Ground from the given row down to the bottom of the picture.
QImage GroundFrom(int top)
{
    // Rows above top stay transparent; GroundFrom(300) fills rows 300 to 449 of the 450-row
    // picture, 150 rows in all.
    QImage picture = FilledPicture(Transparent);
    for (int y = top; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, Ground);
    return picture;
}

class LevelCheck : public TEditorTest {
public:
    static constexpr int FloorTop = 300;
    // The start is 28 rows above FloorTop, on the left of the floor.
    static constexpr QPoint Start{100, 272};

    // A floor with the start on its left.
    void Floor()
    {
        OpenPicture(GroundFrom(FloorTop));
        StampAt("ZumbrelSticker", Start);
    }

    bool RunCheck()
    {
        Click(Link("CheckLink"));
        // qWaitFor processes events between polls and returns false if the check is still
        // searching after SearchLimitMs, which fails the callers' assertion.
        return QTest::qWaitFor([this] { return !Editor->Check().Searching(); }, SearchLimitMs);
    }

    // The findings hold one entry per line, which the tests split on newlines.
    QString Findings() const { return Editor->Check().Panel->Findings->text(); }
    QString Status() const { return Editor->Check().Panel->Status->text(); }
};

TEST_F(LevelCheck, WinnableDesignCanBeWatchedToItsWin)
{
    Floor();
    StampAt("CrownSticker", QPoint(450, 283));
    ASSERT_TRUE(RunCheck());
    EXPECT_EQ(Findings(), QStringLiteral("Start: one\nCrown: yes\nActors: none"));
    const std::int64_t winFrame = Editor->Check().WinFrame();
    ASSERT_GT(winFrame, 1);
    // The status gives the win frame in seconds at 64 frames each, to one decimal, so win frame
    // 160 reads 2.5 s.
    EXPECT_EQ(Status(), QStringLiteral("Winnable: the crown is reached in %1 s").arg(winFrame / 64.0, 0, 'f', 1));
    ASSERT_TRUE(Editor->Check().Panel->WatchLink->isVisible());

    Click(Editor->Check().Panel->WatchLink);
    // Watching switches to the game's stage and animation, hiding the design canvas.
    EXPECT_EQ(VisibleScreens(), (QStringList{"Stage", "Animation"}));
    // Frame 1 is drawn as the game starts; each loop tick draws the next.
    RunFrames(int(winFrame) - 2);
    // With winFrame 160, the 158 ticks leave frame 159 drawn, one short of the win.
    EXPECT_FALSE(Form->Game.WinEnabled) << "not before its frame";
    // This one tick draws the win frame itself.
    RunFrames(1);
    EXPECT_TRUE(Form->Game.WinEnabled) << "the crown is reached in frame " << winFrame;
    // The win timer is stepped by hand until WinEnabled clears, and the editor must then be the
    // only screen shown.
    while (Form->Game.WinEnabled)
        Form->WinTimer();
    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
    EXPECT_FALSE(Form->Game.Keyboard.Down(VkRight)) << "the way's keys are let go";

    // Without the way's keys the Zumbrel stands still.
    Click(Link("PlayLink"));
    // Playing 64 frames past the win frame with no keys down must not reach the crown.
    RunFrames(int(winFrame) + 64);
    EXPECT_FALSE(Form->Game.WinEnabled);
}

TEST_F(LevelCheck, EscapeLeavesWatching)
{
    Floor();
    StampAt("CrownSticker", QPoint(450, 283));
    ASSERT_TRUE(RunCheck());
    Click(Editor->Check().Panel->WatchLink);
    RunFrames(10);
    // Escape is held across one tick, so the game loop gets a frame in which the key is down.
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
    EXPECT_TRUE(Editor->Check().Panel->isVisible()) << "the check is still there to watch again";
}

// In the editor Escape closes an open check first, then puts the sticker
// away.
TEST_F(LevelCheck, EscapeClosesTheCheckFirst)
{
    Floor();
    StampAt("CrownSticker", QPoint(450, 283));
    ASSERT_TRUE(RunCheck());
    // With the check open, the first Escape only closes it, leaving the chosen sticker in place.
    PressKey(Qt::Key_Escape);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_FALSE(Editor->Check().Panel->isVisible());
    EXPECT_TRUE(Editor->StickerMode());
    PressKey(Qt::Key_Escape);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_FALSE(Editor->StickerMode());
}

TEST_F(LevelCheck, WithoutACrownNoWayIsFoundAndWhereItEndsIsMarked)
{
    Floor();
    // A copy is kept so the design can be compared after the mark appears.
    const QImage design = Design();
    ASSERT_TRUE(RunCheck());
    EXPECT_TRUE(Findings().contains(QStringLiteral("Crown: none, so the level cannot be won"))) << Findings().toStdString();
    EXPECT_EQ(Status(), QStringLiteral("No way to the crown found"));
    EXPECT_FALSE(Editor->Check().Panel->WatchLink->isVisible());
    const QWidget* reach = Editor->Check().Reach;
    ASSERT_TRUE(reach->isVisible());
    EXPECT_TRUE(reach->geometry().contains(Start)) << "the Zumbrel never left its start";
    EXPECT_EQ(Design(), design) << "the mark lies over the design, not in it";

    // Any click on the canvas changes the design, which must hide the mark.
    ClickCanvas(QPoint(300, 50));
    EXPECT_FALSE(reach->isVisible()) << "a changed design makes the mark stale";
}

// A crown out of reach and a sneaker that moves: the search has time to
// take into account and goes on for long.
TEST_F(LevelCheck, CancelStopsTheSearchPromptly)
{
    Floor();
    // A crown at row 30, high above the floor, is out of reach, so the search runs long.
    StampAt("CrownSticker", QPoint(325, 30));
    StampAt("Sneaker", QPoint(500, 286));
    Click(Link("CheckLink"));
    ASSERT_TRUE(Editor->Check().Searching());
    ASSERT_TRUE(Editor->Check().Panel->CancelLink->isVisible());
    // Waiting for a searched frame makes sure the cancel lands in a running search, not before it
    // starts.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Editor->Check().FramesSearched() > 0; }, SearchLimitMs));

    Click(Editor->Check().Panel->CancelLink);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Editor->Check().Searching(); }, SearchLimitMs));
    EXPECT_EQ(Status(), QStringLiteral("Search cancelled"));
    // Stopping below half the frame budget shows that the cancel ended the search, not the budget
    // running out.
    EXPECT_LT(Editor->Check().FramesSearched(), TLevelCheck::FrameBudget / 2);
    EXPECT_FALSE(Editor->Check().Panel->CancelLink->isVisible());
}

TEST_F(LevelCheck, ClosingThePanelStopsTheSearch)
{
    Floor();
    StampAt("CrownSticker", QPoint(325, 30));
    StampAt("Sneaker", QPoint(500, 286));
    Click(Link("CheckLink"));
    ASSERT_TRUE(Editor->Check().Searching());
    Click(Editor->Check().Panel->CloseLink);
    // No wait here: closing the panel must stop the search at once.
    EXPECT_FALSE(Editor->Check().Searching());
    EXPECT_FALSE(Editor->Check().Panel->isVisible());
}

TEST_F(LevelCheck, ReportsStartsActorsAndSwitchesWithoutGround)
{
    Floor();
    StampAt("ZumbrelSticker", QPoint(300, 272));
    StampAt("Cup", QPoint(400, 100));
    // The cup is still chosen, so this click stamps a second cup, giving "2 cups" below.
    ClickCanvas(QPoint(500, 100));
    StampAt("Sneaker", QPoint(600, 286));
    StampAt("MinusPink", QPoint(200, 200));
    ASSERT_TRUE(RunCheck());
    const QStringList lines = Findings().split(u'\n');
    // Four lines: starts, crown, actors and the switch warning.
    ASSERT_EQ(lines.size(), 4) << Findings().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Starts: 2; the last one, at (2"))) << lines[0].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("Actors: 2 cups, 1 sneaker"));
    EXPECT_EQ(lines[3], QStringLiteral("The pink switch has no pink ground to switch"));

    // Painting pink ground under the floor gives the switch something to switch, so its warning
    // line goes.
    ChooseFromPanel("Pink");
    ClickCanvas(QPoint(300, 400));
    ASSERT_TRUE(RunCheck());
    EXPECT_EQ(Findings().split(u'\n').size(), 3) << "the switch has ground now: " << Findings().toStdString();
}

// The panel in canvas coordinates.
QRect PanelPlace(const QWidget* panel, const QWidget* canvas)
{
    // The panel's corner is mapped through global coordinates, so this works whatever the two
    // widgets' parents are.
    return QRect(canvas->mapFromGlobal(panel->mapToGlobal(QPoint(0, 0))), panel->size());
}

// The check's panel takes the clicks on it, whatever the tool: its text is
// no place to paint or stamp.
TEST_F(LevelCheck, ClicksOnThePanelStayOnThePanel)
{
    Floor();
    StampAt("CrownSticker", QPoint(450, 283));
    ASSERT_TRUE(RunCheck());
    const QImage design = Design();
    ChooseFromPanel("Pink");
    const TLevelCheckPanel* panel = Editor->Check().Panel;
    // The brush is chosen here, and a click on either label must leave the design as it was.
    for (QWidget* part : std::initializer_list<QWidget*>{panel->Findings, panel->Status}) {
        Click(part);
        EXPECT_EQ(Design(), design) << "brush";
    }
    // The stamp goes on the canvas, so the cup sticker is chosen when the findings are clicked.
    StampAt("Cup", QPoint(100, 100));
    const QImage stamped = Design();
    Click(panel->Findings);
    EXPECT_EQ(Design(), stamped) << "sticker";
}

// A stroke that runs onto the panel ends there, as at the canvas's edge.
TEST_F(LevelCheck, AStrokeStopsAtThePanel)
{
    Floor();
    StampAt("CrownSticker", QPoint(450, 283));
    ASSERT_TRUE(RunCheck());
    ChooseFromPanel("Blue");
    const QRect place = PanelPlace(Editor->Check().Panel, Canvas());
    const int row = place.center().y();
    // When the panel's left edge is beyond x 100, the stroke starts 60 pixels left of it and runs
    // right to x 640; otherwise it starts 60 pixels right of it and runs left to x 10, so it
    // always crosses the whole panel.
    const QPoint start(place.left() > 100 ? place.left() - 60 : place.right() + 60, row);
    Press(start);
    MoveTo(QPoint(place.center().x(), row));
    MoveTo(QPoint(place.left() > 100 ? 640 : 10, row));
    Release(QPoint(place.left() > 100 ? 640 : 10, row));
    // Every column under the panel on that row must still have alpha 0.
    for (int x = place.left(); x <= place.right(); ++x)
        ASSERT_EQ(AlphaOf(DesignAt(x, row)), 0u) << x << " under the panel";
}

struct TCornerCase {
    const char* Name;
    QPoint Crown;
};

class CheckPanelPlace : public LevelCheck, public ::testing::WithParamInterface<TCornerCase> {};

// The panel lies where it hides least of the design, so the crown, often
// in a top corner, stays in sight.
TEST_P(CheckPanelPlace, LeavesTheCrownInSight)
{
    Floor();
    StampAt("CrownSticker", GetParam().Crown);
    ASSERT_TRUE(RunCheck());
    // The crown sticker covers 46 x 34 pixels centred on its point, so a crown at (620, 20) covers
    // x 597 to 642 and y 3 to 36.
    const QRect crown(GetParam().Crown - QPoint(23, 17), QSize(46, 34));
    EXPECT_FALSE(PanelPlace(Editor->Check().Panel, Canvas()).intersects(crown));
}

INSTANTIATE_TEST_SUITE_P(Corners, CheckPanelPlace,
                         ::testing::Values(TCornerCase{"TopRight", QPoint(620, 20)},
                                           TCornerCase{"TopLeft", QPoint(30, 20)}),
                         [](const auto& info) { return info.param.Name; });

struct TStampCase {
    const char* Name;
    const char* First;  // a sticker stamped before; empty: none
    QPoint FirstAt;
    QPoint Crown;
    const char* Notice;  // empty: none
};

class StampedMarkers : public LevelCheck, public ::testing::WithParamInterface<TStampCase> {};

// Ground from row 250 down; the crown is 33 rows tall. The notice names
// stickers as the panel does.
TEST_P(StampedMarkers, ALostMarkerIsToldAndListed)
{
    const TStampCase& stamp = GetParam();
    OpenPicture(GroundFrom(250));
    // A name with no first character means no sticker is stamped first.
    if (*stamp.First)
        StampAt(QLatin1String(stamp.First), stamp.FirstAt);
    StampAt("CrownSticker", stamp.Crown);
    const QString notice = QLatin1String(stamp.Notice);
    // The notice shows exactly when the case expects one.
    EXPECT_EQ(Control<QLabel>("Notice")->isVisible(), !notice.isEmpty());
    if (!notice.isEmpty()) {
        EXPECT_EQ(Control<QLabel>("Notice")->text(), notice);
    }
    ASSERT_TRUE(RunCheck());
    if (notice.isEmpty()) {
        EXPECT_FALSE(Findings().contains(QStringLiteral("lost"))) << Findings().toStdString();
        return;
    }
    // The notice joins entries with "; " while the findings list one per line, so the
    // OnAnotherCrown notice becomes two lines that must end the findings.
    const QString listed = QString(notice).replace(QStringLiteral("; "), QStringLiteral("\n"));
    EXPECT_TRUE(Findings().endsWith(listed)) << Findings().toStdString();

    // Undoing the crown stamp must clear the notice and, after a new check, the listed losses.
    Click(Link("UndoLink"));
    EXPECT_FALSE(Control<QLabel>("Notice")->isVisible());
    ASSERT_TRUE(RunCheck());
    EXPECT_FALSE(Findings().contains(listed)) << "the stamp is undone";
}

// With ground from row 250 and a crown 33 rows tall centred on its point, a crown at row 100 lies
// wholly over empty space, one at 350 wholly over ground, and one at 250 straddles the ground's
// top.
INSTANTIATE_TEST_SUITE_P(
    Stamps, StampedMarkers,
    ::testing::Values(
        TStampCase{"OnEmpty", "", {}, QPoint(300, 100), ""},
        TStampCase{"OnGround", "", {}, QPoint(300, 350), "Crown: its marker landed on ground and was lost"},
        TStampCase{"PartlyOnGround", "", {}, QPoint(300, 250),
                   "Crown: part of its marker landed on ground and was lost"},
        TStampCase{"OnAnotherCrown", "CrownSticker", QPoint(300, 100), QPoint(300, 100),
                   "Crown: its marker landed on another sticker and was lost; "
                   "Crown already there: its marker was covered and is lost"},
        TStampCase{"OnAnotherStickersPicture", "Cup", QPoint(300, 100), QPoint(300, 110),
                   "Crown: part of its marker landed on another sticker and was lost"}),
    [](const auto& info) { return info.param.Name; });

struct TDamageCase {
    const char* Name;
    std::function<void(LevelCheck&)> Damage;
};

class DamagedMarkers : public LevelCheck, public ::testing::WithParamInterface<TDamageCase> {};

// A sneaker stamped on a half row keeps 13 exact marker pixels. Whatever
// cuts into them afterwards, a stamp or a stroke, is told with what is left.
TEST_P(DamagedMarkers, AMarkerCutByALaterStepIsTold)
{
    StampAt("Sneaker", QPoint(300, 200));
    const auto sneakerPixels = [this] {
        int n = 0;
        // The scan covers the whole 650 x 450 design that FilledPicture makes by default.
        for (int y = 0; y < 450; ++y)
            for (int x = 0; x < 650; ++x)
                n += DesignAt(x, y) == SneakerCode;
        return n;
    };
    ASSERT_EQ(sneakerPixels(), 13);
    GetParam().Damage(*this);
    const int left = sneakerPixels();
    // The damage has to cut some of the 13 pixels but not all, so the notice reports a count from
    // 1 to 12.
    ASSERT_GT(left, 0);
    ASSERT_LT(left, 13);
    const QString notice = Control<QLabel>("Notice")->text();
    EXPECT_TRUE(notice.contains(QStringLiteral("Sneaker already there: its marker was cut from 13 to %1 pixels").arg(left)))
        << notice.toStdString();
}

// The switch stamp at (280, 195) and the vertical stroke at x 290, from row 170 to 210, both pass
// close to the sneaker stamped at (300, 200).
INSTANTIATE_TEST_SUITE_P(Steps, DamagedMarkers,
                         ::testing::Values(TDamageCase{"SwitchStamp",
                                                       [](LevelCheck& t) { t.StampAt("MinusPink", QPoint(280, 195)); }},
                                           TDamageCase{"BrushStroke",
                                                       [](LevelCheck& t) {
                                                           t.ChooseFromPanel("Gray");
                                                           t.Press(QPoint(290, 170));
                                                           t.MoveTo(QPoint(290, 210));
                                                           t.Release(QPoint(290, 210));
                                                       }}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
