/*
 * Draws the audit's curve chart into a fixed-size white image: two stacked panels, route length
 * above and precision below, with one horizontal slot per level in the vector's order, so slot i
 * in both panels is the same level. CurveChart scales the route panel to the longest route,
 * rounded up to a whole grid step. It draws both axes, fills bars through BarRect in each level's
 * world colour, and then puts level numbers and failure marks under each panel. The legend is
 * drawn last.
 */
#include "CurveChart.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr int Width = 1200;
constexpr int PanelHeight = 230;
constexpr int Margin = 56;
constexpr int Top = 34;
constexpr int Gap = 60;
// The top margin, two panels, the gap between them, and 40 rows under the lower panel for level
// numbers and failure marks: 34 + 460 + 60 + 40 = 594.
constexpr int Height = Top + 2 * PanelHeight + Gap + 40;
constexpr int FontPixels = 13;
constexpr int RouteStep = 250;  // frames between grid lines

// One colour per world, the seventh for levels that name none.
constexpr std::array<QRgb, 7> WorldColours{0xFF5FA84A, 0xFFB07A3C, 0xFF8A8478, 0xFF6FB3D9,
                                           0xFF6F7F90, 0xFF8E62D0, 0xFFB0B0B0};
constexpr QRgb Grid = 0xFFDDDDDD;
constexpr QRgb Ink = 0xFF333333;
constexpr QRgb Failed = 0xFFD03030;

QColor WorldColour(int world)
{
    // Worlds 1 to 6 map to indices 0 to 5; any other value, 0 included, takes the grey seventh
    // colour.
    return QColor::fromRgba(WorldColours[std::size_t(world >= 1 && world <= 6 ? world - 1 : 6)]);
}

struct TPanel {
    QRect Area;
    // A value equal to Top fills the panel's whole height, smaller values scale linearly, and
    // larger ones are clamped in BarRect.
    double Top;  // the value at the panel's top edge
};

// Splits the panel width into count slots of fractional width and rounds each edge on its own, so
// bars tile without drift, with one pixel inset on each side. Example: width 1128, count 60 gives
// slots of 18.8; index 2 spans lround(37.6)=38 to lround(56.4)=56, so the bar is 16 wide. Bars
// grow up from the bottom; a value of 0 gives height 0, and the width is never below 1.
QRect BarRect(const TPanel& panel, std::size_t index, std::size_t count, double value)
{
    const double slot = double(panel.Area.width()) / double(count);
    const int height = int(std::lround(panel.Area.height() * std::clamp(value / panel.Top, 0.0, 1.0)));
    const int left = panel.Area.left() + int(std::lround(slot * double(index))) + 1;
    const int right = panel.Area.left() + int(std::lround(slot * double(index + 1))) - 1;
    return QRect(left, panel.Area.bottom() - height + 1, std::max(1, right - left), height);
}

void DrawAxis(QPainter& painter, const TPanel& panel, const QString& title, double step,
              const std::function<QString(double)>& label)
{
    painter.setPen(Ink);
    painter.drawText(QRect(panel.Area.left(), panel.Area.top() - 24, panel.Area.width(), 20),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    // The 1e-9 tolerance lets the line at Top itself be drawn even if the running sum rounds
    // slightly above it.
    for (double v = 0; v <= panel.Top + 1e-9; v += step) {
        const int y = panel.Area.bottom() - int(std::lround(panel.Area.height() * v / panel.Top));
        painter.setPen(Grid);
        painter.drawLine(panel.Area.left(), y, panel.Area.right(), y);
        painter.setPen(Ink);
        // Labels sit in the left margin, right-aligned 6 pixels short of the panel.
        painter.drawText(QRect(0, y - 8, Margin - 6, 16), Qt::AlignRight | Qt::AlignVCenter, label(v));
    }
}

void DrawBars(QPainter& painter, const TPanel& panel, const std::vector<TLevelAuditResult>& levels,
              const std::function<std::optional<double>(const TLevelAuditResult&)>& value)
{
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::optional<double> v = value(levels[i]);
        // A level without a value leaves its slot empty but keeps its position.
        if (!v)
            continue;
        painter.fillRect(BarRect(panel, i, levels.size(), *v), WorldColour(levels[i].World));
    }
}

