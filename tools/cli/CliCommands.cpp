#include "CliCommands.h"

#include "AtomicFile.h"

#include "Game.h"
#include "LevelArgument.h"
#include "LevelSolver.h"
#include "ScriptedPlay.h"

#include <QFile>

#include <cstdio>
#include <optional>

namespace {

constexpr std::int64_t DefaultFrames = 10000;

int Fail(const QString& message)
{
    std::fprintf(stderr, "zumbrel-cli: %s\n", qPrintable(message));
    return BadInputExit;
}

// Options after the level: --keys FILE, --frames N and the two flags.
struct TRunOptions {
    QString KeysFile;
    std::int64_t Frames = DefaultFrames;
    bool Trace = false;
    bool Actors = false;
};

std::optional<TRunOptions> ParseRunOptions(const QStringList& words, QString* error)
{
    TRunOptions options;
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        const bool hasValue = i + 1 < words.size();
        if (word == QLatin1String("--keys") && hasValue) {
            options.KeysFile = words[++i];
        } else if (word == QLatin1String("--frames") && hasValue) {
            bool ok = false;
            options.Frames = words[++i].toLongLong(&ok);
            if (!ok || options.Frames < 1) {
                *error = QStringLiteral("--frames needs a positive number");
                return std::nullopt;
            }
        } else if (word == QLatin1String("--trace")) {
            options.Trace = true;
        } else if (word == QLatin1String("--actors")) {
            options.Actors = true;
        } else {
            *error = QStringLiteral("unexpected argument \"%1\"").arg(word);
            return std::nullopt;
        }
    }
    if (options.KeysFile.isEmpty()) {
        *error = QStringLiteral("--keys FILE is required");
        return std::nullopt;
    }
    return options;
}

std::optional<TKeyScript> ReadKeyScript(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QString parseError;
    std::optional<TKeyScript> script = TKeyScript::Parse(QString::fromUtf8(file.readAll()), &parseError);
    if (!script)
        *error = QStringLiteral("%1: %2").arg(path, parseError);
    return script;
}

const char* StateName(TFrameState state)
{
    switch (state) {
    case TFrameState::Hit: return "hit";
    case TFrameState::Won: return "won";
    case TFrameState::Left: return "left";
    case TFrameState::Running: break;
    }
    return "running";
}

void PrintTraceLine(const TGame& game, std::int64_t frame, TFrameState state)
{
    const TZumbrel& p = game.Player;
    std::printf("frame=%lld x=%.21Lg y=%.21Lg xs=%.21Lg ys=%.21Lg wp=%.21Lg mwp=%.21Lg jump=%d hit=%d dir=%d "
                "on=%d%d%d%d%d state=%s\n",
                static_cast<long long>(frame), p.X, p.Y, p.XSpeed, p.YSpeed, p.WalkPower, p.MaxWalkPower,
                p.CanJump ? 1 : 0, p.Hit ? 1 : 0, p.Direction, game.GreenOn, game.YellowOn, game.GrayOn,
                game.PinkOn, game.BlueOn, StateName(state));
}

template <typename TActor>
void PrintActors(const std::vector<TActor>& actors, const char* className, std::int64_t frame)
{
    for (std::size_t i = 0; i < actors.size(); ++i)
        std::printf("actor frame=%lld class=%s i=%zu x=%.21Lg y=%.21Lg\n", static_cast<long long>(frame), className, i,
                    actors[i].X, actors[i].Y);
}

// Scan order: the arrays in the order the level format lists their markers.
template <typename TPrinter>
void ForEachActorArray(const TGame& game, TPrinter print)
{
    print(game.BulletArray, "TBullet");
    print(game.SneakerArray, "TSneaker");
    print(game.BubbleArray, "TBubble");
    print(game.CupArray, "TCup");
    print(game.LightningArray, "TLightning");
    print(game.NinjaArray, "TNinja");
    print(game.CDArray, "TCD");
    print(game.LetterArray, "TLetter");
    print(game.LightArray, "TLight");
    print(game.ScissorsArray, "TScissors");
}

const char* ResultName(TPlayResult result)
{
    switch (result) {
    case TPlayResult::Won: return "won";
    case TPlayResult::Left: return "left";
    case TPlayResult::Timeout: break;
    }
    return "timeout";
}

// The work a search did, in frames rather than seconds.
void PrintSolveStats(const TSolverResult& result)
{
    std::fprintf(stderr, "frames simulated %lld\n", static_cast<long long>(result.FramesSimulated));
    std::fprintf(stderr, "states kept %lld\n", static_cast<long long>(result.StatesKept));
    std::fprintf(stderr, "closest x=%.1Lf y=%.1Lf\n", result.ClosestX, result.ClosestY);
    if (result.Solved)
        std::fprintf(stderr, "first win frame=%lld after %lld frames simulated\n",
                     static_cast<long long>(result.FirstWinFrame), static_cast<long long>(result.FramesToFirstWin));
}

}  // namespace

