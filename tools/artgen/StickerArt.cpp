// The 26 stickers of the actors panel and its six swatches. Each sticker is
// a see-through likeness of what it places, with its marker pixels laid in
// exactly where the level format wants them.
#include "Art.h"
#include "Canvas.h"
#include "Figures.h"
#include "Palette.h"
#include "StickerDraft.h"

#include <QLinearGradient>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

using TDraw = std::function<void(QPainter&)>;

// A grown region may differ from the drawn shape by this much at its edge;
// more means the drawing and the marker geometry have drifted apart.
constexpr double MaxEdgeDrift = 1.5;

// Paints one picture on a fresh canvas of the given size, using the painter setup shared with the
// sprites, and returns the canvas as painted.
QImage Draw(int width, int height, const TDraw& draw)
{
    QImage canvas = NewCanvas(width, height);
    QPainter painter(&canvas);
    PrepareArtPainter(painter);
    draw(painter);
    return canvas;
}

// A draft starts with the likeness already drawn, two empty masks of the sticker's size, empty
// scenery and a see-through value of 0.8, which ZumbrelSticker, Air, Pipe and Tape override.
TStickerDraft NewDraft(const QString& name, int width, int height, const TStickerRule& rule, const TDraw& draw)
{
    return {name, rule, Draw(width, height, draw), TPixelMask(width, height), TPixelMask(width, height), {}, 0.8};
}

// The marker block of a sticker whose block is a full rectangle.
TPixelMask FullBlock(const TStickerDraft& draft)
{
    // The mask takes the likeness's size, and Fill includes the whole MarkerBox. For Sneaker, the
    // 13 x 2 box at (4, 2) gives 26 pixels, the same count its rule names.
    TPixelMask block(draft.Likeness.width(), draft.Likeness.height());
    block.Fill(draft.Rule.MarkerBox);
    return block;
}

TPixelMask Grow(const TStickerDraft& draft, const TRegionRecipe& recipe, const TPixelMask& excluded)
{
    const TGrownRegion region = GrowRegion(draft.Likeness.width(), draft.Likeness.height(), recipe, excluded);
    // Fails the sticker when the last pixel taken lies more than MaxEdgeDrift from the shape's
    // zero level in either direction. A positive depth means the count spilled outside the drawn
    // shape; a negative one means it stopped short inside it.
    if (std::abs(region.EdgeDepth) > MaxEdgeDrift)
        throw std::runtime_error(qPrintable(QStringLiteral("%1: a region ends %2 px off its shape")
                                                .arg(draft.Name)
                                                .arg(region.EdgeDepth)));
    return region.Pixels;
}

// The markers of a sticker whose marker region is a shape: exactly the rule's
// count of pixels, grown from the shape's inside within the rule's box.
TPixelMask GrowMarkers(const TStickerDraft& draft, const TShapeField& inside, const TPixelMask& excluded)
{
    // The recipe comes straight from the rule: its box, its fixed first marker and its marker
    // count. The first marker therefore stays the pixel FirstPixel reports for the mask.
    return Grow(draft, {draft.Rule.MarkerBox, draft.Rule.FirstMarker, draft.Rule.Markers, inside}, excluded);
}

