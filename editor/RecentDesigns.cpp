/*
 * Keeps recently used design paths in memory and in a text file. The constructor reads at most
 * MaxDesigns non-empty lines; Note moves a path to the front, trims the list and rewrites the
 * whole file.
 */
#include "RecentDesigns.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TRecentDesigns::TRecentDesigns(const QString& listPath) : FListPath(listPath)
{
    QFile list(listPath);
    // A missing or unreadable list starts empty.
    if (!list.open(QIODevice::ReadOnly))
        return;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (FPaths.size() < MaxDesigns)
            FPaths << line.trimmed();
}

// Checks the files at each call; vanished ones stay in FPaths and keep their place.
QStringList TRecentDesigns::Paths() const
{
    QStringList present;
    for (const QString& path : FPaths)
        if (QFileInfo(path).isFile())
            present << path;
    return present;
}

QString TRecentDesigns::Note(const QString& path)
{
    // Made absolute so one file reached by different relative paths is listed once.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    FPaths.removeAll(absolute);
    FPaths.prepend(absolute);
    while (FPaths.size() > MaxDesigns)
        FPaths.removeLast();
    // The data folder of a first start may not be there yet.
    const QString folder = QFileInfo(FListPath).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot keep the list of recent designs: cannot make the folder %1").arg(folder);
    // The whole list is rewritten, one path a line, ending with a newline.
    const QString error = WriteFileAtomically(FListPath, (FPaths.join(u'\n') + u'\n').toUtf8());
    return error.isEmpty() ? QString() : QStringLiteral("Cannot keep the list of recent designs: %1").arg(error);
}
