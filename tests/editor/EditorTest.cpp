/*
 * Drives the game window through Qt's test events for the editor tests. SetUp builds the form on a
 * progress file in a temporary folder. It replaces the form's error report and clock, and the
 * editor's dialogs and questions, with lambdas that record what was asked and return the fixture's
 * answer fields. It then shows the window and clicks through to the design canvas. The helpers
 * send mouse and key events through the window handle, mapping canvas points into the form. They
 * read the design back from the canvas and advance the game by moving Now by hand before each loop
 * tick.
 */
#include "EditorTest.h"

#include "DesignCanvas.h"
#include "LinkLabel.h"
#include "PictureCodec.h"
#include "PictureView.h"
#include "ProgressFile.h"
#include "ProgressText.h"
#include "Rectangle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

void TEditorTest::SetUp()
{
    // Every file a test writes goes into this folder, so a folder that could not be made stops the
    // test before anything uses it.
    ASSERT_TRUE(Folder.isValid());
    const TProgressFile progress(Folder.filePath(QStringLiteral("Data.txt")));
    Form = std::make_unique<TZumbrelForm>(progress, FreshProgressText());
    Editor = &Form->Editor();
    // Errors are collected rather than shown, so OpenPicture and the tests can assert on them.
    Form->ShowError = [this](const QString& message) { Errors << message; };
    // The form reads time only through this lambda, so time passes only when RunFrames adds
    // FrameNs to Now.
    Form->Clock = [this] { return Now; };
    // Each stub records what it was asked in a list and answers from the matching field, which a
    // test sets before the step that asks.
    Editor->SaveDialog = [this](const QString& offeredName) {
        OfferedSaveNames << offeredName;
        return SaveAnswer;
    };
    Editor->OpenDialog = [this](const QString&) { return OpenAnswer; };
    Editor->AskToReplace = [this](const QString& path) {
        ReplaceQuestions << path;
        return ReplaceAnswer;
    };
    Editor->AskForTitle = [this](const QString&) { return TitleAnswer; };
    Editor->AskToPlay = [this](const QString& question) {
        PlayQuestions << question;
        return PlayAnswer;
    };
    Editor->AskToSave = [this](const QString& designName) {
        UnsavedQuestions << designName;
        return UnsavedAnswer;
    };
    Editor->AskToRestore = [this] {
        ++RestoreQuestions;
        return RestoreAnswer;
    };
    // The window has to be active before the first event is sent through its handle.
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Form->CreditTimerTimer();
    // From the opening screen this link brings up the design canvas that the pointer helpers map
    // into.
    Click(Link(QStringLiteral("CreateLevelLink")));
    ASSERT_TRUE(Canvas()->isVisible());
}

void TEditorTest::TearDown()
{
    // The form, and the editor that Editor points into, are destroyed here while the fields the
    // stub lambdas capture still exist.
    Form.reset();
}

TLinkLabel* TEditorTest::Link(const QString& name) const
{
    return Control<TLinkLabel>(name);
}

const QImage& TEditorTest::Design() const
{
    // Canvas() finds the widget as a plain QWidget; the cast relies on the LevelDesign widget
    // being a TDesignCanvas.
    return static_cast<const TDesignCanvas*>(Canvas())->Picture();
}

TColour TEditorTest::DesignAt(int x, int y) const
{
    return Design().pixel(x, y);
}

int TEditorTest::FilledOutside(const QRect& area) const
{
    // For example, a 650 x 450 design whose only stamp lies inside the area gives 0.
    int filled = 0;
    for (int y = 0; y < Design().height(); ++y)
        for (int x = 0; x < Design().width(); ++x)
            filled += !area.contains(x, y) && DesignAt(x, y) != Transparent;
    return filled;
}

void TEditorTest::Click(QWidget* control)
{
    // The centre is mapped into form coordinates, so whichever widget lies on top at that point
    // takes the click.
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(Form.get(), control->rect().center()));
}

