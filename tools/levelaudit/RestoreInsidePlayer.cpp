/*
 * The game calls BlocksRestored with each batch of restored points. It counts the points inside
 * the player's body box and records one finding for a batch with at least one inside, tagged with
 * the frame last set through SetFrame.
 */
#include "RestoreInsidePlayer.h"

#include "ColourCodes.h"
#include "Nearest.h"
#include "PlayArea.h"

namespace {

// The step-up probe looks this far above the feet.
constexpr long double StepUpReach = 5;

QString ColourName(TColour paint)
{
    // Matches the paint against the stage colours and names it by its swatch in lower case.
    for (const TStageColour& stage : StageColours)
        if (stage.Value == paint)
            return QString::fromLatin1(stage.Swatch.data(), qsizetype(stage.Swatch.size())).toLower();
    return QStringLiteral("unknown");
}

}  // namespace

void TRestoreInsidePlayer::BlocksRestored(const TGame& game, const TPointList& restored)
{
    const TZumbrel& p = game.Player;
    const int left = nearest(p.X), top = nearest(p.Y);
    // Example: Y 100 and Height 53 give rows 100 to nearest(148) = 148, which leaves the lowest
    // rows out of the body.
    const int right = left + nearest(p.Width) - 1, bottom = nearest(p.Y + p.Height - StepUpReach);
    int inside = 0;
    for (const TPoint& point : restored)
        inside += point.X >= left && point.X <= right && point.Y >= top && point.Y <= bottom;
    if (inside == 0)
        return;
    // The batch is named by the stage colour at its first restored point, and the position is
    // given in picture coordinates.
    FFindings.push_back({FFrame, ColourName(game.Stage.Pixel(restored[0].X, restored[0].Y)), inside,
                         QPoint(left - LevelLeft, top - LevelTop)});
}
