#pragma once

#include <QRegion>

class TGame;

// The Stage pixels the game's last operation changed, told by its events: the
// blocks of each colour a switch removed or brought back, and the whole
// Stage when the crown wipes it for the celebration. Blocks are counted by
// the tiles of StageTileSize pixels they touch, so a colour's thousands of
// blocks make a region of a few rectangles.
QRegion StageChanges(const TGame& game);

inline constexpr int StageTileSize = 16;
