/*
 * Implements the scan, run, verify and solve commands of the command-line tool. Each command
 * checks its own arguments, loads the level through LoadLevelArgument, and reports bad input by
 * throwing TBadInput instead of printing. Scan composes the level into a TGame and prints its
 * start, point counts and actor places. Run and verify read a key script and hand it to
 * PlayScript, with callbacks that print the chosen lines for each frame. Solve passes its options
 * to SolveLevel and writes the found script to standard output or atomically to a file, keeping
 * statistics and status on standard error.
 */
#include "CliCommands.h"

#include "AtomicFile.h"
#include "BoundedFile.h"
#include "Game.h"
#include "LevelArgument.h"
#include "LevelSolver.h"
#include "ScriptedPlay.h"
#include "TraceText.h"


#include <cstdio>

namespace {

// Frame limit of run and verify when --frames is not given.
constexpr std::int64_t DefaultFrames = 10000;

// Options after the level: --keys FILE, --frames N and the three flags.
struct TRunOptions {
    QString KeysFile;
    std::int64_t Frames = DefaultFrames;
    bool Trace = false;
    bool Actors = false;
    bool Events = false;
};

// Reads the words after the level from left to right. A value option takes the next word only when
// one exists, so a trailing --keys or --frames falls through to the unexpected-argument error. A
// repeated option keeps its last value. For example, "--frames 0" throws, while "--frames 12
// --trace" sets Frames to 12 and turns on Trace.
TRunOptions ParseRunOptions(const QStringList& words)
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
            if (!ok || options.Frames < 1)
                throw TBadInput(QStringLiteral("--frames needs a positive number"));
        } else if (word == QLatin1String("--trace")) {
            options.Trace = true;
        } else if (word == QLatin1String("--actors")) {
            options.Actors = true;
        } else if (word == QLatin1String("--events")) {
            options.Events = true;
        } else {
            throw TBadInput(QStringLiteral("unexpected argument \"%1\"").arg(word));
        }
    }
    // Checked after the loop, so --keys may stand anywhere among the options.
    if (options.KeysFile.isEmpty())
        throw TBadInput(QStringLiteral("--keys FILE is required"));
    return options;
}

// Far more than any level needs (a line a frame for days of play), small
// enough that a mistaken file is refused rather than read for ever.
constexpr qint64 MaxKeyFileBytes = 16 * 1024 * 1024;

TKeyScript ReadKeyScript(const QString& path)
{
    // Any failure of the bounded read becomes bad input carrying the reader's own message.
    const TFileBytes file = ReadBoundedFile(path, MaxKeyFileBytes);
    if (!file.Ok())
        throw TBadInput(file.Error);
    // Parse errors are prefixed with the path, so the one-line report names the file.
    const TKeyScriptResult parsed = TKeyScript::Parse(QString::fromUtf8(file.Bytes));
    if (!parsed.Ok())
        throw TBadInput(QStringLiteral("%1: %2").arg(path, parsed.Error));
    return parsed.Script;
}

// These are the names used in the closing "result" line. Timeout breaks out to the shared return,
// so a value outside the three named cases also prints "timeout".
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
    // All statistics go to standard error, so a script printed to standard output stays intact.
    std::fprintf(stderr, "frames simulated %lld\n", static_cast<long long>(result.FramesSimulated));
    std::fprintf(stderr, "states kept %lld\n", static_cast<long long>(result.StatesKept));
    std::fprintf(stderr, "closest x=%.1Lf y=%.1Lf\n", result.ClosestX, result.ClosestY);
    // The first-win figures exist only when a win was found.
    if (result.Solved)
        std::fprintf(stderr, "first win frame=%lld after %lld frames simulated\n",
                     static_cast<long long>(result.FirstWinFrame), static_cast<long long>(result.FramesToFirstWin));
}

}  // namespace

