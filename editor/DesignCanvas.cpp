/*
 * Shows the document's picture scaled by the zoom, then the grid, the dash-dot outline and the
 * tool's preview over it. The painter is scaled first, so each of these draws in picture
 * coordinates. The canvas repaints whenever the document reports a picture change or a setting
 * changes. Resizing the widget with the zoom lets the scroll area scroll over the magnified size.
 */
#include "DesignCanvas.h"

#include "DesignDocument.h"
#include "EditorTool.h"
#include "PlayArea.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The outline marks the last column and row of the picture.
const QRectF BoundRect(0.5, 0.5, LevelWidth - 2, LevelHeight - 2);
const QColor GridLine(0, 0, 0, 28);
const QColor StrongGridLine(0, 0, 0, 64);
// The strong lines fall on multiples of 50 pixels: 50, 100, 150 and so on.
constexpr int StrongEvery = 5;

}  // namespace

TDesignCanvas::TDesignCanvas(const TDesignDocument& document, QWidget* parent) : QWidget(parent), FDocument(document)
{
    setObjectName(QStringLiteral("LevelDesign"));
    resize(LevelWidth, LevelHeight);
    connect(&document, &TDesignDocument::PictureChanged, this, qOverload<>(&QWidget::update));
}

void TDesignCanvas::SetTool(const TEditorTool* tool)
{
    FTool = tool;
    update();
}

void TDesignCanvas::SetZoom(int zoom)
{
    // Out-of-range zooms are clamped: 0 becomes 1 and 5 becomes 3. At zoom 3 the widget is 1950 x
    // 1350.
    FZoom = std::clamp(zoom, 1, MaxZoom);
    resize(LevelWidth * FZoom, LevelHeight * FZoom);
    update();
}

void TDesignCanvas::SetGridShown(bool shown)
{
    FGridShown = shown;
    update();
}

const QImage& TDesignCanvas::Picture() const
{
    return FDocument.Picture();
}

QPointF TDesignCanvas::ToPicture(QPointF at) const
{
    // For example, canvas point (301, 151) at zoom 2 becomes picture point (150.5, 75.5).
    return QPointF(float(at.x() / FZoom), float(at.y() / FZoom));
}

QPointF TDesignCanvas::FromPicture(QPointF at) const
{
    return at * FZoom;
}

// Magnified pixels stay sharp squares.
void TDesignCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.scale(FZoom, FZoom);
    painter.drawImage(QPointF(0, 0), FDocument.Picture());
    if (FGridShown)
        DrawGrid(painter, painter.transform().inverted().mapRect(event->rect()));
    // A zero-width pen is one screen pixel wide at any zoom.
    painter.setPen(QPen(Qt::black, 0, Qt::DashDotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(BoundRect);
    // The preview is drawn last, so it lies over the picture, the grid and the outline.
    if (FTool)
        FTool->Preview(painter);
}

void TDesignCanvas::DrawGrid(QPainter& painter, const QRect& area) const
{
    // Rounds down to a grid line but never to 0, so no line is drawn on the picture's edge. For
    // example, a left edge of 37 starts at 30, and 5 starts at 10.
    const int firstColumn = std::max(GridStep, area.left() / GridStep * GridStep);
    const int firstRow = std::max(GridStep, area.top() / GridStep * GridStep);
    // Lines go one past the exposed edge but stop at LevelWidth - 1.
    for (int x = firstColumn; x <= std::min(area.right() + 1, LevelWidth - 1); x += GridStep) {
        painter.setPen(QPen(x % (StrongEvery * GridStep) == 0 ? StrongGridLine : GridLine, 0));
        painter.drawLine(QPointF(x, 0), QPointF(x, LevelHeight));
    }
    for (int y = firstRow; y <= std::min(area.bottom() + 1, LevelHeight - 1); y += GridStep) {
        painter.setPen(QPen(y % (StrongEvery * GridStep) == 0 ? StrongGridLine : GridLine, 0));
        painter.drawLine(QPointF(0, y), QPointF(LevelWidth, y));
    }
}

// Taking the press makes the release come here too.
void TDesignCanvas::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
