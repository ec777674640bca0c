/*
 * Keeps a chosen sticker picture as a cursor that follows the pointer, and stamps it at the
 * cursor's position on a left click. Hover and drag move the cursor and ask for a repaint. A stamp
 * opens a document step, stamps through the painting, gathers notes on markers lost or damaged
 * between the step's start and the result, closes the step with them, and then calls Stamped if it
 * is set.
 */
#include "StickerTool.h"

#include "DesignDocument.h"
#include "MarkerDamage.h"
#include "MarkerLoss.h"
#include "PanelCaptions.h"

#include <QPainter>

#include <optional>
#include <utility>

void TStickerTool::Choose(const QString& sticker, const QImage& picture)
{
    FSticker = sticker;
    FActorCursor.Picture = picture;
}

// A click is a left press and release both on the canvas.
void TStickerTool::Press(QPointF, Qt::MouseButton button, bool)
{
    // Any press other than a left one disarms the click, so a right press cannot turn a later left
    // release into a stamp.
    FClicking = button == Qt::LeftButton;
}

void TStickerTool::Drag(QPointF at)
{
    FollowPointer(at);
}

void TStickerTool::Release(QPointF, Qt::MouseButton button)
{
    // The flag is cleared as it is read, so a single press stamps at most once; Leave also clears
    // it, so a release after leaving the canvas stamps nothing.
    if (button != Qt::LeftButton || !std::exchange(FClicking, false))
        return;
    Stamp();
}

void TStickerTool::Hover(QPointF at)
{
    FollowPointer(at);
}

void TStickerTool::Leave()
{
    FActorCursor.Visible = false;
    FClicking = false;
    FDocument.Painted();
}

// Centred on the pointer at its real position.
void TStickerTool::FollowPointer(QPointF at)
{
    const QSize size = FActorCursor.Picture.size();
    // Half the picture's size is subtracted without rounding: a 15-pixel-wide sticker under a
    // pointer at x 10.0 has its left edge at 2.5.
    FActorCursor.Position = QPointF(at.x() - size.width() * 0.5, at.y() - size.height() * 0.5);
    FActorCursor.Visible = true;
    FDocument.Painted();
}

void TStickerTool::Stamp()
{
    FDocument.BeginStep();
    const TStampLayer layer = FDocument.Painting().Stamp(FActorCursor.Picture, FActorCursor.Position);
    const QImage& before = FDocument.StepStart();
    QStringList notes;
    // A loss note is added only when TMarkerLoss::Of reports one; the damage notes follow it.
    if (const std::optional<TMarkerLoss> loss = TMarkerLoss::Of(layer, before, FDocument.Picture()))
        notes << loss->Describe(PanelCaption(FSticker).Name);
    notes << MarkerDamage(before, FDocument.Picture(), false);
    FDocument.EndStep(notes);
    // The callback is optional and runs only after the step is closed.
    if (Stamped)
        Stamped();
}

void TStickerTool::Preview(QPainter& painter) const
{
    if (!FActorCursor.Visible || FActorCursor.Picture.isNull())
        return;
    painter.save();
    painter.setOpacity(PreviewOpacity);
    painter.drawImage(FActorCursor.Position, FActorCursor.Picture);
    painter.restore();
}
