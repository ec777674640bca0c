#pragma once

#include "ProgressFile.h"

#include <QSet>
#include <QString>

// The player's progress as this window knows it, kept in step with the
// progress file. A win or a Reset is written at once, so a crash or a kill
// loses nothing, and the window writes again when it closes.
//
// Other windows may share the file. A save therefore never writes this
// window's whole line: it reads what the file holds now and applies only the
// changes this window has made since its last successful save - its wins,
// and a Reset, which clears the file's wins as of that moment. A change whose
// save failed stays pending and is applied by the next save.
class TProgress {
public:
    TProgress(TProgressFile file, QString progressText);

    // One character per built-in level (see ProgressText.h), including the
    // wins of other windows that the last save found in the file.
    const QString& ProgressText() const { return FProgressText; }
    const TProgressFile& File() const { return FFile; }

    // Each changes the progress and saves it; returns an empty string or the
    // reason the save failed (the change is kept and saved later).
    QString MarkLevelFinished(int levelNumber);
    QString Reset();

    // Applies this window's pending changes to the file as it is now. A file
    // deleted while the program runs stays deleted and the changes are
    // dropped, as they always were at close.
    QString Save();

private:
    QString MergedWithFile(QString& merged) const;

    TProgressFile FFile;
    QString FProgressText;
    QSet<int> FPendingWins;
    bool FPendingReset = false;
};
