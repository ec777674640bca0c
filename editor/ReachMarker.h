#pragma once

#include <QWidget>

// A ring over the design canvas around the furthest point a search for the
// crown reached, so the level maker sees where the way breaks off. It lies
// over the design, not in it: nothing is painted into the picture.
class TReachMarker : public QWidget {
    Q_OBJECT

public:
    static constexpr int Size = 64;

    explicit TReachMarker(QWidget* canvas);

    // Centres the ring on a point of the canvas.
    void MarkAt(QPointF centre);

protected:
    void paintEvent(QPaintEvent* event) override;
};
