#include "DesignPicture.h"

#include "Nearest.h"
#include "PictureBlend.h"
#include "PlayArea.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr TColour InstructionsColour = 0xFFFF33CC;
constexpr int InstructionsFontPixels = 18;
const QString InstructionsText = QStringLiteral("Don't overlap stages and actors\rShift + click gives bigger dot");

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
// The sticker resampled at its real position onto a layer of the pixels it
// covers: bilinear, so an odd-sized sticker centred on the pointer lands on
// a half pixel with each pixel the mean of two neighbours.
TStampLayer TDesignPicture::Resample(const QImage& sticker, QPointF topLeft) const
{
    const double left = topLeft.x(), top = topLeft.y();
    const int x0 = std::max(0, int(std::floor(left)));
    const int y0 = std::max(0, int(std::floor(top)));
    const int x1 = std::min(FPicture.width() - 1, int(std::ceil(left + sticker.width())) - 1);
    const int y1 = std::min(FPicture.height() - 1, int(std::ceil(top + sticker.height())) - 1);
    TStampLayer layer{QPoint(x0, y0), QImage(std::max(0, x1 - x0 + 1), std::max(0, y1 - y0 + 1),
                                              QImage::Format_ARGB32_Premultiplied)};
    layer.Pixels.fill(Transparent);
    BlendPicture(layer.Pixels, sticker, left - x0, top - y0, TSampling::Smooth);
    return layer;
}

TStampLayer TDesignPicture::Stamp(const QImage& sticker, QPointF topLeft)
{
    TStampLayer layer = Resample(sticker, topLeft);
    BlendPicture(FPicture, layer.Pixels, layer.TopLeft.x(), layer.TopLeft.y(), TSampling::Smooth);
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