int ScanCommand(const QStringList& arguments)
{
    // Exactly one argument is accepted, the level, so scan has no options.
    if (arguments.size() != 1)
        throw TBadInput(QStringLiteral("usage: zumbrel-cli scan LEVEL"));
    const TPictureResult level = LoadLevelArgument(arguments[0]);
    if (!level.Ok())
        throw TBadInput(level.Error);
    TGame game;
    game.ComposeAndScan(level.Picture);
    std::printf("start %d %d\n", game.StartX, game.StartY);
    std::printf("points green=%zu yellow=%zu gray=%zu pink=%zu blue=%zu\n", game.GreenPoints.size(),
                game.YellowPoints.size(), game.GrayPoints.size(), game.PinkPoints.size(), game.BluePoints.size());
    // Actors are printed kind by kind in the order of ActorKinds, and by index within a kind.
    for (const TActorKind& kind : ActorKinds)
        for (std::size_t i = 0; i < kind.Count(game); ++i) {
            const TActorPlace place = kind.Place(game, i);
            // %.21Lg prints the long double place with 21 significant digits instead of rounding
            // it to a few.
            std::printf("actor %.*s %.21Lg %.21Lg\n", int(kind.ClassName.size()), kind.ClassName.data(), place.X,
                        place.Y);
        }
    return 0;
}

// Serves both run and verify, which share every option except the three printing flags. The exit
// code is 0 only for a win and 1 for leaving or timing out.
int RunCommand(const QStringList& arguments, bool verifyOnly)
{
    if (arguments.isEmpty())
        throw TBadInput(
            QStringLiteral("usage: zumbrel-cli run LEVEL --keys FILE [--frames N] [--trace] [--actors] [--events]"));
    const TRunOptions options = ParseRunOptions(arguments.mid(1));
    // Option errors are reported before the level or the key file is read.
    if (verifyOnly && (options.Trace || options.Actors || options.Events))
        throw TBadInput(QStringLiteral("verify prints no trace"));
    const TPictureResult level = LoadLevelArgument(arguments[0]);
    if (!level.Ok())
        throw TBadInput(level.Error);
    const TKeyScript script = ReadKeyScript(options.KeysFile);

    TGame game;
    // PlayScript calls this for each frame. The lambda reads the captured game as it advances and
    // prints trace, actor and event lines in that fixed order.
    const auto printFrame = [&](std::int64_t frame, TFrameState state) {
        if (options.Trace)
            std::fputs(TraceLine(game, frame, state).c_str(), stdout);
        if (options.Actors)
            std::fputs(ActorLines(game, frame).c_str(), stdout);
        if (options.Events)
            std::fputs(EventLines(game, frame).c_str(), stdout);
    };
    // The callback PlayScript receives for restarts prints event lines only.
    const auto printRestart = [&](std::int64_t frame) {
        if (options.Events)
            std::fputs(EventLines(game, frame).c_str(), stdout);
    };
    const TPlayOutcome outcome =
        PlayScript(game, level.Picture, script, options.Frames, printFrame, printRestart);
    // The result line is printed for verify too, after any per-frame lines of run.
    std::printf("result %s frame=%lld\n", ResultName(outcome.Result), static_cast<long long>(outcome.Frame));
    return outcome.Result == TPlayResult::Won ? 0 : 1;
}

int SolveCommand(const QStringList& arguments)
{
    if (arguments.isEmpty())
        throw TBadInput(QStringLiteral("usage: zumbrel-cli solve LEVEL [--max-frames N] [--min-hold H] [--shortest] "
                                   "[--threads T] [--stats] [--out FILE]"));
    // Any option not given keeps its TSolverOptions default.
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
            throw TBadInput(QStringLiteral("unexpected argument \"%1\"").arg(word));
        // Checked after every word, so a non-numeric or non-positive value fails on the word that
        // set it, and the message names that word.
        if (!ok || options.MaxFrames < 1 || options.MinHold < 1 || options.Threads < 1)
            throw TBadInput(QStringLiteral("%1 needs a positive number").arg(word));
    }
    const TPictureResult level = LoadLevelArgument(arguments[0]);
    if (!level.Ok())
        throw TBadInput(level.Error);

    const TSolverResult result = SolveLevel(level.Picture, options);
    if (stats)
        PrintSolveStats(result);
    // An unsolved search exits 1 and writes nothing to standard output or to the file.
    if (!result.Solved) {
        std::fprintf(stderr, "unsolved\n");
        return 1;
    }
    const QByteArray script = result.Script.ToText().toUtf8();
    if (outPath.isEmpty()) {
        std::fwrite(script.constData(), 1, std::size_t(script.size()), stdout);
    } else {
        // WriteFileAtomically signals failure with a non-empty message, which becomes bad input.
        if (const QString error = WriteFileAtomically(outPath, script); !error.isEmpty())
            throw TBadInput(error);
    }
    // Printed to standard error so that standard output holds only the script.
    std::fprintf(stderr, "solved frames=%lld\n", static_cast<long long>(result.WinFrame));
    return 0;
}
