#include "Progress.h"

#include "ProgressText.h"

#include <QFileInfo>
#include <QLockFile>

#include <utility>

namespace {

// Two windows saving in the same moment take turns; a lock that cannot be
// had in this time (a folder without write access) is done without, since
// the save then fails anyway or the race is as unlikely as two wins at once.
constexpr int LockWaitMs = 2000;

}  // namespace

TProgress::TProgress(TProgressFile file, QString progressText)
    : FFile(std::move(file)), FProgressText(std::move(progressText))
{
}

QString TProgress::MarkLevelFinished(int levelNumber)
{
    MarkLevelFinishedIn(FProgressText, levelNumber);
    FPendingWins.insert(levelNumber);
    return Save();
}

QString TProgress::Reset()
{
    FProgressText = FreshProgressText();
    FPendingWins.clear();
    FPendingReset = true;
    return Save();
}

QString TProgress::Save()
{
    QLockFile lock(FFile.Path() + QStringLiteral(".lock"));
    lock.tryLock(LockWaitMs);
    if (!QFileInfo::exists(FFile.Path())) {
        FPendingWins.clear();
        FPendingReset = false;
        return {};
    }
    QString merged;
    if (const QString error = MergedWithFile(merged); !error.isEmpty())
        return error;
    if (const QString error = FFile.Save(merged); !error.isEmpty())
        return error;
    FProgressText = merged;
    FPendingWins.clear();
    FPendingReset = false;
    return {};
}

// What the file would hold with this window's pending changes applied.
QString TProgress::MergedWithFile(QString& merged) const
{
    if (FPendingReset) {
        merged = FreshProgressText();
    } else {
        const TProgressFile::TLoadResult now = FFile.Load();
        if (!now.Ok())
            return now.Error;
        merged = now.ProgressText;
    }
    for (const int level : FPendingWins)
        MarkLevelFinishedIn(merged, level);
    return {};
}
