/*
 * Paints the game's figures and items as vector shapes at fixed coordinates in each picture's own
 * pixel frame: the Zumbrel in its moods, a crown, twinkles, and items such as a sneaker, cup, CD,
 * scissors, ninja star and a dark or lit lamp. Shapes come from the Canvas helpers and are filled
 * and outlined from the inside. Shading clips to a shape and fills what a shifted copy of it
 * leaves, and highlights go on last. The larger Draw functions wrap their work in save and
 * restore, so callers may translate or scale first. ZumbrelDepth reads the same frame constants as
 * the drawn body and feet.
 */
#include "Figures.h"

#include "Canvas.h"
#include "Palette.h"
#include "PixelMask.h"

#include <QConicalGradient>
#include <QRadialGradient>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Outline = 1.3;  // ink width of every figure's silhouette
constexpr double Detail = 1.0;   // ink width of inner lines

// The Zumbrel's frame: a dome on a box with rounded feet corners.
constexpr double ZumbrelWidth = 30;
// The dome is centred on the body's width with radius 15, so it spans x 0 to 30 exactly and its
// top lies at y 3.
constexpr double DomeCentreY = 18;
constexpr double DomeRadius = 15;
constexpr double BodyBottom = 47;
constexpr double HipRadius = 6;
// The feet are centred 2.5 below the body's bottom and reach y 53, so their lower halves stick out
// beneath it.
constexpr double FootY = 49.5;
constexpr double FootRadiusX = 5.5;
constexpr double FootRadiusY = 3.5;
constexpr double LeftFootX = 8;
constexpr double RightFootX = 22;
constexpr double BeltTop = 41;
constexpr double BeltHeight = 3;

QPainterPath ZumbrelBody()
{
    // The outline runs from the left hip up, over the dome and down the right side. The arc starts
    // at 180° and sweeps -180°, which in Qt's y-down frame passes over the top. Each hip corner is
    // a quadratic curve through the box corner, roughly a radius of 6.
    QPainterPath body;
    body.moveTo(0, BodyBottom - HipRadius);
    body.lineTo(0, DomeCentreY);
    body.arcTo(QRectF(0, DomeCentreY - DomeRadius, 2 * DomeRadius, 2 * DomeRadius), 180, -180);
    body.lineTo(ZumbrelWidth, BodyBottom - HipRadius);
    body.quadTo(ZumbrelWidth, BodyBottom, ZumbrelWidth - HipRadius, BodyBottom);
    body.lineTo(HipRadius, BodyBottom);
    body.quadTo(0, BodyBottom, 0, BodyBottom - HipRadius);
    body.closeSubpath();
    return body;
}

double EllipseDepth(double x, double y, double cx, double cy, double rx, double ry)
{
    // The normalised distance from the centre minus one, scaled by the smaller radius. It is
    // negative inside, zero on the rim and positive outside, roughly in pixels; at a foot's centre
    // it is -3.5.
    return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}

void DrawSprout(QPainter& painter)
{
    painter.setPen(InkPen(Detail, Palette::Ink));
    // The stem rises from y 3.5, just under the dome's top at 3, to y 1.5, where the two leaves
    // meet.
    painter.drawLine(QPointF(15, 3.5), QPointF(15, 1.5));
    FillAndOutline(painter, Ellipse(12.3, 1.6, 2.6, 1.4), Palette::Mint, 0.8, Palette::Ink);
    FillAndOutline(painter, Ellipse(17.7, 1.6, 2.6, 1.4), Palette::Mint, 0.8, Palette::Ink);
}

void DrawOpenEyes(QPainter& painter, double lookX)
{
    for (const double cx : {10.0, 20.0}) {
        FillAndOutline(painter, Ellipse(cx, 19, 4.6, 6), Palette::Paper, Detail, Palette::Ink);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::Ink);
        painter.drawEllipse(QPointF(cx + lookX, 20), 2.6, 3.2);
        painter.setBrush(Palette::Paper);
        painter.drawEllipse(QPointF(cx + lookX - 0.9, 18.6), 1.1, 1.1);
    }
}

void DrawDizzyEyes(QPainter& painter)
{
    painter.setPen(InkPen(1.4, Palette::Ink));
    for (const double cx : {10.0, 20.0}) {
        painter.drawLine(QPointF(cx - 3, 16), QPointF(cx + 3, 22));
        painter.drawLine(QPointF(cx + 3, 16), QPointF(cx - 3, 22));
    }
}

