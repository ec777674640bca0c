/*
 * Tests the comforts around a running level: pause and resume, restart, the title card and
 * caption, recording and replaying the best run, the on-screen game time, the tile menu, the ghost
 * of the best run and keyboard work on the grid. Each test saves its own level 7 picture into a
 * temporary folder, points the form's BuiltInLevelFolder at it and drives the form with key events
 * and clicks, stepping time with RunFrames. FloorLevel gives a flat floor with the start above it
 * and an optional crown, so holding Right is enough to win; EmptyLevel has nothing to stand on.
 */
#include "FormTest.h"

#include "ColourCodes.h"
#include "FrameTimer.h"
#include "GamepadSource.h"
#include "GridCursor.h"
#include "LayerView.h"
#include "LevelTitles.h"
#include "PictureCodec.h"
#include "PictureView.h"
#include "PlayCard.h"
#include "Rectangle.h"
#include "TestFiles.h"

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// Floor pixels are painted in this colour, twenty rows deep from FloorTop.
constexpr QRgb Ground = 0xFF000000;
constexpr int FloorTop = 300;
constexpr int StartX = 100;
// A crown 100 pixels to the right of the start, reached by holding Right.
constexpr int CrownLeft = 200;
// 500 pixels to the right of the start, so keys recorded against a crown at CrownLeft stop short
// of this one.
constexpr int FarCrownLeft = 600;

// One floor across the picture, the start above it and, if asked, a crown
// standing on the floor.
QImage FloorLevel(int crownLeft = 0)
{
    QImage picture(650, 450, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int y = FloorTop; y < FloorTop + 20; ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, Ground);
    // A crownLeft of 0, the default, leaves the level without a crown; otherwise the crown is a
    // block 10 wide and 60 tall whose bottom row touches the floor.
    if (crownLeft > 0)
        for (int y = FloorTop - 60; y < FloorTop; ++y)
            for (int x = crownLeft; x < crownLeft + 10; ++x)
                picture.setPixel(x, y, CrownCode);
    // The start is a single pixel 20 rows above the floor top.
    picture.setPixel(StartX, FloorTop - 20, StartCode);
    return picture;
}

// Nothing to stand on: the Zumbrel falls out again and again.
QImage EmptyLevel()
{
    QImage picture(650, 450, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // The start is near the top with no floor below it, so each fall runs out of the picture.
    picture.setPixel(StartX, 20, StartCode);
    return picture;
}

// A window whose built-in level 7 is a picture of the test's.
class PlayComforts : public TFormTest {
protected:
    // The level is saved before the form opens; the folder is then assigned and CreditTimerTimer
    // called before any tile is clicked, as the grid tests do.
    TZumbrelForm& OpenWithLevel7(const QImage& level)
    {
        SetLevel7(level);
        TZumbrelForm& form = OpenForm();
        form.BuiltInLevelFolder = Levels.path();
        form.CreditTimerTimer();
        return form;
    }

    void SetLevel7(const QImage& level)
    {
        // SaveLevelPicture returns empty text on success, so any error text fails the test.
        EXPECT_EQ(SaveLevelPicture(level, Levels.filePath(QStringLiteral("LEVEL7"))), QString());
    }

    // Key events go to the form's window handle; Hold and LetGo split a key into press and release
    // so it can stay down across frames.
    void Press(Qt::Key key) { QTest::keyClick(Form->windowHandle(), key); }
    void Hold(Qt::Key key) { QTest::keyPress(Form->windowHandle(), key); }
    void LetGo(Qt::Key key) { QTest::keyRelease(Form->windowHandle(), key); }

    // Walks right into the crown and through the celebration; returns the
    // frames it took to reach the crown.
    int WinByWalkingRight()
    {
        // frames starts at 1, so if the win comes after k frames here it returns k + 1, and the
        // replay tests run frames - 1 frames to meet the win again; the loop gives up at 1000.
        Hold(Qt::Key_Right);
        int frames = 1;
        for (; frames < 1000 && !Form->Game.WinEnabled; ++frames)
            RunFrames(1);
        LetGo(Qt::Key_Right);
        EXPECT_TRUE(Form->Game.WinEnabled) << "the crown is reached";
        FinishCelebration();
        return frames;
    }

    void FinishCelebration()
    {
        // WinTimer is called until WinEnabled clears, at most 100 times.
        for (int step = 0; step < 100 && Form->Game.WinEnabled; ++step)
            Form->WinTimer();
    }

    QTemporaryDir Levels;
};

}  // namespace