// Pixels whose centres lie within the given distance of a shape.
TPixelMask Near(int width, int height, const TShapeField& shape, double distance)
{
    // The whole picture is scanned with a strict comparison, so a centre lying exactly at the
    // given distance is left out.
    TPixelMask near(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (shape(x + 0.5, y + 0.5) < distance)
                near.Set(x, y);
    return near;
}

// The pixels a drawing covers with at least the given alpha: details that
// marker pixels must leave visible.
constexpr int VisibleDetail = 0x40;

TPixelMask Drawn(const QImage& likeness, int minAlpha)
{
    // Reads the alpha of each likeness pixel. With VisibleDetail at 0x40, pixels covered at about
    // a quarter or more count as drawn and are kept free of markers.
    TPixelMask drawn(likeness.width(), likeness.height());
    for (int y = 0; y < likeness.height(); ++y)
        for (int x = 0; x < likeness.width(); ++x)
            if (qAlpha(likeness.pixel(x, y)) >= minAlpha)
                drawn.Set(x, y);
    return drawn;
}

double DistanceToSegment(double x, double y, const QLineF& segment)
{
    // The two-corner polygon has one edge running each way along the segment, so the nearest-edge
    // distance is the distance to the segment itself.
    return DistanceToPolygon(x, y, QPolygonF{segment.p1(), segment.p2()});
}

QColor WithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// ---- Stickers that share their sprite's figure ----------------------------

TStickerDraft Sneaker()
{
    TStickerDraft d = NewDraft("Sneaker", 38, 27, {{4, 2, 13, 2}, {4, 2}, 26, 77, 741}, DrawSneaker);
    d.Markers = FullBlock(d);
    // The middle of the sole is solid: the sneaker stands on it.
    const QRectF sole(1, 20.5, 36.5, 5.5);
    // The +2 moves the field's zero level 2 px inside the sole's rounded box. The 77 opaque pixels
    // must therefore end near that shrunken outline to pass the drift check, and marker pixels are
    // excluded from them.
    d.Opaque = Grow(d, {QRect(0, 0, 38, 27), {}, 77,
                        [sole](double x, double y) { return DistanceToRoundedBox(x, y, sole, 2.7) + 2; }},
                    d.Markers);
    return d;
}

TStickerDraft Cup()
{
    TStickerDraft d = NewDraft("Cup", 40, 36, {{8, 0, 13, 2}, {8, 0}, 26, 0, 1023}, DrawCup);
    d.Markers = FullBlock(d);
    return d;
}

TStickerDraft Ninja()
{
    TStickerDraft d = NewDraft("Ninja", 40, 40, {{16, 1, 7, 7}, {16, 1}, 31, 0, 512}, DrawNinjaStar);
    // Only the blade at quarter turn 0 feeds the field, so the 31 markers sit inside that one
    // blade, starting at (16, 1) within the 7 x 7 box. Nothing is excluded.
    const QPolygonF blade = NinjaBlade(0).toFillPolygon();
    d.Markers = GrowMarkers(d, [blade](double x, double y) { return DistanceToPolygon(x, y, blade); },
                            TPixelMask(40, 40));
    return d;
}

TStickerDraft Image4()
{
    TStickerDraft d = NewDraft("Image4", 45, 45, {{9, 6, 2, 2}, {9, 6}, 4, 0, 1657}, DrawCD);
    d.Markers = FullBlock(d);
    return d;
}

TStickerDraft Letter()
{
    TStickerDraft d = NewDraft("Letter", 46, 32, {{6, 0, 2, 3}, {6, 0}, 6, 0, 1458}, DrawLetter);
    d.Markers = FullBlock(d);
    return d;
}

TStickerDraft Light()
{
    TStickerDraft d = NewDraft("Light", 28, 44, {{13, 41, 2, 3}, {13, 41}, 6, 28, 843}, DrawLamp);
    d.Markers = FullBlock(d);
    // The lamp's foot, both sides of its pink switch.
    d.Opaque.Fill(QRect(6, 41, 16, 2));
    // Clearing every marker pixel keeps the two masks apart. The 2 x 3 block at (13, 41) overlaps
    // the strip in 4 pixels, leaving 32 - 4 = 28 opaque pixels, the count the rule names.
    d.Markers.ForEach([&](int x, int y) { d.Opaque.Set(x, y, false); });
    return d;
}

TStickerDraft Scissors()
{
    TStickerDraft d = NewDraft("Scissors", 45, 36, {{3, 3, 3, 1}, {3, 3}, 3, 0, 750}, DrawScissors);
    d.Markers = FullBlock(d);
    return d;
}

// The start: the Zumbrel itself, solid but for a soft edge, its belt
// carrying the start marker.
TStickerDraft ZumbrelSticker()
{
    TStickerDraft d = NewDraft("ZumbrelSticker", 30, 53, {{0, 41, 12, 3}, {0, 41}, 36, 1172, 78},
                               [](QPainter& p) { DrawZumbrel(p, TZumbrelMood::Happy); });
    d.Markers = FullBlock(d);
    const TRegionRecipe solid{QRect(0, 0, 30, 53), {}, d.Rule.Opaque, ZumbrelDepth};
    // This first grow takes the rule's opaque count of pixels from the deepest part of the
    // silhouette, never touching the markers.
    d.Opaque = Grow(d, solid, d.Markers);
    TRegionRecipe withEdge = solid;
    // The second grow sorts the same candidates the same way. Its first 1172 + 78 = 1250 pixels
    // therefore contain the 1172 already taken.
    withEdge.Count += d.Rule.Partly;
    TPixelMask edge = Grow(d, withEdge, d.Markers);
    // Removing the opaque pixels leaves only the 78 outermost ones, a soft ring that becomes the
    // sticker's scenery. Both grows pass the drift check on their own.
    d.Opaque.ForEach([&](int x, int y) { edge.Set(x, y, false); });
    d.Scenery = edge;
    d.SeeThrough = 1.0;
    return d;
}

// ---- Sources -------------------------------------------------------------

void DrawGun(QPainter& p)
{
    const QPainterPath grip = Polygon({{31, 12}, {47.5, 12}, {51.8, 35}, {36, 37.8}});
    FillAndOutline(p, grip, Palette::Brown, 1.3, Palette::Ink);
    p.setPen(InkPen(1, Palette::Brown.lighter(140)));
    // Grip ridges are drawn every 4 rows from 19 to 31. Each is shifted right by 0.2 px per row
    // below row 12, following the grip's left edge, which runs 5 px right over about 26 rows.
    for (double y = 19; y < 35; y += 4)
        p.drawLine(QPointF(38 + (y - 12) * 0.2, y), QPointF(45 + (y - 12) * 0.2, y));
    FillAndOutline(p, Ellipse(28, 20.5, 6, 6).subtracted(Ellipse(28, 20.5, 3, 3)), Palette::Gunmetal, 1.0,
                   Palette::Ink);
    // The barrel parts come after the grip and trigger guard, so they cover the grip's top. The
    // dark muzzle cap at column 0 is drawn after the barrel and sits over its left end.
    FillAndOutline(p, RoundedBox(1, 2, 30, 9.5, 2), Palette::SteelShade, 1.3, Palette::Ink);
    FillAndOutline(p, RoundedBox(15, 0.3, 36.5, 16, 3.5), QColor(0x5B, 0x7B, 0xC8), 1.3, Palette::Ink);
    p.setPen(InkPen(1.5, Palette::Shine));
    p.drawLine(QPointF(21, 4), QPointF(45, 4));
    FillAndOutline(p, RoundedBox(0, 1.5, 4.5, 9, 1.5), QColor(0x2D, 0x2D, 0x2D), 1.0, Palette::Ink);
    FillAndOutline(p, Ellipse(40, 8.5, 2.5, 2.5), Palette::Bolt, 0.8, Palette::Ink);
}

TStickerDraft Gun()
{
    TStickerDraft d = NewDraft("Gun", 52, 38, {{0, 3, 2, 6}, {0, 3}, 12, 0, 1166}, DrawGun);
    d.Markers = FullBlock(d);
    return d;
}

QPainterPath FlaskGlass()
{
    QPainterPath glass;
    // The neck runs from row 13 to row 20 between columns 16.3 and 24.7. The sides then slope out
    // to a rounded base at row 46.5, and the outline is symmetric about column 20.5.
    glass.moveTo(16.3, 13);
    glass.lineTo(16.3, 20);
    glass.lineTo(2.5, 40);
    glass.quadTo(0.8, 46.5, 7, 46.5);
    glass.lineTo(34, 46.5);
    glass.quadTo(40.2, 46.5, 38.5, 40);
    glass.lineTo(24.7, 20);
    glass.lineTo(24.7, 13);
    glass.closeSubpath();
    return glass;
}

void DrawFlask(QPainter& p)
{
    // The glass is handled in three passes. A faint fill comes first. The liquid below row 29 and
    // the bubbles are then clipped to the glass. Finally the outline is drawn again with no fill,
    // so the liquid's edge cannot cover it.
    const QPainterPath glass = FlaskGlass();
    FillAndOutline(p, glass, WithAlpha(Palette::Sky, 0x70), 1.3, Palette::Ink);
    p.save();
    p.setClipPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Mint);
    p.drawRect(QRectF(0, 29, 41, 20));
    p.setBrush(WithAlpha(Palette::Paper, 0xC0));
    for (const QPointF& bubble : {QPointF(14, 38), QPointF(22, 34), QPointF(27, 41), QPointF(10, 43)})
        p.drawEllipse(bubble, 1.8, 1.8);
    p.restore();
    FillAndOutline(p, glass, Qt::transparent, 1.3, Palette::Ink);
    FillAndOutline(p, RoundedBox(15.3, 6.5, 10.4, 8, 1.5), QColor(0x5A, 0x22, 0x14), 1.0, Palette::Ink);
    FillAndOutline(p, RoundedBox(9.5, 46, 22, 3, 1), Palette::Brown, 0.8, Palette::Ink);
    // Bubbles rising from the open flask.
    for (const QPointF& bubble : {QPointF(19, 3.2), QPointF(23.5, 1.8), QPointF(14.5, 1.8)})
        FillAndOutline(p, Ellipse(bubble.x(), bubble.y(), 1.6, 1.6), WithAlpha(Palette::Sky, 0xA0), 0.7,
                       Palette::Sapphire);
}