void DrawHappyEyes(QPainter& painter)
{
    painter.setPen(InkPen(1.5, Palette::Ink));
    painter.setBrush(Qt::NoBrush);
    for (const double cx : {10.0, 20.0}) {
        QPainterPath arc;
        arc.moveTo(cx - 3.5, 20.5);
        arc.quadTo(cx, 14.5, cx + 3.5, 20.5);
        painter.drawPath(arc);
    }
}

// Happy gets an open curved line, Dizzy a wavy line of two cubic curves, and any other mood a
// filled open mouth.
void DrawMouth(QPainter& painter, TZumbrelMood mood)
{
    QPainterPath mouth;
    if (mood == TZumbrelMood::Happy) {
        mouth.moveTo(12, 27.5);
        mouth.quadTo(15, 31, 18, 27.5);
        painter.setPen(InkPen(Detail, Palette::Ink));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mouth);
        return;
    }
    if (mood == TZumbrelMood::Dizzy) {
        mouth.moveTo(11.5, 29);
        mouth.cubicTo(13, 27, 14, 31, 15.5, 29);
        mouth.cubicTo(17, 27, 17.5, 31, 18.5, 29);
        painter.setPen(InkPen(Detail, Palette::Ink));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mouth);
        return;
    }
    mouth.moveTo(11, 26.5);
    mouth.quadTo(15, 34, 19, 26.5);
    mouth.closeSubpath();
    FillAndOutline(painter, mouth, Palette::Cheek, Detail, Palette::Ink);
}

// Both arms thrown up, drawn first so the body hides their roots.
void DrawRaisedArms(QPainter& painter)
{
    // Each arm pivots 13 to either side of centre at y 30 and leans 35° outwards. Its box runs
    // from -15 to 2 in its own frame, so the arm reaches up from the pivot.
    for (const double side : {-1.0, 1.0}) {
        QTransform arm;
        // The translation comes first, so the rotation turns the arm about its pivot rather than
        // the picture's corner.
        arm.translate(ZumbrelWidth / 2 + side * 13, 30);
        arm.rotate(side * 35);
        FillAndOutline(painter, arm.map(RoundedBox(-2.6, -15, 5.2, 17, 2.6)), Palette::ZumbrelBody, 1.2,
                       Palette::Ink);
    }
}

}  // namespace

