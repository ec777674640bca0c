#pragma once

#include <QImage>

// The pictures of the level-select tiles. Each call returns a fresh copy,
// so drawing on a tile never changes the shared pictures it came from.

// The pink square with the level's number in white, centred.
QImage UnfinishedTilePicture(int levelNumber);

// The pink square with the crown.
QImage FinishedTilePicture();