TStickerDraft Flask()
{
    TStickerDraft d = NewDraft("Flask", 41, 49, {{16, 7, 8, 7}, {16, 7}, 55, 20, 963}, DrawFlask);
    // The 8 x 7 block at (16, 7) holds 56 pixels, and clearing one corner leaves the rule's 55.
    d.Markers = FullBlock(d);
    d.Markers.Set(16, 13, false);  // the stopper's rounded corner
    // One row of 20 pixels under the base, at row 48, which matches the rule's opaque count of 20.
    d.Opaque.Fill(QRect(10, 48, 20, 1));
    return d;
}

QPainterPath CloudShape()
{
    // The box and four circles are combined through Merged into the one outline that both the fill
    // and the clip use.
    QPainterPath cloud = RoundedBox(9.5, 14, 27, 8.5, 4.2);
    cloud.addPath(Ellipse(14.5, 15.5, 5, 5));
    cloud.addPath(Ellipse(21.5, 11.5, 6.5, 6.5));
    cloud.addPath(Ellipse(29, 13, 5.5, 5.5));
    cloud.addPath(Ellipse(33.5, 17, 4.5, 4.5));
    return Merged(cloud);
}

void DrawCloud(QPainter& p)
{
    // The bolt is drawn before the cloud, so the cloud hides its top. Its lower part hangs below
    // the cloud's bottom edge at row 22.5, where the 2 x 3 marker block at (22, 26) lies.
    const QPainterPath bolt = Polygon(
        {{20.5, 21}, {25.8, 21}, {24.2, 24.5}, {25, 24.5}, {23, 29}, {21.6, 29}, {22.3, 25.8}, {21.2, 25.8}});
    FillAndOutline(p, bolt, QColor(0xF5, 0x69, 0x37), 0.9, Palette::Ink);
    const QPainterPath cloud = CloudShape();
    FillAndOutline(p, cloud, Palette::CloudShade.lighter(108), 1.3, Palette::Ink);
    p.save();
    p.setClipPath(cloud);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::CloudShade.darker(112));
    // Clipped to the cloud, this darkens everything below row 19.5 into a shaded underside. The
    // outline is then drawn once more over it.
    p.drawRect(QRectF(0, 19.5, 46, 10));
    p.restore();
    FillAndOutline(p, cloud, Qt::transparent, 1.3, Palette::Ink);
}

