/*
 * Turns a line-based level source into a level. Each line, cut at '#', is split into words led by
 * a verb. Name, world, seed, terrain, cut and backdrop lines act while gathering; every other line
 * is kept and replayed only after the terrain layer is rendered into the picture, so strokes,
 * stickers and erasures land over the ground. Backdrops go behind last, then the recorded stickers
 * are used to reject accidental markers. The first failing line stops the build with "line N: ..."
 * as the error.
 */
#include "LevelSource.h"

#include "Backdrop.h"
#include "ColourCodes.h"
#include "IntendedMarkers.h"
#include "PlayArea.h"
#include "StickerBook.h"
#include "TerrainLayer.h"

#include <QPainterPath>
#include <QRect>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

// A band is painted as a level maker would fill an area: strokes across it,
// close enough that their cores overlap.
constexpr double BandSpacing = 4;
// Corner radius of a slab written without a radius word.
constexpr double DefaultSlabRadius = 10;
// World numbers are accepted from 1 up to this.
constexpr int WorldCount = 6;

// Matches a stage colour's swatch name regardless of case; an unknown word gives none.
std::optional<TColour> BrushColour(const QString& word)
{
    for (const TStageColour& stage : StageColours)
        if (word.compare(QLatin1String(stage.Swatch.data(), qsizetype(stage.Swatch.size())), Qt::CaseInsensitive) == 0)
            return stage.Value;
    return std::nullopt;
}

// Exactly one comma with a number on each side: "10,20" gives (10, 20); "10,20,30" or "a,5" give
// none.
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

// All or nothing over words[from, to): one bad word fails the whole list. An empty range gives an
// empty list, which callers reject themselves where needed.
std::optional<std::vector<QPointF>> ParsePoints(const QStringList& words, int from, int to)
{
    std::vector<QPointF> points;
    for (int i = from; i < to; ++i) {
        const std::optional<QPointF> point = ParsePoint(words[i]);
        if (!point)
            return std::nullopt;
        points.push_back(*point);
    }
    return points;
}

std::optional<std::vector<QPointF>> ParsePoints(const QStringList& words, int from)
{
    return ParsePoints(words, from, int(words.size()));
}

// A whole number no smaller than least; "0" fails when least is 1.
std::optional<int> ParseWhole(const QString& word, int least)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < least)
        return std::nullopt;
    return value;
}

// The four sides as rectangles of the picture, T pixels thick.
std::optional<QPainterPath> FrameShape(const QStringList& sides, int thickness)
{
    // Each named side adds a rectangle along that edge; "all" adds all four, and naming a side
    // twice adds it twice.
    QPainterPath frame;
    for (const QString& side : sides) {
        const bool all = side == QLatin1String("all");
        if (!all && side != QLatin1String("left") && side != QLatin1String("right") && side != QLatin1String("top") &&
            side != QLatin1String("bottom"))
            return std::nullopt;
        if (all || side == QLatin1String("left"))
            frame.addRect(0, 0, thickness, LevelHeight);
        if (all || side == QLatin1String("right"))
            frame.addRect(LevelWidth - thickness, 0, thickness, LevelHeight);
        if (all || side == QLatin1String("top"))
            frame.addRect(0, 0, LevelWidth, thickness);
        if (all || side == QLatin1String("bottom"))
            frame.addRect(0, LevelHeight - thickness, LevelWidth, thickness);
    }
    // Winding fill keeps overlaps filled, such as the corner squares where top meets left, which
    // odd-even filling would leave empty.
    frame.setFillRule(Qt::WindingFill);
    return frame;
}

