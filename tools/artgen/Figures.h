#pragma once

#include <QPainter>
#include <QPainterPath>

// The figures of the game, each drawn in the pixel frame of its sprite
// (0, 0 at the top-left). The stickers that place them draw the same figures,
// so a sticker looks like what it places.

// The Zumbrel, 30 x 53: a teal gumdrop with big eyes, a sprout on its head,
// a pink belt and two little feet. Cheering, it throws its arms up beyond
// the frame's top corners.
enum class TZumbrelMood { Happy, Dizzy, Cheering };
// How deep a point lies inside the silhouette (negative inside), for
// choosing which of the sticker's pixels are solid.
double ZumbrelDepth(double x, double y);
void DrawZumbrel(QPainter& painter, TZumbrelMood mood);

// A four-pointed sparkle.
QPainterPath StarBurst(const QPointF& centre, int points, double outer, double inner, double turn);
void DrawTwinkle(QPainter& painter, const QPointF& at, double size, const QColor& colour);

// A gold crown with three points and three gems, filling the box.
QPainterPath CrownOutline(const QRectF& box);
void DrawCrown(QPainter& painter, const QRectF& box);

void DrawSneaker(QPainter& painter);   // 38 x 27, toe to the right
void DrawBubble(QPainter& painter);    // 28 x 28
void DrawCup(QPainter& painter);       // 40 x 36, a mug with its handle right
void DrawLightning(QPainter& painter); // 20 x 44
void DrawBullet(QPainter& painter);    // 12 x 9, flying left
void DrawLetter(QPainter& painter);    // 46 x 32, an envelope with a heart seal
void DrawCD(QPainter& painter);        // 45 x 45
void DrawScissors(QPainter& painter);  // 45 x 36, handles left, blades right

// A four-bladed throwing star, 40 x 40, turning clockwise.
QPainterPath NinjaBlade(int quarterTurns);
void DrawNinjaStar(QPainter& painter);

// A floor lamp, 28 x 44; the lit lamp is the 60 x 60 picture whose frame
// lies 15 columns left of and 10 rows below the dark lamp's.
void DrawLamp(QPainter& painter);
void DrawLitLamp(QPainter& painter);
