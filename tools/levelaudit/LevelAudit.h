#pragma once

#include "AuditSolver.h"
#include "KeyScript.h"
#include "LevelAuditResult.h"

#include <QString>

#include <cstdint>
#include <optional>

struct TAuditOptions {
    // Frames the solver may simulate on each picture it searches: every
    // built-in level is held to being won within two million, with key runs
    // of at least four frames, so an element is needed when the level is not
    // won within that without it.
    std::int64_t SolverBudget = 2'000'000;
    int Threads = 2;
    // How long a player stands still at the start without being hit: two
    // seconds at the game's 64 frames per second.
    int StillFrames = 128;
    // A ninja chases the player through walls, so no start keeps a still
    // player out of its reach for long: it is judged apart, and must leave
    // the player half a second to start running.
    int ChaserGraceFrames = 32;
    // How far each key run of the solution is moved to measure precision.
    int ShiftFrames = 2;
};

// A level as the audit gets it: its number, its source and the committed
// solution, if there is one.
struct TAuditSubject {
    int Number = 0;
    QString Source;
    std::optional<TKeyScript> Solution;
};

// Builds the level from its source and judges it: every switch, zone and
// carrier sticker is needed (the solver finds no win without it), standing
// still at the start is safe, no plus switch restores blocks inside the
// player while the solution is played, the solution wins, and how many of
// its shifted variants still win.
TLevelAuditResult AuditLevel(const TAuditSubject& subject, const TAuditOptions& options);

// Whether a sticker is an element the route must need: a switch, a zone or
// a carrier. Hazards only make a level harder, and a lamp changes nothing
// but its own look.
bool IsRouteElement(const QString& sticker);
