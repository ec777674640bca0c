/*
 * Finds the bounding rectangle of the pixels that differ between two equal-sized pictures. Each
 * picture's rows inside that rectangle are packed tightly and compressed. Undo or redo writes one
 * side back row by row. This only works on a picture of the same size and 4-byte format as the one
 * it was kept from.
 */
#include "DesignChange.h"

#include <algorithm>
#include <cstring>

namespace {

// The fastest zlib level: a region is compressed at the end of every stroke,
// and painted levels are mostly runs of equal pixels that compress well at
// any level.
constexpr int CompressionLevel = 1;
constexpr int BytesPerPixel = 4;

}  // namespace

std::optional<TDesignChange> TDesignChange::Between(const QImage& before, const QImage& after)
{
    const QRect area = ChangedArea(before, after);
    if (area.isEmpty())
        return std::nullopt;
    return TDesignChange(Keep(before, area), Keep(after, area));
}

// Whole rows are compared first, so an unchanged row costs one memcmp.
QRect TDesignChange::ChangedArea(const QImage& before, const QImage& after)
{
    const int rowBytes = before.width() * BytesPerPixel;
    // These start out of range, so the first changed row sets all four.
    int left = before.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < before.height(); ++y) {
        const auto* was = reinterpret_cast<const quint32*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const quint32*>(after.constScanLine(y));
        if (std::memcmp(was, now, std::size_t(rowBytes)) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = 0;
        // The row is known to differ, so neither scan can run past its ends.
        while (was[x] == now[x])
            ++x;
        left = std::min(left, x);
        x = before.width() - 1;
        while (was[x] == now[x])
            --x;
        right = std::max(right, x);
    }
    if (top < 0)
        return {};
    // QRect built from two corners includes both of them. For example, if pixels 3 to 7 differ,
    // left is 3, right is 7 and the width is 5.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TDesignChange::TSide TDesignChange::Keep(const QImage& picture, QRect area)
{
    QByteArray rows;
    const int rowBytes = area.width() * BytesPerPixel;
    rows.reserve(qsizetype(rowBytes) * area.height());
    for (int y = area.top(); y <= area.bottom(); ++y)
        rows.append(reinterpret_cast<const char*>(picture.constScanLine(y)) + area.left() * BytesPerPixel, rowBytes);
    return {area, qCompress(rows, CompressionLevel)};
}

void TDesignChange::Put(const TSide& side, QImage& picture)
{
    // The rows come back tightly packed: row n of the area starts at n * rowBytes.
    const QByteArray rows = qUncompress(side.Pixels);
    const int rowBytes = side.Area.width() * BytesPerPixel;
    for (int y = side.Area.top(); y <= side.Area.bottom(); ++y)
        std::memcpy(picture.scanLine(y) + side.Area.left() * BytesPerPixel,
                    rows.constData() + qsizetype(rowBytes) * (y - side.Area.top()), std::size_t(rowBytes));
}
