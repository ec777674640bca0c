#include "FramePainter.h"

#include "Sprites.h"

#include <QPainter>

#include <cmath>
#include <cstring>

namespace {

// An antialiased outline of one pixel reaches half a pixel beyond the
// disc's square and its smoothing one more.
constexpr int DiscMargin = 2;

const QImage& PictureOf(const TSpriteDraw& draw)
{
    return TSprites::Get().Picture(draw.Sprite);
}

void PaintSprite(const TSpriteDraw& draw, QImage& picture, const QRect& clip)
{
    Q_ASSERT(draw.Source.Width() == draw.Destination.Width() && draw.Source.Height() == draw.Destination.Height());
    BlendPicture(picture, PictureOf(draw), draw.Destination.Left, draw.Destination.Top, draw.Sampling, clip);
}

void PaintDisc(const TDiscDraw& disc, QImage& picture, const QRect& clip)
{
    QPainter painter(&picture);
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor::fromRgba(disc.Colour));
    painter.setBrush(QColor::fromRgba(disc.Colour));
    painter.drawEllipse(QRectF(disc.Left, disc.Top, disc.Size, disc.Size));
}

void Paint(const TDraw& draw, QImage& picture, const QRect& clip)
{
    if (const auto* sprite = std::get_if<TSpriteDraw>(&draw))
        PaintSprite(*sprite, picture, clip);
    else
        PaintDisc(std::get<TDiscDraw>(draw), picture, clip);
}

void Clear(QImage& picture, const QRect& rect)
{
    const std::size_t bytes = std::size_t(rect.width()) * sizeof(TColour);
    uchar* const rows = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memset(rows + y * stride + std::size_t(rect.left()) * sizeof(TColour), 0, bytes);
}

// Where a draw changed. One that moved a little counts the rectangle around
// both its places: one rectangle instead of the three bands their union is
// cut into, for a few pixels more, and every rectangle of the result is
// another pass over the draws here and another piece for the window to paint
// and send.
void AddChange(QRegion& changed, const QRect& was, const QRect& is)
{
    if (was.intersects(is)) {
        changed += was | is;
    } else {
        changed += was;
        changed += is;
    }
}

}  // namespace

QRect DrawnRect(const TDraw& draw)
{
    if (const auto* sprite = std::get_if<TSpriteDraw>(&draw))
        return BlendedRect(PictureOf(*sprite), sprite->Destination.Left, sprite->Destination.Top);
    const TDiscDraw& disc = std::get<TDiscDraw>(draw);
    return QRectF(disc.Left, disc.Top, disc.Size, disc.Size)
        .toAlignedRect()
        .adjusted(-DiscMargin, -DiscMargin, DiscMargin, DiscMargin);
}

void PaintFrame(const TFrameOutput& output, QImage& picture)
{
    // A whole-picture clear goes straight to the memory.
    if (output.ClearsPicture())
        std::memset(picture.bits(), 0, std::size_t(picture.sizeInBytes()));
    for (const TDraw& draw : output.Draws())
        Paint(draw, picture, picture.rect());
}

QRegion TFramePainter::Paint(const TFrameOutput& output, QImage& picture)
{
    const QRegion changed = TakeDraws(output) & picture.rect();
    for (const QRect& rect : changed)
        Clear(picture, rect);
    for (const TShown& shown : FNext)
        for (const QRect& rect : changed)
            if (const QRect clip = rect & shown.Rect; !clip.isEmpty())
                ::Paint(shown.Draw, picture, clip);
    std::swap(FShown, FNext);
    return changed;
}

// Lists the draws the picture will hold after the step and returns the
// places where they differ from those it holds.
QRegion TFramePainter::TakeDraws(const TFrameOutput& output)
{
    FNext.clear();
    if (!output.ClearsPicture())
        FNext = FShown;
    QRegion changed;
    for (const TDraw& draw : output.Draws()) {
        const std::size_t place = FNext.size();
        const TShown* const before = place < FShown.size() ? &FShown[place] : nullptr;
        if (before && before->Draw == draw) {
            FNext.push_back(*before);
            continue;
        }
        const TShown after{draw, DrawnRect(draw)};
        AddChange(changed, before ? before->Rect : QRect(), after.Rect);
        FNext.push_back(after);
    }
    for (std::size_t gone = FNext.size(); gone < FShown.size(); ++gone)
        changed += FShown[gone].Rect;
    return changed;
}
