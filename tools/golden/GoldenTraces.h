#pragma once

#include "KeyScript.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The golden traces pin the game's behaviour on the built-in levels. Each
// level is played with its committed solution and with a few seeded random
// key scripts; every play is reduced to one line of hashes: the full text
// trace with actors (exactly what `zumbrel-cli run --trace --actors` prints,
// so a hash can be checked by hand with sha1sum) and the rendered Animation
// bitmap at a few moments. A change that moves one actor by one bit, or one
// sprite pixel, changes a hash.
struct TGoldenScript {
    QString Name;  // "solution", "random1", ...
    TKeyScript Keys;
    std::int64_t MaxFrames = 0;
};

// The committed solution of a level; throws with the file's name and the
// reason when it cannot be read.
TKeyScript ReadSolution(int level, const QString& solutionsFolder);

// The solution read from solutionsFolder, then the random scripts.
std::vector<TGoldenScript> GoldenScripts(int level, const QString& solutionsFolder);

// Runs of random key combinations, each held 4 to 40 frames, at least
// `frames` frames in all; the same seed gives the same script.
TKeyScript RandomKeyScript(std::uint64_t seed, std::int64_t frames);

// One line per script of the level: "level=N script=NAME result=... ".
QStringList GoldenLines(int level, const QString& solutionsFolder);
