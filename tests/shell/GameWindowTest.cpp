#include "FormTest.h"

#include "FrameTimeOverlay.h"
#include "FrameTimer.h"

#include "ColourCodes.h"
#include "LayerView.h"
#include "LinkLabel.h"
#include "PictureCodec.h"
#include "PictureView.h"
#include "PlayArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>

namespace {

constexpr QRgb Ground = 0xFF000000;
constexpr int FloorTop = 300;
const QStringList PlayScreen{"Stage", "Animation"};

// A level of one floor across the picture with the start above it.
QImage FloorLevel()
{
    QImage picture(650, 450, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int y = FloorTop; y < FloorTop + 20; ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, Ground);
    picture.setPixel(100, FloorTop - 20, StartCode);
    return picture;
}

// A window whose built-in level 7 is the floor level.
class GameWindow : public TFormTest {
protected:
    TZumbrelForm& OpenWithFloorLevel()
    {
        EXPECT_EQ(SaveLevelPicture(FloorLevel(), Levels.filePath(QStringLiteral("LEVEL7"))), QString());
        TZumbrelForm& form = OpenForm();
        form.BuiltInLevelFolder = Levels.path();
        form.CreditTimerTimer();
        return form;
    }

    // Through the window, to whatever has the keyboard focus.
    void Press(Qt::Key key) { QTest::keyPress(Form->windowHandle(), key); }
    void Release(Qt::Key key) { QTest::keyRelease(Form->windowHandle(), key); }

    // What a held key sends between its repeats.
    void RepeatRelease(Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Form.get(), &event);
    }

    QTemporaryDir Levels;
};

}  // namespace

TEST_F(GameWindow, BuiltInLevelPlaysWithHeldKeysAndEscapeReturnsToTheGrid)
{
    TZumbrelForm& form = OpenWithFloorLevel();
    Click(Tile(7));
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(VisibleScreens(), PlayScreen);
    EXPECT_EQ(form.Game.CurrentLevelName, QStringLiteral("Level7"));
    EXPECT_EQ(Control<TLayerView>("Stage")->geometry(), QRect(0, 0, 724, 561));
    EXPECT_EQ(Control<TLayerView>("Animation")->geometry(), QRect(0, 0, 724, 561));
    EXPECT_EQ(form.Game.Stage.Pixel(32 + 5, 42 + FloorTop), Ground) << "the level sits at (32, 42)";
    EXPECT_TRUE(form.Loop->IsActive());

    RunFrames(64);
    const auto standing = form.Game.Player.X;
    Press(Qt::Key_Right);
    RunFrames(32);
    EXPECT_GT(form.Game.Player.X, standing + 10) << "the held key walks the Zumbrel";
    RepeatRelease(Qt::Key_Right);
    EXPECT_TRUE(form.Game.Keyboard.Down(VkRight)) << "a repeat's release does not let go of the key";
    Release(Qt::Key_Right);
    EXPECT_FALSE(form.Game.Keyboard.Down(VkRight));

    Press(Qt::Key_Escape);
    RunFrames(1);
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"});
    EXPECT_FALSE(form.Loop->IsActive());
    EXPECT_FALSE(form.Timer1->isActive());
}

// Listeners hear every event of the game in order; the window paints each
// frame's draws onto the Animation layer.
TEST_F(GameWindow, ListenersHearTheGameAndTheLayerShowsIt)
{
    struct TRecorder : TGameEventListener {
        std::vector<TGameEventKind> Heard;
        void GameEventHappened(const TGameEvent& event) override { Heard.push_back(event.Kind); }
    } recorder;
    TZumbrelForm& form = OpenWithFloorLevel();
    form.AddGameEventListener(&recorder);
    Click(form.Control(QStringLiteral("Level7")));
    RunFrames(64);
    Press(Qt::Key_Space);
    RunFrames(2);
    Release(Qt::Key_Space);
    const QImage shown = form.Control(QStringLiteral("Animation"))->grab().toImage();
    const QRect box(int(form.Game.Player.X), int(form.Game.Player.Y), 30, 53);
    int drawn = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            drawn += shown.pixel(x, y) != shown.pixel(0, 0);
    EXPECT_GT(drawn, 100) << "the Zumbrel is drawn where it is";
    Press(Qt::Key_Escape);
    RunFrames(1);
    form.RemoveGameEventListener(&recorder);
    EXPECT_EQ(recorder.Heard,
              (std::vector<TGameEventKind>{TGameEventKind::Land, TGameEventKind::Jump, TGameEventKind::Left}));
}

