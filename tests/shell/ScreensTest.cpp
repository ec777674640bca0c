/*
 * Tests the main window's fixed size and title, and which named screens show as the splash, the
 * level grid and the editor are reached through clicks and the credit timer. Each test opens the
 * form through the fixture and compares the visible screens against the lists below. The last test
 * also checks where each editor link sits relative to the canvas.
 */
#include "FormTest.h"

#include "LinkLabel.h"
#include "PictureView.h"

#include <QTimer>

namespace {

class Screens : public TFormTest {};

// These are compared as ordered lists, so each must name its controls in the order VisibleScreens
// returns them.
const QStringList SplashScreen{"Levels", "CreditImage"};
const QStringList LevelSelectScreen{"Levels"};
const QStringList EditorScreen{"LevelDesign", "BackLink"};

}  // namespace

TEST_F(Screens, WindowIsAFixed708By522ClientAreaCalledZumbrel)
{
    TZumbrelForm& form = OpenForm();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zumbrel"));
    EXPECT_EQ(form.size(), QSize(708, 522));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(Screens, SplashTakesTheClicksUntilTheCreditTimerFires)
{
    TZumbrelForm& form = OpenForm();
    EXPECT_EQ(VisibleScreens(), SplashScreen);
    EXPECT_TRUE(form.CreditTimer->isActive());
    EXPECT_EQ(form.CreditTimer->interval(), 1700);

    // While the splash is up, clicks on a link and on a tile must change no screen and record no
    // error.
    Click(Control<TLinkLabel>("CreateLevelLink"));
    Click(Tile(1));
    EXPECT_EQ(VisibleScreens(), SplashScreen);
    EXPECT_TRUE(Errors.isEmpty()) << "the tile under the splash was not clicked";

    // Calls the timer's handler directly rather than waiting 1700 ms, so the test runs without
    // delay.
    form.CreditTimerTimer();
    EXPECT_EQ(VisibleScreens(), LevelSelectScreen);
    EXPECT_FALSE(form.CreditTimer->isActive());
    Click(Control<TLinkLabel>("CreateLevelLink"));
    EXPECT_EQ(VisibleScreens(), EditorScreen);
}

TEST_F(Screens, DesignLevelAndBackSwitchBetweenGridAndEditor)
{
    TZumbrelForm& form = OpenForm();
    form.CreditTimerTimer();
    Click(Control<TLinkLabel>("CreateLevelLink"));
    EXPECT_EQ(VisibleScreens(), EditorScreen);
    // Each editor link must keep some unclipped region, so none of them is hidden under the
    // canvas.
    for (QWidget* link : {Control<TLinkLabel>("ActorLink"), Control<TLinkLabel>("PlayLink"), Control<TLinkLabel>("ClearLink"), Control<TLinkLabel>("OpenLink"), Control<TLinkLabel>("SaveLink"),
                          Control<TLinkLabel>("Instructions"), Control<TLinkLabel>("BackLink")})
        EXPECT_FALSE(link->visibleRegion().isEmpty()) << "not clipped away above the canvas";
    // Leaving the editor must hide its links along with the canvas.
    Click(Control<TLinkLabel>("BackLink"));
    EXPECT_EQ(VisibleScreens(), LevelSelectScreen);
    EXPECT_FALSE(Control<TLinkLabel>("SaveLink")->isVisible()) << "the editor's links go with the canvas";
}

// The links are given relative to the canvas, in a row above it.
TEST_F(Screens, EditorLinksSitInARowJustAboveTheCanvas)
{
    TZumbrelForm& form = OpenForm();
    struct TCase {
        TLinkLabel* Link;
        QPoint Canvas;
    };
    const TCase cases[] = {
        {Control<TLinkLabel>("ActorLink"), {0, -32}}, {Control<TLinkLabel>("PlayLink"), {56, -32}},      {Control<TLinkLabel>("ClearLink"), {96, -32}},
        {Control<TLinkLabel>("OpenLink"), {144, -32}}, {Control<TLinkLabel>("SaveLink"), {200, -33}},    {Control<TLinkLabel>("Instructions"), {248, -32}},
        {Control<TLinkLabel>("BackLink"), {344, -32}},
    };
    // Each link's expected form position is this origin plus its offset; for example, SaveLink is
    // at (32+200, 42-33) = (232, 9).
    const QPoint canvasOrigin = Control("LevelDesign")->mapTo(&form, QPoint(0, 0));
    EXPECT_EQ(canvasOrigin, QPoint(32, 42));
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Link->mapTo(&form, QPoint(0, 0)), canvasOrigin + c.Canvas) << c.Link->text().toStdString();
        EXPECT_EQ(c.Link->height(), 25);
    }
    EXPECT_EQ(Control<TLinkLabel>("SaveLink")->size(), QSize(40, 25));
    // Neighbours are checked in table order, so the table must list the links from left to right.
    for (std::size_t i = 0; i + 1 < std::size(cases); ++i)
        EXPECT_LE(cases[i].Link->geometry().right(), cases[i + 1].Link->x()) << "links must not overlap";
}
