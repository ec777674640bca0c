#pragma once

#include <QString>

// The progress: one character per built-in level, level n at position n
// counting from 1; '0' is unfinished, anything else finished. A line from an
// older or damaged file may be shorter than the number of levels; a missing
// position counts as unfinished.

constexpr QChar UnfinishedMark = u'0';
constexpr QChar FinishedMark = u'1';

// All levels unfinished.
QString FreshProgressText();

bool IsLevelFinished(const QString& progressText, int levelNumber);

// Sets the level's position to finished, first lengthening a short line
// with unfinished marks up to it.
void MarkLevelFinishedIn(QString& progressText, int levelNumber);
