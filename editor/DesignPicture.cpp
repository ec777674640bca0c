#include "DesignPicture.h"

#include "Nearest.h"
#include "PlayArea.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr TColour InstructionsColour = 0xFFFF33CC;
constexpr int InstructionsFontPixels = 18;
const QString InstructionsText = QStringLiteral("Don't overlap stages and actors\rShift + click gives bigger dot");

TColour PixelAt(const QImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return Transparent;
    return reinterpret_cast<const TColour*>(image.constScanLine(y))[x];
}

// Weighted mix of four premultiplied pixels, each channel rounded.
TColour Mix(const TColour (&p)[4], const double (&w)[4])
{
    TColour result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        double sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += w[i] * double((p[i] >> shift) & 0xFF);
        result |= TColour(std::min(255.0, std::floor(sum + 0.5))) << shift;
    }
    return result;
}

// Source-over of premultiplied colour: the source plus the destination
// scaled by what the source leaves uncovered.
TColour Over(TColour source, TColour destination)
{
    const unsigned keep = 255 - AlphaOf(source);
    if (keep == 0)
        return source;
    TColour result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const unsigned s = (source >> shift) & 0xFF;
        const unsigned d = (destination >> shift) & 0xFF;
        result |= TColour(std::min(255u, s + (d * keep + 127) / 255)) << shift;
    }
    return result;
}

}  // namespace

TDesignPicture::TDesignPicture() : FPicture(LevelWidth, LevelHeight, QImage::Format_ARGB32_Premultiplied)
{
    FPicture.fill(Transparent);
}

void TDesignPicture::Stroke(QPointF from, QPointF to, float width, TColour colour)
{
    // Fully transparent paint changes nothing under source-over.
    if (AlphaOf(colour) == 0)
        return;
    QPainter painter(&FPicture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor::fromRgba(colour), double(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    if (from == to) {
        // Two round caps of a zero-length line make a disc.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(colour));
        painter.drawEllipse(from, double(width) / 2, double(width) / 2);
        return;
    }
    painter.drawLine(from, to);
}

void TDesignPicture::Dot(QPointF centre, float width, TColour colour) { Stroke(centre, centre, width, colour); }

void TDesignPicture::Segment(QPointF from, QPointF to, TColour colour) { Stroke(from, to, SegmentWidth, colour); }

void TDesignPicture::EraseDesignRect(int X, int Y, int W, int H)
{
    const int right = std::min(X + W, FPicture.width() - 1);
    const int bottom = std::min(Y + H, FPicture.height() - 1);
    for (int y = std::max(Y, 0); y <= bottom; ++y) {
        auto* line = reinterpret_cast<TColour*>(FPicture.scanLine(y));
        for (int x = std::max(X, 0); x <= right; ++x)
            line[x] = Transparent;
    }
}

void TDesignPicture::EraseAlongLine(QPointF A, QPointF B)
{
    const int px = nearest(float(A.x())), py = nearest(float(A.y()));
    const int qx = nearest(float(B.x())), qy = nearest(float(B.y()));
    const int steps = std::max(std::abs(px - qx), std::abs(py - qy));
    if (steps == 0)
        return;  // the same pixel: nothing more to erase
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const int x = px + nearest((qx - px) * t);
        const int y = py + nearest((qy - py) * t);
        EraseDesignRect(x - EraserReach, y - EraserReach, 2 * EraserReach, 2 * EraserReach);
    }
}

// The toolkit snaps a pure translation to whole pixels, which would lose the
// half-pixel placement of odd-sized stickers; the resampling is done here.
TStampLayer TDesignPicture::Resample(const QImage& sticker, QPointF topLeft) const
{
    const double left = topLeft.x(), top = topLeft.y();
    const int x0 = std::max(0, int(std::floor(left)));
    const int y0 = std::max(0, int(std::floor(top)));
    const int x1 = std::min(FPicture.width() - 1, int(std::ceil(left + sticker.width())) - 1);
    const int y1 = std::min(FPicture.height() - 1, int(std::ceil(top + sticker.height())) - 1);
    TStampLayer layer{QPoint(x0, y0), QImage(std::max(0, x1 - x0 + 1), std::max(0, y1 - y0 + 1),
                                              QImage::Format_ARGB32_Premultiplied)};
    for (int y = y0; y <= y1; ++y) {
        // Pixel centres map to sticker coordinates; weights split between
        // the two nearest sticker pixels on each axis.
        const double v = y + 0.5 - top - 0.5;
        const int sy = int(std::floor(v));
        const double fy = v - sy;
        auto* line = reinterpret_cast<TColour*>(layer.Pixels.scanLine(y - y0));
        for (int x = x0; x <= x1; ++x) {
            const double u = x + 0.5 - left - 0.5;
            const int sx = int(std::floor(u));
            const double fx = u - sx;
            const TColour p[4] = {PixelAt(sticker, sx, sy), PixelAt(sticker, sx + 1, sy),
                                  PixelAt(sticker, sx, sy + 1), PixelAt(sticker, sx + 1, sy + 1)};
            const double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            line[x - x0] = Mix(p, w);
        }
    }
    return layer;
}

TStampLayer TDesignPicture::Stamp(const QImage& sticker, QPointF topLeft)
{
    TStampLayer layer = Resample(sticker, topLeft);
    for (int y = 0; y < layer.Pixels.height(); ++y) {
        const auto* source = reinterpret_cast<const TColour*>(layer.Pixels.constScanLine(y));
        auto* line = reinterpret_cast<TColour*>(FPicture.scanLine(layer.TopLeft.y() + y)) + layer.TopLeft.x();
        for (int x = 0; x < layer.Pixels.width(); ++x)
            if (source[x] != Transparent)
                line[x] = Over(source[x], line[x]);
    }
    return layer;
}

void TDesignPicture::Clear() { FPicture.fill(Transparent); }

void TDesignPicture::DrawInstructions()
{
    QPainter painter(&FPicture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(InstructionsFontPixels);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(InstructionsColour));
    QString text = InstructionsText;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    painter.drawText(QRectF(0, 0, LevelWidth, LevelHeight), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void TDesignPicture::Replace(const QImage& gamePicture)
{
    FPicture = gamePicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
