/*
 * Draws a card into an image kept for its size and device pixel ratio, which paintEvent then
 * copies. SetLines drops that image. SetClickable switches whether mouse events pass through and
 * changes the cursor. A left release on a clickable card emits clicked.
 */
#include "PlayCard.h"

#include "ContentScale.h"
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
    // Starts unclickable and hidden.
    SetClickable(false);
    hide();
}

void TPlayCard::SetLines(const QStringList& lines)
{
    FLines = lines;
    // An empty picture no longer matches the size, so the next paint draws the card anew.
    FPicture = {};
    update();
}

void TPlayCard::SetClickable(bool clickable)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TPlayCard::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // In device pixels: a resize or a screen with another ratio has the card redrawn.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (FPicture.size() != pixels || FPicture.devicePixelRatio() != ratio)
        FPicture = Drawn(pixels, ratio);
    QPainter(this).drawImage(0, 0, FPicture);
}

// The whole band is centred as a block, the headline first.
QImage TPlayCard::Drawn(QSize pixels, qreal pixelRatio) const
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const int scale = TContentScale::Of(this);
    // Scaled, so the band and font sizes are in unscaled units.
    painter.scale(scale, scale);
    const QRect area = TContentScale::UnscaledRect(this);
    // Centred: an area 300 high puts the band's top at 95.
    const QRect band(0, (area.height() - BandHeight) / 2, area.width(), BandHeight);
    painter.fillRect(band, BandColour);
    painter.setPen(Qt::white);
    const QFont headline = CardFont(HeadlinePixelSize, true);
    const QFont line = CardFont(LinePixelSize, false);
    int blockHeight = 0;
    for (int i = 0; i < FLines.size(); ++i)
        blockHeight += QFontMetrics(i == 0 ? headline : line).height() + (i > 0 ? LineGap : 0);
    // Puts the block's middle on the band's centre.
    int top = band.center().y() - blockHeight / 2;
    for (int i = 0; i < FLines.size(); ++i) {
        painter.setFont(i == 0 ? headline : line);
        const int lineHeight = painter.fontMetrics().height();
        painter.drawText(QRect(0, top, area.width(), lineHeight), Qt::AlignCenter, FLines[i]);
        top += lineHeight + LineGap;
    }
    return picture;
}

void TPlayCard::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button counts.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
