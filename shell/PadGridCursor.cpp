/*
 * Moves a frame over the level tiles on gamepad steps while the grid is in front. The index is
 * clamped to the range from 0 to BuiltInLevelCount - 1. Confirm hands the framed tile to the
 * form's LevelClick.
 */
#include "PadGridCursor.h"

#include "LayerView.h"
#include "PictureView.h"
#include "Rectangle.h"
#include "ZumbrelMainUnit.h"

#include <QApplication>

#include <algorithm>

namespace {

constexpr int FrameMargin = 3;
constexpr int FrameWidth = 3;

}  // namespace

TPadGridCursor::TPadGridCursor(TZumbrelForm& form, TGamepadSource& pads)
    : QObject(&form), Frame(new TRectangle(QRect(), Qt::NoBrush, QPen(Qt::darkBlue, FrameWidth), form.Levels)), FForm(form)
{
    Frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    Frame->hide();
    connect(&pads, &TGamepadSource::Stepped, this, &TPadGridCursor::Step);
}

// Only the grid itself listens: not under a game, the editor or a dialog.
bool TPadGridCursor::GridInFront() const
{
    return FForm.Levels->isVisible() && !FForm.Stage->isVisible() && !QApplication::activeModalWidget();
}

void TPadGridCursor::Step(TPadStep step)
{
    if (!GridInFront())
        return;
    const int last = BuiltInLevelCount - 1;
    switch (step) {
    case TPadStep::Left: FSelected = std::max(FSelected - 1, 0); break;
    case TPadStep::Right: FSelected = std::min(FSelected + 1, last); break;
    // Stops at the top row: 13 goes to 3, and 3 stays at max(-7, 3) = 3.
    case TPadStep::Up: FSelected = std::max(FSelected - TilesPerRow, FSelected % TilesPerRow); break;
    // Moves only when a tile exists a row below: with 25 levels (last 24), 17 + 10 = 27 is past
    // the last, so 17 stays.
    case TPadStep::Down: FSelected = FSelected + TilesPerRow <= last ? FSelected + TilesPerRow : FSelected; break;
    case TPadStep::Confirm:
        // Hidden before the level opens; the next step shows it again.
        Frame->hide();
        FForm.LevelClick(FForm.LevelTiles[FSelected]);
        return;
    }
    ShowFrame();
}

void TPadGridCursor::ShowFrame()
{
    // Grown by the margin on each side so it surrounds the tile, and raised above the tiles.
    Frame->setGeometry(FForm.LevelTiles[FSelected]->geometry().adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin));
    Frame->show();
    Frame->raise();
}
