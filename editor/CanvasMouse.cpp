#include "CanvasMouse.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

TCanvasMouse::TCanvasMouse(QWidget* canvas, QWidget* panel) : QObject(canvas), FCanvas(canvas), FPanel(panel)
{
    // The sticker preview follows the pointer with no button held.
    FCanvas->setMouseTracking(true);
    // The panel takes the clicks on its own background: they must not fall
    // through to the canvas below and paint there.
    FPanel->setAttribute(Qt::WA_NoMousePropagation);
    FCanvas->installEventFilter(this);
    FPanel->installEventFilter(this);
}

// Only watches: the canvas still handles every event itself afterwards
// (a left click on it is its own click).
bool TCanvasMouse::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FCanvas)
        CanvasEvent(event);
    else if (watched == FPanel)
        PanelEvent(event);
    return false;
}

void TCanvasMouse::CanvasEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave && std::exchange(FPanelClosedUnderPointer, false))
        return;
    // Anything else from the canvas shows where the pointer really is.
    if (event->isPointerEvent() || event->type() == QEvent::Enter)
        FPanelClosedUnderPointer = false;
    switch (event->type()) {
    // The toolkit turns the second press of a quick double click into a
    // double-click event; it is a mouse-down all the same.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        PointerOver(true);
        emit MouseDown(static_cast<QMouseEvent*>(event)->position());
        break;
    case QEvent::MouseMove: {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        PointerOver(OverCanvas(at));
        if (FOver)
            emit MouseMove(at);
        break;
    }
    case QEvent::MouseButtonRelease:
        emit MouseUp();
        break;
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

// The pointer on the panel is not on the canvas. Leaving the panel returns
// it to the canvas; if it left the canvas too, the canvas's own leave
// follows at once.
//
// A click in the panel that closes it leaves the pointer on the canvas, but
// the toolkit, having lost the image under the pointer, then reports the
// canvas left as well; that one report is not believed.
void TCanvasMouse::PanelEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        PointerOver(false);
        break;
    case QEvent::Leave:
        PointerOver(true);
        break;
    case QEvent::Hide:
        FPanelClosedUnderPointer = FPanel->underMouse();
        break;
    default:
        break;
    }
}

bool TCanvasMouse::OverCanvas(QPointF at) const
{
    if (!QRectF(FCanvas->rect()).contains(at))
        return false;
    return !(FPanel->isVisible() && QRectF(FPanel->geometry()).contains(at));
}

void TCanvasMouse::PointerOver(bool over)
{
    if (over == FOver)
        return;
    FOver = over;
    if (over)
        emit MouseEnter();
    else
        emit MouseLeave();
}
