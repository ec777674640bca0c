#include "LevelSource.h"

#include "ColourCodes.h"
#include "StickerBook.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace {

// A band is painted as a level maker would fill an area: strokes across it,
// close enough that their cores overlap.
constexpr double BandSpacing = 4;

std::optional<TColour> BrushColour(const QString& word)
{
    for (const TStageColour& stage : StageColours)
        if (word.compare(QLatin1String(stage.Swatch.data(), qsizetype(stage.Swatch.size())), Qt::CaseInsensitive) == 0)
            return stage.Value;
    return std::nullopt;
}

std::optional<QPointF> ParsePoint(const QString& word)
{
    const QStringList parts = word.split(QLatin1Char(','));
    bool okX = false, okY = false;
    if (parts.size() != 2)
        return std::nullopt;
    const double x = parts[0].toDouble(&okX), y = parts[1].toDouble(&okY);
    if (!okX || !okY)
        return std::nullopt;
    return QPointF(x, y);
}

std::optional<std::vector<QPointF>> ParsePoints(const QStringList& words, int from)
{
    std::vector<QPointF> points;
    for (int i = from; i < words.size(); ++i) {
        const std::optional<QPointF> point = ParsePoint(words[i]);
        if (!point)
            return std::nullopt;
        points.push_back(*point);
    }
    return points;
}

void PaintStroke(TDesignPicture& design, const std::vector<QPointF>& points, float dotWidth, TColour colour)
{
    design.Dot(points.front(), dotWidth, colour);
    for (std::size_t i = 1; i < points.size(); ++i)
        design.Segment(points[i - 1], points[i], colour);
}

// Replays one line; returns an error text or an empty string.
QString Apply(TLevelSource& level, const QStringList& words)
{
    const QString& verb = words[0];
    if (verb == QLatin1String("name")) {
        level.Name = words.mid(1).join(QLatin1Char(' '));
        return {};
    }
    if (verb == QLatin1String("instructions")) {
        level.Design.DrawInstructions();
        return {};
    }
    if (verb == QLatin1String("sticker")) {
        const std::optional<QPointF> at = words.size() == 3 ? ParsePoint(words[2]) : std::nullopt;
        if (!at || !StickerNames().contains(words[1]))
            return QStringLiteral("expected sticker NAME X,Y");
        const QImage sticker = StickerPicture(words[1]);
        level.Design.Stamp(sticker, {at->x() - sticker.width() * 0.5, at->y() - sticker.height() * 0.5});
        return {};
    }
    if (verb == QLatin1String("erase")) {
        const auto points = ParsePoints(words, 1);
        if (!points || points->empty())
            return QStringLiteral("expected erase P1 P2 ...");
        const QPointF first = points->front();
        level.Design.EraseDesignRect(int(std::lrint(first.x() - 5)), int(std::lrint(first.y() - 5)), 10, 10);
        for (std::size_t i = 1; i < points->size(); ++i)
            level.Design.EraseAlongLine((*points)[i - 1], (*points)[i]);
        return {};
    }
    const bool big = verb == QLatin1String("bigstroke");
    if (verb == QLatin1String("stroke") || big || verb == QLatin1String("band")) {
        const std::optional<TColour> colour = words.size() > 2 ? BrushColour(words[1]) : std::nullopt;
        const auto points = ParsePoints(words, 2);
        if (!colour || !points || points->empty())
            return QStringLiteral("expected %1 COLOUR P1 P2 ...").arg(verb);
        if (verb != QLatin1String("band")) {
            PaintStroke(level.Design, *points, big ? TDesignPicture::BigDotWidth : TDesignPicture::DotWidth, *colour);
            return {};
        }
        if (points->size() != 2)
            return QStringLiteral("expected band COLOUR X0,Y0 X1,Y1");
        const QPointF a = (*points)[0], b = (*points)[1];
        for (double y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); y += BandSpacing)
            PaintStroke(level.Design, {QPointF(a.x(), y), QPointF(b.x(), y)}, TDesignPicture::DotWidth, *colour);
        return {};
    }
    return QStringLiteral("unknown command \"%1\"").arg(verb);
}

}  // namespace

TLevelSourceResult BuildLevelSource(const QString& text)
{
    TLevelSourceResult result;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QString error = Apply(result.Level, line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        if (!error.isEmpty()) {
            result.Error = QStringLiteral("line %1: %2").arg(i + 1).arg(error);
            return result;
        }
    }
    return result;
}
