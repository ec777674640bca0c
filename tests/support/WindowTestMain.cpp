// GoogleTest entry point with a QApplication on the offscreen platform, so
// the tests open, click, drag and close the real game window.
#include "Fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The tests close windows without ending the program.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