// rect, slab or poly and their points, from words[from] on.
std::optional<QPainterPath> ParseShape(const QStringList& words, int from)
{
    if (from >= words.size())
        return std::nullopt;
    const QString& kind = words[from];
    QPainterPath shape;
    if (kind == QLatin1String("rect") || kind == QLatin1String("slab")) {
        const bool slab = kind == QLatin1String("slab");
        // Index just past the two corner words: in "cut rect 0,0 10,10", from is 1, corners is 4
        // and the line must have exactly 4 words; a slab may have one more, its radius.
        const int corners = from + 3;
        if (words.size() != corners && !(slab && words.size() == corners + 1))
            return std::nullopt;
        const auto points = ParsePoints(words, from + 1, corners);
        if (!points)
            return std::nullopt;
        // Normalized, so the two corners may come in either order.
        const QRectF rect = QRectF((*points)[0], (*points)[1]).normalized();
        bool ok = true;
        // An extra word can only be a slab's radius, since a rect with one was rejected above;
        // "slab 0,0 100,20" takes the default radius.
        const double radius = words.size() > corners ? words[corners].toDouble(&ok) : DefaultSlabRadius;
        if (!ok || radius < 0)
            return std::nullopt;
        slab ? shape.addRoundedRect(rect, radius, radius) : shape.addRect(rect);
        return shape;
    }
    if (kind == QLatin1String("poly")) {
        const auto points = ParsePoints(words, from + 1);
        // At least three points; the path is closed back to the first.
        if (!points || points->size() < 3)
            return std::nullopt;
        shape.addPolygon(QPolygonF(QList<QPointF>(points->begin(), points->end())));
        shape.closeSubpath();
        return shape;
    }
    return std::nullopt;
}

// The first point becomes a dot of the given width and each later point is joined to the one
// before; a single point leaves only the dot. Callers pass at least one point.
void PaintStroke(TDesignPicture& design, const std::vector<QPointF>& points, float dotWidth, TColour colour)
{
    design.Dot(points.front(), dotWidth, colour);
    for (std::size_t i = 1; i < points.size(); ++i)
        design.Segment(points[i - 1], points[i], colour);
}

