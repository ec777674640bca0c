#include "FormTest.h"

#include "DesignCanvas.h"
#include "LinkLabel.h"
#include "PictureView.h"

#include <QTimer>

namespace {

class Screens : public TFormTest {};

const QStringList SplashScreen{"Levels", "CreditImage"};
const QStringList LevelSelectScreen{"Levels"};
const QStringList EditorScreen{"LevelDesign", "BackLink"};

}  // namespace

TEST_F(Screens, WindowIsAFixed708By522ClientAreaCalledZumbrel)
{
    TZumbrelForm& form = OpenForm();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zumbrel"));
    EXPECT_EQ(form.size(), QSize(708, 522));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(Screens, SplashTakesTheClicksUntilTheCreditTimerFires)
{
    TZumbrelForm& form = OpenForm();
    EXPECT_EQ(VisibleScreens(), SplashScreen);
    EXPECT_TRUE(form.CreditTimer->isActive());
    EXPECT_EQ(form.CreditTimer->interval(), 1700);

    Click(form.CreateLevelLink);
    Click(form.LevelTiles[0]);
    EXPECT_EQ(VisibleScreens(), SplashScreen);
    EXPECT_TRUE(Errors.isEmpty()) << "the tile under the splash was not clicked";

    form.CreditTimerTimer();
    EXPECT_EQ(VisibleScreens(), LevelSelectScreen);
    EXPECT_FALSE(form.CreditTimer->isActive());
    Click(form.CreateLevelLink);
    EXPECT_EQ(VisibleScreens(), EditorScreen);
}

TEST_F(Screens, DesignLevelAndBackSwitchBetweenGridAndEditor)
{
    TZumbrelForm& form = OpenForm();
    form.CreditTimerTimer();
    Click(form.CreateLevelLink);
    EXPECT_EQ(VisibleScreens(), EditorScreen);
    for (QWidget* link : {form.ActorLink, form.PlayLink, form.ClearLink, form.OpenLink, form.SaveLink,
                          form.Instructions, form.BackLink})
        EXPECT_FALSE(link->visibleRegion().isEmpty()) << "not clipped away above the canvas";
    Click(form.BackLink);
    EXPECT_EQ(VisibleScreens(), LevelSelectScreen);
    EXPECT_FALSE(form.SaveLink->isVisible()) << "the editor's links go with the canvas";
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
        {form.ActorLink, {0, -32}}, {form.PlayLink, {56, -32}},      {form.ClearLink, {96, -32}},
        {form.OpenLink, {144, -32}}, {form.SaveLink, {200, -33}},    {form.Instructions, {248, -32}},
        {form.BackLink, {344, -32}},
    };
    const QPoint canvasOrigin = form.LevelDesign->pos();
    EXPECT_EQ(canvasOrigin, QPoint(32, 42));
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Link->mapTo(&form, QPoint(0, 0)), canvasOrigin + c.Canvas) << c.Link->text().toStdString();
        EXPECT_EQ(c.Link->height(), 25);
    }
    EXPECT_EQ(form.SaveLink->size(), QSize(40, 25));
    for (std::size_t i = 0; i + 1 < std::size(cases); ++i)
        EXPECT_LE(cases[i].Link->geometry().right(), cases[i + 1].Link->x()) << "links must not overlap";
}

TEST_F(Screens, EditorShowsTheSameDesignAgainWithTheActorsPanelClosed)
{
    TZumbrelForm& form = OpenForm();
    form.CreditTimerTimer();
    Click(form.CreateLevelLink);
    QImage design = form.LevelDesign->Picture();
    EXPECT_EQ(design.size(), QSize(650, 450));
    design.setPixel(10, 20, 0xFFFF33CC);
    form.LevelDesign->SetPicture(design);
    form.ActorsPanel->show();

    Click(form.BackLink);
    Click(form.CreateLevelLink);
    EXPECT_EQ(VisibleScreens(), EditorScreen);
    EXPECT_EQ(form.LevelDesign->Picture().pixel(10, 20), 0xFFFF33CCu);
}