TStickerDraft Cloud()
{
    TStickerDraft d = NewDraft("Cloud", 46, 29, {{22, 26, 2, 3}, {22, 26}, 6, 0, 415}, DrawCloud);
    d.Markers = FullBlock(d);
    return d;
}

// ---- Switches --------------------------------------------------------------

// A round button in the switch's colour with a see-through sign cut out of
// it: plus restores the colour's blocks, minus removes them.
const QPointF SwitchCentre(16.5, 17);
// The disc radius of 16.3 around (16.5, 17) nearly fills the 33 x 33 sticker. Each sign bar is 22
// long and 4 wide, and the pale rim around the sign is 1 px.
constexpr double SwitchRadius = 16.3;
constexpr double SignArm = 11;
constexpr double SignHalfWidth = 2;
constexpr double SignRim = 1.0;

double SignDistance(double x, double y, bool plus)
{
    // For minus, the sign is only the horizontal bar. For plus, taking the minimum with the
    // vertical bar's distance gives the union of the two bars.
    const double bar = DistanceToBox(x, y, SwitchCentre.x(), SwitchCentre.y(), SignArm, SignHalfWidth);
    if (!plus)
        return bar;
    return std::min(bar, DistanceToBox(x, y, SwitchCentre.x(), SwitchCentre.y(), SignHalfWidth, SignArm));
}

// The sign, grown by the given margin on every side.
QPainterPath SignPath(bool plus, double margin)
{
    const double arm = SignArm + margin;
    const double half = SignHalfWidth + margin;
    QPainterPath sign;
    sign.addRect(QRectF(SwitchCentre - QPointF(arm, half), QSizeF(2 * arm, 2 * half)));
    if (plus)
        sign.addRect(QRectF(SwitchCentre - QPointF(half, arm), QSizeF(2 * half, 2 * arm)));
    return Merged(sign);
}

TStickerDraft Switch(const QString& name, const QColor& colour, bool plus)
{
    // Both signs share the marker box and the first marker, (0, 14) on the left edge. The plus
    // sign cuts more out of the disc, so it takes 608 markers where minus takes 694.
    const TStickerRule rule = plus ? TStickerRule{{0, 1, 33, 32}, {0, 14}, 608, 0, 138}
                                   : TStickerRule{{0, 1, 33, 32}, {0, 14}, 694, 0, 118};
    // The lambda captures by reference, which is fine because NewDraft calls it at once through
    // Draw while colour and plus are still alive.
    TStickerDraft d = NewDraft(name, 33, 33, rule, [&](QPainter& p) {
        // The disc stops short of the sign by the rim, which is drawn pale;
        // the sign itself stays empty.
        const QPainterPath disc = Ellipse(SwitchCentre.x(), SwitchCentre.y(), SwitchRadius, SwitchRadius);
        // The disc loses the sign grown by the rim. The cream ring between the grown and the bare
        // sign is the rim, and the bare sign is never painted, so it stays transparent.
        FillAndOutline(p, disc.subtracted(SignPath(plus, SignRim)), colour.darker(115), 1.2, Palette::Ink);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Cream);
        p.drawPath(SignPath(plus, SignRim).subtracted(SignPath(plus, 0)));
    });
    const TPixelMask sign =
        Near(33, 33, [plus](double x, double y) { return SignDistance(x, y, plus); }, SignRim);
    d.Markers = GrowMarkers(
        d, [](double x, double y) { return DistanceToCircle(x, y, SwitchCentre.x(), SwitchCentre.y(), SwitchRadius); },
        sign);
    return d;
}

// ---- Zones -------------------------------------------------------------------

