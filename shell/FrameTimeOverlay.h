#pragma once

#include <QLabel>

class TFrameStats;

// The frame-time overlay of the play screen, switched on and off with F3:
// frames per second and the cost of the last frame's game logic and drawing.
class TFrameTimeOverlay : public QLabel {
    Q_OBJECT

public:
    explicit TFrameTimeOverlay(QWidget* parent);

    void Show(const TFrameStats& stats, std::int64_t nowNs);
};
