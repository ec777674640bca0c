/*
 * Paints scenery layers into a transparent premultiplied picture and blends it behind a level's
 * picture. Add clips a new painter to the area and hands a TLayerPainter, with its own dice seeded
 * from the seed, to one of ten routines that draw in the family's Near, Far and Accent colours at
 * partial alpha; later layers paint over earlier ones. PlaceBehind then leaves opaque and code
 * pixels of the picture alone and lays the rest over the scenery, faded by a footprint map and
 * capped below full alpha.
 */
#include "Backdrop.h"

#include "ColourCodes.h"
#include "PictureBlend.h"
#include "ScanFootprints.h"
#include "SceneryColour.h"
#include "SceneryDice.h"
#include "TextureNoise.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <array>
#include <cmath>
#include <utility>

namespace {

// Lookup compares names exactly, so they are lowercase and case-sensitive; BackdropKindNames lists
// them in this order.
constexpr std::array<std::pair<const char*, TBackdropKind>, 10> KindNames{{
    {"sky", TBackdropKind::Sky},
    {"hills", TBackdropKind::Hills},
    {"mountains", TBackdropKind::Mountains},
    {"clouds", TBackdropKind::Clouds},
    {"pillars", TBackdropKind::Pillars},
    {"trees", TBackdropKind::Trees},
    {"pines", TBackdropKind::Pines},
    {"machinery", TBackdropKind::Machinery},
    {"crystals", TBackdropKind::Crystals},
    {"stars", TBackdropKind::Stars},
}};

// A rim over scenery may grow more opaque, but never solid.
constexpr unsigned MaxSeeThroughAlpha = 254;

constexpr TColour White = 0xFFFFFF;
constexpr TColour Black = 0x000000;

// Mixes each channel by an integer percentage, truncating, and drops any alpha bits: channels 200
// and 100 at 45 percent give (200 * 55 + 100 * 45) / 100 = 155.
TColour MixRgb(TColour a, TColour b, int percent)
{
    auto channel = [&](int shift) {
        const int x = int((a >> shift) & 0xFF), y = int((b >> shift) & 0xFF);
        return TColour((x * (100 - percent) + y * percent) / 100) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// QColor takes the alpha unpremultiplied; QPainter converts it when drawing into the premultiplied
// layers.
QColor Tone(TColour rgb, int alpha) { return QColor::fromRgb(QRgb(rgb & 0xFFFFFF) | QRgb(alpha) << 24); }

// One layer's drawing: the painter is clipped to the area.
struct TLayerPainter {
    QPainter& Painter;
    const TTerrainFamily& Family;
    QRect Area;
    std::uint32_t Seed;
    // Each routine takes its shapes from this one sequence of rolls, so adding or reordering a
    // Roll shifts every shape drawn after it.
    TSceneryDice Dice;

    // One past the last row, since QRect::bottom() is top + height - 1.
    int Bottom() const { return Area.bottom() + 1; }
    // A height as a percentage of the area's.
    int Tall(int percent) const { return Area.height() * percent / 100; }
};

// A rolling line of crests along the area, filled down to its bottom.
QPainterPath Ridge(const TLayerPainter& l, int baseHeight, int amplitude, int cell, std::uint32_t salt)
{
    // Samples every 6 pixels and runs to 6 past the right edge, so the clip and not the path ends
    // the crest. The noise is centred by subtracting 128, and the ripple uses a third of the cell
    // at a quarter of the weight. With amplitude 20 and a wave of 64, the crest rises 10 pixels
    // above baseHeight.
    QPainterPath path(QPointF(l.Area.left(), l.Bottom()));
    for (int x = l.Area.left(); x <= l.Area.right() + 6; x += 6) {
        const int wave = ValueNoise(x, 0, cell, 1, l.Seed + salt) - 128;
        const int ripple = ValueNoise(x, 1, cell / 3, 1, l.Seed + salt + 1) - 128;
        path.lineTo(x, l.Bottom() - baseHeight - amplitude * wave / 128 - amplitude * ripple / 512);
    }
    path.lineTo(l.Area.right() + 6, l.Bottom());
    path.closeSubpath();
    return path;
}

void Sky(TLayerPainter& l)
{
    QLinearGradient gradient(0, l.Area.top(), 0, l.Bottom());
    gradient.setColorAt(0, Tone(l.Family.Far, 70));
    gradient.setColorAt(1, Tone(l.Family.Far, 12));
    l.Painter.fillRect(l.Area, gradient);
}

void Hills(TLayerPainter& l)
{
    // The far ridge goes first, taller and fainter, so the near one covers its foot; salts 1 and 2
    // give the two ridges different noise. In an area 300 tall the far base is 114 and its
    // amplitude 42.
    l.Painter.fillPath(Ridge(l, l.Tall(38), l.Tall(14), 150, 1), Tone(MixRgb(l.Family.Near, l.Family.Far, 45), 60));
    l.Painter.fillPath(Ridge(l, l.Tall(20), l.Tall(10), 110, 2), Tone(l.Family.Near, 95));
}

void Mountains(TLayerPainter& l)
{
    const QColor rock = Tone(MixRgb(l.Family.Near, l.Family.Far, 40), 80);
    const QColor snow = Tone(l.Family.Accent, 110);
    // Starts 40 pixels left and ends 40 past the right, so slopes cut by the clip still reach the
    // edges; each step is shorter than a mountain's full width, so neighbours overlap.
    for (int x = l.Area.left() - 40; x < l.Area.right() + 40;) {
        const int halfWidth = l.Dice.Roll(50, 95);
        const int height = l.Tall(l.Dice.Roll(40, 80));
        const QPointF peak(x + halfWidth + l.Dice.Roll(-15, 15), l.Bottom() - height);
        QPainterPath mountain(QPointF(x, l.Bottom()));
        mountain.lineTo(peak);
        mountain.lineTo(x + 2 * halfWidth, l.Bottom());
        mountain.closeSubpath();
        l.Painter.fillPath(mountain, rock);
        // The cap: the top fifth of the peak, with a ragged lower edge.
        const qreal capDepth = height / 5.0;
        // Where each slope lies capDepth below the peak, by similar triangles: a peak at x 100
        // over a left foot at 40, height 60 and depth 12, gives 100 - 60 * 12 / 60 = 88.
        const qreal leftX = peak.x() - (peak.x() - x) * capDepth / height;
        const qreal rightX = peak.x() + (x + 2 * halfWidth - peak.x()) * capDepth / height;
        QPainterPath cap(peak);
        cap.lineTo(rightX, peak.y() + capDepth);
        cap.lineTo((peak.x() + rightX) / 2, peak.y() + capDepth * 0.7);
        cap.lineTo(peak.x(), peak.y() + capDepth);
        cap.lineTo((peak.x() + leftX) / 2, peak.y() + capDepth * 0.75);
        cap.lineTo(leftX, peak.y() + capDepth);
        cap.closeSubpath();
        l.Painter.fillPath(cap, snow);
        x += halfWidth + l.Dice.Roll(20, 70);
    }
}

void Clouds(TLayerPainter& l)
{
    const QColor shade = Tone(MixRgb(White, l.Family.Far, 45), 60);
    const QColor body = Tone(MixRgb(White, l.Family.Far, 10), 120);
    // One cloud per 140 pixels, at least one. Cloud i lands in the i-th share of the width: with
    // width 420 and three clouds, cloud 1 lies between 140 and 280 past the left edge.
    const int count = std::max(1, l.Area.width() / 140);
    for (int i = 0; i < count; ++i) {
        const int cx = l.Area.left() + (i * l.Area.width() + l.Dice.Roll(0, l.Area.width())) / count;
        // The max keeps the upper bound above 15 in short areas.
        const int cy = l.Area.top() + l.Dice.Roll(15, std::max(16, l.Tall(45)));
        const int puffs = l.Dice.Roll(4, 6);
        for (const auto& [colour, drop] : {std::pair{shade, 5}, std::pair{body, 0}}) {
            // Seeded alike on both passes, so shadow and body get the same puffs and the shadow
            // shows only as the 5-pixel drop; l.Dice is not rolled here.
            TSceneryDice shape(l.Seed + std::uint32_t(i) * 7919u);
            l.Painter.setPen(Qt::NoPen);
            l.Painter.setBrush(colour);
            for (int p = 0; p < puffs; ++p) {
                const int r = shape.Roll(12, 26);
                l.Painter.drawEllipse(QPointF(cx + (p - puffs / 2) * 16 + shape.Roll(-5, 5), cy + drop - r / 3.0), r,
                                      r * 0.75);
            }
        }
    }
}

void Pillars(TLayerPainter& l)
{
    const QColor stone = Tone(MixRgb(l.Family.Near, l.Family.Far, 55), 80);
    const QColor groove = Tone(MixRgb(l.Family.Near, Black, 30), 45);
    for (int x = l.Area.left() + l.Dice.Roll(10, 60); x < l.Area.right(); x += l.Dice.Roll(95, 150)) {
        const int width = l.Dice.Roll(18, 30);
        const int top = l.Bottom() - l.Tall(l.Dice.Roll(45, 85));
        // A broken pillar gets a jagged top; a whole one gets a capital matching its base.
        const bool broken = l.Dice.Roll(0, 2) == 0;
        l.Painter.fillRect(QRect(x, top, width, l.Bottom() - top), stone);
        l.Painter.fillRect(QRect(x - 5, l.Bottom() - 8, width + 10, 8), stone);
        if (broken) {
            QPainterPath jag(QPointF(x, top));
            jag.lineTo(x + width / 3.0, top - 7);
            jag.lineTo(x + width / 2.0, top - 2);
            jag.lineTo(x + width * 0.8, top - 10);
            jag.lineTo(x + width, top);
            jag.closeSubpath();
            l.Painter.fillPath(jag, stone);
        } else {
            l.Painter.fillRect(QRect(x - 5, top - 8, width + 10, 8), stone);
        }
        // Grooves every quarter width from the first quarter, kept 2 pixels short of the right
        // side; with widths from 18 to 30 the step is at least 4.
        for (int g = x + width / 4; g < x + width - 2; g += width / 4)
            l.Painter.fillRect(QRect(g, top + 4, 2, l.Bottom() - top - 14), groove);
    }
}

void Trees(TLayerPainter& l)
{
    const QColor trunk = Tone(MixRgb(l.Family.Near, Black, 45), 100);
    const QColor crown = Tone(l.Family.Near, 95);
    const QColor light = Tone(MixRgb(l.Family.Near, White, 35), 55);
    l.Painter.setPen(Qt::NoPen);
    for (int x = l.Area.left() + l.Dice.Roll(0, 50); x < l.Area.right() + 20; x += l.Dice.Roll(60, 120)) {
        const int height = l.Dice.Roll(35, 70);
        const int trunkTop = l.Bottom() - height;
        l.Painter.fillRect(QRect(x - 3, trunkTop, 7, height), trunk);
        for (int c = 0; c < 4; ++c) {
            const int r = l.Dice.Roll(14, 24);
            const QPointF centre(x + l.Dice.Roll(-16, 16), trunkTop - l.Dice.Roll(0, 18));
            l.Painter.setBrush(crown);
            l.Painter.drawEllipse(centre, r, r);
            l.Painter.setBrush(light);
            l.Painter.drawEllipse(centre - QPointF(r / 3.0, r / 3.0), r / 2.5, r / 2.5);
        }
    }
}

void Pines(TLayerPainter& l)
{
    const QColor needles = Tone(MixRgb(l.Family.Near, Black, 20), 100);
    const QColor frost = Tone(l.Family.Accent, 70);
    for (int x = l.Area.left() + l.Dice.Roll(0, 40); x < l.Area.right() + 20; x += l.Dice.Roll(40, 90)) {
        const int height = l.Dice.Roll(60, 130);
        const int width = height / 2;
        l.Painter.fillRect(QRect(x - 2, l.Bottom() - 12, 5, 12), needles);
        for (int tier = 0; tier < 3; ++tier) {
            // Each tier sits a quarter of the height above the last and is a quarter narrower:
            // with height 80 the bases lie 10, 30 and 50 above the bottom, the half-widths are 20,
            // 15 and 10, and each tip is about 36 above its base.
            const qreal base = l.Bottom() - 10 - tier * height / 4.0;
            const qreal half = width / 2.0 * (1 - tier * 0.25);
            const qreal top = base - height / 2.2;
            QPainterPath branch(QPointF(x - half, base));
            branch.lineTo(x, top);
            branch.lineTo(x + half, base);
            branch.closeSubpath();
            l.Painter.fillPath(branch, needles);
            QPainterPath rim(QPointF(x - half, base));
            rim.lineTo(x, top);
            rim.lineTo(x - half * 0.6, base - 3);
            rim.closeSubpath();
            l.Painter.fillPath(rim, frost);
        }
    }
}

void Gear(TLayerPainter& l, QPointF centre, int radius, const QColor& colour)
{
    // At least 6 teeth, one per 4 pixels of radius. The 4 * teeth points, pi / (2 * teeth) apart,
    // make exactly one turn, two at radius + 6 and two at radius per tooth: radius 30 gives 7
    // teeth and 28 points.
    const int teeth = std::max(6, radius / 4);
    QPainterPath gear;
    for (int i = 0; i < 4 * teeth; ++i) {
        // Each tooth: two points out, two points in.
        const qreal r = (i % 4 < 2) ? radius + 6 : radius;
        const qreal angle = (i + 0.5) * M_PI / (2 * teeth);
        const QPointF point = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        i == 0 ? gear.moveTo(point) : gear.lineTo(point);
    }
    gear.closeSubpath();
    gear.addEllipse(centre, radius / 3.0, radius / 3.0);
    // With odd-even fill the inner circle becomes a hole.
    gear.setFillRule(Qt::OddEvenFill);
    l.Painter.fillPath(gear, colour);
}

void Machinery(TLayerPainter& l)
{
    const QColor far = Tone(MixRgb(l.Family.Near, l.Family.Far, 50), 80);
    const QColor pipe = Tone(l.Family.Near, 90);
    const QColor lamp = Tone(l.Family.Accent, 140);
    // At least two gears, one per 120 pixels of width; then one pipe per 150 pixels of height, at
    // least one, running across to a bend and down to the bottom.
    const int gears = std::max(2, l.Area.width() / 120);
    for (int i = 0; i < gears; ++i)
        Gear(l, QPointF(l.Area.left() + l.Dice.Roll(0, l.Area.width()), l.Area.top() + l.Dice.Roll(0, l.Area.height())),
             l.Dice.Roll(18, 46), far);
    for (int i = 0; i < std::max(1, l.Area.height() / 150); ++i) {
        const int y = l.Area.top() + l.Dice.Roll(20, std::max(21, l.Area.height() - 20));
        const int bend = l.Area.left() + l.Dice.Roll(l.Area.width() / 4, l.Area.width() * 3 / 4);
        l.Painter.setPen(QPen(pipe, l.Dice.Roll(8, 12), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        l.Painter.setBrush(Qt::NoBrush);
        QPainterPath run(QPointF(l.Area.left(), y));
        run.lineTo(bend, y);
        run.lineTo(bend, l.Bottom());
        l.Painter.drawPath(run);
        // The pen is dropped so the flanges and the lamp get no outline.
        l.Painter.setPen(Qt::NoPen);
        for (int x = l.Area.left() + 40; x < bend - 10; x += 70)
            l.Painter.fillRect(QRect(x, y - 8, 5, 16), pipe);
        l.Painter.setBrush(lamp);
        l.Painter.drawEllipse(QPointF(bend, y), 4, 4);
    }
}

void Crystals(TLayerPainter& l)
{
    for (int x = l.Area.left() + l.Dice.Roll(0, 60); x < l.Area.right() + 20; x += l.Dice.Roll(70, 140)) {
        const int shards = l.Dice.Roll(3, 5);
        for (int s = 0; s < shards; ++s) {
            const QColor colour = Tone(s % 2 ? l.Family.Near : l.Family.Far, s % 2 ? 95 : 70);
            const int w = l.Dice.Roll(10, 18);
            const int h = l.Dice.Roll(40, std::max(41, l.Tall(60)));
            const int tilt = l.Dice.Roll(-12, 12);
            const qreal cx = x + (s - shards / 2) * 12;
            QPainterPath shard(QPointF(cx - w / 2.0, l.Bottom()));
            shard.lineTo(cx - w / 2.0 + tilt * 0.8, l.Bottom() - h * 0.8);
            shard.lineTo(cx + tilt, l.Bottom() - h);
            shard.lineTo(cx + w / 2.0 + tilt * 0.8, l.Bottom() - h * 0.8);
            shard.lineTo(cx + w / 2.0, l.Bottom());
            shard.closeSubpath();
            l.Painter.fillPath(shard, colour);
            l.Painter.setPen(QPen(Tone(l.Family.Accent, 80), 1));
            l.Painter.drawLine(QPointF(cx + tilt, l.Bottom() - h), QPointF(cx, l.Bottom()));
            l.Painter.setPen(Qt::NoPen);
        }
    }
}

void Stars(TLayerPainter& l)
{
    const QColor glint = Tone(l.Family.Accent, 150);
    // One star per 9000 square pixels, at least 3: an area 600 by 300 gets 20.
    const int count = std::max(3, l.Area.width() * l.Area.height() / 9000);
    for (int i = 0; i < count; ++i) {
        const QPointF at(l.Area.left() + l.Dice.Roll(0, l.Area.width()), l.Area.top() + l.Dice.Roll(0, l.Area.height()));
        const int arm = l.Dice.Roll(2, 4);
        l.Painter.setPen(QPen(glint, 1));
        l.Painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
        l.Painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
    }
    l.Painter.setPen(Qt::NoPen);
}

// A premultiplied pixel brought down to the given alpha, keeping its colour.
TColour Capped(TColour value, unsigned maxAlpha)
{
    const unsigned alpha = AlphaOf(value);
    if (alpha <= maxAlpha)
        return value;
    // Scales the premultiplied channels by maxAlpha / alpha with rounding, which keeps the
    // unpremultiplied colour: alpha 255 and red 200 capped at 254 give (200 * 254 + 127) / 255 =
    // 199.
    auto scaled = [&](unsigned channel) { return (channel * maxAlpha + alpha / 2) / alpha; };
    return MakeColour(maxAlpha, scaled(RedOf(value)), scaled(GreenOf(value)), scaled(BlueOf(value)));
}

// A premultiplied pixel with its strength scaled by factor / 255.
TColour Faded(TColour value, unsigned factor)
{
    // Factor 255 leaves a pixel as it is and 0 clears it; a channel of 200 at factor 128 gives
    // (25600 + 127) / 255 = 100.
    auto scaled = [&](unsigned channel) { return (channel * factor + 127) / 255; };
    return MakeColour(scaled(AlphaOf(value)), scaled(RedOf(value)), scaled(GreenOf(value)), scaled(BlueOf(value)));
}

}  // namespace

std::optional<TBackdropKind> FindBackdropKind(const QString& name)
{
    for (const auto& [kindName, kind] : KindNames)
        if (name == QLatin1String(kindName))
            return kind;
    return std::nullopt;
}

QString BackdropKindNames()
{
    QStringList names;
    for (const auto& entry : KindNames)
        names << QLatin1String(entry.first);
    return names.join(QStringLiteral(", "));
}

TBackdrop::TBackdrop(int width, int height) : FLayers(width, height, QImage::Format_ARGB32_Premultiplied)
{
    // Starts transparent, so PlaceBehind skips every pixel no layer painted.
    FLayers.fill(Qt::transparent);
}

void TBackdrop::Add(TBackdropKind kind, const TTerrainFamily& family, const QRect& area, std::uint32_t seed)
{
    FEmpty = false;
    QPainter painter(&FLayers);
    painter.setRenderHint(QPainter::Antialiasing);
    // Routines draw past the area's edges, Ridge by 6 pixels and Mountains by 40, and rely on this
    // clip.
    painter.setClipRect(area);
    painter.setPen(Qt::NoPen);
    // A new dice per layer, seeded with that layer's seed, so one layer's rolls never shift
    // another's.
    TLayerPainter layer{painter, family, area, seed, TSceneryDice(seed)};
    switch (kind) {
    case TBackdropKind::Sky: Sky(layer); break;
    case TBackdropKind::Hills: Hills(layer); break;
    case TBackdropKind::Mountains: Mountains(layer); break;
    case TBackdropKind::Clouds: Clouds(layer); break;
    case TBackdropKind::Pillars: Pillars(layer); break;
    case TBackdropKind::Trees: Trees(layer); break;
    case TBackdropKind::Pines: Pines(layer); break;
    case TBackdropKind::Machinery: Machinery(layer); break;
    case TBackdropKind::Crystals: Crystals(layer); break;
    case TBackdropKind::Stars: Stars(layer); break;
    }
}

void TBackdrop::PlaceBehind(QImage& picture) const
{
    // The footprints are scanned before the loop writes into the picture, so the fade comes from
    // the level as it was given.
    const TScanFootprints footprints(picture);
    const std::vector<std::uint8_t> fade = footprints.Fade(FootprintFade);
    // Only the size both pictures share is touched; fade is indexed row by row with the picture's
    // width.
    for (int y = 0; y < picture.height() && y < FLayers.height(); ++y) {
        // Reading whole TColour pixels needs a 32-bit format; Capped and Faded treat them as
        // premultiplied ARGB.
        auto* line = reinterpret_cast<TColour*>(picture.scanLine(y));
        const auto* scenery = reinterpret_cast<const TColour*>(FLayers.constScanLine(y));
        for (int x = 0; x < picture.width() && x < FLayers.width(); ++x) {
            // Ground and markers stay exactly as they are; soft rims and the
            // stickers' outlines get the scenery behind them, still see-through.
            if (AlphaOf(scenery[x]) == 0 || AlphaOf(line[x]) == 255 || IsCodeValue(line[x]))
                continue;
            // The scenery is capped at MaxAlpha first, then weakened by this pixel's fade; where
            // nothing is left, the picture's pixel stays as it is.
            const TColour faded = Faded(Capped(scenery[x], MaxAlpha), fade[std::size_t(y) * picture.width() + x]);
            if (AlphaOf(faded) == 0)
                continue;
            const TColour behind = SourceOver(line[x], faded);
            // Capped at 254, so a blended pixel never becomes fully opaque, the alpha the skip
            // above keeps for ground.
            line[x] = AwayFromCodes(Capped(behind, MaxSeeThroughAlpha));
        }
    }
}
