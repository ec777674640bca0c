#pragma once

#include "ZumbrelMainUnit.h"

#include "PictureView.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

// A shown game window over a progress file of the test's own, in a data home
// of its own, with a clock the test advances by hand and the error messages
// collected instead of shown.
class TFormTest : public ::testing::Test {
protected:
    static constexpr std::int64_t FrameNs = 15'625'000;

    void SetUp() override;
    void TearDown() override;

    // Writes the progress file with this line and opens the window on it.
    TZumbrelForm& OpenForm(const QByteArray& progressLine = QByteArray(60, '0'));

    QString ProgressPath() const;

    // A left click where the user would click: through the window, so the
    // control on top at that point gets it.
    void Click(QWidget* control);
    void ClickAt(QPoint windowPoint);

    // A control of the window by its name ("Stage", "Level7", "BackLink").
    template <class T = QWidget>
    T* Control(const QString& name) const
    {
        T* control = Form->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    TPictureView* Tile(int number) const;

    // Lets the frame loop run this many frames.
    void RunFrames(int frames);

    // The names of the big controls that are visible, back to front.
    QStringList VisibleScreens() const;

    // Whether the play area on the screen, as the window's paints left it,
    // is what painting all of it afresh gives.
    bool PlayAreaShownAsRedrawn() const;

    QTemporaryDir DataHome;
    std::unique_ptr<TZumbrelForm> Form;
    QStringList Errors;
    // The answers given to the Reset question and, one per failed save at
    // close, to the failure question (Stay once they run out).
    bool ResetAnswer = true;
    int ResetQuestions = 0;
    std::function<TFailedSaveAnswer()> FailedSaveAnswer = [] { return TFailedSaveAnswer::Stay; };
    std::int64_t Now = 0;
};