TEST_F(GameWindow, EscapeHeldAtTheStartLeavesTheGridShown)
{
    TZumbrelForm& form = OpenWithFloorLevel();
    Press(Qt::Key_Escape);
    Click(Tile(7));
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"});
    EXPECT_FALSE(form.Loop->IsActive());
}

TEST_F(GameWindow, LevelFromTheEditorReturnsToTheEditor)
{
    TZumbrelForm& form = OpenWithFloorLevel();
    Click(Control<TLinkLabel>("CreateLevelLink"));
    form.StartGame(FloorLevel());
    EXPECT_EQ(VisibleScreens(), PlayScreen);
    Press(Qt::Key_Escape);
    RunFrames(1);
    EXPECT_EQ(VisibleScreens(), (QStringList{"LevelDesign", "BackLink"}));
    EXPECT_FALSE(form.Loop->IsActive());
}

TEST_F(GameWindow, KeysAreForgottenWhenTheWindowLosesTheFocus)
{
    TZumbrelForm& form = OpenWithFloorLevel();
    Press(Qt::Key_Left);
    Press(Qt::Key_Shift);
    ASSERT_TRUE(form.Game.Keyboard.Down(VkLeft) && form.Game.Keyboard.Down(VkShift));
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&form, &focusOut);
    EXPECT_FALSE(form.Game.Keyboard.Down(VkLeft));
    EXPECT_FALSE(form.Game.Keyboard.Down(VkShift));
}

TEST_F(GameWindow, SlowFramesTiltBothLayersUntilTheNextTick)
{
    TZumbrelForm& form = OpenWithFloorLevel();
    Click(Tile(7));
    RunFrames(24);
    form.Timer1Timer();
    EXPECT_EQ(Control<TLayerView>("Stage")->Rotation(), 2);
    EXPECT_EQ(Control<TLayerView>("Animation")->Rotation(), 2);
    EXPECT_TRUE(form.Timer2->isActive());
    form.Timer2Timer();
    EXPECT_EQ(Control<TLayerView>("Stage")->Rotation(), 0);
    EXPECT_EQ(Control<TLayerView>("Animation")->Rotation(), 0);
    EXPECT_FALSE(form.Timer2->isActive());
}

// The frame timer is one shot, set for the next frame's slot. However late
// each shot fires (under a frame), every wake-up runs exactly one frame and a
// minute has exactly 64 frames a second; a stall catches up a few frames only.
TEST_F(GameWindow, FrameTimerWakesOnceAFrameOnTheGrid)
{
    TZumbrelForm& form = OpenWithFloorLevel();
    std::int64_t frames = 0;
    const std::int64_t start = Now;
    form.StartGame(FloorLevel(), [&frames](TKeyboard&, std::int64_t frame) { frames = frame; });
    ASSERT_TRUE(form.Loop->IsActive());
    EXPECT_EQ(form.Loop->WaitNs(), FrameNs) << "15.625 ms, to the nanosecond";

    constexpr std::array<std::int64_t, 5> Lateness{0, 200'000, 900'000, 3'000'000, 14'000'000};
    std::int64_t wakeUps = 0;
    while (Now - start < 60 * TFramePacer::NanosecondsPerSecond) {
        const std::int64_t before = frames;
        Now += form.Loop->WaitNs() + Lateness[std::size_t(wakeUps++) % Lateness.size()];
        form.LoopTimer();
        ASSERT_EQ(frames, before + 1) << "wake-up " << wakeUps;
        ASSERT_TRUE(form.Loop->IsActive());
        const std::int64_t untilNextSlot = FrameNs - (Now - start) % FrameNs;
        ASSERT_EQ(form.Loop->WaitNs(), untilNextSlot) << "set for the next slot exactly";
    }
    EXPECT_EQ(frames - 1, (Now - start) * 64 / TFramePacer::NanosecondsPerSecond);

    const std::int64_t beforeStall = frames;
    Now += TFramePacer::NanosecondsPerSecond;
    form.LoopTimer();
    EXPECT_EQ(frames - beforeStall, TFramePacer::MaxCatchUpFrames);
    EXPECT_TRUE(form.Loop->IsActive());
}