// An FNV-1a hash of the title: levels differ in texture without a seed line.
std::uint32_t SeedOfTitle(const QString& title)
{
    std::uint32_t hash = 2166136261u;
    for (const QChar c : title) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

// A backdrop line, kept until the design is otherwise finished.
struct TBackdropLine {
    TBackdropKind Kind;
    const TTerrainFamily* Family;
    QRect Area;
};

// A deferred line with its one-based source line number, so replay errors name the line they came
// from.
struct TEditorLine {
    int Line;
    QStringList Words;
};

// Builds one source: the layers' commands are gathered first, the editor's
// actions replayed over the terrain, the backdrop put behind at the end.
class TSourceBuilder {
public:
    // Both layers span the played area.
    TSourceBuilder() : FTerrain(LevelWidth, LevelHeight), FMarkers(LevelWidth, LevelHeight) {}

    TLevelSourceResult Build(const QString& text);

private:
    QString Gather(int line, const QStringList& words);
    QString Terrain(const QStringList& words);
    QString Cut(const QStringList& words);
    QString Backdrop(const QStringList& words);
    QString Replay(const TEditorLine& line);
    QString Stamp(int line, const QStringList& words);
    QString Erase(const QStringList& words);
    QString Paint(const QStringList& words);
    // A seed line wins; otherwise the name is hashed. Seed is only read after gathering, so the
    // last name line is the one that counts.
    std::uint32_t Seed() const { return FSeed ? *FSeed : SeedOfTitle(FLevel.Name); }

    TLevelSource FLevel;
    TTerrainLayer FTerrain;
    std::vector<TBackdropLine> FBackdrop;
    std::vector<TEditorLine> FEditorLines;
    std::optional<std::uint32_t> FSeed;
    TIntendedMarkers FMarkers;
};

TLevelSourceResult TSourceBuilder::Build(const QString& text)
{
    TLevelSourceResult result;
    // Records the error and returns the result with its Level left unset.
    auto failed = [&](int line, const QString& error) {
        result.Error = QStringLiteral("line %1: %2").arg(line).arg(error);
        return result;
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Blank and comment-only lines are skipped but still counted, so reported numbers match
        // the text.
        const QString line = lines[i].section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        // The line is non-empty after trimming, so Gather always gets at least one word.
        if (const QString error = Gather(i + 1, line.split(QLatin1Char(' '), Qt::SkipEmptyParts)); !error.isEmpty())
            return failed(i + 1, error);
    }
    // Rendered before any replay so that the editor's lines paint over the ground.
    if (!FTerrain.IsEmpty()) {
        QImage ground = FLevel.Design.Picture();
        FTerrain.Render(ground, Seed());
        FLevel.Design.Replace(ground);
    }
    for (const TEditorLine& line : FEditorLines)
        if (const QString error = Replay(line); !error.isEmpty())
            return failed(line.Line, error);
    if (!FBackdrop.empty()) {
        TBackdrop backdrop(LevelWidth, LevelHeight);
        // Each backdrop gets its own seed, Seed() + i * 101: with seed 7 these are 7, 108, 209.
        for (std::size_t i = 0; i < FBackdrop.size(); ++i)
            backdrop.Add(FBackdrop[i].Kind, *FBackdrop[i].Family, FBackdrop[i].Area, Seed() + std::uint32_t(i) * 101u);
        QImage picture = FLevel.Design.Picture();
        backdrop.PlaceBehind(picture);
        FLevel.Design.Replace(picture);
    }
    // Checked on the finished picture, after terrain and backdrop, against the stamps recorded;
    // this error carries no line number.
    if (const auto accident = FMarkers.FirstAccidental(FLevel.Design.Picture())) {
        result.Error = QStringLiteral("accidental marker: %1").arg(accident->Describe());
        return result;
    }
    result.Level = std::move(FLevel);
    return result;
}

// The layers' and the level's own lines act at once; the editor's actions
// wait until the terrain is drawn.
QString TSourceBuilder::Gather(int line, const QStringList& words)
{
    const QString& verb = words[0];
    if (verb == QLatin1String("name")) {
        // Later words are rejoined with single spaces; a later name line replaces an earlier one.
        FLevel.Name = words.mid(1).join(QLatin1Char(' '));
        return {};
    }
    if (verb == QLatin1String("world")) {
        // Exactly one number, from 1 to WorldCount.
        const std::optional<int> world = words.size() == 2 ? ParseWhole(words[1], 1) : std::nullopt;
        if (!world || *world > WorldCount)
            return QStringLiteral("expected world N, N from 1 to %1").arg(WorldCount);
        FLevel.World = *world;
        return {};
    }
    if (verb == QLatin1String("seed")) {
        // Any whole number from 0, kept as an unsigned 32-bit seed.
        const std::optional<int> seed = words.size() == 2 ? ParseWhole(words[1], 0) : std::nullopt;
        if (!seed)
            return QStringLiteral("expected seed N");
        FSeed = std::uint32_t(*seed);
        return {};
    }
    if (verb == QLatin1String("terrain"))
        return Terrain(words);
    if (verb == QLatin1String("cut"))
        return Cut(words);
    if (verb == QLatin1String("backdrop"))
        return Backdrop(words);
    // Every other verb is deferred, unknown ones too; these are reported only at replay, so any
    // error found while gathering, even on a later line, is reported first.
    FEditorLines.push_back({line, words});
    return {};
}

QString TSourceBuilder::Terrain(const QStringList& words)
{
    const TTerrainFamily* family = words.size() > 1 ? FindTerrainFamily(words[1]) : nullptr;
    if (!family)
        return QStringLiteral("expected terrain FAMILY SHAPE ..., FAMILY one of %1").arg(TerrainFamilyNames());
    std::optional<QPainterPath> shape;
    if (words.size() > 2 && words[2] == QLatin1String("frame")) {
        // "frame" needs a thickness of at least 1 and at least one side word after it.
        const std::optional<int> thickness = words.size() > 4 ? ParseWhole(words[3], 1) : std::nullopt;
        shape = thickness ? FrameShape(words.mid(4), *thickness) : std::nullopt;
        if (!shape)
            return QStringLiteral("expected terrain FAMILY frame THICKNESS left|right|top|bottom|all ...");
    } else {
        shape = ParseShape(words, 2);
        if (!shape)
            return QStringLiteral("expected terrain FAMILY rect|slab|poly POINTS");
    }
    FTerrain.Add(*shape, *family);
    return {};
}

QString TSourceBuilder::Cut(const QStringList& words)
{
    // The shape words start right after "cut".
    const std::optional<QPainterPath> shape = ParseShape(words, 1);
    if (!shape)
        return QStringLiteral("expected cut rect|slab|poly POINTS");
    FTerrain.Cut(*shape);
    return {};
}

QString TSourceBuilder::Backdrop(const QStringList& words)
{
    // Three words cover the whole picture; five add two corners; four or more than five words
    // fail.
    const std::optional<TBackdropKind> kind = words.size() > 2 ? FindBackdropKind(words[1]) : std::nullopt;
    const TTerrainFamily* family = words.size() > 2 ? FindTerrainFamily(words[2]) : nullptr;
    const auto corners = words.size() == 5 ? ParsePoints(words, 3) : std::nullopt;
    if (!kind || !family || (words.size() != 3 && !corners))
        return QStringLiteral("expected backdrop KIND FAMILY [X0,Y0 X1,Y1], KIND one of %1").arg(BackdropKindNames());
    // Fractional corners widen to whole pixels: 0.5,0.5 10.2,10.2 gives a rectangle from (0, 0),
    // 11 pixels wide and high.
    const QRect area = corners ? QRectF((*corners)[0], (*corners)[1]).normalized().toAlignedRect()
                               : QRect(0, 0, LevelWidth, LevelHeight);
    FBackdrop.push_back({*kind, family, area});
    return {};
}

QString TSourceBuilder::Replay(const TEditorLine& line)
{
    const QString& verb = line.Words[0];
    // Any words after "instructions" are ignored.
    if (verb == QLatin1String("instructions")) {
        FLevel.Design.DrawInstructions();
        return {};
    }
    if (verb == QLatin1String("sticker"))
        return Stamp(line.Line, line.Words);
    if (verb == QLatin1String("erase"))
        return Erase(line.Words);
    if (verb == QLatin1String("stroke") || verb == QLatin1String("bigstroke") || verb == QLatin1String("band"))
        return Paint(line.Words);
    return QStringLiteral("unknown command \"%1\"").arg(verb);
}

QString TSourceBuilder::Stamp(int line, const QStringList& words)
{
    // Exactly a known sticker name and one point.
    const std::optional<QPointF> at = words.size() == 3 ? ParsePoint(words[2]) : std::nullopt;
    if (!at || !StickerNames().contains(words[1]))
        return QStringLiteral("expected sticker NAME X,Y");
    const QImage sticker = StickerPicture(words[1]);
    // Centred on the point: a 20 x 10 sticker at 100,50 has its top-left at 90,45.
    const TStampLayer layer =
        FLevel.Design.Stamp(sticker, {at->x() - sticker.width() * 0.5, at->y() - sticker.height() * 0.5});
    // The stamp is recorded so that its markers are not later taken for accidental ones.
    FMarkers.Record(sticker, layer);
    FLevel.Stamps.push_back({line, words[1], *at});
    return {};
}

QString TSourceBuilder::Erase(const QStringList& words)
{
    const auto points = ParsePoints(words, 1);
    if (!points || points->empty())
        return QStringLiteral("expected erase P1 P2 ...");
    const QPointF first = points->front();
    // The first point erases a 10 x 10 square centred on it after rounding: (20.4, 30.6) erases
    // from (15, 26). Each later point erases along the line from the one before.
    FLevel.Design.EraseDesignRect(int(std::lrint(first.x() - 5)), int(std::lrint(first.y() - 5)), 10, 10);
    for (std::size_t i = 1; i < points->size(); ++i)
        FLevel.Design.EraseAlongLine((*points)[i - 1], (*points)[i]);
    return {};
}

QString TSourceBuilder::Paint(const QStringList& words)
{
    const QString& verb = words[0];
    // The colour word is words[1] and the points start at words[2].
    const std::optional<TColour> colour = words.size() > 2 ? BrushColour(words[1]) : std::nullopt;
    const auto points = ParsePoints(words, 2);
    if (!colour || !points || points->empty())
        return QStringLiteral("expected %1 COLOUR P1 P2 ...").arg(verb);
    const TColour brush = colour.value_or(Transparent);
    if (verb != QLatin1String("band")) {
        const bool big = verb == QLatin1String("bigstroke");
        // stroke and bigstroke differ only in the width of the first dot.
        PaintStroke(FLevel.Design, *points, big ? TDesignPicture::BigDotWidth : TDesignPicture::DotWidth, brush);
        return {};
    }
    // A band takes exactly two corners.
    if (points->size() != 2)
        return QStringLiteral("expected band COLOUR X0,Y0 X1,Y1");
    const QPointF a = (*points)[0], b = (*points)[1];
    // Horizontal strokes from a.x to b.x every BandSpacing pixels, from the lower y up: y from 10
    // to 20 gives strokes at 10, 14 and 18, so the far edge is reached only when the height is a
    // multiple of the spacing.
    for (double y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); y += BandSpacing)
        PaintStroke(FLevel.Design, {QPointF(a.x(), y), QPointF(b.x(), y)}, TDesignPicture::DotWidth, brush);
    return {};
}

}  // namespace

// A fresh builder per call, so nothing carries over from one source to the next.
TLevelSourceResult BuildLevelSource(const QString& text)
{
    return TSourceBuilder().Build(text);
}
