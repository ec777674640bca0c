#include "DesignPicture.h"

#include "Nearest.h"
#include "PictureBlend.h"
#include "PictureCodec.h"
#include "PlayArea.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr TColour InstructionsColour = 0xFFFF33CC;
constexpr int InstructionsFontPixels = 18;
const QString InstructionsText = QStringLiteral("Don't overlap stages and actors\rShift + click gives bigger dot");

// The toolkit's antialiasing may reach a pixel beyond the pen's half width.
constexpr double CoverageMargin = 2;

unsigned Scale(unsigned value, unsigned by) { return (value * by + 127) / 255; }

// Paint of a brush (its file colour) laid with the given cover (0..255) over
// a pixel, source-over. Paint over the same colour keeps that colour and only
// gains cover. Blending each premultiplied channel with its own rounding, as
// the toolkit does, would leave pixels where the soft edges of two dabs
// overlap (a band is strokes 4 rows apart) fully opaque yet a step off the
// brush colour: solid ground that no switch removes, since a switch knows
// only its exact colour.
TColour Cover(TColour destination, TColour brush, unsigned covered)
{
    const TColour straight = brush & 0x00FFFFFF;
    const unsigned sourceAlpha = Scale(AlphaOf(brush), covered);
    const unsigned destinationAlpha = AlphaOf(destination);
    if (destination == ToGameValue(straight | TColour(destinationAlpha) << 24)) {
        const unsigned alpha = sourceAlpha + Scale(destinationAlpha, 255 - sourceAlpha);
        return ToGameValue(straight | TColour(alpha) << 24);
    }
    return SourceOver(ToGameValue(straight | TColour(sourceAlpha) << 24), destination);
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
    const double reach = double(width) / 2 + CoverageMargin;
    const QRect area =
        QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect() & FPicture.rect();
    if (area.isEmpty())
        return;
    QImage coverage(area.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Transparent);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-area.topLeft());
        if (from == to) {
            // Two round caps of a zero-length line make a disc.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(from, double(width) / 2, double(width) / 2);
        } else {
            painter.setPen(QPen(Qt::white, double(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(from, to);
        }
    }
    const TColour brush = ToFileColour(colour);
    for (int y = 0; y < area.height(); ++y) {
        const auto* cover = reinterpret_cast<const TColour*>(coverage.constScanLine(y));
        auto* line = reinterpret_cast<TColour*>(FPicture.scanLine(area.top() + y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            if (const unsigned covered = AlphaOf(cover[x]))
                line[x] = Cover(line[x], brush, covered);
    }
}

void TDesignPicture::Dot(QPointF centre, float width, TColour colour) { Stroke(centre, centre, width, colour); }

void TDesignPicture::Segment(QPointF from, QPointF to, TColour colour, float width)
{
    Stroke(from, to, width, colour);
}

void TDesignPicture::Rectangle(QPointF corner, QPointF opposite, TColour colour, float width, bool filled)
{
    if (filled)
        FillInside(QRectF(corner, opposite).normalized(), colour);
    const QPointF corners[] = {corner, QPointF(opposite.x(), corner.y()), opposite, QPointF(corner.x(), opposite.y())};
    for (int side = 0; side < 4; ++side)
        Segment(corners[side], corners[(side + 1) % 4], colour, width);
}

// A pixel lies inside when its middle does, and is fully covered, as a
// pixel inside a stroke is.
void TDesignPicture::FillInside(const QRectF& area, TColour colour)
{
    constexpr unsigned FullCover = 255;
    const int left = std::max(0, int(std::ceil(area.left() - 0.5)));
    const int right = std::min(FPicture.width() - 1, int(std::floor(area.right() - 0.5)));
    const int top = std::max(0, int(std::ceil(area.top() - 0.5)));
    const int bottom = std::min(FPicture.height() - 1, int(std::floor(area.bottom() - 0.5)));
    const TColour brush = ToFileColour(colour);
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<TColour*>(FPicture.scanLine(y));
        for (int x = left; x <= right; ++x)
            line[x] = Cover(line[x], brush, FullCover);
    }
}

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

void TDesignPicture::EraseAlongLine(QPointF A, QPointF B, int reach)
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
        EraseDesignRect(x - reach, y - reach, 2 * reach, 2 * reach);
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
