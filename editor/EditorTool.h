#pragma once

#include <QPointF>
#include <Qt>

class QPainter;

// A way of working on the design with the pointer: the brush, the eraser,
// the sticker. The canvas hands the current tool the pointer in picture
// coordinates; the tool changes the design through the document, one undo
// step per gesture, and draws over the canvas what it is about to do.
//
// A gesture is a press, drags while a button stays down, and the release.
// Leaving the canvas ends it where it is: it never resumes when the pointer
// comes back with the button still held.
class TEditorTool {
public:
    virtual ~TEditorTool() = default;

    // A button went down over the canvas; shift tells whether Shift was held.
    virtual void Press(QPointF at, Qt::MouseButton button, bool shift) = 0;
    // The pointer moved with a button down since a press on the canvas.
    virtual void Drag(QPointF at) = 0;
    // The button went up.
    virtual void Release(QPointF at, Qt::MouseButton button) = 0;
    // The pointer moved over the canvas with no press under way.
    virtual void Hover(QPointF at) = 0;
    // The pointer left the canvas, or the canvas is about to be covered (a
    // dialog, a game): the gesture ends and the preview goes.
    virtual void Leave() = 0;
    // What the tool would do, in picture coordinates, over the design.
    virtual void Preview(QPainter& painter) const = 0;
    // True while a gesture changes the design.
    virtual bool Busy() const = 0;
};