QPainterPath StarBurst(const QPointF& centre, int points, double outer, double inner, double turn)
{
    QPolygonF corners;
    // 2 × points corners alternate between the outer and inner radius, π/points apart. With 4
    // points that is 8 corners 45° apart, and a turn of -π/2 puts the first tip straight up in
    // Qt's y-down frame.
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = turn + i * std::numbers::pi / points;
        const double radius = i % 2 == 0 ? outer : inner;
        corners << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

void DrawTwinkle(QPainter& painter, const QPointF& at, double size, const QColor& colour)
{
    // The inner radius is 0.38 of the outer, and the outline uses a darker shade of the fill.
    FillAndOutline(painter, StarBurst(at, 4, size, size * 0.38, -std::numbers::pi / 2), colour, 0.6,
                   colour.darker(150));
}

double ZumbrelDepth(double x, double y)
{
    // Above the dome's centre the body is the circle. Below it, the body is the rounded box
    // spanning y 0 to 47, whose top corners never matter because only points with y of at least 18
    // reach it.
    const double body = y < DomeCentreY
                            ? DistanceToCircle(x, y, ZumbrelWidth / 2, DomeCentreY, DomeRadius)
                            : DistanceToRoundedBox(x, y, QRectF(0, 0, ZumbrelWidth, BodyBottom), HipRadius);
    const double feet = std::min(EllipseDepth(x, y, LeftFootX, FootY, FootRadiusX, FootRadiusY),
                                 EllipseDepth(x, y, RightFootX, FootY, FootRadiusX, FootRadiusY));
    return std::min(body, feet);
}

void DrawZumbrel(QPainter& painter, TZumbrelMood mood)
{
    painter.save();
    if (mood == TZumbrelMood::Cheering)
        DrawRaisedArms(painter);
    DrawSprout(painter);
    // Feet are painted before the body, which covers their upper halves.
    FillAndOutline(painter, Ellipse(LeftFootX, FootY, FootRadiusX, FootRadiusY), Palette::ZumbrelShade, Outline,
                   Palette::Ink);
    FillAndOutline(painter, Ellipse(RightFootX, FootY, FootRadiusX, FootRadiusY), Palette::ZumbrelShade, Outline,
                   Palette::Ink);

    const QPainterPath body = ZumbrelBody();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::ZumbrelBody);
    painter.drawPath(body);
    // Until clipping is switched off, the shade, belly, belt, buckle and shine stay within the
    // silhouette.
    painter.setClipPath(body);
    // Light comes from the top-left: what the body hides of a copy of
    // itself moved that way is its shaded side.
    painter.setBrush(Palette::ZumbrelShade);
    // The body minus a copy moved 4 left and 3 up leaves a crescent along its right and bottom
    // edges.
    painter.drawPath(body.subtracted(body.translated(-4, -3)));
    painter.setBrush(Palette::ZumbrelBelly);
    painter.drawEllipse(QPointF(15, 35), 8.5, 5.5);
    painter.setBrush(Palette::ZumbrelBelt);
    painter.drawRect(QRectF(0, BeltTop, ZumbrelWidth, BeltHeight));
    FillAndOutline(painter, RoundedBox(12, BeltTop - 0.5, 6, BeltHeight + 1, 1), Palette::Gold, 0.7, Palette::Ink);
    painter.setBrush(Palette::Shine);
    painter.drawEllipse(QPointF(6.5, 9), 2.2, 3.2);
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    // The outline is drawn by hand the way FillAndOutline draws one: a pen twice Outline wide,
    // clipped to the body. It comes after the interior fills, which would otherwise cover its
    // inner half.
    painter.setPen(InkPen(2 * Outline, Palette::Ink));
    painter.setClipPath(body);
    painter.drawPath(body);
    painter.setClipping(false);

    // Little arms, folded against the sides.
    painter.setPen(InkPen(Detail, Palette::Ink));
    QPainterPath arms;
    arms.moveTo(2.5, 30);
    arms.quadTo(6.5, 33, 5.5, 37.5);
    arms.moveTo(27.5, 30);
    arms.quadTo(23.5, 33, 24.5, 37.5);
    painter.drawPath(arms);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Palette::Cheek.red(), Palette::Cheek.green(), Palette::Cheek.blue(), 0xB0));
    painter.drawEllipse(QPointF(4.8, 26.5), 2.4, 1.5);
    painter.drawEllipse(QPointF(25.2, 26.5), 2.4, 1.5);

    // Happy gets open eyes looking slightly right, Dizzy crossed eyes, and any other mood,
    // Cheering included, the arched eyes.
    if (mood == TZumbrelMood::Happy)
        DrawOpenEyes(painter, 0.6);
    else if (mood == TZumbrelMood::Dizzy)
        DrawDizzyEyes(painter);
    else
        DrawHappyEyes(painter);
    DrawMouth(painter, mood);
    painter.restore();
}

QPainterPath CrownOutline(const QRectF& box)
{
    const double l = box.left(), t = box.top(), w = box.width(), h = box.height();
    const double r = box.right(), b = box.bottom(), cx = box.center().x();
    // Seven corners: a base inset 20% on each side, side tips 22% down the box, valleys 70% down
    // and a middle tip at the top. For a 40 × 20 box at the origin, the base runs from (8, 20) to
    // (32, 20). The tips are (0, 4.4), (20, 0) and (40, 4.4), and the valleys (12, 14) and (28,
    // 14).
    return Polygon({{l + 0.2 * w, b},
                    {l, t + 0.22 * h},
                    {l + 0.3 * w, t + 0.7 * h},
                    {cx, t},
                    {r - 0.3 * w, t + 0.7 * h},
                    {r, t + 0.22 * h},
                    {r - 0.2 * w, b}});
}

