#pragma once

#include "Colour.h"
#include "PictureCodec.h"

#include <QImage>
#include <QRect>
#include <QString>

// A built-in picture as the game holds it: game values.
QImage LoadBuiltIn(const QString& folder, const QString& name);

TColour GameValueAt(const QImage& gamePicture, int x, int y);

// What the pixels of a sticker are, by the level format's classes.
struct TPixelCensus {
    int Markers = 0;             // pixels of the sticker's own marker value
    QPoint FirstMarker{-1, -1};  // smallest column, then smallest row
    QRect MarkerBounds;
    int Opaque = 0;
    int Partly = 0;              // other partly transparent pixels
    int OtherCodes = 0;          // pixels that read as another marker
    int StageColours = 0;        // opaque pixels of a stage colour
};

TPixelCensus TakeCensus(const QImage& gamePicture, TColour marker);
