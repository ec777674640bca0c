/*
 * Creates the links strip as a sibling in the canvas's parent, LinksRowHeight tall, directly above
 * the canvas's geometry.
 */
#include "DesignCanvas.h"

#include "LinkLabel.h"

TDesignCanvas::TDesignCanvas(const QRect& geometry, QWidget* parent)
    : TPictureView(geometry, parent), FLinksRow(new QWidget(parent))
{
    FLinksRow->setObjectName(QStringLiteral("LevelDesignLinks"));
    FLinksRow->setGeometry(geometry.x(), geometry.y() - LinksRowHeight, geometry.width(), LinksRowHeight);
}

TLinkLabel* TDesignCanvas::AddLink(const QString& text, int x, int y)
{
    // Adding LinksRowHeight turns a canvas-relative y into a strip-relative one. For example, y =
    // -33 lands at the strip's top.
    return new TLinkLabel(text, x, y + LinksRowHeight, FLinksRow);
}

void TDesignCanvas::setVisible(bool visible)
{
    TPictureView::setVisible(visible);
    FLinksRow->setVisible(visible);
}