int ScanCommand(const QStringList& arguments)
{
    if (arguments.size() != 1)
        return Fail(QStringLiteral("usage: zumbrel-cli scan LEVEL"));
    const TPictureResult level = LoadLevelArgument(arguments[0]);
    if (!level.Ok())
        return Fail(level.Error);
    TGame game;
    game.DrawingEnabled = false;
    game.ComposeAndScan(level.Picture);
    std::printf("start %d %d\n", game.StartX, game.StartY);
    std::printf("points green=%zu yellow=%zu gray=%zu pink=%zu blue=%zu\n", game.GreenPoints.size(),
                game.YellowPoints.size(), game.GrayPoints.size(), game.PinkPoints.size(), game.BluePoints.size());
    ForEachActorArray(game, [](const auto& actors, const char* className) {
        for (const auto& actor : actors)
            std::printf("actor %s %.21Lg %.21Lg\n", className, actor.X, actor.Y);
    });
    return 0;
}

int RunCommand(const QStringList& arguments, bool verifyOnly)
{
    if (arguments.isEmpty())
        return Fail(QStringLiteral("usage: zumbrel-cli run LEVEL --keys FILE [--frames N] [--trace] [--actors]"));
    QString error;
    const std::optional<TRunOptions> options = ParseRunOptions(arguments.mid(1), &error);
    if (!options)
        return Fail(error);
    if (verifyOnly && (options->Trace || options->Actors))
        return Fail(QStringLiteral("verify prints no trace"));
    const TPictureResult level = LoadLevelArgument(arguments[0]);
    if (!level.Ok())
        return Fail(level.Error);
    const std::optional<TKeyScript> script = ReadKeyScript(options->KeysFile, &error);
    if (!script)
        return Fail(error);

    TGame game;
    game.DrawingEnabled = false;
    const TPlayOutcome outcome =
        PlayScript(game, level.Picture, *script, options->Frames, [&](std::int64_t frame, TFrameState state) {
            if (options->Trace)
                PrintTraceLine(game, frame, state);
            if (options->Actors)
                ForEachActorArray(game, [frame](const auto& actors, const char* className) {
                    PrintActors(actors, className, frame);
                });
        });
    std::printf("result %s frame=%lld\n", ResultName(outcome.Result), static_cast<long long>(outcome.Frame));
    return outcome.Result == TPlayResult::Won ? 0 : 1;
}

int SolveCommand(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return Fail(QStringLiteral("usage: zumbrel-cli solve LEVEL [--max-frames N] [--min-hold H] [--shortest] "
                                   "[--threads T] [--stats] [--out FILE]"));
    TSolverOptions options;
    QString outPath;
    bool stats = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        bool ok = true;
        if (word == QLatin1String("--max-frames") && hasValue)
            options.MaxFrames = arguments[++i].toLongLong(&ok);
        else if (word == QLatin1String("--min-hold") && hasValue)
            options.MinHold = arguments[++i].toInt(&ok);
        else if (word == QLatin1String("--threads") && hasValue)
            options.Threads = arguments[++i].toInt(&ok);
        else if (word == QLatin1String("--out") && hasValue)
            outPath = arguments[++i];
        else if (word == QLatin1String("--shortest"))
            options.Shortest = true;
        else if (word == QLatin1String("--stats"))
            stats = true;
        else
            return Fail(QStringLiteral("unexpected argument \"%1\"").arg(word));
        if (!ok || options.MaxFrames < 1 || options.MinHold < 1 || options.Threads < 1)
            return Fail(QStringLiteral("%1 needs a positive number").arg(word));
    }
    const TPictureResult level = LoadLevelArgument(arguments[0]);
    if (!level.Ok())
        return Fail(level.Error);

    const TSolverResult result = SolveLevel(level.Picture, options);
    if (stats)
        PrintSolveStats(result);
    if (!result.Solved) {
        std::fprintf(stderr, "unsolved\n");
        return 1;
    }
    const QByteArray script = result.Script.ToText().toUtf8();
    if (outPath.isEmpty()) {
        std::fwrite(script.constData(), 1, std::size_t(script.size()), stdout);
    } else {
        if (const QString error = WriteFileAtomically(outPath, script); !error.isEmpty())
            return Fail(error);
    }
    std::fprintf(stderr, "solved frames=%lld\n", static_cast<long long>(result.WinFrame));
    return 0;
}
