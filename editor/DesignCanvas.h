#pragma once

#include <QWidget>

class TDesignDocument;
class TEditorTool;

// The design canvas: the design shown one pixel per pixel, the current
// tool's preview over it and a dash-dot outline along its edge. Pointer
// positions become picture coordinates here.
class TDesignCanvas : public QWidget {
    Q_OBJECT

public:
    TDesignCanvas(const TDesignDocument& document, QWidget* parent);

    void SetTool(const TEditorTool* tool);
    // The design as the canvas shows it.
    const QImage& Picture() const;
    // A point of the canvas as a point of the picture, in the single
    // precision the editor works in.
    QPointF ToPicture(QPointF at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const TDesignDocument& FDocument;
    const TEditorTool* FTool = nullptr;
};