void DrawCrown(QPainter& painter, const QRectF& box)
{
    painter.save();
    const double w = box.width(), h = box.height();
    const QPainterPath crown = CrownOutline(box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Gold);
    painter.drawPath(crown);
    painter.setClipPath(crown);
    painter.setBrush(Palette::GoldShade);
    // The lower 30% of the crown is shaded, with a shine line along the top 6% of that band.
    painter.drawRect(QRectF(box.left(), box.bottom() - 0.3 * h, w, 0.3 * h));
    painter.setBrush(Palette::GoldShine);
    painter.drawRect(QRectF(box.left(), box.bottom() - 0.3 * h, w, 0.06 * h));
    painter.setClipping(false);
    // A transparent fill adds only the outline, drawn after the shading so it stays on top. Its
    // width grows as w/40 but never drops below 0.9.
    FillAndOutline(painter, crown, Qt::transparent, std::max(0.9, w / 40), Palette::Ink);
    // Gems scale with width, with a radius of at least 1.5. A 40-wide crown has a centre gem of
    // radius 2.5 and side gems of 2.0, all 15% above the bottom, inside the shaded band.
    const double gem = std::max(1.5, w / 16);
    const double gemY = box.bottom() - 0.15 * h;
    FillAndOutline(painter, Ellipse(box.center().x(), gemY, gem, gem), Palette::Ruby, 0.7, Palette::Ink);
    FillAndOutline(painter, Ellipse(box.left() + 0.24 * w, gemY, gem * 0.8, gem * 0.8), Palette::Sapphire, 0.7,
                   Palette::Ink);
    FillAndOutline(painter, Ellipse(box.right() - 0.24 * w, gemY, gem * 0.8, gem * 0.8), Palette::Sapphire, 0.7,
                   Palette::Ink);
    painter.restore();
}

void DrawSneaker(QPainter& painter)
{
    painter.save();
    QPainterPath upper;
    upper.moveTo(1.5, 21);
    upper.lineTo(1.5, 7);
    upper.quadTo(1.5, 1.5, 6.5, 1.5);
    upper.lineTo(17.5, 1.5);
    upper.quadTo(19.5, 1.5, 20.5, 3.5);
    upper.lineTo(24.5, 8.5);
    upper.quadTo(37.8, 10, 37.8, 21);
    upper.closeSubpath();
    FillAndOutline(painter, upper, Palette::Red, Outline, Palette::Ink);
    painter.setClipPath(upper);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Brown);
    painter.drawRect(QRectF(2, 1.5, 17, 3));
    painter.setClipping(false);
    painter.setPen(InkPen(2, Palette::Paper));
    QPainterPath swoosh;
    swoosh.moveTo(6, 15.5);
    swoosh.quadTo(16, 19.5, 29, 14.5);
    painter.drawPath(swoosh);
    painter.setPen(InkPen(1.3, Palette::Paper));
    painter.drawLine(QPointF(18.5, 7.5), QPointF(22, 5.8));
    painter.drawLine(QPointF(20.5, 10.2), QPointF(24.3, 8.6));
    painter.drawLine(QPointF(23, 12.8), QPointF(27, 11.4));
    // The sole goes on last and covers the upper's bottom edge, which reaches y 21 while the sole
    // starts at 19.5.
    FillAndOutline(painter, RoundedBox(0.3, 19.5, 37.5, 7.2, 3), Palette::Cream, Outline, Palette::Ink);
    painter.setPen(InkPen(Detail, Palette::InkSoft));
    for (double x = 6; x < 35; x += 5)
        painter.drawLine(QPointF(x, 23.5), QPointF(x + 2, 23.5));
    painter.restore();
}

void DrawBubble(QPainter& painter)
{
    painter.save();
    QColor water = Palette::Sky;
    water.setAlpha(0x70);
    FillAndOutline(painter, Ellipse(14, 14, 13, 13), water, 1.2, Palette::Sapphire);
    painter.setPen(InkPen(2, Palette::Shine));
    painter.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: this highlight starts at 100° and spans 60°
    // anticlockwise, across the upper left.
    painter.drawArc(QRectF(5, 5, 18, 18), 100 * 16, 60 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Paper);
    painter.drawEllipse(QPointF(19.5, 19.5), 1.3, 1.3);
    painter.restore();
}

