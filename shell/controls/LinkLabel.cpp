#include "LinkLabel.h"

#include "Fonts.h"

#include <QMouseEvent>

TLinkLabel::TLinkLabel(const QString& text, int x, int y, QWidget* parent) : QLabel(text, parent)
{
    QFont linkFont(InterfaceFontFamily);
    linkFont.setPixelSize(FontPixelSize);
    setFont(linkFont);
    setWordWrap(false);
    setCursor(Qt::PointingHandCursor);
    setGeometry(x, y, sizeHint().width(), Height);
}

// Accepting the press keeps it from falling through to the screen below and
// makes the release come here.
void TLinkLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
