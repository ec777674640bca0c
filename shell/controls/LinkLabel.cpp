#include "LinkLabel.h"

#include "Fonts.h"

#include <QMouseEvent>

namespace {

constexpr QColor HoverColour(0, 102, 204);

}  // namespace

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

void TLinkLabel::enterEvent(QEnterEvent* event)
{
    ShowHover(true);
    QLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event)
{
    ShowHover(false);
    QLabel::leaveEvent(event);
}

// The link's own colours come back when the pointer leaves.
void TLinkLabel::ShowHover(bool hovered)
{
    QFont shown = font();
    shown.setUnderline(hovered);
    setFont(shown);
    if (!hovered) {
        setPalette(FUnhoveredPalette);
        return;
    }
    FUnhoveredPalette = palette();
    QPalette colours = FUnhoveredPalette;
    colours.setColor(QPalette::WindowText, HoverColour);
    setPalette(colours);
}
