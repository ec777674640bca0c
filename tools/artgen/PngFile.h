#pragma once

#include <QImage>
#include <QString>

// Writes straight 8-bit RGBA as PNG with nothing but the pixels: no colour
// space, gamma or text chunks, so the bytes depend on the pixels alone.
// Throws on failure.
void WritePng(const QImage& straight, const QString& path);
