/*
 * Converts the picture to 32-bit ARGB, drops its colour space, and encodes it as PNG into an
 * in-memory buffer. Only after encoding succeeds are the bytes handed to WriteFileAtomically, so a
 * failed encode never touches the target file. Folder creation, encoding and writing each throw a
 * runtime_error carrying the path or the writer's message.
 */
#include "PngFile.h"

#include "AtomicFile.h"

#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QBuffer>

#include <stdexcept>

void WritePng(const QImage& straight, const QString& path)
{
    QImage picture = straight.convertToFormat(QImage::Format_ARGB32);
    picture.setColorSpace(QColorSpace());
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw std::runtime_error(qPrintable(path + ": cannot create its folder"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        throw std::runtime_error(qPrintable(path + ": " + writer.errorString()));
    if (const QString error = WriteFileAtomically(path, bytes); !error.isEmpty())
        throw std::runtime_error(qPrintable(error));
}
