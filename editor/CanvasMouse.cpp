#include "CanvasMouse.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

TCanvasMouse::TCanvasMouse(QWidget* canvas, const QList<QWidget*>& covers)
    : QObject(canvas), FCanvas(canvas), FCovers(covers)
{
    // The sticker preview follows the pointer with no button held.
    FCanvas->setMouseTracking(true);
    FCanvas->installEventFilter(this);
    for (QWidget* cover : FCovers) {
        // A cover takes the clicks on its own background: they must not fall
        // through to the canvas below and paint there.
        cover->setAttribute(Qt::WA_NoMousePropagation);
        cover->installEventFilter(this);
    }
}

// Only watches: the canvas still handles every event itself afterwards.
bool TCanvasMouse::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FCanvas)
        CanvasEvent(event);
    else if (auto* cover = qobject_cast<QWidget*>(watched); FCovers.contains(cover))
        CoverEvent(cover, event);
    return false;
}

void TCanvasMouse::CanvasEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave && std::exchange(FCoverClosedUnderPointer, false))
        return;
    // Anything else from the canvas shows where the pointer really is.
    if (event->isPointerEvent() || event->type() == QEvent::Enter)
        FCoverClosedUnderPointer = false;
    switch (event->type()) {
    // The toolkit turns the second press of a quick double click into a
    // double-click event; it is a mouse-down all the same.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        PointerOver(true);
        emit MouseDown(mouse->position(), mouse->button(), mouse->modifiers());
        break;
    }
    case QEvent::MouseMove: {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        PointerOver(OverCanvas(at));
        if (FOver)
            emit MouseMove(at);
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        PointerOver(OverCanvas(mouse->position()));
        emit MouseUp(mouse->position(), mouse->button());
        break;
    }
    case QEvent::Enter:
        PointerOver(true);
        break;
    case QEvent::Leave:
        PointerOver(false);
        break;
    default:
        break;
    }
}

// The pointer on a cover is not on the canvas. Leaving the cover returns
// it to the canvas; if it left the canvas too, the canvas's own leave
// follows at once.
//
// A click in a cover that closes it leaves the pointer on the canvas, but
// the toolkit, having lost the widget under the pointer, then reports the
// canvas left as well; that one report is not believed.
void TCanvasMouse::CoverEvent(QWidget* cover, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        PointerOver(false);
        break;
    case QEvent::Leave:
        PointerOver(true);
        break;
    case QEvent::Hide:
        FCoverClosedUnderPointer = cover->underMouse();
        break;
    default:
        break;
    }
}

bool TCanvasMouse::OverCanvas(QPointF at) const
{
    if (!QRectF(FCanvas->rect()).contains(at))
        return false;
    const QPointF global = FCanvas->mapToGlobal(at);
    if (const QWidget* view = FCanvas->parentWidget(); !QRectF(view->rect()).contains(view->mapFromGlobal(global)))
        return false;
    for (const QWidget* cover : FCovers)
        if (cover->isVisible() && QRectF(cover->rect()).contains(cover->mapFromGlobal(global)))
            return false;
    return true;
}

void TCanvasMouse::PointerOver(bool over)
{
    if (over == FOver)
        return;
    FOver = over;
    if (!over)
        emit MouseLeave();
}