void DrawCup(QPainter& painter)
{
    painter.save();
    const QColor mug(0xFF, 0xA6, 0xCF);
    const QColor mugShade(0xE8, 0x7C, 0xB0);
    // The handle is a ring, the outer ellipse minus the inner. It is painted before the mug, which
    // hides its left part.
    const QPainterPath handle = Ellipse(29, 17.5, 8, 8.2).subtracted(Ellipse(29, 17.5, 4.3, 4.6));
    FillAndOutline(painter, handle, mugShade, Outline, Palette::Ink);
    const QPainterPath body = RoundedBox(1.2, 1, 27.6, 34.5, 5);
    FillAndOutline(painter, body, mug, Outline, Palette::Ink);
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mugShade);
    painter.drawRect(QRectF(22.5, 0, 8, 36));
    painter.setBrush(Palette::Shine);
    painter.drawRoundedRect(QRectF(4.5, 8, 2.5, 20), 1.2, 1.2);
    painter.setClipping(false);
    // The shade band covered the inner half of the first outline on the right, so the outline is
    // drawn again.
    FillAndOutline(painter, body, Qt::transparent, Outline, Palette::Ink);
    FillAndOutline(painter, RoundedBox(0.3, 0, 29.4, 4.5, 2), QColor(0x5F, 0x05, 0x9B), Detail, Palette::Ink);
    QPainterPath heart;
    heart.moveTo(15, 25);
    heart.cubicTo(8, 20.5, 10, 14, 15, 17.5);
    heart.cubicTo(20, 14, 22, 20.5, 15, 25);
    FillAndOutline(painter, heart, Palette::Red, 0.9, Palette::Ink);
    painter.restore();
}

void DrawLightning(QPainter& painter)
{
    painter.save();
    const QPainterPath bolt =
        Polygon({{12.5, 0.5}, {1.5, 23}, {9, 23}, {4.5, 43.5}, {18.8, 17}, {11.2, 17}, {18, 0.5}});
    FillAndOutline(painter, bolt, Palette::Bolt, Outline, Palette::Ink);
    painter.setPen(InkPen(1.4, Palette::Shine));
    painter.drawLine(QPointF(13.5, 4), QPointF(7, 19));
    painter.restore();
}

void DrawBullet(QPainter& painter)
{
    painter.save();
    QPainterPath shell;
    // The shell has a flat back at x 11.5 and a rounded nose whose two curves turn through the
    // left edge at x 0.5.
    shell.moveTo(11.5, 1);
    shell.lineTo(5, 1);
    shell.quadTo(0.5, 1, 0.5, 4.5);
    shell.quadTo(0.5, 8, 5, 8);
    shell.lineTo(11.5, 8);
    shell.closeSubpath();
    FillAndOutline(painter, shell, Palette::Gold, 1.0, Palette::Ink);
    painter.setClipPath(shell);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::GoldShade);
    // The shade rectangle overhangs the shell; the clip trims it to the shell's last 3.5.
    painter.drawRect(QRectF(8, 0, 4, 9));
    painter.setClipping(false);
    // The shading covered the inner half of the outline, so it is drawn again.
    FillAndOutline(painter, shell, Qt::transparent, 1.0, Palette::Ink);
    painter.setPen(InkPen(1, Palette::Shine));
    painter.drawLine(QPointF(3.5, 3), QPointF(6.5, 3));
    painter.restore();
}

void DrawLetter(QPainter& painter)
{
    painter.save();
    const QPainterPath paper = RoundedBox(0, 0, 46, 32, 2.5);
    FillAndOutline(painter, paper, Palette::Kraft, Outline, Palette::Ink);
    painter.setClipPath(paper);
    QPen fold = InkPen(Detail, Palette::KraftShade);
    painter.setPen(fold);
    painter.drawLine(QPointF(1.5, 30.5), QPointF(18, 16));
    painter.drawLine(QPointF(44.5, 30.5), QPointF(28, 16));
    const QPainterPath flap = Polygon({{0, 0}, {46, 0}, {23, 19}});
    FillAndOutline(painter, flap, Palette::KraftShade, Detail, Palette::Ink);
    painter.setClipping(false);
    // The flap covered the top of the first outline, so the paper's outline goes on again.
    FillAndOutline(painter, paper, Qt::transparent, Outline, Palette::Ink);
    QPainterPath heart;
    heart.moveTo(23, 23);
    heart.cubicTo(17.5, 19, 19, 13.5, 23, 16.5);
    heart.cubicTo(27, 13.5, 28.5, 19, 23, 23);
    FillAndOutline(painter, heart, Palette::Red, 0.9, Palette::Ink);
    painter.restore();
}

