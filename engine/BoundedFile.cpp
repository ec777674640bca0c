#include "BoundedFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TFileBytes Refused(const QString& path, const QString& reason)
{
    return {{}, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

QString SystemReason(int error)
{
    if (error == ENOENT)
        return QStringLiteral("the file does not exist");
    return QString::fromLocal8Bit(std::strerror(error));
}

QString SizeText(qint64 bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(bytes / (1024 * 1024))
                                : QStringLiteral("%1 bytes").arg(bytes);
}

TFileBytes ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(path, file.errorString());
    return {file.readAll(), {}};
}

// Reads to the end, but never more than one byte past the limit, so a file
// that grows while it is read is still caught.
TFileBytes ReadOpenFile(int fd, const QString& path, qint64 maxBytes)
{
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Refused(path, SystemReason(errno));
        if (got == 0)
            return {bytes, {}};
        bytes.append(chunk, got);
        if (bytes.size() > maxBytes)
            return Refused(path, QStringLiteral("the file is larger than %1").arg(SizeText(maxBytes)));
    }
}

}  // namespace

TFileBytes ReadBoundedFile(const QString& path, qint64 maxBytes)
{
    if (path.startsWith(QStringLiteral(":/")))
        return ReadResource(path);
    // Not blocking, so that opening a named pipe with no writer returns at
    // once; for a regular file the flag changes nothing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Refused(path, SystemReason(errno));
    struct stat info {};
    TFileBytes result;
    if (::fstat(fd, &info) != 0)
        result = Refused(path, SystemReason(errno));
    else if (S_ISDIR(info.st_mode))
        result = Refused(path, QStringLiteral("this is a folder, not a file"));
    else if (!S_ISREG(info.st_mode))
        result = Refused(path, QStringLiteral("this is not a regular file"));
    else if (info.st_size > maxBytes)
        result = Refused(path, QStringLiteral("the file is larger than %1").arg(SizeText(maxBytes)));
    else
        result = ReadOpenFile(fd, path, maxBytes);
    ::close(fd);
    return result;
}
