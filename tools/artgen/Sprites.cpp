/*
 * Builds the game's sprite pictures. Each sprite is painted by a figure function onto a fresh
 * canvas of its own size, converted with ToStraight, and listed under the sprites folder with its
 * name. The hit splash and the win pose place the Zumbrel at fixed offsets and surround it with a
 * starburst, twinkles or a crown. The two level tiles are solid pink 45 x 45 squares, and the
 * finished one has a crown painted over it.
 */
#include "Art.h"
#include "Canvas.h"
#include "Figures.h"
#include "Palette.h"

#include <functional>

namespace {

// Where the game draws the splash and the win pose around the Zumbrel's box.
const QPointF HitZumbrelAt(42, 47);
// HitZumbrelAt + (15, 27) is the splash centre, about the middle of the 30 x 53 figure. With an
// outer radius of 54, the burst spans columns 57 - 54 = 3 to 57 + 54 = 111, which matches the
// 111-wide sprite.
const QPointF WinZumbrelAt(8, 25);

TArtPicture Paint(const QString& name, int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage canvas = NewCanvas(width, height);
    {
        QPainter painter(&canvas);
        PrepareArtPainter(painter);
        draw(painter);
    }
    return {QStringLiteral("sprites"), name, ToStraight(canvas)};
}

void DrawHitSplash(QPainter& painter)
{
    const QPointF centre = HitZumbrelAt + QPointF(15, 27);
    // The larger, translucent burst is drawn first and the paler inner one over it. Both come
    // before the figure, so the Zumbrel sits on top of the splash.
    FillAndOutline(painter, StarBurst(centre, 13, 54, 36, 0.1), QColor(0xFF, 0xC8, 0x3C, 0xE0), 1.6, Palette::Ink);
    FillAndOutline(painter, StarBurst(centre, 13, 42, 30, 0.35), QColor(0xFF, 0xF4, 0xB0), 0, Palette::Ink);
    painter.save();
    painter.translate(HitZumbrelAt);
    DrawZumbrel(painter, TZumbrelMood::Dizzy);
    painter.restore();
    // Stars circling the dizzy head.
    DrawTwinkle(painter, HitZumbrelAt + QPointF(-4, 2), 5, Palette::Bolt);
    DrawTwinkle(painter, HitZumbrelAt + QPointF(15, -6), 4, Palette::Cheek);
    DrawTwinkle(painter, HitZumbrelAt + QPointF(34, 1), 5, Palette::Sky);
}

void DrawWinPose(QPainter& painter)
{
    painter.save();
    painter.translate(WinZumbrelAt);
    DrawZumbrel(painter, TZumbrelMood::Cheering);
    painter.restore();
    // The crown's box starts 3 columns into the figure and spans rows 6 to 27, over the top of a
    // figure drawn from row 25 down.
    DrawCrown(painter, QRectF(WinZumbrelAt.x() + 3, 6, 24, 21));
    DrawTwinkle(painter, QPointF(4, 8), 3.5, Palette::Bolt);
    DrawTwinkle(painter, QPointF(42, 14), 3, Palette::Bolt);
}

QImage SolidTile(QRgb colour)
{
    QImage tile(45, 45, QImage::Format_ARGB32);
    tile.fill(colour);
    return tile;
}

}  // namespace

TArtList MakeSprites()
{
    TArtList sprites;
    sprites.push_back(Paint("ZumbrelImage", 30, 53, [](QPainter& p) { DrawZumbrel(p, TZumbrelMood::Happy); }));
    sprites.push_back(Paint("ZumbrelHitImage", 111, 137, DrawHitSplash));
    sprites.push_back(Paint("ZumbrelWinImage", 46, 82, DrawWinPose));
    sprites.push_back(Paint("ScissorsImage", 45, 36, DrawScissors));
    sprites.push_back(Paint("BulletImage", 12, 9, DrawBullet));
    sprites.push_back(Paint("SneakerImage", 38, 27, DrawSneaker));
    sprites.push_back(Paint("BubbleImage", 28, 28, DrawBubble));
    sprites.push_back(Paint("CupImage", 40, 36, DrawCup));
    sprites.push_back(Paint("LightningImage", 20, 44, DrawLightning));
    sprites.push_back(Paint("NinjaImage", 40, 40, DrawNinjaStar));
    sprites.push_back(Paint("LetterImage", 46, 32, DrawLetter));
    sprites.push_back(Paint("CDImage", 45, 45, DrawCD));
    sprites.push_back(Paint("LightImage", 28, 44, DrawLamp));
    sprites.push_back(Paint("LightOnImage", 60, 60, DrawLitLamp));
    sprites.push_back({QStringLiteral("sprites"), QStringLiteral("UnDoneLevel"), SolidTile(Palette::TilePink.rgba())});
    // The finished tile: the same pink, crowned. Painted straight onto the
    // opaque tile, so every pixel stays opaque.
    QImage done = SolidTile(Palette::TilePink.rgba()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&done);
        PrepareArtPainter(painter);
        DrawCrown(painter, QRectF(7, 9, 31, 26));
    }
    sprites.push_back({QStringLiteral("sprites"), QStringLiteral("DoneLevel"), ToStraight(done)});
    return sprites;
}
