#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

class QWidget;

// Turns the toolkit's mouse events on the design canvas into the editor's
// mouse-down, move, up and leave, with the editor's idea of when the
// pointer is over the canvas: a panel lying on the canvas (the actors
// panel) takes the pointer away from it, and so does dragging off its edge
// with a button held (the toolkit would keep sending moves there and report
// the leave only at the release, which would let a stroke run on outside).
class TCanvasMouse : public QObject {
    Q_OBJECT

public:
    TCanvasMouse(QWidget* canvas, const QList<QWidget*>& covers);

signals:
    void MouseDown(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void MouseMove(QPointF at);
    void MouseUp(QPointF at, Qt::MouseButton button);
    void MouseLeave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CanvasEvent(QEvent* event);
    void CoverEvent(QWidget* cover, QEvent* event);
    bool OverCanvas(QPointF at) const;
    void PointerOver(bool over);

    QWidget* FCanvas;
    QList<QWidget*> FCovers;
    bool FOver = false;
    bool FCoverClosedUnderPointer = false;
};