// The play area shows again only what moved: nothing while the Zumbrel
// stands on the floor, however many frames and frame watches pass, and the
// Zumbrel's old and new places while it walks. Its top layer paints the pile
// for every pixel of the play area shown again; the layers beneath it and the
// window's own background are never painted themselves.
TEST_F(GameWindow, PlayAreaRepaintsOnlyWhatMoved)
{
    struct TPaintedArea : QObject {
        std::int64_t Pixels = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                    Pixels += std::int64_t(rect.width()) * rect.height();
            return QObject::eventFilter(watched, event);
        }
    } top, stage, window;
    TZumbrelForm& form = OpenWithFloorLevel();
    Click(Tile(7));
    RunFrames(64);
    QApplication::processEvents();
    Control("Animation")->installEventFilter(&top);
    Control("Stage")->installEventFilter(&stage);
    form.installEventFilter(&window);

    RunFrames(64);
    form.Timer1Timer();
    QApplication::processEvents();
    EXPECT_EQ(top.Pixels, 0) << "standing still";

    Press(Qt::Key_Right);
    RunFrames(1);
    const std::int64_t paintedByTheFrame = top.Pixels;
    QApplication::processEvents();
    EXPECT_EQ(top.Pixels, paintedByTheFrame) << "the frame's paint was left to the event loop";
    Release(Qt::Key_Right);
    const QRect player(int(form.Game.Player.X), int(form.Game.Player.Y), 30, 53);
    EXPECT_GT(top.Pixels, player.width() * player.height()) << "the old and the new place";
    EXPECT_LT(top.Pixels, 3 * player.width() * player.height()) << "and nothing else";
    EXPECT_EQ(stage.Pixels, 0);
    EXPECT_EQ(window.Pixels, 0);
}

// What the screen shows of the play area, painted a frame's changes at a
// time, is what painting all of it afresh gives: while the Zumbrel walks and
// jumps, while the play area is tilted and once it is straight again.
TEST_F(GameWindow, ShownPlayAreaIsAFullRedraw)
{
    TZumbrelForm& form = OpenWithFloorLevel();
    Click(Tile(7));
    RunFrames(64);
    EXPECT_TRUE(PlayAreaShownAsRedrawn()) << "standing";
    Press(Qt::Key_Right);
    RunFrames(20);
    Press(Qt::Key_Space);
    RunFrames(10);
    EXPECT_TRUE(PlayAreaShownAsRedrawn()) << "walking and jumping";
    form.Timer1Timer();
    RunFrames(5);
    EXPECT_TRUE(PlayAreaShownAsRedrawn()) << "tilted";
    form.Timer2Timer();
    RunFrames(5);
    EXPECT_TRUE(PlayAreaShownAsRedrawn()) << "straight again";
    Release(Qt::Key_Space);
    Release(Qt::Key_Right);
    // Between frames (a restart, a win), the Stage alone tells its change.
    const QRect block(400, 100, 20, 20);
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            form.Game.Stage.SetPixel(x, y, Ground);
    Control<TLayerView>("Stage")->PictureChanged(block);
    EXPECT_TRUE(PlayAreaShownAsRedrawn()) << "the Stage changed between frames";
}

