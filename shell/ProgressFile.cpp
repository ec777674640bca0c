/*
 * Finds, reads and writes the single progress line kept between runs. DefaultPath builds the
 * location from the user's data home; Load reads only the first line through FirstLine, or hands a
 * missing file to Create, which makes the folders and writes a fresh progress. Save and Create
 * both go through Write, which adds the CR LF and replaces the whole file atomically. Save writes
 * only a file that still exists, so a file deleted while the program runs stays gone. Every
 * failure comes back as a message string that names the action and the native path.
 */
#include "ProgressFile.h"

#include "ProgressText.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

const QString ProgramFolder = QStringLiteral("Zumbrel");
const QString FileName = QStringLiteral("Data.txt");
const QByteArray LineBreak = QByteArrayLiteral("\r\n");

// Builds messages such as "Cannot open the progress file <path>: <reason>", with the path in the
// platform's own separators.
QString Failure(const QString& what, const QString& path, const QString& reason)
{
    return QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason);
}

// Folder creation reports no reason of its own; the likely one is found by
// looking at the nearest part of the path that exists.
QString FolderFailureReason(const QString& folder)
{
    QFileInfo existing(folder);
    // Climbs parent by parent until something exists or the root is reached, so the reason names
    // the part that blocks the folder.
    while (!existing.exists() && !existing.isRoot())
        existing = QFileInfo(existing.absolutePath());
    if (!existing.isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(QDir::toNativeSeparators(existing.filePath()));
    return QStringLiteral("access to %1 is denied").arg(QDir::toNativeSeparators(existing.filePath()));
}

}  // namespace

TProgressFile::TProgressFile(QString path) : FPath(std::move(path)) {}

// A relative XDG_DATA_HOME is invalid and must be ignored.
QString TProgressFile::DataHome()
{
    const QString xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset or relative and HOME set to /h, the data home is /h/.local/share.
    if (!xdgDataHome.isEmpty() && QDir::isAbsolutePath(xdgDataHome))
        return xdgDataHome;
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return {};
    return home + QStringLiteral("/.local/share");
}

QString TProgressFile::DefaultPath()
{
    const QString dataHome = DataHome();
    if (dataHome.isEmpty())
        return {};
    return dataHome + u'/' + ProgramFolder + u'/' + FileName;
}

TProgressFile::TLoadResult TProgressFile::Load() const
{
    // An empty path is what DefaultPath gives when no data home was found.
    if (FPath.isEmpty())
        return {{}, QStringLiteral("Cannot find the user's data folder for the progress file: "
                                   "neither XDG_DATA_HOME nor HOME is set.")};
    if (!QFileInfo::exists(FPath))
        return Create();
    QFile file(FPath);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Failure(QStringLiteral("Cannot open the progress file"), FPath, file.errorString())};
    // Only the first line matters; reading up to its line feed is enough.
    const QByteArray start = file.readLine();
    if (file.error() != QFile::NoError)
        return {{}, Failure(QStringLiteral("Cannot read the progress file"), FPath, file.errorString())};
    return {FirstLine(start), {}};
}

TProgressFile::TLoadResult TProgressFile::Create() const
{
    const QString folder = QFileInfo(FPath).absolutePath();
    if (!QDir().mkpath(folder))
        return {{}, Failure(QStringLiteral("Cannot create the folder"), folder, FolderFailureReason(folder))};
    const QString fresh = FreshProgressText();
    const QString error = Write(fresh);
    if (!error.isEmpty())
        return {{}, error};
    return {fresh, {}};
}

QString TProgressFile::Save(const QString& progressText) const
{
    if (!QFileInfo::exists(FPath))
        return {};
    return Write(progressText);
}

QString TProgressFile::Write(const QString& progressText) const
{
    // The text is written as Latin-1 bytes, which matches FirstLine reading it back as Latin-1.
    const QString error = WriteFileAtomically(FPath, progressText.toLatin1() + LineBreak);
    if (!error.isEmpty())
        return QStringLiteral("Cannot write the progress file %1").arg(error);
    return {};
}

QString TProgressFile::FirstLine(const QByteArray& content)
{
    const qsizetype lineFeed = content.indexOf('\n');
    // With no line feed the whole content counts as the line; for "1010\r\n" the result is "1010".
    QByteArray line = lineFeed < 0 ? content : content.first(lineFeed);
    line.replace('\r', QByteArray());
    return QString::fromLatin1(line);
}