void DrawCD(QPainter& painter)
{
    painter.save();
    const QPointF centre(22.5, 22.5);
    const QPainterPath disc = Ellipse(22.5, 22.5, 22.3, 22.3).subtracted(Ellipse(22.5, 22.5, 3.8, 3.8));
    // The conical gradient starts at 30° and returns to the same pale colour at 0, 0.5 and 1, so
    // the sweep has no seam.
    QConicalGradient sheen(centre, 30);
    sheen.setColorAt(0.0, QColor(0xE8, 0xEE, 0xF6));
    sheen.setColorAt(0.15, QColor(0xFF, 0xD6, 0xF0));
    sheen.setColorAt(0.3, QColor(0xC9, 0xF2, 0xFF));
    sheen.setColorAt(0.5, QColor(0xE8, 0xEE, 0xF6));
    sheen.setColorAt(0.65, QColor(0xFF, 0xF3, 0xC4));
    sheen.setColorAt(0.8, QColor(0xD4, 0xFF, 0xE0));
    sheen.setColorAt(1.0, QColor(0xE8, 0xEE, 0xF6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawPath(disc);
    // A broad dark rim, so the disc reads as a disc on any ground.
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    // What remains of the disc outside radius 19.3 is a rim 3 wide.
    painter.drawPath(disc.subtracted(Ellipse(22.5, 22.5, 19.3, 19.3)));
    FillAndOutline(painter, Ellipse(22.5, 22.5, 8, 8).subtracted(Ellipse(22.5, 22.5, 3.8, 3.8)), Palette::Steel,
                   Detail, Palette::Ink);
    painter.setPen(InkPen(1.6, Palette::Shine));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(9, 9, 27, 27), 110 * 16, 50 * 16);
    painter.drawArc(QRectF(9, 9, 27, 27), 290 * 16, 50 * 16);
    painter.restore();
}

void DrawScissors(QPainter& painter)
{
    painter.save();
    const QPainterPath upperBlade = Polygon({{12, 10.5}, {44.7, 27}, {19, 24.5}});
    const QPainterPath lowerBlade = Polygon({{12, 25.5}, {44.7, 9}, {19, 11.5}});
    // The lower blade goes first, so the upper one lies over it where they cross.
    FillAndOutline(painter, lowerBlade, Palette::Steel, Detail, Palette::Ink);
    FillAndOutline(painter, upperBlade, Palette::Steel, Detail, Palette::Ink);
    painter.setPen(InkPen(1, Palette::Shine));
    painter.drawLine(QPointF(24, 15.5), QPointF(40, 11.8));
    const auto ring = [](double top) {
        // Each finger ring is a rounded box with a smaller rounded hole, placed by its top; the
        // two rings sit at y 3 and y 19.
        return RoundedBox(0.3, top, 16, 14.5, 5).subtracted(RoundedBox(4.3, top + 4, 8, 6.5, 3));
    };
    FillAndOutline(painter, ring(3), Palette::Red, Outline, Palette::Ink);
    FillAndOutline(painter, ring(19), Palette::Red, Outline, Palette::Ink);
    FillAndOutline(painter, Ellipse(21.5, 18, 2.4, 2.4), Palette::SteelShade, Detail, Palette::Ink);
    painter.restore();
}

QPainterPath NinjaBlade(int quarterTurns)
{
    // The upper blade leans left, so the star seems to spin clockwise.
    QPolygonF blade{QList<QPointF>{{16, 0.6}, {26, 9}, {20.5, 18}, {15.3, 14.5}}};
    // Translating, rotating and translating back turns the blade about the star's centre (20, 20).
    QTransform turn;
    turn.translate(20, 20);
    turn.rotate(90.0 * quarterTurns);
    turn.translate(-20, -20);
    QPainterPath path;
    path.addPolygon(turn.map(blade));
    path.closeSubpath();
    return path;
}

void DrawNinjaStar(QPainter& painter)
{
    painter.save();
    QPainterPath star = Ellipse(20, 20, 6.5, 6.5);
    for (int turn = 0; turn < 4; ++turn)
        star = star.united(NinjaBlade(turn));
    star = star.subtracted(Ellipse(20, 20, 3, 3));
    const QColor steel(0xB8, 0x5C, 0xE8);
    FillAndOutline(painter, star, steel, Outline, Palette::Ink);
    painter.setPen(InkPen(1.2, QColor(0xE6, 0xD2, 0xFF)));
    for (int turn = 0; turn < 4; ++turn) {
        QTransform spin;
        spin.translate(20, 20);
        spin.rotate(90.0 * turn);
        spin.translate(-20, -20);
        painter.drawLine(spin.map(QLineF(QPointF(17.5, 5), QPointF(19, 13))));
    }
    FillAndOutline(painter, Ellipse(20, 20, 5, 5).subtracted(Ellipse(20, 20, 3, 3)), Palette::Steel, Detail,
                   Palette::Ink);
    painter.restore();
}

namespace {

// It sets pen and brush without restoring them, so its callers wrap it in save and restore.
void DrawLampFigure(QPainter& painter, const QColor& shade)
{
    // A table lamp: a round vase under a wide shade, on a foot with a pink
    // switch.
    FillAndOutline(painter, RoundedBox(11.5, 17, 5, 5, 1), Palette::Gold, Detail, Palette::Ink);
    const QPainterPath vase = Ellipse(14, 30.5, 10.5, 10.3);
    FillAndOutline(painter, vase, Palette::Sky, Outline, Palette::Ink);
    painter.save();
    painter.setClipPath(vase);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Sky.darker(120));
    // The same shifted-copy shading as the Zumbrel's body, here moved 3 left and 2 up.
    painter.drawPath(vase.subtracted(vase.translated(-3, -2)));
    painter.setPen(InkPen(1.6, Palette::Paper));
    painter.drawLine(QPointF(2, 30), QPointF(26, 30));
    painter.restore();
    // The shading covered the inner half of the vase's outline, so it is drawn again.
    FillAndOutline(painter, vase, Qt::transparent, Outline, Palette::Ink);
    const QPainterPath lampShade = Polygon({{6.5, 1.5}, {21.5, 1.5}, {27.5, 19}, {0.5, 19}});
    FillAndOutline(painter, lampShade, shade, Outline, Palette::Ink);
    painter.setPen(InkPen(Detail, shade.darker(125)));
    painter.drawLine(QPointF(10.5, 3), QPointF(8, 17.5));
    painter.drawLine(QPointF(17.5, 3), QPointF(20, 17.5));
    FillAndOutline(painter, RoundedBox(5.5, 40.3, 17, 3.4, 1.5), Palette::Gunmetal, 0.8, Palette::Ink);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::ZumbrelBelt);
    painter.drawRect(QRectF(13, 41, 2, 2.6));
}

}  // namespace

