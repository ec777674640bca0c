#pragma once

#include <QObject>
#include <QPointF>

class QWidget;

// Turns the toolkit's mouse events on the design canvas into the editor's
// mouse-down, move, up, enter and leave, with the editor's idea of when the
// pointer is over the canvas: the actors panel lying on the canvas takes the
// pointer away from it, and so does dragging off its edge with a button held
// (the toolkit would keep sending moves there and report the leave only at
// the release, which would let a stroke run on outside).
class TCanvasMouse : public QObject {
    Q_OBJECT

public:
    TCanvasMouse(QWidget* canvas, QWidget* panel);

signals:
    void MouseDown(QPointF at);
    void MouseMove(QPointF at);
    void MouseUp();
    void MouseEnter();
    void MouseLeave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CanvasEvent(QEvent* event);
    void PanelEvent(QEvent* event);
    bool OverCanvas(QPointF at) const;
    void PointerOver(bool over);

    QWidget* FCanvas;
    QWidget* FPanel;
    bool FOver = false;
    bool FPanelClosedUnderPointer = false;
};
