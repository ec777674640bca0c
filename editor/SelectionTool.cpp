/*
 * Lets the user mark a rectangle of the design, lift its pixels into a floating image, and move,
 * copy, cut, paste or delete them. A press inside the selection starts a move and opens a document
 * step; a press elsewhere drops the selection and starts a rubber band. Finish, on release or when
 * the pointer leaves, turns the band into a selection or closes the move's step. While the
 * selection floats, FFloating holds its pixels and FBeneath the design without them, and every
 * placement composes the two afresh. FOwnStep is set around the steps the tool closes itself, so
 * DesignChanged keeps the selection through them and drops it otherwise.
 */
#include "SelectionTool.h"

#include "DesignDocument.h"
#include "MarkerDamage.h"
#include "Nearest.h"
#include "ToolLook.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <utility>

namespace {

// The pixels a drag from one point to another goes over.
QRect CoveredPixels(QPointF from, QPointF to)
{
    // Normalising makes a drag up or to the left cover the same rectangle as the same drag made
    // down or to the right.
    const QRectF dragged = QRectF(from, to).normalized();
    // Flooring the near edges and taking the ceiling minus one on the far edges gives inclusive
    // pixel corners: a drag from (2.3, 5.0) to (4.5, 7.0) covers columns 2 to 4 and rows 5 to 6.
    return QRect(QPoint(int(std::floor(dragged.left())), int(std::floor(dragged.top()))),
                 QPoint(int(std::ceil(dragged.right())) - 1, int(std::ceil(dragged.bottom())) - 1));
}

// Non-empty pixels replace those beneath; empty ones let them show.
QImage Placed(const QImage& beneath, const QImage& pixels, QPoint topLeft)
{
    QImage result = beneath.copy();
    // Clipping to the picture lets a selection that has been moved partly off the picture be
    // placed without writing outside it; source rows and columns are offset back by topLeft.
    const QRect inside = QRect(topLeft, pixels.size()) & result.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* from = reinterpret_cast<const TColour*>(pixels.constScanLine(y - topLeft.y()));
        auto* to = reinterpret_cast<TColour*>(result.scanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (const TColour pixel = from[x - topLeft.x()]; AlphaOf(pixel) != 0)
                to[x] = pixel;
    }
    return result;
}

QImage Cleared(const QImage& picture, const QRect& area)
{
    QImage result = picture.copy();
    const QRect inside = area & result.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* line = reinterpret_cast<TColour*>(result.scanLine(y));
        std::fill(line + inside.left(), line + inside.right() + 1, Transparent);
    }
    return result;
}

}  // namespace

// Only the left button selects or moves; other buttons leave the tool's state untouched.
void TSelectionTool::Press(QPointF at, Qt::MouseButton button, bool)
{
    if (button != Qt::LeftButton)
        return;
    FPointer = at;
    // The press point is floored to the pixel it lies on before the test, so a press anywhere
    // within a selected pixel counts as inside.
    if (FArea.contains(QPoint(int(std::floor(at.x())), int(std::floor(at.y()))))) {
        FMoving = true;
        FMoveFrom = FArea.topLeft();
        FAnchor = at;
        FDocument.BeginStep();
        return;
    }
    // A press outside the selection first forgets it; whatever it last placed stays in the design.
    Drop();
    FSelecting = true;
    FAnchor = at;
}

// A moving selection is shown in its new place as it goes, as strokes are.
void TSelectionTool::Drag(QPointF at)
{
    FPointer = at;
    if (!FMoving)
        return;
    // The offset from the press is rounded to whole pixels and added to the area's top-left at the
    // press. For example, a press at x 10.2 dragged to 13.0 moves the area 3 pixels right. Each
    // placement starts again from FBeneath, so earlier positions leave no trace.
    PlaceAt(FMoveFrom + QPoint(nearest(at.x() - FAnchor.x()), nearest(at.y() - FAnchor.y())));
    FDocument.Painted();
}