// The scan clears the scenery under the start; the play area shows the sky
// continued there rather than a pale square of the window's white.
TEST_F(GameWindow, SceneryShowsWhereTheStartWasCleared)
{
    constexpr QRgb Sky = 0x60203850;  // premultiplied, see-through
    ASSERT_FALSE(IsCodeValue(Sky));
    QImage level = FloorLevel();
    for (int y = 0; y < level.height(); ++y)
        for (int x = 0; x < level.width(); ++x)
            if (level.pixel(x, y) == 0)
                level.setPixel(x, y, Sky);
    ASSERT_EQ(SaveLevelPicture(level, Levels.filePath(QStringLiteral("LEVEL7"))), QString());
    TZumbrelForm& form = OpenForm();
    form.BuiltInLevelFolder = Levels.path();
    form.CreditTimerTimer();
    Click(Tile(7));
    ASSERT_EQ(form.Game.ClearedFootprints->size(), 1u);
    const QPoint cleared = form.Game.ClearedFootprints->front().center();
    const QImage shown = Control("Stage")->grab().toImage();
    const QRgb farAway = shown.pixel(LevelLeft + 500, LevelTop + 100);
    EXPECT_NE(farAway, QColor(Qt::white).rgb());
    const QRgb there = shown.pixel(cleared);
    EXPECT_NEAR(qRed(there), qRed(farAway), 1);
    EXPECT_NEAR(qGreen(there), qGreen(farAway), 1);
    EXPECT_NEAR(qBlue(there), qBlue(farAway), 1);
}

TEST_F(GameWindow, F3ShowsFrameTimesOverAGameOnly)
{
    OpenWithFloorLevel();
    const auto* overlay = Control<TFrameTimeOverlay>("FrameTimeOverlay");
    Press(Qt::Key_F3);
    EXPECT_FALSE(overlay->isVisible()) << "no game runs yet";
    Click(Tile(7));
    RunFrames(128);
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_TRUE(overlay->text().startsWith(QStringLiteral("64 fps"))) << overlay->text().toStdString();
    Press(Qt::Key_F3);
    EXPECT_FALSE(overlay->isVisible());
    Press(Qt::Key_F3);
    Press(Qt::Key_Escape);
    RunFrames(1);
    EXPECT_FALSE(overlay->isVisible()) << "left with the game";
}

// A level named on the command line plays at once, over the credits, and
// however its game ends the level grid shows, with no level marked; the
// next game of the editor comes back to the editor again.
TEST_F(GameWindow, LoneLevelEndsOnTheGridHoweverItEnds)
{
    const auto escape = [this] {
        Form->PlayLoneLevel(FloorLevel());
        EXPECT_EQ(VisibleScreens(), PlayScreen);
        Press(Qt::Key_Escape);
        RunFrames(1);
        Release(Qt::Key_Escape);
    };
    const auto escapeHeldAtTheStart = [this] {
        Press(Qt::Key_Escape);
        Form->PlayLoneLevel(FloorLevel());
        Release(Qt::Key_Escape);
    };
    const auto win = [this] {
        // A crown on the floor a little to the right.
        QImage level = FloorLevel();
        for (int y = FloorTop - 60; y < FloorTop; ++y)
            for (int x = 200; x < 210; ++x)
                level.setPixel(x, y, CrownCode);
        Form->PlayLoneLevel(level);
        Press(Qt::Key_Right);
        for (int frame = 0; frame < 500 && !Form->Game.WinEnabled; ++frame)
            RunFrames(1);
        Release(Qt::Key_Right);
        ASSERT_TRUE(Form->Game.WinEnabled) << "the crown is reached";
        for (int step = 0; step < 100 && Form->Game.WinEnabled; ++step)
            Form->WinTimer();
    };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"Escape", escape}, {"EscapeHeldAtTheStart", escapeHeldAtTheStart}, {"Win", win}};
    for (const auto& [name, play] : endings) {
        SCOPED_TRACE(name);
        OpenForm();
        play();
        EXPECT_EQ(VisibleScreens(), QStringList{"Levels"}) << "no credits, no editor";
        EXPECT_FALSE(Form->Loop->IsActive());
        EXPECT_EQ(Form->Progress.ProgressText(), QString(60, u'0'));

        Form->CreateLevelLinkClick();
        Form->StartGame(FloorLevel());
        Press(Qt::Key_Escape);
        RunFrames(1);
        Release(Qt::Key_Escape);
        EXPECT_EQ(VisibleScreens(), (QStringList{"LevelDesign", "BackLink"}));
    }
}
