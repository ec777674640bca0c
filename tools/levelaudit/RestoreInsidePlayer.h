#pragma once

#include "Game.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

// Watches a game for plus switches that bring their blocks back inside the
// player's body. The body is the box the probes see, 30 columns from
// nearest(X) and the rows from nearest(Y) down to the step-up probe's row,
// nearest(Y + Height - 5); the lowest rows are left out, since a player
// standing on ground has its feet a few pixels in it. Blocks restored in the
// body are ground inside the player: the next probes push it sideways, lift
// it up the blocks half a pixel at a time or turn its jump, and a route that
// needs that is not one a player can read.
class TRestoreInsidePlayer : public TRestoreWatcher {
public:
    struct TFinding {
        std::int64_t Frame = 0;
        QString Colour;      // "pink"
        int Pixels = 0;      // restored pixels inside the body
        QPoint PlayerAt;     // picture coordinates of the box's top-left
    };

    // The frame being played, for the findings.
    void SetFrame(std::int64_t frame) { FFrame = frame; }
    const std::vector<TFinding>& Findings() const { return FFindings; }

    void BlocksRestored(const TGame& game, const TPointList& restored) override;

private:
    std::int64_t FFrame = 0;
    std::vector<TFinding> FFindings;
};