// However the pause comes and goes, no frame runs in between, and the game
// goes on without catching up on the time it was held.
TEST_F(PlayComforts, PauseHoldsEveryFrameUntilResumed)
{
    // Three ways to pause times two ways to resume; each of the six pairs opens a fresh form and
    // plays ten frames first.
    const std::pair<const char*, std::function<void()>> pauses[] = {
        {"P", [this] { Press(Qt::Key_P); }},
        {"pad Start", [this] { Form->TogglePause(); }},
        {"focus lost", [this] {
             // Activating another window takes focus from the form, which must pause the game; a
             // failed ASSERT here leaves only the lambda, and the ASSERT on Paused then stops the
             // case.
             QWidget other;
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         }},
    };
    const std::pair<const char*, std::function<void()>> resumes[] = {
        {"P", [this] { Press(Qt::Key_P); }},
        {"click", [this] { Click(Form->Control<TPlayCard>(QStringLiteral("PauseCard"))); }},
    };
    for (const auto& [pauseName, pause] : pauses)
        for (const auto& [resumeName, resume] : resumes) {
            SCOPED_TRACE(std::string(pauseName) + " then " + resumeName);
            TZumbrelForm& form = OpenWithLevel7(FloorLevel());
            Click(form.Control<TPictureView>(QStringLiteral("Level7")));
            RunFrames(10);
            pause();
            ASSERT_TRUE(form.Paused());
            EXPECT_TRUE(form.Control<TPlayCard>(QStringLiteral("PauseCard"))->isVisible());
            // Both the loop and Timer1 are stopped while paused.
            EXPECT_FALSE(form.Loop->IsActive());
            EXPECT_FALSE(form.Timer1->isActive()) << "the frame watch would see no frames and jolt";
            const auto frames = form.Game.FrameCount;
            // 64 frames make a second (TimeText shows 64 as "1.00 s"), so this moves the clock on
            // a minute; a direct LoopTimer call must still run nothing.
            Now += 60 * FrameNs * 64;
            form.LoopTimer();
            EXPECT_EQ(form.Game.FrameCount, frames) << "a minute paused runs no frame";

            // Focus goes back to the form before each way of resuming is tried.
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            resume();
            EXPECT_FALSE(form.Paused());
            EXPECT_FALSE(form.Control<TPlayCard>(QStringLiteral("PauseCard"))->isVisible());
            EXPECT_TRUE(form.Loop->IsActive());
            EXPECT_TRUE(form.Timer1->isActive());
            // One RunFrames after resuming adds exactly one frame, although Now moved a minute.
            RunFrames(1);
            EXPECT_EQ(form.Game.FrameCount, frames + 1) << "no catch-up after the pause";
        }
}

TEST_F(PlayComforts, PauseIsOnlyForARunningGame)
{
    // P on the grid does nothing; it pauses only once level 7 is playing, and leaving for the grid
    // clears the pause and hides its card.
    TZumbrelForm& form = OpenWithLevel7(FloorLevel());
    Press(Qt::Key_P);
    EXPECT_FALSE(form.Paused()) << "on the grid";
    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    Press(Qt::Key_P);
    ASSERT_TRUE(form.Paused());
    form.ShowLevelSelect();
    EXPECT_FALSE(form.Paused()) << "leaving the game ends its pause";
    EXPECT_FALSE(form.Control<TPlayCard>(QStringLiteral("PauseCard"))->isVisible());
}