void TEditorTest::Press(QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(Form->windowHandle(), button, Qt::NoModifier, Canvas()->mapTo(Form.get(), at));
}

void TEditorTest::MoveTo(QPoint at)
{
    QTest::mouseMove(Form->windowHandle(), Canvas()->mapTo(Form.get(), at));
}

void TEditorTest::Release(QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(Form->windowHandle(), button, Qt::NoModifier, Canvas()->mapTo(Form.get(), at));
}

void TEditorTest::ClickCanvas(QPoint at, Qt::MouseButton button)
{
    // The pointer is moved to the point first, so the press and release arrive where the pointer
    // already is.
    MoveTo(at);
    Press(at, button);
    Release(at, button);
}

void TEditorTest::SendToCanvas(QEvent::Type type, QPointF at)
{
    QWidget* canvas = Canvas();
    // Presses and moves report the left button as held; only a release reports none held.
    const bool held = type != QEvent::MouseButtonRelease;
    // A move names no button of its own, while a press or release names the left one.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The position stays fractional, for example (100.5, 200.25), which the integer points of the
    // QTest calls cannot carry.
    QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    // Sent to the canvas itself, so no widget lying over the point takes it.
    QApplication::sendEvent(canvas, &event);
}

void TEditorTest::PressKey(Qt::Key key)
{
    QTest::keyPress(Form->windowHandle(), key);
}

void TEditorTest::ReleaseKey(Qt::Key key)
{
    QTest::keyRelease(Form->windowHandle(), key);
}

TPictureView* TEditorTest::PanelImage(const QString& control) const
{
    return Panel()->findChild<TPictureView*>(control);
}

void TEditorTest::ChooseFromPanel(const QString& control)
{
    if (!Panel()->isVisible())
        Click(Link(QStringLiteral("ActorLink")));
    TPictureView* image = PanelImage(control);
    ASSERT_NE(image, nullptr) << control.toStdString();
    // Somewhere no later image lies over it.
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const QPoint inPanel = image->pos() + QPoint(x, y);
            // childAt gives the topmost child at a point, so the click goes to the first pixel,
            // row by row, where this image is the one on top.
            if (Panel()->childAt(inPanel) == image) {
                QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  Panel()->mapTo(Form.get(), inPanel));
                return;
            }
        }
    // Reached only when every pixel of the image is covered by another child.
    FAIL() << control.toStdString() << " is hidden under other images";
}

void TEditorTest::StampAt(const QString& sticker, QPoint centre)
{
    ChooseFromPanel(sticker);
    ClickCanvas(centre);
}

void TEditorTest::OpenPicture(const QImage& gamePicture)
{
    // The stub open dialog will answer with the path just saved, so the Open link loads this
    // picture.
    OpenAnswer = SavePicture(gamePicture, QStringLiteral("opened.png"));
    Click(Link(QStringLiteral("OpenLink")));
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

QString TEditorTest::SavePicture(const QImage& gamePicture, const QString& name)
{
    const QString path = Folder.filePath(name);
    // The test expects an empty string back from SaveLevelPicture; the path is returned either
    // way.
    EXPECT_EQ(SaveLevelPicture(gamePicture, path), QString());
    return path;
}

void TEditorTest::RunFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Now moves before each tick, so 3 frames advance it by 46,875,000 ns.
        Now += FrameNs;
        Form->LoopTimer();
    }
}

QStringList TEditorTest::VisibleScreens() const
{
    QStringList visible;
    // Only these five widgets are checked, in this order, so the result can be compared with a
    // literal list.
    for (const char* name : {"Stage", "Animation", "Levels", "LevelDesign", "ActorsPanel"})
        if (Control(QLatin1String(name))->isVisible())
            visible << QLatin1String(name);
    return visible;
}

QImage FilledPicture(TColour value, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // Filling with an unsigned value writes it as the raw pixel, so the game value is stored
    // unchanged.
    picture.fill(value);
    return picture;
}
