/*
 * Turns the fields AuditLevel fills into report facts: the number of unneeded elements, the
 * precision share, and the list of problem sentences whose emptiness is Passed().
 */
#include "LevelAuditResult.h"

int TLevelAuditResult::UnneededElements() const
{
    int unneeded = 0;
    for (const TElement& element : Elements)
        unneeded += !element.Needed;
    return unneeded;
}

std::optional<double> TLevelAuditResult::Precision() const
{
    if (Variants == 0)
        return std::nullopt;
    // Example: 7 winning variants of 8 give 0.875.
    return double(VariantsWon) / Variants;
}

QStringList TLevelAuditResult::Problems() const
{
    // A build error is reported alone, since the other fields were not fully filled.
    if (!BuildError.isEmpty())
        return {QStringLiteral("the source does not build: %1").arg(BuildError)};
    QStringList problems;
    if (!SolverWins)
        problems << (Elements.empty() ? QStringLiteral("the solver finds no win within its budget")
                                      : QStringLiteral("the solver finds no win within its budget, so no element "
                                                       "can be judged"));
    for (const TElement& element : Elements)
        if (SolverWins && !element.Needed)
            problems << QStringLiteral("line %1: %2 at %3,%4 is not needed: the level is won without it")
                            .arg(element.Stamp.Line)
                            .arg(element.Stamp.Sticker)
                            .arg(element.Stamp.Centre.x())
                            .arg(element.Stamp.Centre.y());
    if (SpawnHitFrame > 0)
        problems << QStringLiteral("a player standing still at the start is hit in frame %1").arg(SpawnHitFrame);
    if (ChaserHitFrame > 0)
        problems << QStringLiteral("a ninja catches a player standing still at the start in frame %1")
                        .arg(ChaserHitFrame);
    for (const auto& restore : RestoresInside)
        problems << QStringLiteral("frame %1: a plus switch restores %2 %3 pixels inside the player at %4,%5")
                        .arg(restore.Frame)
                        .arg(restore.Pixels)
                        .arg(restore.Colour)
                        .arg(restore.PlayerAt.x())
                        .arg(restore.PlayerAt.y());
    // A missing solution and a losing one are reported as exclusive cases, never both.
    if (!HasSolution)
        problems << QStringLiteral("no committed solution");
    else if (!SolutionWins)
        problems << QStringLiteral("the committed solution does not win");
    return problems;
}
