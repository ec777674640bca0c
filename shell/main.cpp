// The game's program: reads its command line and the progress, opens the
// window, runs until the window is closed.
#include "CommandLine.h"
#include "Fonts.h"
#include "GamepadSource.h"
#include "LevelEditor.h"
#include "GridCursor.h"
#include "ProgramCaption.h"
#include "ProgressFile.h"
#include "SocketRepaints.h"
#include "SoundPlayer.h"
#include "WindowControls.h"
#include "WindowSounds.h"
#include "WindowZoom.h"
#include "ZumbrelMainUnit.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int UsageErrorExit = 2;

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Asked once the window is up, so that the questions and messages show over
// it. Work an earlier run left unsaved is offered back first, so that
// opening a file can still ask about it.
void Perform(const TCommandLine& command, TZumbrelForm& form, TLevelEditor& editor)
{
    editor.OfferRecovery();
    switch (command.Action) {
    case TCommandLine::TAction::PlayLevel:
        editor.PlayFile(command.LevelPath);
        break;
    case TCommandLine::TAction::EditLevel:
        form.CreditTimerTimer();
        form.CreateLevelLinkClick();
        if (!command.LevelPath.isEmpty())
            editor.EditFile(command.LevelPath);
        break;
    default:
        break;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const TCommandLine command = TCommandLine::Parse(ArgumentsOf(argc, argv));
    if (command.Action == TCommandLine::TAction::Print) {
        std::fputs(command.Output.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (command.Action == TCommandLine::TAction::Refuse) {
        std::fputs(command.Output.toLocal8Bit().constData(), stderr);
        return UsageErrorExit;
    }

    PreferSocketRepaints();
    QApplication application(argc, argv);
    RoomForRepaintsOnTheDisplaySocket();
    // Ties the window to the installed desktop entry, for its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZUMBREL_APP_ID));
    RegisterFontSubstitutes();

    // A progress file that can be neither read nor created ends the program
    // before its window shows.
    const TProgressFile progressFile(TProgressFile::DefaultPath());
    const TProgressFile::TLoadResult progress = progressFile.Load();
    if (!progress.Ok()) {
        QMessageBox::critical(nullptr, ProgramCaption, progress.Error);
        return 1;
    }

    // Sound and controls settings live in the user's configuration folder.
    // Both outlive the window that uses them.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zumbrel"), QStringLiteral("Zumbrel"));
    TSoundPlayer sounds(TSoundSettings::Load(settings));

    TZumbrelForm form(progressFile, progress.ProgressText);
    TLevelEditor& editor = form.Editor();
    new TWindowSounds(form, sounds, settings);
    new TWindowControls(form, settings);
    auto* pads = new TGamepadSource(form.KeyFeed, &form);
    new TGridCursor(form, *pads);
    QObject::connect(pads, &TGamepadSource::PausePressed, &form, &TZumbrelForm::TogglePause);
    QObject::connect(&form, &TZumbrelForm::FramesDue, pads, &TGamepadSource::PollWhenDue);
    QObject::connect(&editor, &TLevelEditor::Stamped, &sounds, [&sounds] { sounds.Play(TSound::Stamp); });
    QObject::connect(&editor, &TLevelEditor::Saved, &sounds, [&sounds] { sounds.Play(TSound::Save); });
    // Last, once every control is on the window: it sizes them all.
    new TWindowZoom(form, settings);
    form.show();
    QTimer::singleShot(0, &editor, [&command, &form, &editor] { Perform(command, form, editor); });
    return application.exec();
}
