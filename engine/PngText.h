#pragma once

#include <QByteArray>
#include <QString>

// Adds a text chunk to a PNG file's bytes, right after its header chunk:
// tEXt when the text is Latin-1, else iTXt in UTF-8, uncompressed either
// way. Other programs keep such chunks when they edit the picture, and the
// toolkit's reader gives them back as the image's text. Bytes that are no
// PNG file are returned as they are.
QByteArray WithPngText(const QByteArray& png, const QString& keyword, const QString& text);