// The sofa: backrest, two arms and the seat, with cushion seams as scenery.
double SofaDepth(double x, double y)
{
    // The four rounded boxes match the four rounded rectangles DrawSofa merges, and the minimum of
    // their distances is the distance to their union.
    const double back = DistanceToRoundedBox(x, y, QRectF(10.5, 0, 34, 22), 5);
    const double leftArm = DistanceToRoundedBox(x, y, QRectF(6, 5, 8.5, 28), 1.5);
    const double rightArm = DistanceToRoundedBox(x, y, QRectF(40.5, 5, 8.5, 28), 1.5);
    const double seat = DistanceToRoundedBox(x, y, QRectF(6, 18, 43, 15), 1.5);
    return std::min({back, leftArm, rightArm, seat});
}

const QLineF SofaSeams[] = {{21.5, 3, 21.5, 18}, {33.5, 3, 33.5, 18}, {14.5, 21.5, 40.5, 21.5},
                            {14.5, 8, 14.5, 31}, {40.5, 8, 40.5, 31}};

void DrawSofa(QPainter& p)
{
    // The legs are drawn first, so the sofa's body, reaching down to row 33, covers their tops.
    for (const double x : {9.0, 42.0})
        FillAndOutline(p, RoundedBox(x, 31, 4, 7, 1), Palette::Brown, 0.8, Palette::Ink);
    QPainterPath sofa;
    sofa.addRoundedRect(QRectF(10.5, 0, 34, 22), 5, 5);
    sofa.addRoundedRect(QRectF(6, 5, 8.5, 28), 1.5, 1.5);
    sofa.addRoundedRect(QRectF(40.5, 5, 8.5, 28), 1.5, 1.5);
    sofa.addRoundedRect(QRectF(6, 18, 43, 15), 1.5, 1.5);
    sofa = Merged(sofa);
    p.setPen(InkPen(2.2, Palette::Ink));
    p.setBrush(Palette::Sofa);
    p.drawPath(sofa);
    p.setPen(InkPen(1.1, Palette::Sofa.lighter(150)));
    for (const QLineF& seam : SofaSeams)
        p.drawLine(seam);
}

TStickerDraft Seat()
{
    // Markers grow from the sofa's depth field inside the 43 x 33 box at (6, 0), starting at (6,
    // 5), the top-left corner of the left arm.
    TStickerDraft d = NewDraft("Seat", 55, 40, {{6, 0, 43, 33}, {6, 5}, 1201, 0, 386}, DrawSofa);
    const TPixelMask seams = Near(
        55, 40,
        [](double x, double y) {
            // Starting far above any real distance means the first seam's distance always replaces
            // it.
            double nearest = 1e9;
            for (const QLineF& seam : SofaSeams)
                nearest = std::min(nearest, DistanceToSegment(x, y, seam));
            return nearest;
        },
        0.75);
    // Pixels within 0.75 px of a seam are excluded, so the seams drawn over the sofa stay visible
    // between the 1201 markers.
    d.Markers = GrowMarkers(d, SofaDepth, seams);
    return d;
}

// The lift: a faint column of air above a fan. The air itself is the
// marker; a few streaks show which way it blows.
constexpr double AirLeft = 2;
constexpr double AirRight = 38;
constexpr double AirShoulder = 12;
constexpr double AirBottom = 109;

double AirDepth(double x, double y)
{
    // The air column spans columns 2 to 38, so its centre is at 20 and its half-width is 18.
    const double centre = (AirLeft + AirRight) / 2;
    const double halfWidth = (AirRight - AirLeft) / 2;
    const double sides = std::abs(x - centre) - halfWidth;
    const double bottom = y - AirBottom;
    // From the shoulder row down, the larger of the side and bottom distances approximates a box
    // distance. For example, at (2, 50) sides is 0, so the point lies on the edge.
    if (y >= AirShoulder)
        return std::max(sides, bottom);
    const double rx = halfWidth, ry = AirShoulder - 1;
    // Above the shoulder, a half-ellipse with half-width 18 and half-height 11 rounds the top, and
    // scaling by ry keeps the value in about pixels. At (20, 1) the normalised point is (0, -1),
    // so hypot is 1 and the value is 0, which is on the edge.
    return (std::hypot((x - centre) / rx, (y - AirShoulder) / ry) - 1) * ry;
}

QPainterPath AirStreak(double x, double top, double bottom)
{
    QPainterPath streak;
    streak.moveTo(x, bottom);
    for (double y = bottom; y > top; y -= 16)
        streak.cubicTo(x + 3, y - 4, x - 3, y - 12, x, std::max(top, y - 16));
    return streak;
}

const double AirStreakXs[] = {11.5, 20, 28.5};
constexpr double AirStreakLength = 32;

// The middle streak leads, the outer ones follow lower down.
double AirStreakTip(double x)
{
    // The exact comparison holds because x comes straight from AirStreakXs, whose middle value is
    // exactly 20.
    return x == 20 ? 14 : 40;
}