// The world colours and the failure mark, along the top right.
void DrawLegend(QPainter& painter)
{
    constexpr int Swatch = 10, Entry = 74;
    // Seven world entries of 74 pixels plus 110 for the failure entry, ending 16 pixels from the
    // right edge: x starts at 1200 - 16 - 518 - 110 = 556.
    int x = Width - 16 - 7 * Entry - 110;
    const int y = 10;
    auto entry = [&](const QColor& colour, const QString& text, int width) {
        painter.fillRect(QRect(x, y + 3, Swatch, Swatch), colour);
        painter.setPen(Ink);
        painter.drawText(QRect(x + Swatch + 4, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += Swatch + 4 + width;
    };
    for (int world = 1; world <= 6; ++world)
        entry(WorldColour(world), QStringLiteral("world %1").arg(world), Entry - Swatch - 4);
    entry(WorldColour(0), QStringLiteral("no world"), Entry - Swatch - 4);
    entry(QColor::fromRgba(Failed), QStringLiteral("fails the audit"), 110);
}

void DrawLevelNumbers(QPainter& painter, const TPanel& panel, const std::vector<TLevelAuditResult>& levels)
{
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Value 0 is used only to get the slot's horizontal extent.
        const QRect bar = BarRect(panel, i, levels.size(), 0);
        const QRect below(bar.left() - 6, panel.Area.bottom() + 4, bar.width() + 12, 14);
        // The failure mark is a 5 x 5 square 20 rows below the panel, under the number.
        if (!levels[i].Passed())
            painter.fillRect(QRect(bar.center().x() - 2, panel.Area.bottom() + 20, 5, 5), QColor::fromRgba(Failed));
        // With more than 20 levels, only multiples of 5 are numbered, so labels do not overlap;
        // with 20 or fewer, every level is numbered.
        if (levels[i].Number % 5 == 0 || levels.size() <= 20) {
            painter.setPen(Ink);
            painter.drawText(below, Qt::AlignCenter, QString::number(levels[i].Number));
        }
    }
}

}  // namespace

QImage CurveChart(const std::vector<TLevelAuditResult>& levels)
{
    QImage chart(Width, Height, QImage::Format_ARGB32_Premultiplied);
    chart.fill(Qt::white);
    // An empty set gives a blank image and never reaches BarRect's division by the level count.
    if (levels.empty())
        return chart;
    QPainter painter(&chart);
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(FontPixels);
    painter.setFont(font);

    // Starting at 1 keeps routeTop at least one step, so the route panel's Top is never 0.
    // Example: longest 1730 gives ceil(6.92) * 250 = 1750.
    std::int64_t longest = 1;
    for (const TLevelAuditResult& level : levels)
        longest = std::max(longest, level.RouteFrames);
    const double routeTop = std::ceil(double(longest) / RouteStep) * RouteStep;
    const TPanel route{QRect(Margin, Top, Width - Margin - 16, PanelHeight), routeTop};
    // Precision is a share, so its panel tops out at 1.0.
    const TPanel precision{QRect(Margin, Top + PanelHeight + Gap, Width - Margin - 16, PanelHeight), 1.0};

    DrawAxis(painter, route, QStringLiteral("Route length: frames to the crown along the committed solution"),
             RouteStep, [](double v) { return QString::number(int(v)); });
    DrawAxis(painter, precision,
             QStringLiteral("Precision: share of the solution's variants, each key run moved 2 frames, that still win"),
             0.25, [](double v) { return QStringLiteral("%1%").arg(int(std::lround(v * 100))); });
    // Only a winning solution gets a route bar, since RouteFrames is the winning frame only then.
    DrawBars(painter, route, levels, [](const TLevelAuditResult& l) -> std::optional<double> {
        return l.SolutionWins ? std::optional<double>(double(l.RouteFrames)) : std::nullopt;
    });
    // Levels without variants have no precision and get no bar.
    DrawBars(painter, precision, levels, [](const TLevelAuditResult& l) { return l.Precision(); });
    DrawLevelNumbers(painter, route, levels);
    DrawLevelNumbers(painter, precision, levels);
    DrawLegend(painter);
    return chart;
}
