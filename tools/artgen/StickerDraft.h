#pragma once

#include "PixelMask.h"

#include <QImage>
#include <QString>

#include <optional>

// What the level format asks of one sticker.
struct TStickerRule {
    QRect MarkerBox;   // the marker pixels lie within these columns and rows
    QPoint FirstMarker;
    int Markers = 0;
    int Opaque = 0;
    int Partly = 0;    // about this many other partly transparent pixels
};

// A sticker on its way: the likeness drawn at full strength, and which of
// its pixels carry the marker and which are solid ground.
struct TStickerDraft {
    QString Name;
    TStickerRule Rule;
    QImage Likeness;  // premultiplied canvas
    TPixelMask Markers;
    TPixelMask Opaque;
    // When set, only these pixels keep the likeness; all others are cleared.
    std::optional<TPixelMask> Scenery;
    // The likeness is see-through: its alpha is scaled by this.
    double SeeThrough = 0.8;
};

// Turns a draft into the sticker's file colours: markers in the marker's
// file colour, opaque pixels solid, the rest of the likeness see-through and
// kept clear of every code value. Throws unless the result keeps the rule.
QImage FinishSticker(const TStickerDraft& draft);

// A swatch or the eraser: a selector that must hold no code value at all.
QImage FinishSwatch(const QString& name, const QImage& canvas);