void DrawFan(QPainter& p)
{
    p.setPen(InkPen(1.3, WithAlpha(Palette::Sapphire, 0x90)));
    p.setBrush(Qt::NoBrush);
    for (const double x : AirStreakXs) {
        const double tip = AirStreakTip(x);
        p.drawPath(AirStreak(x, tip, tip + AirStreakLength));
        // Two short lines down-left and down-right from each tip form an upward arrowhead showing
        // the air's direction.
        p.drawLine(QPointF(x, tip), QPointF(x - 3, tip + 4));
        p.drawLine(QPointF(x, tip), QPointF(x + 3, tip + 4));
    }
    FillAndOutline(p, RoundedBox(17.5, 124, 6, 20, 2), Palette::SteelShade, 1.0, Palette::Ink);
    FillAndOutline(p, Ellipse(20.5, 148.5, 14, 4), Palette::Sky.darker(115), 1.2, Palette::Ink);
    FillAndOutline(p, RoundedBox(12, 117, 17, 10, 4), Palette::Sky.darker(115), 1.2, Palette::Ink);
    FillAndOutline(p, Ellipse(20.5, 115, 19.5, 6), WithAlpha(Palette::Sky, 0xC0), 1.3, Palette::Ink);
    p.setPen(InkPen(1.0, Palette::Ink));
    for (const double x : {9.0, 15.0, 20.5, 26.0, 32.0})
        p.drawLine(QPointF(x, 109.5 + std::abs(x - 20.5) * 0.2), QPointF(x, 120.5 - std::abs(x - 20.5) * 0.2));
    FillAndOutline(p, Ellipse(20.5, 115, 3.5, 2.2), Palette::Bolt, 0.8, Palette::Ink);
}

TStickerDraft Air()
{
    // The 3543 markers grow from (2, 12), where the column's side meets the shoulder, within
    // columns 2 to 37 and rows 1 to 108. Every pixel the streaks or fan cover with alpha 0x40 or
    // more is skipped.
    TStickerDraft d = NewDraft("Air", 41, 154, {{2, 1, 36, 108}, {2, 12}, 3543, 0, 1100}, DrawFan);
    d.Markers = GrowMarkers(d, AirDepth, Drawn(d.Likeness, VisibleDetail));
    d.SeeThrough = 1.0;
    return d;
}

// The push zone: a faint cone blowing right and a little up out of a horn.
const QPolygonF PipeCone{QList<QPointF>{{26, 58.2}, {106, 1}, {106, 83}, {26, 74}}};

QPainterPath HornShape()
{
    // A brass horn: a tube from the mouthpiece in the corner, flaring into
    // a bell that opens up and to the right.
    QPainterPath horn;
    // The bell's wide end is along column 22.5 between rows 50 and 82, where the mouth ellipse is
    // drawn over it. The narrow tube runs down to the mouthpiece near (7, 100).
    horn.moveTo(22.5, 50);
    horn.cubicTo(16, 62, 9, 80, 3.5, 97);
    horn.lineTo(11.5, 104);
    horn.cubicTo(15, 94, 19, 87, 22.5, 82);
    horn.closeSubpath();
    return horn;
}

void DrawHorn(QPainter& p)
{
    p.setPen(InkPen(1.4, WithAlpha(Palette::Sapphire, 0xA0)));
    p.setBrush(Qt::NoBrush);
    for (const QLineF& whoosh : {QLineF(40, 60, 70, 40), QLineF(45, 70, 85, 52), QLineF(40, 66, 58, 56)})
        p.drawLine(whoosh);
    const QPainterPath horn = HornShape();
    FillAndOutline(p, horn, Palette::Gold, 1.3, Palette::Ink);
    p.save();
    p.setClipPath(horn);
    p.setPen(InkPen(2, Palette::GoldShine));
    p.drawLine(QPointF(20, 58), QPointF(8, 95));
    p.setPen(InkPen(2.5, Palette::GoldShade));
    p.drawLine(QPointF(8, 88), QPointF(17, 91));
    p.restore();
    FillAndOutline(p, Ellipse(22.5, 66, 3, 16), Palette::GoldShade, 1.3, Palette::Ink);
    FillAndOutline(p, RoundedBox(2, 98.5, 9, 9.5, 3), Palette::GoldShade, 1.0, Palette::Ink);
    // The cone's edges, dotted just outside it.
    QPen edge = InkPen(1.2, WithAlpha(Palette::Sapphire, 0x70));
    edge.setDashPattern({2, 3});
    p.setPen(edge);
    p.drawLine(QPointF(28, 55.5), QPointF(104, 1.5));
    p.drawLine(QPointF(28, 76.5), QPointF(104, 84.5));
}

TStickerDraft Pipe()
{
    // The 3701 markers grow from (26, 58), the cone's corner at the horn's mouth, within the 80 x
    // 82 box at (26, 1). They are evaluated against the cone polygon.
    TStickerDraft d = NewDraft("Pipe", 106, 109, {{26, 1, 80, 82}, {26, 58}, 3701, 0, 1085}, DrawHorn);
    // The horn and the whooshes stay drawn; the cone fills the rest.
    d.Markers = GrowMarkers(d, [](double x, double y) { return DistanceToPolygon(x, y, PipeCone); },
                            Drawn(d.Likeness, VisibleDetail));
    d.SeeThrough = 0.9;
    return d;
}

