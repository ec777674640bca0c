/*
 * Turns the events of the game's last operation into the Stage region to repaint. A crown event
 * makes it the whole Stage. Each switch-on or switch-off event adds the tiles holding the points
 * SwitchBlocksOf gives for its colour, with each row's touched tiles joined into runs.
 */
#include "StageChanges.h"

#include "Game.h"
#include "PixelsCalculation.h"

#include <vector>

namespace {

// The tiles the points touch, a row of tiles at a time, the touched tiles
// of a row joined into runs.
QRegion TilesOf(const TPointList& points, const QRect& stage)
{
    // Rounded up, so a Stage 100 pixels wide has 7 columns, the last partly outside and cut back
    // by the final intersection with the stage.
    const int columns = (stage.width() + StageTileSize - 1) / StageTileSize;
    const int rows = (stage.height() + StageTileSize - 1) / StageTileSize;
    std::vector<bool> touched(std::size_t(columns) * rows);
    for (const TPoint& point : points)
        if (stage.contains(point.X, point.Y))
            touched[std::size_t(point.Y / StageTileSize) * columns + point.X / StageTileSize] = true;
    QRegion tiles;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns;) {
            if (!touched[std::size_t(row) * columns + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && touched[std::size_t(row) * columns + column])
                ++column;
            tiles += QRect(first * StageTileSize, row * StageTileSize, (column - first) * StageTileSize, StageTileSize);
        }
    return tiles & stage;
}

}  // namespace

QRegion StageChanges(const TGame& game)
{
    const QRect stage(0, 0, game.Stage.Width(), game.Stage.Height());
    QRegion changed;
    for (const TGameEvent& event : game.Output.Events()) {
        // Nothing can add to the whole Stage, so the remaining events are not read.
        if (event.Kind == TGameEventKind::Crown)
            return stage;
        if (event.Kind == TGameEventKind::SwitchOn || event.Kind == TGameEventKind::SwitchOff)
            changed += TilesOf(SwitchBlocksOf(game, event.Colour), stage);
    }
    return changed;
}
