#pragma once

#include <QString>

// A built-in level's title: the `name` line of the level's source, which
// is built into the program beside the level's picture, so the title has
// one home. Empty when the source is missing or names nothing.
QString BuiltInLevelTitle(int number);

// How a game is named on its title card and in the window's caption:
// "12 · Windpipe" for a built-in level, the title alone for any other.
QString GameTitle(int levelNumber, const QString& title);
