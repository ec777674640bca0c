/*
 * Lays the level thumbnails onto one white image in a grid of Columns per row. Each picture is
 * scaled into a fixed frame with a grey outline and has a one-line caption below it. The image
 * size follows from the count, with rows rounded up: 23 levels make 3 rows and an image of 10 +
 * 10*173 = 1740 by 10 + 3*143 = 439 pixels.
 */
#include "LevelContactSheet.h"

#include <QPainter>

namespace {
// Ten to a row: a row is a world.
constexpr int Columns = 10;
constexpr int ThumbWidth = 163;  // a quarter of 650 x 450
constexpr int ThumbHeight = 113;
constexpr int CaptionHeight = 20;
constexpr int Gap = 10;
}  // namespace

QImage LevelContactSheet(const std::vector<TLevelThumbnail>& levels)
{
    const int rows = (int(levels.size()) + Columns - 1) / Columns;
    QImage sheet(Gap + Columns * (ThumbWidth + Gap), Gap + rows * (ThumbHeight + CaptionHeight + Gap),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Index 12 lands in column 2 of row 1.
        const int x = Gap + int(i % Columns) * (ThumbWidth + Gap);
        const int y = Gap + int(i / Columns) * (ThumbHeight + CaptionHeight + Gap);
        const QRect frame(x, y, ThumbWidth, ThumbHeight);
        painter.drawImage(frame, levels[i].Picture);
        painter.setPen(QColor(0xCC, 0xCC, 0xCC));
        // Shrunk by one because a QRect outline is drawn one pixel wider and taller than the rect,
        // which would spill outside the frame.
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        const QString caption = QStringLiteral("%1. %2").arg(levels[i].Number).arg(levels[i].Name);
        // Elided, so a long name ends in an ellipsis instead of running into the next column.
        painter.drawText(QRect(x, y + ThumbHeight, ThumbWidth, CaptionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(caption, Qt::ElideRight, ThumbWidth));
    }
    return sheet;
}
