#include "PngFile.h"

#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <stdexcept>

void WritePng(const QImage& straight, const QString& path)
{
    QImage picture = straight.convertToFormat(QImage::Format_ARGB32);
    picture.setColorSpace(QColorSpace());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(qPrintable(path + ": " + file.errorString()));
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        file.cancelWriting();
        throw std::runtime_error(qPrintable(path + ": " + writer.errorString()));
    }
    if (!file.commit())
        throw std::runtime_error(qPrintable(path + ": " + file.errorString()));
}
