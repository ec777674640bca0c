/*
 * Builds the fixture's shown window over a progress file of its own. SetUp points XDG_DATA_HOME at
 * the test's temporary directory. OpenForm writes one progress line there, loads it and shows a
 * form whose questions, error display and clock answer from the fixture's fields. Click and
 * ClickAt reach controls through the window, and RunFrames drives the frame loop by advancing Now
 * itself. TearDown drops the form before it unsets the variable.
 */
#include "FormTest.h"

#include "LayerView.h"
#include "LinkLabel.h"
#include "PictureView.h"
#include "PlayArea.h"
#include "Rectangle.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

void TFormTest::SetUp()
{
    qputenv("XDG_DATA_HOME", DataHome.path().toLocal8Bit());
}

void TFormTest::TearDown()
{
    Form.reset();
    qunsetenv("XDG_DATA_HOME");
}

QString TFormTest::ProgressPath() const
{
    return TProgressFile::DefaultPath();
}

TZumbrelForm& TFormTest::OpenForm(const QByteArray& progressLine)
{
    QDir().mkpath(DataHome.filePath(QStringLiteral("Zumbrel")));
    // The line is stored with a CRLF ending, and the Zumbrel folder is made first so that the
    // write has a place to go.
    WriteBytes(ProgressPath(), progressLine + "\r\n");
    const TProgressFile file(ProgressPath());
    const TProgressFile::TLoadResult loaded = file.Load();
    // A failed load is reported, but the form is still built from whatever ProgressText came back.
    EXPECT_TRUE(loaded.Ok()) << loaded.Error.toStdString();
    Form = std::make_unique<TZumbrelForm>(file, loaded.ProgressText);
    Form->ShowError = [this](const QString& message) { Errors << message; };
    Form->AskToReset = [this] {
        ++ResetQuestions;
        return ResetAnswer;
    };
    Form->AskAfterFailedSave = [this](const QString& message) {
        Errors << message;
        // Each failed save asks the function once, and the default answer is always Stay.
        return FailedSaveAnswer();
    };
    Form->Clock = [this] { return Now; };
    Form->show();
    // Waiting for activation lets key and mouse events sent through the window reach the form.
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    return *Form;
}

void TFormTest::Click(QWidget* control)
{
    // Maps the control's centre into the form's coordinates, which are what ClickAt takes.
    ClickAt(control->mapTo(Form.get(), control->rect().center()));
}

void TFormTest::ClickAt(QPoint windowPoint)
{
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, windowPoint);
}

TPictureView* TFormTest::Tile(int number) const
{
    return Control<TPictureView>(QStringLiteral("Level%1").arg(number));
}

void TFormTest::RunFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Now moves before each LoopTimer call, so the clock reads one frame later each time: 64
        // frames of 15,625,000 ns make exactly 1,000,000,000 ns.
        Now += FrameNs;
        Form->LoopTimer();
    }
}

bool TFormTest::PlayAreaShownAsRedrawn() const
{
    // Pending paints are handled first, so the screen grab sees them.
    QApplication::processEvents();
    const QRect playArea(LevelLeft, LevelTop, LevelWidth, LevelHeight);
    // grabWindow reads the pixels on the screen, while Form->grab paints the area afresh. Both are
    // converted to RGB32 so that only pixels are compared, not formats.
    const QImage shown = Form->screen()
                             ->grabWindow(Form->winId(), playArea.x(), playArea.y(), playArea.width(),
                                          playArea.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage redrawn = Form->grab(playArea).toImage().convertToFormat(QImage::Format_RGB32);
    return shown == redrawn;
}

QStringList TFormTest::VisibleScreens() const
{
    QStringList visible;
    for (const char* name : {"Stage", "Animation", "Levels", "LevelDesign", "BackLink", "ActorsPanel", "CreditImage"})
        if (Control(QLatin1String(name))->isVisible())
            visible << QLatin1String(name);
    return visible;
}
