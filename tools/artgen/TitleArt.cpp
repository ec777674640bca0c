// The title, the credits splash and the window icon.
#include "Art.h"
#include "Canvas.h"
#include "Figures.h"
#include "Palette.h"

#include <QFontDatabase>
#include <QLinearGradient>

#include <cstdint>
#include <stdexcept>

namespace {

// The lettering is pinned to font files rather than to whatever the system
// would pick for a family name, so the pictures come out the same on every
// run (fonts-urw-base35 and fonts-open-sans on Debian).
const char* const TitleFontFile = "/usr/share/fonts/opentype/urw-base35/URWGothic-Demi.otf";
const char* const TextFontFile = "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf";

constexpr std::uint32_t ConfettiSeed = 2024;
constexpr int ConfettiCount = 36;

QString LoadFontFamily(const char* file)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    if (id < 0)
        throw std::runtime_error(std::string("cannot load the font ") + file);
    return QFontDatabase::applicationFontFamilies(id).first();
}

QFont FontOf(const char* file, int pixelSize)
{
    QFont font(LoadFontFamily(file));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Text as a shape, its baseline centred on the given point.
QPainterPath Lettering(const QString& text, const QFont& font, const QPointF& centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    return path.translated(centre.x() - bounds.center().x(), centre.y());
}

// Chunky friendly letters: a dark outline, a soft shadow, a teal body with
// a lighter top.
void DrawTitleLettering(QPainter& p, const QPainterPath& letters, double outline)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Palette::Ink.red(), Palette::Ink.green(), Palette::Ink.blue(), 0x40));
    p.drawPath(letters.translated(3, 4));
    p.setPen(InkPen(2 * outline, Palette::Ink));
    p.drawPath(letters);
    const QRectF bounds = letters.boundingRect();
    QLinearGradient body(bounds.topLeft(), bounds.bottomLeft());
    body.setColorAt(0.0, Palette::ZumbrelBelly);
    body.setColorAt(0.45, Palette::ZumbrelBody);
    body.setColorAt(1.0, Palette::ZumbrelShade);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(letters);
    p.restore();
}

void DrawZumbrelAt(QPainter& p, const QPointF& at, double scale, TZumbrelMood mood)
{
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    DrawZumbrel(p, mood);
    p.restore();
}

TArtPicture Paint(const QString& name, int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage canvas = NewCanvas(width, height);
    {
        QPainter painter(&canvas);
        PrepareArtPainter(painter);
        draw(painter);
    }
    return {QStringLiteral("art"), name, ToStraight(canvas)};
}

void DrawLogo(QPainter& p)
{
    DrawZumbrelAt(p, QPointF(20, 4), 1.38, TZumbrelMood::Happy);
    DrawCrown(p, QRectF(27, 0, 26, 17));
    const QPainterPath letters = Lettering(QStringLiteral("Zumbrel"), FontOf(TitleFontFile, 84), QPointF(270, 64));
    DrawTitleLettering(p, letters, 3.2);
    DrawTwinkle(p, QPointF(462, 14), 7, Palette::Bolt);
    DrawTwinkle(p, QPointF(480, 32), 4.5, Palette::Cheek);
}

void DrawCredits(QPainter& p)
{
    const QPainterPath card = RoundedBox(3, 3, 594, 494, 28);
    FillAndOutline(p, card, Palette::Cream, 3, Palette::Ink);
    p.save();
    p.setClipPath(card);
    // Confetti in the game's stage colours along the card's sides, placed by
    // a fixed little generator so every run scatters them alike.
    const QColor confetti[] = {{0xFF, 0x33, 0xCC}, {0xFF, 0xCC, 0x33}, {0x33, 0x99, 0xFF}, {0x66, 0xCC, 0x66}};
    std::uint32_t seed = ConfettiSeed;
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(range));
    };
    for (int i = 0; i < ConfettiCount; ++i) {
        const bool left = i % 2 == 0;
        const QPointF at(left ? 18 + next(70) : 512 + next(70), 20 + next(460));
        const QColor& colour = confetti[next(4)];
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 0x90));
        p.save();
        p.translate(at);
        p.rotate(next(180));
        p.drawRoundedRect(QRectF(-5, -2.5, 10, 5), 2, 2);
        p.restore();
    }
    p.restore();

    DrawTitleLettering(p, Lettering(QStringLiteral("Zumbrel"), FontOf(TitleFontFile, 96), QPointF(300, 110)), 3.5);
    DrawZumbrelAt(p, QPointF(252, 140), 3.2, TZumbrelMood::Cheering);
    DrawCrown(p, QRectF(268, 118, 64, 44));

    const QFont text = FontOf(TextFontFile, 22);
    const QFont small = FontOf(TextFontFile, 16);
    p.setPen(Palette::Ink);
    p.setFont(text);
    p.drawText(QRectF(0, 318, 600, 30), Qt::AlignCenter, QStringLiteral("Zumbrel \u2014 made by the Zumbrel team"));
    p.setFont(small);
    p.setPen(Palette::InkSoft);
    p.drawText(QRectF(0, 356, 600, 24), Qt::AlignCenter, QStringLiteral("Code, art and levels: the Zumbrel team"));
    p.drawText(QRectF(0, 382, 600, 24), Qt::AlignCenter,
               QStringLiteral("Walk with the arrow keys, jump with Space, reach the crown!"));
    p.drawText(QRectF(0, 440, 600, 24), Qt::AlignCenter, QStringLiteral("\u00A9 Zumbrel"));
}

void DrawIcon(QPainter& p)
{
    FillAndOutline(p, RoundedBox(1, 1, 62, 62, 14), QColor(0xFF, 0xC2, 0xD6), 2, Palette::Ink);
    DrawZumbrelAt(p, QPointF(15, 4.5), 1.07, TZumbrelMood::Happy);
}

// The icon is drawn on a grid of 64; larger and smaller icons are the same
// drawing scaled, so every size is sharp rather than resampled.
constexpr double IconGrid = 64.0;
constexpr int DesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

TArtList MakeDesktopIcons()
{
    TArtList icons;
    for (const int size : DesktopIconSizes) {
        TArtPicture icon = Paint(QStringLiteral("icon-%1").arg(size), size, size, [size](QPainter& p) {
            p.scale(size / IconGrid, size / IconGrid);
            DrawIcon(p);
        });
        icon.Folder = QStringLiteral("desktop/icons");
        icons.push_back(icon);
    }
    return icons;
}

TArtList MakeTitles()
{
    return {Paint(QStringLiteral("ZumbrelLogo"), 497, 81, DrawLogo),
            Paint(QStringLiteral("CreditImage"), 600, 500, DrawCredits),
            Paint(QStringLiteral("Icon"), 64, 64, DrawIcon)};
}
