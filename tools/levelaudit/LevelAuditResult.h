#pragma once

#include "LevelContent.h"
#include "LevelSource.h"
#include "RestoreInsidePlayer.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What the audit found in one level.
struct TLevelAuditResult {
    // A switch, zone or carrier sticker of the source, and whether the level
    // can still be won without it.
    struct TElement {
        TSourceStamp Stamp;
        bool Needed = false;  // the solver finds no win once it is removed
    };

    int Number = 0;
    QString Title;
    int World = 0;

    QString BuildError;  // the source does not build, or holds an accidental marker
    bool SolverWins = false;  // the solver finds a win in the level as it is
    std::vector<TElement> Elements;
    std::int64_t SpawnHitFrame = 0;   // a player standing still at the start is hit then; 0: never
    std::int64_t ChaserHitFrame = 0;  // a ninja catches that player within its grace then; 0: never
    std::vector<TRestoreInsidePlayer::TFinding> RestoresInside;
    bool HasSolution = false;
    bool SolutionWins = false;
    std::int64_t RouteFrames = 0;  // the frame in which the committed solution wins
    int Variants = 0;              // shifted variants of the solution played
    int VariantsWon = 0;
    QPointF StartCentre;           // picture coordinates of the player's box centre at the start
    bool StartsBottomLeft = false;
    std::optional<TLevelContent> Content;  // what the built picture holds

    int UnneededElements() const;
    // The share of shifted variants that still win, or none without variants.
    std::optional<double> Precision() const;
    // One sentence per broken rule; empty when the level passes.
    QStringList Problems() const;
    bool Passed() const { return Problems().isEmpty(); }
};
