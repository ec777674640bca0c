#pragma once

#include "Colour.h"
#include "LevelEditor.h"
#include "ZumbrelMainUnit.h"

#include <QEvent>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

class TLinkLabel;
class TPictureView;

// The game window with its editor, shown on the editor screen. The file
// dialogs answer with whatever the test puts in SaveAnswer and OpenAnswer,
// the questions about unsaved work and about restoring an autosave with
// UnsavedAnswer and RestoreAnswer, error messages are collected, and the
// frame clock moves only by hand.
class TEditorTest : public ::testing::Test {
public:
    static constexpr std::int64_t FrameNs = 15'625'000;

    void SetUp() override;
    void TearDown() override;

    // The window's and the editor's controls, by name.
    template <class T = QWidget>
    T* Control(const QString& name) const
    {
        T* control = Form->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    TLinkLabel* Link(const QString& name) const;
    QWidget* Canvas() const { return Control(QStringLiteral("LevelDesign")); }
    QWidget* Panel() const { return Control(QStringLiteral("ActorsPanel")); }

    // The design picture as the canvas shows it.
    const QImage& Design() const;
    TColour DesignAt(int x, int y) const;
    // Pixels of the design, other than those in the rectangle, that are not
    // empty.
    int FilledOutside(const QRect& area) const;

    // Through the window, so the control on top at that point gets it.
    void Click(QWidget* control);
    // Canvas coordinates; the buttons stay held between press and release.
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void MoveTo(QPoint at);
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void ClickCanvas(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // A mouse event at a position between pixels, as a fine pointing device
    // sends it, straight to the canvas.
    void SendToCanvas(QEvent::Type type, QPointF at);
    void PressKey(Qt::Key key);
    void ReleaseKey(Qt::Key key);

    // Opens the actors panel if needed and clicks the named image.
    void ChooseFromPanel(const QString& control);
    TPictureView* PanelImage(const QString& control) const;
    // Chooses the sticker and stamps it centred on the point.
    void StampAt(const QString& sticker, QPoint centre);

    // Opens the picture through the "Open" link.
    void OpenPicture(const QImage& gamePicture);
    QString SavePicture(const QImage& gamePicture, const QString& name);

    void RunFrames(int frames);
    QStringList VisibleScreens() const;

    QTemporaryDir Folder;
    std::unique_ptr<TZumbrelForm> Form;
    TLevelEditor* Editor = nullptr;
    QString SaveAnswer;
    QString OpenAnswer;
    QStringList OfferedSaveNames;
    bool ReplaceAnswer = true;
    QStringList ReplaceQuestions;  // the files asked about
    std::optional<QString> TitleAnswer;  // none: the question is cancelled
    TUnsavedAnswer UnsavedAnswer = TUnsavedAnswer::Discard;
    QStringList UnsavedQuestions;  // the design names asked about
    bool RestoreAnswer = false;
    bool PlayAnswer = true;
    QStringList PlayQuestions;
    int RestoreQuestions = 0;
    QStringList Errors;
    std::int64_t Now = 0;
};

// A 650 x 450 picture of game values, all of one value.
QImage FilledPicture(TColour value, QSize size = QSize(650, 450));
