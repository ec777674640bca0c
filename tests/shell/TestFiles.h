#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for tests; a failure fails the test.
QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