// The speed zone: a cassette whose dark body is the marker.
const QRectF TapeLabel(10, 4, 37, 4);
const QRectF TapeWindow(14, 12, 29, 12);
const QPoint TapeScrews[] = {{3, 3}, {53, 3}, {3, 36}, {53, 36}};

void DrawCassette(QPainter& p)
{
    // The body is all marker; only what lies on it is drawn.
    FillAndOutline(p, RoundedBox(TapeLabel.x(), TapeLabel.y(), TapeLabel.width(), TapeLabel.height(), 1.5),
                   Palette::Cream, 0, Palette::Ink);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::ZumbrelBelt);
    p.drawRect(QRectF(10, 6.5, 37, 1.5));
    for (const double x : {21.5, 35.5})
        FillAndOutline(p, Ellipse(x, 18, 3.8, 3.8).subtracted(Ellipse(x, 18, 1.6, 1.6)), Palette::Paper, 0.8,
                       Palette::InkSoft);
    p.setPen(InkPen(1.0, Palette::Steel));
    p.drawLine(QPointF(14, 31), QPointF(43, 31));
    for (const QPoint& screw : TapeScrews)
        p.fillRect(QRect(screw, QSize(1, 1)), Palette::Steel);
}

TStickerDraft Tape()
{
    TStickerDraft d = NewDraft("Tape", 57, 40, {{0, 0, 57, 40}, {0, 5}, 1669, 4, 253}, DrawCassette);
    TPixelMask excluded(57, 40);
    // QRectF::toRect keeps these whole-number rects as they are, so the label excludes columns 10
    // to 46 on rows 4 to 7 and the window excludes columns 14 to 42 on rows 12 to 23.
    excluded.Fill(TapeLabel.toRect());
    excluded.Fill(TapeWindow.toRect());
    for (const QPoint& screw : TapeScrews) {
        excluded.Set(screw.x(), screw.y());
        // Each screw pixel is excluded from the markers and also made opaque, giving the rule's
        // opaque count of 4.
        d.Opaque.Set(screw.x(), screw.y());
    }
    // There are 2280 - 148 - 348 - 4 = 1780 candidates. The 1669 deepest inside the picture's
    // rounded outline are taken, so the shallowest pixels along the outer edge and corners are
    // left out. The fixed first marker (0, 5) lies on that edge but is taken anyway, because
    // GrowRegion always puts it first.
    d.Markers = GrowMarkers(
        d, [](double x, double y) { return DistanceToRoundedBox(x, y, QRectF(0, 0, 57, 40), 6); }, excluded);
    d.SeeThrough = 0.9;
    return d;
}

// ---- The goal -----------------------------------------------------------------

const QRectF CrownBox(0, 0, 46, 33);

TStickerDraft CrownSticker()
{
    TStickerDraft d = NewDraft("CrownSticker", 46, 33, {{0, 0, 46, 33}, {0, 7}, 584, 0, 173},
                               [](QPainter& p) { DrawCrown(p, CrownBox); });
    const QPolygonF crown = CrownOutline(CrownBox).toFillPolygon();
    // Pixels within half a pixel of the three gems are kept free of markers. The gem row is 15% of
    // the height above the bottom, 33 - 4.95 = 28.05, and the side gems sit 24% in from each side,
    // at about 11.04 and 34.96.
    const TPixelMask gems = Near(46, 33,
                                 [](double x, double y) {
                                     const double gemY = CrownBox.bottom() - 0.15 * CrownBox.height();
                                     return std::min({DistanceToCircle(x, y, 23, gemY, 2.9),
                                                      DistanceToCircle(x, y, 0.24 * 46, gemY, 2.3),
                                                      DistanceToCircle(x, y, 46 - 0.24 * 46, gemY, 2.3)});
                                 },
                                 0.5);
    // The central spike's column runs from the top row to the bottom one, so
    // a crown stamped on a half row keeps 32 full rows of its marker there;
    // that column is taken first, straight through the ruby.
    constexpr int SpikeColumn = 22;
    TPixelMask open = gems;
    for (int y = 0; y < 33; ++y)
        open.Set(SpikeColumn, y, false);
    d.Markers = GrowMarkers(
        d,
        [crown](double x, double y) {
            // int truncates the centre x + 0.5, so only column 22 gets -1000. Its 33 rows sort
            // just after the fixed first marker (0, 7) and ahead of every pixel scored by the
            // crown polygon.
            return int(x) == SpikeColumn ? -1000.0 : DistanceToPolygon(x, y, crown);
        },
        open);
    return d;
}

// ---- Swatches ----------------------------------------------------------------

