/*
 * Reads or writes a whole file and reports any failure through ADD_FAILURE, so the calling test
 * fails but keeps running.
 */
#include "TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}
