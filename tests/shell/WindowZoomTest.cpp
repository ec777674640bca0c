/*
 * Tests the window zoom: the largest whole factor that fits a screen, the zoom settings file,
 * placement at start, stepping with Ctrl keys, full screen with F11 and Escape, and that controls
 * and pictures scale by whole pixels and return exactly to their places. The fixture opens the
 * form past the splash and writes the given saved settings to its own INI file. It then attaches a
 * TWindowZoom whose screen callback returns the test's rectangle. Saved reads that file back
 * afresh to see what was kept.
 */
#include "FormTest.h"

#include "ContentScale.h"
#include "LinkLabel.h"
#include "WindowZoom.h"
#include "ZoomSettings.h"

#include <QSettings>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// This is the unzoomed client size; zoomed sizes are this times the factor, so 708x522 at 2 is
// 1416x1044.
const QSize WindowSize(TZumbrelForm::ClientWidth, TZumbrelForm::ClientHeight);

// The window with its zoom attached, on a screen the test chooses, the
// settings in a file of the test's own.
class WindowZoom : public TFormTest {
protected:
    TWindowZoom& OpenWithZoom(const QRect& screen, const TZoomSettings& saved = {})
    {
        OpenForm();
        Form->CreditTimerTimer();
        Settings = std::make_unique<QSettings>(DataHome.filePath(QStringLiteral("Zumbrel.ini")), QSettings::IniFormat);
        // The settings are written before the zoom is built, so the zoom finds them at start.
        saved.Save(*Settings);
        // The screen callback ignores its bool argument and always returns the test's rectangle.
        Zoom = new TWindowZoom(*Form, *Settings, [screen](bool) { return screen; });
        return *Zoom;
    }

    TZoomSettings Saved() const
    {
        const QSettings file(Settings->fileName(), QSettings::IniFormat);
        return TZoomSettings::Load(file);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Form->windowHandle(), key, modifiers);
    }

    std::unique_ptr<QSettings> Settings;
    TWindowZoom* Zoom = nullptr;
};

// 2560/708 and 1600/522 both round down to 3, so 3x fits, while 4x would need 2832x2088.
const QRect BigScreen(0, 0, 2560, 1600);  // room for 3x, not 4x

// Where every control of the window is and how large its text, to compare
// before and after a round of sizes.
struct TPlace {
    QWidget* Control;
    QRect Geometry;
    QFont Font;
    bool operator==(const TPlace&) const = default;
};

std::vector<TPlace> Places(const QWidget& window)
{
    std::vector<TPlace> places;
    // Only widgets whose top-level window is this one are collected, so separate windows among the
    // children stay out of the comparison.
    for (QWidget* control : window.findChildren<QWidget*>())
        if (control->window() == &window)
            places.push_back({control, control->geometry(), control->font()});
    return places;
}

// Every picture pixel shows as a square of screen pixels of one colour: no
// smoothing between them.
bool InSquaresOf(const QImage& shown, int factor)
{
    // Compares each pixel with the top-left pixel of its factor-sized block; at factor 2, pixel
    // (3, 5) must match (2, 4).
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != shown.pixel(x - x % factor, y - y % factor))
                return false;
    return true;
}

}  // namespace

TEST(WindowZoomFit, TheLargestWholeFactorWhoseWindowFitsTheRoomAndNeverLessThanOne)
{
    const struct {
        QSize Room;
        int Factor;
    } cases[] = {
        {{708, 522}, 1},    {{500, 400}, 1},     {{1416, 1044}, 2}, {{1415, 1044}, 1}, {{1416, 1043}, 1},
        {{2560, 1600}, 3},  {{2560, 1440}, 2},   {{2124, 1566}, 3}, {{3840, 2160}, 4}, {{7680, 4320}, 4},
        {{1280, 900}, 1},
    };
    // 1416x1044 is exactly 2x, and one pixel less either way drops to 1. 500x400 cannot hold even
    // 1x yet yields 1. 7680x4320 would allow 8x by height, but the answer is 4, which is the
    // highest factor these cases allow.
    for (const auto& c : cases)
        EXPECT_EQ(TWindowZoom::LargestFit(WindowSize, c.Room), c.Factor) << c.Room.width() << "x" << c.Room.height();
}