void TSelectionTool::Release(QPointF, Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        Finish();
}

void TSelectionTool::Leave()
{
    Finish();
}

void TSelectionTool::Finish()
{
    if (std::exchange(FSelecting, false)) {
        // The band is clipped to the picture, so a drag that runs off the canvas selects only the
        // pixels that exist.
        Select(CoveredPixels(FAnchor, FPointer) & FDocument.Picture().rect());
        return;
    }
    if (!std::exchange(FMoving, false))
        return;
    // FOwnStep is held only while the move's step is closed, so the move does not drop its own
    // selection.
    FOwnStep = true;
    FDocument.EndStep(MarkerDamage(FDocument.StepStart(), FDocument.Picture(), false));
    FOwnStep = false;
}

// What is selected is lifted off the design, not yet changing it.
void TSelectionTool::Select(const QRect& area)
{
    // A band that covers no pixel of the picture leaves no selection at all.
    if (area.isEmpty())
        return;
    const QImage& design = FDocument.Picture();
    // The picture is only read here: the cleared copy becomes FBeneath, and the design changes
    // only when the selection is later placed, deleted or pasted.
    Float(design.copy(area), area.topLeft(), Cleared(design, area));
}

void TSelectionTool::Float(const QImage& pixels, QPoint topLeft, const QImage& beneath)
{
    FFloating = pixels;
    FBeneath = beneath;
    FArea = QRect(topLeft, pixels.size());
}

void TSelectionTool::PlaceAt(QPoint topLeft)
{
    FArea.moveTopLeft(topLeft);
    FDocument.Painting().Replace(Placed(FBeneath, FFloating, topLeft));
}

void TSelectionTool::Drop()
{
    // Dropping clears only the tool's state and never touches the document.
    FArea = QRect();
    FFloating = FBeneath = QImage();
    FSelecting = FMoving = false;
}

void TSelectionTool::DesignChanged()
{
    if (!FOwnStep)
        Drop();
}

// Used by Delete and Paste, so that each is one step that keeps the selection alive while the step
// closes.
void TSelectionTool::Step(const std::function<void()>& change)
{
    FDocument.BeginStep();
    change();
    FOwnStep = true;
    FDocument.EndStep();
    FOwnStep = false;
}

void TSelectionTool::Copy()
{
    if (!HasSelection())
        return;
    // Only the floating pixels and their current top-left are kept, not what lies beneath them.
    FClipboard = FFloating;
    FClipboardFrom = FArea.topLeft();
}

void TSelectionTool::Cut()
{
    // Copy must run before Delete, because Delete drops the floating pixels.
    Copy();
    Delete();
}

void TSelectionTool::Delete()
{
    if (!HasSelection())
        return;
    // FBeneath is the design with the selected area cleared where the pixels were lifted, so
    // replacing the painting with it removes them.
    Step([this] { FDocument.Painting().Replace(FBeneath); });
    Drop();
}

void TSelectionTool::Paste(const QPointF* centre)
{
    if (!CanPaste())
        return;
    // With a point given, the clipboard is centred on it: a 6-pixel-wide clipboard at x 20.0 gets
    // its left edge at 17. With no point, it goes back where it was taken from.
    const QPoint topLeft = centre ? QPoint(nearest(centre->x() - FClipboard.width() / 2.0),
                                           nearest(centre->y() - FClipboard.height() / 2.0))
                                  : FClipboardFrom;
    // The current picture becomes what lies beneath, so moving the pasted pixels later gives back
    // the design they covered.
    Float(FClipboard, topLeft, FDocument.Picture());
    Step([this] { PlaceAt(FArea.topLeft()); });
}

void TSelectionTool::Preview(QPainter& painter) const
{
    // The band is framed while a selection is being dragged out; otherwise the floating selection
    // is framed, if there is one.
    if (FSelecting)
        DrawSelectionFrame(painter, CoveredPixels(FAnchor, FPointer));
    else if (HasSelection())
        DrawSelectionFrame(painter, FArea);
}
