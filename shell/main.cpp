// The game's program: reads the progress, opens the window, runs until the
// window is closed.
#include "Fonts.h"
#include "GamepadSource.h"
#include "LevelEditor.h"
#include "PadGridCursor.h"
#include "ProgressFile.h"
#include "SoundPlayer.h"
#include "WindowControls.h"
#include "WindowSounds.h"
#include "ZumbrelMainUnit.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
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
        QMessageBox::critical(nullptr, QStringLiteral("Zumbrel"), progress.Error);
        return 1;
    }

    // Sound and controls settings live in the user's configuration folder.
    // Both outlive the window that uses them.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zumbrel"), QStringLiteral("Zumbrel"));
    TSoundPlayer sounds(TSoundSettings::Load(settings));

    TZumbrelForm form(progressFile, progress.ProgressText);
    // The window owns the editor as its child object.
    auto* editor = new TLevelEditor(form);
    new TWindowSounds(form, sounds, settings);
    new TWindowControls(form, settings);
    auto* pads = new TGamepadSource(form.KeyFeed, &form);
    new TPadGridCursor(form, *pads);
    QObject::connect(editor, &TLevelEditor::Stamped, &sounds, [&sounds] { sounds.Play(TSound::Stamp); });
    QObject::connect(editor, &TLevelEditor::Saved, &sounds, [&sounds] { sounds.Play(TSound::Save); });
    CentreOnScreen(form);
    form.show();
    // Asked once the window is up, so the question shows over it.
    QTimer::singleShot(0, editor, &TLevelEditor::OfferRecovery);
    return application.exec();
}
