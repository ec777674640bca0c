#pragma once

#include <QScrollArea>

// The window onto the design canvas: 650 x 450 pixels of the window,
// frameless, through which the canvas is seen and scrolled when it is larger
// than that. The panels that lie on the canvas are its children too, so
// they stay in place while the canvas scrolls beneath them.
class TCanvasArea : public QScrollArea {
    Q_OBJECT

public:
    TCanvasArea(const QRect& geometry, QWidget* parent);
};