// R, even while paused, starts the same level afresh and counts it as an
// attempt; falls out of the level count as deaths.
TEST_F(PlayComforts, RestartStartsTheLevelAfresh)
{
    TZumbrelForm& form = OpenWithLevel7(FloorLevel());
    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    const auto startX = form.Game.Player.X;
    Hold(Qt::Key_Right);
    RunFrames(40);
    LetGo(Qt::Key_Right);
    ASSERT_GT(form.Game.Player.X, startX + 10);
    // Pausing first shows that R works while paused: it unpauses, returns the player to the start
    // x, keeps the level, restarts the loop and counts a second attempt.
    Press(Qt::Key_P);
    Press(Qt::Key_R);
    EXPECT_FALSE(form.Paused());
    EXPECT_EQ(form.Game.Player.X, startX);
    EXPECT_EQ(form.Game.CurrentLevelName, QStringLiteral("Level7"));
    EXPECT_TRUE(form.Loop->IsActive());
    EXPECT_EQ(form.Stats.Level(7).Attempts, 2);

    // With an empty level the next click is the third attempt; up to 500 frames run until two
    // deaths, and the attempt count staying at 3 shows falls do not count as attempts.
    SetLevel7(EmptyLevel());
    form.ShowLevelSelect();
    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    for (int frame = 0; frame < 500 && form.Stats.Level(7).Deaths < 2; ++frame)
        RunFrames(1);
    EXPECT_EQ(form.Stats.Level(7).Deaths, 2) << "the Zumbrel fell out twice";
    EXPECT_EQ(form.Stats.Level(7).Attempts, 3);
}

