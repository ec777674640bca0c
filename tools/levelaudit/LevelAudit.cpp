/*
 * Audits one level: builds its source, turns the design into the picture exactly as committed, and
 * fills one TLevelAuditResult step by step. The steps are the content count, the start position,
 * the standing-still checks, the committed solution with its shifted variants, and last the solver
 * search over the level and its one-element-removed versions. Each play uses a fresh TGame.
 * Elements and ninjas are removed by marking their source line with '#' and rebuilding. A failed
 * rebuild sets BuildError and ends only that step.
 */
#include "LevelAudit.h"

#include "AuditSolver.h"
#include "Game.h"
#include "PictureCodec.h"
#include "PlayArea.h"
#include "ScriptedPlay.h"
#include "SolutionVariants.h"

#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

namespace {

// Stickers with these names are the ones JudgeElements removes one at a time.
constexpr std::array<std::string_view, 18> RouteElements{
    "PlusGreen", "PlusYellow", "PlusGray", "PlusPink", "PlusBlue",
    "MinusGreen", "MinusYellow", "MinusGray", "MinusPink", "MinusBlue",
    "Seat", "Air", "Pipe", "Tape",
    "Sneaker", "Flask", "Cup", "Letter",
};

// After a solution's last keys the player may still be carried into the crown.
constexpr std::int64_t SolutionSlack = 100;

// The player's box, 30 x 53, measured from its top-left corner.
constexpr double HalfWidth = 15;
// With HalfWidth, converts the box's top-left corner into its centre.
constexpr double HalfHeight = 26.5;

// The picture exactly as its file would hold it.
QImage AsCommitted(const QImage& design) { return ToGamePicture(ToFilePicture(design)); }

// The line number is 1-based. Prepending a character keeps the line count, so other stamps' line
// numbers still point to the same lines when several lines are removed in turn.
QString WithoutLine(const QString& source, int line)
{
    QStringList lines = source.split(QLatin1Char('\n'));
    lines[line - 1].prepend(QLatin1Char('#'));
    return lines.join(QLatin1Char('\n'));
}

// The level's source with its ninjas taken out, or nothing when it has none.
std::optional<QString> WithoutChasers(const QString& source, const std::vector<TSourceStamp>& stamps)
{
    QString without = source;
    for (const TSourceStamp& stamp : stamps)
        if (stamp.Sticker == QLatin1String("Ninja"))
            without = WithoutLine(without, stamp.Line);
    // Without Ninja stamps, the text is unchanged, which signals that there are no chasers.
    if (without == source)
        return std::nullopt;
    return without;
}

TGame Headless()
{
    TGame game;
    return game;
}

// Plays an empty key script for the given frames and keeps the first frame in the Hit state; 0
// means never hit.
std::int64_t FirstHitStandingStill(const QImage& picture, int frames)
{
    TGame game = Headless();
    std::int64_t hit = 0;
    PlayScript(game, picture, TKeyScript(), frames, [&](std::int64_t frame, TFrameState state) {
        if (state == TFrameState::Hit && hit == 0)
            hit = frame;
    });
    return hit;
}

bool Wins(const QImage& picture, const TKeyScript& script)
{
    TGame game = Headless();
    // Only a Won result counts; the slack gives the player time to be carried into the crown after
    // the last key.
    return PlayScript(game, picture, script, script.FrameCount() + SolutionSlack).Result == TPlayResult::Won;
}

void PlaySolution(TLevelAuditResult& result, const QImage& picture, const TKeyScript& solution, int shift)
{
    // The callback runs after each frame and sets frame + 1, so restores found during the next
    // frame carry that frame's number; SetFrame(1) covers the first frame.
    TRestoreInsidePlayer watcher;
    TGame game = Headless();
    game.RestoreWatcher = &watcher;
    watcher.SetFrame(1);
    const TPlayOutcome outcome = PlayScript(game, picture, solution, solution.FrameCount() + SolutionSlack,
                                            [&](std::int64_t frame, TFrameState) { watcher.SetFrame(frame + 1); });
    result.HasSolution = true;
    result.SolutionWins = outcome.Result == TPlayResult::Won;
    // The frame in which play ended, which is the winning frame when SolutionWins is true.
    result.RouteFrames = outcome.Frame;
    result.RestoresInside = watcher.Findings();
    // Each variant is played in its own game; each win adds 1 to VariantsWon.
    for (const TKeyScript& variant : ShiftedVariants(solution, shift)) {
        ++result.Variants;
        result.VariantsWon += Wins(picture, variant);
    }
}

void FindStart(TLevelAuditResult& result, const QImage& picture)
{
    TGame game = Headless();
    game.ComposeAndScan(picture);
    // The scan gives the box's top-left in game coordinates; subtracting the level offset gives
    // picture coordinates, and adding the half sizes gives the centre.
    result.StartCentre = QPointF(game.StartX - LevelLeft + HalfWidth, game.StartY - LevelTop + HalfHeight);
    // Left half and lower half, with y growing downward; a centre exactly on the horizontal
    // midline counts as lower.
    result.StartsBottomLeft = result.StartCentre.x() < LevelWidth / 2.0 && result.StartCentre.y() >= LevelHeight / 2.0;
}

// The level as it is, then without each element in turn, all searched at once.
void JudgeElements(TLevelAuditResult& result, const TAuditSubject& subject, const QImage& picture,
                   const std::vector<TSourceStamp>& stamps, const TAuditOptions& options)
{
    // Index 0 is the level as it is; the element at Elements[k] is searched as pictures[k + 1],
    // because both are appended in the same loop.
    std::vector<QImage> pictures{picture};
    for (const TSourceStamp& stamp : stamps) {
        if (!IsRouteElement(stamp.Sticker))
            continue;
        const TLevelSourceResult without = BuildLevelSource(WithoutLine(subject.Source, stamp.Line));
        if (!without.Ok()) {
            result.BuildError = QStringLiteral("without line %1: %2").arg(stamp.Line).arg(without.Error);
            // Returning here leaves SolverWins false and Elements holding only the elements before
            // the failing line.
            return;
        }
        result.Elements.push_back({stamp, false});
        pictures.push_back(AsCommitted(without.Level.Design.Picture()));
    }
    // All pictures go to the solver in one batch, sharing its budget per picture and its threads.
    const std::vector<bool> wins = SolverFindsWins(pictures, options.SolverBudget, options.Threads);
    result.SolverWins = wins[0];
    for (std::size_t i = 0; i < result.Elements.size(); ++i)
        result.Elements[i].Needed = !wins[i + 1];
}

// Standing still at the start: never hit for the whole stillness by
// anything but a ninja, and not by a ninja before its grace is over.
void JudgeStandingStill(TLevelAuditResult& result, const QString& source, const QImage& picture,
                        const std::vector<TSourceStamp>& stamps, const TAuditOptions& options)
{
    // With no ninjas, the full stillness is checked on the picture itself. Otherwise, the
    // stillness is checked on a rebuild without ninjas, and the real picture only for the shorter
    // grace.
    const std::optional<QString> calm = WithoutChasers(source, stamps);
    if (!calm) {
        result.SpawnHitFrame = FirstHitStandingStill(picture, options.StillFrames);
        return;
    }
    const TLevelSourceResult built = BuildLevelSource(*calm);
    if (!built.Ok()) {
        result.BuildError = QStringLiteral("without its ninjas: %1").arg(built.Error);
        return;
    }
    result.SpawnHitFrame = FirstHitStandingStill(AsCommitted(built.Level.Design.Picture()), options.StillFrames);
    result.ChaserHitFrame = FirstHitStandingStill(picture, options.ChaserGraceFrames);
}

}  // namespace

bool IsRouteElement(const QString& sticker)
{
    // A linear scan of the 18 names.
    for (const std::string_view element : RouteElements)
        if (sticker == QLatin1String(element.data(), qsizetype(element.size())))
            return true;
    return false;
}

TLevelAuditResult AuditLevel(const TAuditSubject& subject, const TAuditOptions& options)
{
    TLevelAuditResult result;
    result.Number = subject.Number;
    const TLevelSourceResult built = BuildLevelSource(subject.Source);
    // The title and world are taken before the build check, so a level that fails to build can
    // still be named.
    result.Title = built.Level.Name;
    result.World = built.Level.World;
    if (!built.Ok()) {
        result.BuildError = built.Error;
        return result;
    }
    const QImage picture = AsCommitted(built.Level.Design.Picture());
    result.Content = TLevelContent::Of(subject.Number, picture);
    FindStart(result, picture);
    JudgeStandingStill(result, subject.Source, picture, built.Level.Stamps, options);
    // Without a committed solution, HasSolution stays false and no variants are played.
    if (subject.Solution)
        PlaySolution(result, picture, *subject.Solution, options.ShiftFrames);
    JudgeElements(result, subject, picture, built.Level.Stamps, options);
    return result;
}
