#pragma once

#include <QByteArray>
#include <QString>

struct TFileBytes {
    QByteArray Bytes;
    QString Error;  // empty on success
    bool Ok() const { return Error.isEmpty(); }
};

// Reads a whole regular file of at most maxBytes. Anything else - a folder, a
// device such as /dev/zero, a named pipe, a file that is too large - is
// refused at once with a message naming the file and the reason, so that a
// mistaken path never makes the program wait forever or fill its memory.
// Paths of the program's own resources (":/...") are read as they are.
TFileBytes ReadBoundedFile(const QString& path, qint64 maxBytes);