QImage PaintSwatch(const QColor& paint)
{
    // Every swatch is the same 33 x 33 dab drawn in its own paint. The shine ellipses are drawn
    // last, without an outline.
    return Draw(33, 33, [&](QPainter& p) {
        // A round dab of paint with two splashes, shining at the top-left.
        FillAndOutline(p, Ellipse(15.5, 17.5, 13, 13), paint, 1.3, Palette::Ink);
        FillAndOutline(p, Ellipse(29, 5, 2.6, 2.6), paint, 1.0, Palette::Ink);
        FillAndOutline(p, Ellipse(30.5, 11.5, 1.6, 1.6), paint, 0.9, Palette::Ink);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Shine);
        p.drawEllipse(QPointF(10, 11.5), 3.5, 2.3);
        p.drawEllipse(QPointF(15.5, 9.5), 1.3, 1.1);
    });
}

QImage PaintEraser()
{
    return Draw(45, 45, [](QPainter& p) {
        // The drawing is done around the origin after moving it to the picture's centre and
        // turning it 35 degrees anticlockwise, so the 36 x 18 rubber lies diagonally in the 45 x
        // 45 square.
        p.translate(22.5, 22.5);
        p.rotate(-35);
        const QPainterPath rubber = RoundedBox(-18, -9, 36, 18, 4);
        FillAndOutline(p, rubber, QColor(0xFF, 0xB3, 0xC7), 1.4, Palette::Ink);
        p.save();
        p.setClipPath(rubber);
        // Inside the clip, the rubber's right part becomes a sky-blue sleeve and a faint dark band
        // shades its lower edge. The outline is then redrawn over both.
        p.fillRect(QRectF(2, -10, 16, 20), Palette::Sky);
        p.fillRect(QRectF(-18, 4, 36, 6), QColor(0, 0, 0, 0x22));
        p.restore();
        FillAndOutline(p, rubber, Qt::transparent, 1.4, Palette::Ink);
        p.setPen(InkPen(1.2, Palette::Ink));
        p.drawLine(QPointF(2, -9), QPointF(2, 9));
    });
}

}  // namespace

TArtList MakeStickers()
{
    // The makers are stored as callables, so each draft is built inside the try below, and a throw
    // from any maker or from FinishSticker is caught for that sticker alone.
    const std::vector<std::function<TStickerDraft()>> stickers{
        Gun,
        Sneaker,
        Flask,
        Cup,
        Cloud,
        Ninja,
        Image4,
        Letter,
        Light,
        Scissors,
        ZumbrelSticker,
        [] { return Switch("PlusGreen", Palette::Mint, true); },
        [] { return Switch("PlusYellow", QColor(0xFF, 0xCC, 0x33), true); },
        [] { return Switch("PlusGray", QColor(0x88, 0x88, 0x88), true); },
        [] { return Switch("PlusPink", QColor(0xFF, 0x33, 0xCC), true); },
        [] { return Switch("PlusBlue", QColor(0x33, 0x99, 0xFF), true); },
        [] { return Switch("MinusGreen", Palette::Mint, false); },
        [] { return Switch("MinusYellow", QColor(0xFF, 0xCC, 0x33), false); },
        [] { return Switch("MinusGray", QColor(0x88, 0x88, 0x88), false); },
        [] { return Switch("MinusPink", QColor(0xFF, 0x33, 0xCC), false); },
        [] { return Switch("MinusBlue", QColor(0x33, 0x99, 0xFF), false); },
        Seat,
        Air,
        Pipe,
        Tape,
        CrownSticker,
    };
    // Every sticker is made even when one fails, so one run names them all.
    TArtList art;
    QStringList failures;
    for (const auto& make : stickers) {
        try {
            const TStickerDraft draft = make();
            art.push_back({QStringLiteral("stickers"), draft.Name, FinishSticker(draft)});
        } catch (const std::exception& failure) {
            // Only the message is kept, and the loop goes on to the next sticker.
            failures << QString::fromUtf8(failure.what());
        }
    }
    // All failures are reported in one exception, one message per line, and no swatch is made in
    // that case.
    if (!failures.isEmpty())
        throw std::runtime_error(qPrintable(failures.join(QStringLiteral("\n"))));
    const std::pair<const char*, QColor> swatches[] = {{"Pink", QColor(0xFF, 0x33, 0xCC)},
                                                       {"Yellow", QColor(0xFF, 0xCC, 0x33)},
                                                       {"Blue", QColor(0x33, 0x99, 0xFF)},
                                                       {"Gray", QColor(0x66, 0x66, 0x66)},
                                                       {"Green", QColor(0x66, 0xCC, 0x66)}};
    // Swatches and the eraser have no draft and no rule here. They are finished by name from their
    // painted picture alone.
    for (const auto& [name, paint] : swatches)
        art.push_back({QStringLiteral("stickers"), name, FinishSwatch(name, PaintSwatch(paint))});
    art.push_back({QStringLiteral("stickers"), QStringLiteral("EraserSticker"),
                   FinishSwatch(QStringLiteral("EraserSticker"), PaintEraser())});
    return art;
}
