#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The window's content is laid out for a window of 708 x 522 pixels. The
// window can show it magnified by a whole factor, its top-left corner at an
// origin within the window (centred in a full screen, say). Factor and
// origin are kept for each window, so every control finds them through
// its own window and no control needs to be told of a change.
//
// Changing them moves and sizes every control of the window alike: its
// geometry, size limits, explicit font and layout spacing, the icons of its
// buttons and the scrolling of its views. Beyond that, a control that paints itself scales its painter
// by Of(this), and code that places a control while the program runs places
// it with its unmagnified rectangle through Placed().
class TContentScale {
public:
    static constexpr int MaxFactor = 4;

    // The factor of the widget's window; 1 until one is set.
    static int Of(const QWidget* widget);
    static QPoint Origin(const QWidget* widget);

    // Rescales every control of the window from the factor and origin it
    // has to these.
    static void Set(QWidget* window, int factor, QPoint origin = {});

    // An unmagnified rectangle or point of a control's parent as the parent
    // shows it now: magnified, and moved by the origin when the parent is
    // the window.
    static QRect Placed(const QWidget* parent, const QRect& rect);
    static QPoint Placed(const QWidget* parent, QPoint point);

    // The widget's own rectangle, unmagnified: what it paints into once its
    // painter is scaled.
    static QRect UnscaledRect(const QWidget* widget);
};
