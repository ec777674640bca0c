// zumbrel-screenshots takes the README's pictures of the game from its own
// window, without a display:
//
//     build/zumbrel-screenshots /path/to/repository [FOLDER]
//
// It writes grid.png (the level grid with a few levels finished), play.png
// (a built-in level part way through its committed solution) and editor.png
// (a built-in level open in the editor with the actors panel) into FOLDER,
// by default docs/screenshots of the repository. The frames are counted, not
// timed, so the same build takes the same pictures.
#include "AtomicFile.h"
#include "Fonts.h"
#include "KeyScript.h"
#include "LevelEditor.h"
#include "LinkLabel.h"
#include "PictureCodec.h"
#include "ProgressFile.h"
#include "ScriptedPlay.h"
#include "ZumbrelMainUnit.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int FinishedLevels = 9;
constexpr int PlayedLevel = 60;
// How far through the level's solution the picture is taken.
constexpr double PlayedShare = 0.5;
constexpr int EditedLevel = 56;
constexpr std::int64_t FrameNs = 15'625'000;

struct TFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, const QString& what)
{
    if (!condition)
        throw TFailure(what.toStdString());
}

QString BuiltInLevel(int number)
{
    return QStringLiteral(":/levels/LEVEL%1").arg(number);
}

TKeyScript Solution(const QDir& repository, int level)
{
    QFile file(repository.filePath(QStringLiteral("assets/solutions/LEVEL%1.keys").arg(level)));
    Require(file.open(QIODevice::ReadOnly), QStringLiteral("cannot read %1").arg(file.fileName()));
    const TKeyScriptResult parsed = TKeyScript::Parse(QString::fromUtf8(file.readAll()));
    Require(parsed.Ok(), QStringLiteral("%1: %2").arg(file.fileName(), parsed.Error));
    return parsed.Script;
}

void Save(QWidget& window, const QDir& folder, const QString& name)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Require(window.grab().save(&buffer, "PNG"), QStringLiteral("cannot encode %1").arg(name));
    const QString error = WriteFileAtomically(folder.filePath(name), png);
    Require(error.isEmpty(), error);
    std::printf("wrote %s\n", qPrintable(folder.filePath(name)));
}

// The game runs on a clock of its own that moves one frame per step; the
// window's timers never fire, so nothing but the script moves the game.
void PlayScripted(TZumbrelForm& form, const QImage& level, const TKeyScript& script, std::int64_t frames)
{
    std::int64_t now = 0;
    form.Clock = [&now] { return now; };
    form.StartGame(level, [script](TKeyboard& keyboard, std::int64_t frame) {
        ApplyKeys(keyboard, script.KeysOfFrame(frame));
    });
    for (std::int64_t frame = 1; frame < frames; ++frame) {
        if (form.Game.RestartLevelEnabled)
            form.RestartLevelTimer();
        now += FrameNs;
        form.LoopTimer();
    }
    Require(form.Game.LoopEnabled, QStringLiteral("the game ended before frame %1").arg(frames));
}

void TakeAll(const QDir& repository, const QDir& folder)
{
    // The progress and any autosave stay in a data folder of their own.
    QTemporaryDir dataHome;
    Require(dataHome.isValid(), QStringLiteral("cannot make a temporary folder"));
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    const TProgressFile progressFile(TProgressFile::DefaultPath());
    const QString progress = QString(FinishedLevels, u'1') + QString(BuiltInLevelCount - FinishedLevels, u'0');

    TZumbrelForm form(progressFile, progress);
    TLevelEditor& editor = form.Editor();
    // No one is there to close a message box.
    QStringList errors;
    form.ShowError = [&errors](const QString& message) { errors << message; };
    form.show();
    QApplication::processEvents();
    form.CreditTimerTimer();
    Save(form, folder, QStringLiteral("grid.png"));

    const TPictureResult played = LoadLevelPicture(BuiltInLevel(PlayedLevel));
    Require(played.Ok(), played.Error);
    form.Game.CurrentLevelName = QStringLiteral("Level%1").arg(PlayedLevel);
    const TKeyScript solution = Solution(repository, PlayedLevel);
    PlayScripted(form, played.Picture, solution, std::int64_t(PlayedShare * solution.FrameCount()));
    // The title card goes after a second and a half of real time; these
    // frames take none, so it is put away as that time would.
    form.Control(QStringLiteral("TitleCard"))->hide();
    Save(form, folder, QStringLiteral("play.png"));
    form.BackLinkClick();

    form.CreateLevelLinkClick();
    editor.EditFile(BuiltInLevel(EditedLevel));
    // The actors panel opens as a click on its link opens it.
    emit form.findChild<TLinkLabel*>(QStringLiteral("ActorLink"))->clicked();
    Require(errors.isEmpty(), errors.join(u'\n'));
    Save(form, folder, QStringLiteral("editor.png"));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RegisterFontSubstitutes();
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s REPOSITORY [FOLDER]\n", argv[0]);
        return 2;
    }
    const QDir repository(QString::fromLocal8Bit(argv[1]));
    const QDir folder(argc == 3 ? QString::fromLocal8Bit(argv[2]) : repository.filePath(QStringLiteral("docs/screenshots")));
    try {
        Require(QDir().mkpath(folder.path()), QStringLiteral("cannot make %1").arg(folder.path()));
        TakeAll(repository, folder);
    } catch (const TFailure& failure) {
        std::fprintf(stderr, "zumbrel-screenshots: %s\n", failure.what());
        return 1;
    }
    return 0;
}
