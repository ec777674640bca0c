/*
 * Builds one white review sheet of the generated pictures. Each cell holds a folder/name label,
 * the picture at its own size and, to its right, a copy four times larger on a checkerboard. A
 * first pass places cells left to right and wraps them at the fixed sheet width, which sets the
 * height. A second pass paints the cells at those places.
 */
#include "Art.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Zoom = 4;
constexpr int Margin = 16;
constexpr int Gap = 12;
constexpr int LabelHeight = 22;
constexpr int SheetWidth = 2600;
constexpr int CheckerSize = 8;
constexpr int MinCellWidth = 190;  // room for the longest name

// A light checkerboard behind the enlarged copy shows what is see-through.
void DrawChecker(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setClipRect(area);
    for (int y = area.top(); y <= area.bottom(); y += CheckerSize)
        for (int x = area.left(); x <= area.right(); x += CheckerSize) {
            // Parity is counted from the area's own corner, so every enlarged copy starts with a
            // white square at its top-left.
            const bool dark = ((x - area.left()) / CheckerSize + (y - area.top()) / CheckerSize) % 2 != 0;
            painter.fillRect(QRect(x, y, CheckerSize, CheckerSize), dark ? QColor(0xE4, 0xE4, 0xEC) : Qt::white);
        }
    painter.restore();
}

QSize CellSize(const QImage& picture)
{
    // The 1:1 and 4x copies sit side by side: 5 picture widths plus three gaps, and at least 190.
    // A 30-wide picture needs 150 + 36 = 186, so it gets 190. For height, only the taller 4x copy
    // counts.
    return {std::max(picture.width() * (1 + Zoom) + 3 * Gap, MinCellWidth),
            picture.height() * Zoom + LabelHeight + Gap};
}

}  // namespace

QImage MakeContactSheet(const TArtList& pictures)
{
    // Lay the cells out in rows first, to know the sheet's height.
    std::vector<QPoint> places;
    int x = Margin, y = Margin, rowHeight = 0;
    for (const TArtPicture& art : pictures) {
        const QSize cell = CellSize(art.Picture);
        // A cell that would cross the right margin starts a new row unless it is already first in
        // its row. A cell wider than the sheet is therefore placed alone.
        if (x + cell.width() > SheetWidth - Margin && x > Margin) {
            x = Margin;
            y += rowHeight;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += cell.width();
        rowHeight = std::max(rowHeight, cell.height());
    }
    // With no pictures the sheet is 2600 × 32 and blank.
    QImage sheet(SheetWidth, y + rowHeight + Margin, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const TArtPicture& art = pictures[i];
        const QPoint at = places[i];
        painter.setPen(QColor(0x3B, 0x2A, 0x4F));
        painter.drawText(at + QPoint(0, 15), art.Folder + "/" + art.Name);
        const QPoint pictureAt = at + QPoint(0, LabelHeight);
        painter.drawImage(pictureAt, art.Picture);
        const QRect zoomed(pictureAt + QPoint(art.Picture.width() + Gap, 0), art.Picture.size() * Zoom);
        DrawChecker(painter, zoomed);
        painter.drawImage(zoomed, art.Picture);
    }
    return sheet;
}