void DrawLamp(QPainter& painter)
{
    painter.save();
    DrawLampFigure(painter, Palette::LampShade);
    painter.restore();
}

void DrawLitLamp(QPainter& painter)
{
    painter.save();
    // The lit picture's frame: the dark lamp's frame moved 15 left, 10 down.
    const QPointF lamp(15, -10);
    // The halo is centred at (29, 4) with radius 30. It fades from alpha 0xE0 through 0x70 at 45%
    // to nothing at its edge.
    QRadialGradient halo(lamp + QPointF(14, 14), 30);
    halo.setColorAt(0.0, QColor(0xFF, 0xF2, 0x9E, 0xE0));
    halo.setColorAt(0.45, QColor(0xFF, 0xE8, 0x70, 0x70));
    halo.setColorAt(1.0, QColor(0xFF, 0xE8, 0x70, 0x00));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawRect(QRectF(0, 0, 60, 60));
    QLinearGradient pool(QPointF(0, 14), QPointF(0, 60));
    pool.setColorAt(0.0, QColor(0xFF, 0xF2, 0x9E, 0x90));
    pool.setColorAt(1.0, QColor(0xFF, 0xF2, 0x9E, 0x00));
    painter.setBrush(pool);
    // A widening pool of light runs from y 9 to the bottom, fading downward from y 14.
    painter.drawPath(Polygon({{16, 9}, {42, 9}, {60, 60}, {0, 60}}));
    painter.setPen(InkPen(1.4, QColor(0xFF, 0xC8, 0x2E)));
    for (const QLineF& ray : {QLineF(3, 4, 10, 8), QLineF(57, 4, 50, 8), QLineF(2, 16, 9, 15),
                              QLineF(58, 16, 51, 15)})
        painter.drawLine(ray);
    // The translation comes after the glow, so the lamp is painted over it in the moved frame;
    // restore undoes the move.
    painter.translate(lamp);
    DrawLampFigure(painter, Palette::Glow);
    painter.restore();
}