TEST(ZoomSettingsFile, ReadsWhatWasSavedAndHoldsUnreadableEntriesToTheirDefaultsAndRange)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zumbrel.ini"));
    const struct {
        const char* Factor;
        const char* FullScreen;
        TZoomSettings Loaded;
    } cases[] = {
        {nullptr, nullptr, {1, false}}, {"3", "true", {3, true}}, {"2", "false", {2, false}},
        {"9", "yes", {4, false}},       {"0", "1", {1, false}},   {"big", "true", {1, true}},
    };
    // Each case writes only the given keys into a cleared file. A factor of 9 is held to 4, 0 to 1
    // and an unreadable factor to the default 1, while fullScreen values such as yes or 1 leave it
    // false.
    for (const auto& c : cases) {
        {
            QSettings file(path, QSettings::IniFormat);
            file.clear();
            if (c.Factor)
                file.setValue(QStringLiteral("window/zoom"), QLatin1String(c.Factor));
            if (c.FullScreen)
                file.setValue(QStringLiteral("window/fullScreen"), QLatin1String(c.FullScreen));
        }
        const QSettings file(path, QSettings::IniFormat);
        EXPECT_EQ(TZoomSettings::Load(file), c.Loaded) << (c.Factor ? c.Factor : "none");
    }
    // Each value is saved and must be loaded back unchanged.
    for (const TZoomSettings saved : {TZoomSettings{4, true}, TZoomSettings{2, false}, TZoomSettings{}}) {
        QSettings file(path, QSettings::IniFormat);
        saved.Save(file);
        EXPECT_EQ(TZoomSettings::Load(QSettings(path, QSettings::IniFormat)), saved) << saved.Factor;
    }
}

TEST_F(WindowZoom, TheFirstStartIsTheWindowsOwnSizeCentredInTheScreensFreeArea)
{
    // The free area starts 40 pixels down, and the window's frame must be centred in it, not in
    // the whole screen.
    const QRect screen(0, 40, 1280, 860);
    OpenWithZoom(screen);

    EXPECT_EQ(Zoom->Factor(), 1);
    EXPECT_EQ(Form->size(), WindowSize);
    EXPECT_EQ(Form->frameGeometry().center(), screen.center());
    EXPECT_TRUE(screen.contains(Form->frameGeometry()));
}

// The title bar stays within reach: the top-left corner goes on the screen
// first.
TEST_F(WindowZoom, AWindowLargerThanTheScreenHasItsTopLeftCornerOnIt)
{
    const QRect screen(10, 20, 640, 450);
    // Neither the saved 3x nor 1x fits 640x450, so the factor falls to 1 and the frame's top-left
    // corner goes to (10, 20).
    OpenWithZoom(screen, {3, false});

    EXPECT_EQ(Zoom->Factor(), 1);
    EXPECT_EQ(Form->frameGeometry().topLeft(), screen.topLeft());
}

TEST_F(WindowZoom, ASavedFactorShowsAtTheNextStartWhereItFits)
{
    const struct {
        QRect Screen;
        int Saved;
        int Shown;
    } cases[] = {
        {BigScreen, 2, 2},
        {BigScreen, 3, 3},
        {BigScreen, 4, 3},
        {QRect(0, 0, 1600, 1200), 3, 2},
    };
    // A saved factor that does not fit falls to the largest that does: 4 on BigScreen shows as 3,
    // and 3 on 1600x1200 shows as 2, since 2124 exceeds 1600.
    for (const auto& c : cases) {
        OpenWithZoom(c.Screen, {c.Saved, false});
        EXPECT_EQ(Zoom->Factor(), c.Shown) << c.Saved;
        EXPECT_EQ(Form->size(), WindowSize * c.Shown) << c.Saved;
        EXPECT_TRUE(c.Screen.contains(Form->frameGeometry())) << c.Saved;
        EXPECT_EQ(Tile(1)->size(), QSize(45, 45) * c.Shown) << c.Saved;
    }
}

TEST_F(WindowZoom, CtrlKeysStepThroughTheFactorsThatFitAndEachIsSaved)
{
    OpenWithZoom(BigScreen);
    const struct {
        Qt::Key Key;
        int Factor;
    } steps[] = {
        {Qt::Key_Equal, 2}, {Qt::Key_Plus, 3}, {Qt::Key_Equal, 3}, {Qt::Key_Minus, 2},
        {Qt::Key_Minus, 1}, {Qt::Key_Minus, 1}, {Qt::Key_Plus, 2}, {Qt::Key_0, 1},
    };
    // Ctrl+= and Ctrl++ step up, Ctrl+- steps down and Ctrl+0 returns to 1. On BigScreen the steps
    // stop at 3 and at 1, and each is saved at once.
    for (const auto& step : steps) {
        Key(step.Key, Qt::ControlModifier);
        EXPECT_EQ(Zoom->Factor(), step.Factor) << step.Key;
        EXPECT_EQ(Form->size(), WindowSize * step.Factor) << step.Key;
        EXPECT_EQ(Saved().Factor, step.Factor) << step.Key;
        EXPECT_TRUE(BigScreen.contains(Form->frameGeometry())) << step.Key;
    }
}