TEST_F(PlayComforts, TitleCardAndCaptionNameTheGame)
{
    // BuiltInLevelTitle gives empty text past the sixty levels; GameTitle joins number and title
    // with " · " and gives the name alone for number 0.
    EXPECT_EQ(BuiltInLevelTitle(12), QStringLiteral("Windpipe"));
    EXPECT_EQ(BuiltInLevelTitle(61), QString());
    EXPECT_EQ(GameTitle(12, QStringLiteral("Windpipe")), QStringLiteral("12 · Windpipe"));
    EXPECT_EQ(GameTitle(0, QStringLiteral("mine.png")), QStringLiteral("mine.png"));

    TZumbrelForm& form = OpenWithLevel7(FloorLevel());
    const QString level7 = QStringLiteral("7 · ") + BuiltInLevelTitle(7);
    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    // The caption is the game's name, a dash and the game title; on the grid it is the name alone.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zumbrel — ") + level7);
    EXPECT_TRUE(form.Control<TPlayCard>(QStringLiteral("TitleCard"))->isVisible());
    EXPECT_EQ(form.Control<TPlayCard>(QStringLiteral("TitleCard"))->Lines(), QStringList{level7});
    EXPECT_TRUE(form.TitleTimer->isActive());
    form.ShowLevelSelect();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zumbrel"));
    EXPECT_FALSE(form.Control<TPlayCard>(QStringLiteral("TitleCard"))->isVisible());

    // A lone level outside the grid is captioned with its name only, as for number 0.
    form.PlayLoneLevel(FloorLevel(), QStringLiteral("mine.png"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zumbrel — mine.png"));
}

// A win by hand is kept beside the progress file with its keys; watching it
// plays those keys to the same win, and the title card shows its time.
TEST_F(PlayComforts, BestRunIsKeptAndReplaysToTheSameWin)
{
    TZumbrelForm& form = OpenWithLevel7(FloorLevel(CrownLeft));
    const QByteArray progressBefore = ReadBytes(ProgressPath());
    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    const int frames = WinByWalkingRight();
    EXPECT_EQ(form.Stats.Level(7).Wins, 1);
    EXPECT_EQ(form.Stats.Level(7).BestFrames, frames);
    // The stats re-read from StatsPath must equal the in-memory record once the game ends, while
    // the progress file keeps its size, so the stats go to their own file.
    const TPlayStats stored = TPlayStats::Load(form.StatsPath());
    EXPECT_EQ(stored.Level(7), form.Stats.Level(7)) << "written after the game";
    EXPECT_EQ(ReadBytes(ProgressPath()).size(), progressBefore.size()) << "the progress file keeps its one line";

    // WatchBestRun plays the kept keys; frames - 1 frames later the win must come, the same count
    // WinByWalkingRight needed.
    form.WatchBestRun(7);
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    RunFrames(frames - 1);
    EXPECT_TRUE(form.Game.WinEnabled) << "the replay reaches the crown in the same frame";
    FinishCelebration();
    // Watching adds neither an attempt nor a win.
    EXPECT_EQ(form.Stats.Level(7).Attempts, 1) << "watching is no attempt";
    EXPECT_EQ(form.Stats.Level(7).Wins, 1);

    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    // The title card's second line is "Best " and the time of the kept run.
    EXPECT_EQ(form.Control<TPlayCard>(QStringLiteral("TitleCard"))->Lines().value(1), QStringLiteral("Best ") + TPlayStats::TimeText(frames));
}

TEST_F(PlayComforts, ARunThatNoLongerWinsIsDroppedWithANotice)
{
    TZumbrelForm& form = OpenWithLevel7(FloorLevel(CrownLeft));
    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    WinByWalkingRight();
    // Moving the crown to 600 makes the kept keys stop short, so watching reports one error, drops
    // the best run both in memory and on disk, keeps the win count and leaves the grid showing.
    SetLevel7(FloorLevel(FarCrownLeft));
    form.WatchBestRun(7);
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_FALSE(form.Stats.Level(7).HasBest());
    EXPECT_EQ(form.Stats.Level(7).Wins, 1) << "the win itself still counts";
    EXPECT_FALSE(TPlayStats::Load(form.StatsPath()).Level(7).HasBest());
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"});
}

TEST_F(PlayComforts, TShowsTheGameTime)
{
    TZumbrelForm& form = OpenWithLevel7(FloorLevel());
    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    Press(Qt::Key_T);
    // After 63 frames the label reads "1.00 s", the text TimeText gives for 64 frames.
    RunFrames(63);
    ASSERT_TRUE(form.Control<QLabel>(QStringLiteral("PlayTimer"))->isVisible());
    EXPECT_EQ(form.Control<QLabel>(QStringLiteral("PlayTimer"))->text(), QStringLiteral("1.00 s"));
    Press(Qt::Key_T);
    EXPECT_FALSE(form.Control<QLabel>(QStringLiteral("PlayTimer"))->isVisible());
}

// Right-click on a tile with a best run offers to watch it; the tooltip
// tells the level's title and record.
TEST_F(PlayComforts, TileMenuWatchesTheBestRun)
{
    TZumbrelForm& form = OpenWithLevel7(FloorLevel(CrownLeft));
    QStringList offered;
    // ShowMenu is replaced so no real menu opens: it records every action's text and triggers the
    // first action.
    form.ShowMenu = [&offered](QMenu& menu, const QPoint&) {
        for (QAction* action : menu.actions())
            offered << action->text();
        if (!menu.actions().isEmpty())
            menu.actions().first()->trigger();
    };
    // Before any win, a right-click offers no actions.
    QTest::mouseClick(form.Control<TPictureView>(QStringLiteral("Level7")), Qt::RightButton);
    EXPECT_TRUE(offered.isEmpty()) << "no best run yet";
    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    const int frames = WinByWalkingRight();
    // The tooltip has three lines: number and title, the best time, then attempts, deaths and
    // wins.
    EXPECT_EQ(form.Control<TPictureView>(QStringLiteral("Level7"))->toolTip(), QStringLiteral("7 · %1\nBest %2\nAttempts 1 · deaths 0 · wins 1")
                                                 .arg(BuiltInLevelTitle(7), TPlayStats::TimeText(frames)));

    auto* tile = form.Control<TPictureView>(QStringLiteral("Level7"));
    const QPoint centre = tile->rect().center();
    // A context-menu event sent straight to the tile's centre offers only "Watch best run";
    // choosing it shows Stage and Animation and meets the win frames - 1 frames later.
    QContextMenuEvent request(QContextMenuEvent::Mouse, centre, tile->mapToGlobal(centre));
    QApplication::sendEvent(tile, &request);
    EXPECT_EQ(offered, QStringList{QStringLiteral("Watch best run")});
    EXPECT_EQ(VisibleScreens(), (QStringList{"Stage", "Animation"}));
    RunFrames(frames - 1);
    EXPECT_TRUE(form.Game.WinEnabled);
}

// With G on, the best run's Zumbrel walks to the crown while the player
// stands; it keeps the player's frame count and is gone with G off.
TEST_F(PlayComforts, GhostRacesThePlayer)
{
    TZumbrelForm& form = OpenWithLevel7(FloorLevel(CrownLeft));
    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    const int frames = WinByWalkingRight();
    Press(Qt::Key_G);
    Click(form.Control<TPictureView>(QStringLiteral("Level7")));
    // Scans columns from the left and returns the first column with any non-transparent ghost
    // pixel, or -1 when the ghost picture is fully clear.
    const auto ghostLeft = [&form] {
        const QImage ghost = form.GhostRun().Picture();
        for (int x = 0; x < ghost.width(); ++x)
            for (int y = 0; y < ghost.height(); ++y)
                if (qAlpha(ghost.pixel(x, y)) > 0)
                    return x;
        return -1;
    };
    const int startLeft = ghostLeft();
    ASSERT_GE(startLeft, 0) << "the ghost shows from the first frame";
    // No key is held, so only the ghost moves: more than 10 pixels in half the winning frames.
    RunFrames(frames / 2);
    EXPECT_GT(ghostLeft(), startLeft + 10);
    Press(Qt::Key_G);
    EXPECT_EQ(ghostLeft(), -1);
    // Turning G off empties the ghost picture and also leaves the play area on screen matching a
    // fresh redraw.
    EXPECT_TRUE(PlayAreaShownAsRedrawn()) << "the ghost is gone from the screen too";
}

// The arrows and Enter work the grid; after a win the next level not yet
// finished is framed.
TEST_F(PlayComforts, KeyboardWorksTheGridAndAWinPointsAtTheNextLevel)
{
    TZumbrelForm& form = OpenWithLevel7(FloorLevel(CrownLeft));
    TGamepadSource pads(form.KeyFeed, nullptr);
    auto* cursor = new TGridCursor(form, pads);
    // Indexes count from 0 in rows of ten: Right gives 1, Down 11, Left 10 and Up 0; Up on the top
    // row and Left on the first column stay at 0.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Down, 11}, {Qt::Key_Left, 10}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0}, {Qt::Key_Left, 0},
    };
    for (const auto& [key, selected] : steps) {
        Press(key);
        EXPECT_EQ(cursor->Selected(), selected) << QTest::toString(key);
    }
    EXPECT_TRUE(cursor->Frame->isVisible());

    // Six more Rights select index 6, level 7, which Return starts while the frame hides.
    for (int step = 0; step < 6; ++step)
        Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    EXPECT_FALSE(cursor->Frame->isVisible());
    ASSERT_EQ(form.Game.CurrentLevelName, QStringLiteral("Level7"));
    Press(Qt::Key_Down);
    // Down during a game leaves the selection at 6.
    EXPECT_EQ(cursor->Selected(), 6) << "no grid steps under a game";

    // Level 8 is already finished, so after winning level 7 the cursor skips index 7 and frames
    // index 8, level 9.
    form.Progress.MarkLevelFinished(8);
    WinByWalkingRight();
    EXPECT_EQ(cursor->Selected(), 8) << "level 8 is finished already";
    EXPECT_TRUE(cursor->Frame->isVisible());
}
