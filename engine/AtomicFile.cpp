#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many fresh names to try for the temporary file before giving up.
constexpr int TemporaryNameTries = 16;

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString Failure(const QString& path, int error)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), Reason(error));
}

// Writing through a link replaces the file it points at, not the link.
QString ResolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.symLinkTarget();
    return target.isEmpty() ? path : target;
}

// Creates a file of a new name in the target's folder. Mode 0666 lets the
// user's umask decide, as for any newly created file.
int CreateTemporary(const QString& target, QByteArray& temporaryName)
{
    const QFileInfo info(target);
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".");
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        temporaryName = QFile::encodeName(stem + QString::number(QRandomGenerator::global()->generate(), 36));
        const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const QByteArray& content)
{
    const char* next = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// A replaced file keeps the permissions it had.
bool KeepPermissions(int fd, const QByteArray& target)
{
    struct stat old {};
    if (::stat(target.constData(), &old) != 0)
        return errno == ENOENT;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// After the rename the folder's entry is made durable too; a folder that
// cannot be synced (some file systems refuse) still holds the new file.
void SyncFolder(const QString& target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A device or a named pipe (say --out /dev/null or /dev/stdout) is written
// to as it is: a rename would put a plain file in its place. Opening does not
// wait for a pipe's reader; writing then may.
QString WriteToSpecialFile(const QString& path, const QByteArray& target, const QByteArray& content)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failure(path, errno);
    const bool written = ::fcntl(fd, F_SETFL, 0) == 0 && WriteAll(fd, content);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed)
        return Failure(path, written ? errno : writeError);
    return {};
}

bool IsSpecialFile(const QByteArray& target)
{
    struct stat info {};
    return ::stat(target.constData(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

}  // namespace

QString WriteFileAtomically(const QString& path, const QByteArray& content)
{
    const QString target = ResolvedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    if (IsSpecialFile(targetName))
        return WriteToSpecialFile(path, targetName, content);
    QByteArray temporaryName;
    const int fd = CreateTemporary(target, temporaryName);
    if (fd < 0)
        return Failure(path, errno);

    const bool written = WriteAll(fd, content) && KeepPermissions(fd, targetName) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed) {
        ::unlink(temporaryName.constData());
        return Failure(path, written ? closeError : writeError);
    }
    if (::rename(temporaryName.constData(), targetName.constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporaryName.constData());
        return Failure(path, renameError);
    }
    SyncFolder(target);
    return {};
}