// Nothing is lost to rounding or left magnified by a round of sizes: every
// control of the grid and the editor is back where it was, its text as
// large as it was.
TEST_F(WindowZoom, EveryControlIsBackInItsPlaceAfterARoundOfSizesAndTheFullScreen)
{
    OpenWithZoom(BigScreen);
    Click(Control(QStringLiteral("CreateLevelLink")));
    const std::vector<TPlace> before = Places(*Form);

    // The factor goes to 3, back to 2, into full screen and out again, then returns to 1 with
    // Ctrl+0, where every place should match the starting one exactly.
    for (const Qt::Key key : {Qt::Key_Equal, Qt::Key_Equal, Qt::Key_Minus})
        Key(key, Qt::ControlModifier);
    Key(Qt::Key_F11);
    Key(Qt::Key_F11);
    Key(Qt::Key_0, Qt::ControlModifier);

    // The vectors are compared with the defaulted ==, so the order and each geometry and font must
    // all match.
    EXPECT_TRUE(Places(*Form) == before);
}

TEST_F(WindowZoom, ControlsGrowWithTheirTextsAndPicturesShowWholeMagnifiedPixels)
{
    OpenWithZoom(BigScreen, {2, false});
    const auto* link = Control<TLinkLabel>(QStringLiteral("CreateLevelLink"));
    // At factor 2 the link's font and height are twice their unscaled values.
    EXPECT_EQ(link->font().pixelSize(), 2 * TLinkLabel::FontPixelSize);
    EXPECT_EQ(link->height(), 2 * TLinkLabel::Height);
    EXPECT_TRUE(InSquaresOf(Tile(7)->grab().toImage(), 2));

    Click(Tile(1));
    ASSERT_TRUE(Control(QStringLiteral("Stage"))->isVisible());
    // At factor 2 the stage is twice 724x561.
    EXPECT_EQ(Control(QStringLiteral("Stage"))->geometry(), QRect(0, 0, 2 * 724, 2 * 561));
    RunFrames(3);
    // The title card's text is drawn at the window's own resolution.
    Control(QStringLiteral("TitleCard"))->hide();
    // (64, 84) is (32, 42) at factor 2, and the grabbed area is 650x450 at factor 2.
    EXPECT_TRUE(InSquaresOf(Form->grab(QRect(QPoint(64, 84), QSize(650, 450) * 2)).toImage(), 2));
}

TEST_F(WindowZoom, F11FillsTheScreenWithTheLargestFactorCentredAndComesBackToTheChosenOne)
{
    OpenWithZoom(BigScreen, {2, false});

    // F11 on BigScreen picks 3, the largest factor that fits, and centres the content.
    Key(Qt::Key_F11);
    EXPECT_TRUE(Zoom->FullScreen());
    EXPECT_TRUE(Form->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(Zoom->Factor(), 3);
    EXPECT_TRUE(Saved().FullScreen);
    // The margins are the full screen's size less the content at 3x, with half on the left and
    // half on top. The Levels control then sits at that origin plus (24, 24) scaled to (72, 72).
    const QSize margins = Form->size() - WindowSize * 3;
    EXPECT_EQ(TContentScale::Origin(Form.get()), QPoint(margins.width() / 2, margins.height() / 2));
    EXPECT_EQ(Control(QStringLiteral("Levels"))->pos(), TContentScale::Origin(Form.get()) + QPoint(24, 24) * 3);

    // The window's sizes are not the full screen's.
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Zoom->Factor(), 3);

    // Leaving full screen restores the chosen factor 2 with no offset and saves full screen as
    // off.
    Key(Qt::Key_F11);
    EXPECT_FALSE(Zoom->FullScreen());
    EXPECT_FALSE(Form->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(Zoom->Factor(), 2);
    EXPECT_EQ(Form->size(), WindowSize * 2);
    EXPECT_EQ(TContentScale::Origin(Form.get()), QPoint());
    EXPECT_EQ(Saved(), (TZoomSettings{2, false}));
}

TEST_F(WindowZoom, EscapeLeavesTheFullScreenButInAGameItLeavesTheGameFirst)
{
    // The window starts at factor 1, saved as full screen.
    OpenWithZoom(BigScreen, {1, true});
    ASSERT_TRUE(Zoom->FullScreen());

    Click(Tile(1));
    ASSERT_TRUE(Control(QStringLiteral("Stage"))->isVisible());
    // The first Escape, held across a frame, only ends the game, and the full screen stays.
    QTest::keyPress(Form->windowHandle(), Qt::Key_Escape);
    RunFrames(1);
    QTest::keyRelease(Form->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(Control(QStringLiteral("Stage"))->isVisible());
    EXPECT_TRUE(Zoom->FullScreen());

    // With no game running, the second Escape leaves the full screen and returns to the window at
    // factor 1.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Zoom->FullScreen());
    EXPECT_EQ(Form->size(), WindowSize);
}
