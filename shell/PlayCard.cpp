#include "PlayCard.h"

#include "Fonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QColor BandColour(0, 0, 0, 150);
constexpr int BandHeight = 110;
constexpr int HeadlinePixelSize = 36;
constexpr int LinePixelSize = 16;
constexpr int LineGap = 6;

QFont CardFont(int pixelSize, bool bold)
{
    QFont font(InterfaceFontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

TPlayCard::TPlayCard(const QRect& geometry, QWidget* parent) : QWidget(parent)
{
    setGeometry(geometry);
    SetClickable(false);
    hide();
}

void TPlayCard::SetLines(const QStringList& lines)
{
    FLines = lines;
    update();
}

void TPlayCard::SetClickable(bool clickable)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The whole band is centred as a block, the headline first.
void TPlayCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect band(0, (height() - BandHeight) / 2, width(), BandHeight);
    painter.fillRect(band, BandColour);
    painter.setPen(Qt::white);
    const QFont headline = CardFont(HeadlinePixelSize, true);
    const QFont line = CardFont(LinePixelSize, false);
    int blockHeight = 0;
    for (int i = 0; i < FLines.size(); ++i)
        blockHeight += QFontMetrics(i == 0 ? headline : line).height() + (i > 0 ? LineGap : 0);
    int top = band.center().y() - blockHeight / 2;
    for (int i = 0; i < FLines.size(); ++i) {
        painter.setFont(i == 0 ? headline : line);
        const int lineHeight = painter.fontMetrics().height();
        painter.drawText(QRect(0, top, width(), lineHeight), Qt::AlignCenter, FLines[i]);
        top += lineHeight + LineGap;
    }
}

void TPlayCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
