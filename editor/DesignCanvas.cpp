#include "DesignCanvas.h"

#include "DesignDocument.h"
#include "EditorTool.h"
#include "PlayArea.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The outline marks the last column and row of the picture.
const QRectF BoundRect(0.5, 0.5, LevelWidth - 2, LevelHeight - 2);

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

const QImage& TDesignCanvas::Picture() const
{
    return FDocument.Picture();
}

QPointF TDesignCanvas::ToPicture(QPointF at) const
{
    return QPointF(float(at.x()), float(at.y()));
}

void TDesignCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), FDocument.Picture());
    painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(BoundRect);
    if (FTool)
        FTool->Preview(painter);
}

// Taking the press makes the release come here too.
void TDesignCanvas::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
