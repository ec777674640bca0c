/*
 * Reads and sets the per-level marks: a position beyond the line's end counts as unfinished, and
 * marking one pads the line first, so "01" marked at level 4 becomes "0101".
 */
#include "ProgressText.h"

#include "BuiltInLevels.h"

QString FreshProgressText()
{
    return QString(BuiltInLevelCount, UnfinishedMark);
}

bool IsLevelFinished(const QString& progressText, int levelNumber)
{
    const int index = levelNumber - 1;
    return index < progressText.size() && progressText[index] != UnfinishedMark;
}

void MarkLevelFinishedIn(QString& progressText, int levelNumber)
{
    if (progressText.size() < levelNumber)
        progressText = progressText.leftJustified(levelNumber, UnfinishedMark);
    progressText[levelNumber - 1] = FinishedMark;
}
