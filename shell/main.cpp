// The game's program: reads the progress, opens the window, runs until the
// window is closed.
#include "Fonts.h"
#include "LevelEditor.h"
#include "ProgramCaption.h"
#include "ProgressFile.h"
#include "ZumbrelMainUnit.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace {

void CentreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.frameGeometry().center() + window.pos());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    RegisterFontSubstitutes();

    // A progress file that can be neither read nor created ends the program
    // before its window shows.
    const TProgressFile progressFile(TProgressFile::DefaultPath());
    const TProgressFile::TLoadResult progress = progressFile.Load();
    if (!progress.Ok()) {
        QMessageBox::critical(nullptr, ProgramCaption, progress.Error);
        return 1;
    }

    TZumbrelForm form(progressFile, progress.ProgressText);
    // The window owns the editor as its child object.
    auto* editor = new TLevelEditor(form);
    CentreOnScreen(form);
    form.show();
    // Asked once the window is up, so the question shows over it.
    QTimer::singleShot(0, editor, &TLevelEditor::OfferRecovery);
    return application.exec();
}
