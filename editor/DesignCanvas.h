#pragma once

#include <QWidget>

class TDesignDocument;
class TEditorTool;

// The design canvas: the design shown one pixel per pixel, or magnified two
// or three times, with a grid if wanted, the current tool's preview over it
// and a dash-dot outline along its edge. Pointer positions become picture
// coordinates here.
class TDesignCanvas : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxZoom = 3;
    // Grid lines every so many picture pixels, stronger every fifth.
    static constexpr int GridStep = 10;

    TDesignCanvas(const TDesignDocument& document, QWidget* parent);

    void SetTool(const TEditorTool* tool);
    void SetZoom(int zoom);
    int Zoom() const { return FZoom; }
    void SetGridShown(bool shown);
    bool GridShown() const { return FGridShown; }

    // The design as the canvas shows it.
    const QImage& Picture() const;
    // A point of the canvas as a point of the picture, in the single
    // precision the editor works in, and back.
    QPointF ToPicture(QPointF at) const;
    QPointF FromPicture(QPointF at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void DrawGrid(QPainter& painter, const QRect& area) const;

    const TDesignDocument& FDocument;
    const TEditorTool* FTool = nullptr;
    int FZoom = 1;
    bool FGridShown = false;
};
