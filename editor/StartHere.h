#pragma once

#include <QImage>
#include <QPointF>

// The design as a game would start from a chosen place: a copy in which the
// Zumbrel stands centred on the point of the picture, its start marker put
// there, and every start already in the design cleared as a game start
// clears it. The design itself is not changed.
QImage WithStartAt(const QImage& design, QPointF centre);
