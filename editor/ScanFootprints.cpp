#include "ScanFootprints.h"

#include "Colour.h"
#include "Game.h"
#include "PlayArea.h"

#include <algorithm>

namespace {

// Filled into every empty pixel before the scan, so that what the scan
// clears shows: opaque, so neither a marker nor a stage colour, and the scan
// spawns and clears exactly as it would on the picture itself.
constexpr TColour Witness = 0xFF010203;

// Chamfer steps in tenths of a pixel.
constexpr int Straight = 10;
constexpr int Diagonal = 15;

}  // namespace

TScanFootprints::TScanFootprints(const QImage& picture)
    : FWidth(picture.width()), FHeight(picture.height()), FCleared(std::size_t(FWidth) * FHeight, false)
{
    QImage witnessed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < FHeight; ++y) {
        auto* line = reinterpret_cast<TColour*>(witnessed.scanLine(y));
        std::replace(line, line + FWidth, Transparent, Witness);
    }
    TGame game;
    game.ComposeAndScan(witnessed);
    for (int y = 0; y < FHeight && y < LevelHeight; ++y)
        for (int x = 0; x < FWidth && x < LevelWidth; ++x)
            FCleared[std::size_t(y) * FWidth + x] = game.Stage.Pixel(x + LevelLeft, y + LevelTop) == Transparent;
}

std::vector<std::uint8_t> TScanFootprints::Fade(int reach) const
{
    const int far = reach * Straight;
    std::vector<int> distance(FCleared.size());
    for (std::size_t i = 0; i < FCleared.size(); ++i)
        distance[i] = FCleared[i] ? 0 : far;
    auto relax = [&](int x, int y, int dx, int dy, int step) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= FWidth || ny >= FHeight)
            return;
        int& here = distance[std::size_t(y) * FWidth + x];
        here = std::min(here, distance[std::size_t(ny) * FWidth + nx] + step);
    };
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x) {
            relax(x, y, -1, 0, Straight);
            relax(x, y, 0, -1, Straight);
            relax(x, y, -1, -1, Diagonal);
            relax(x, y, 1, -1, Diagonal);
        }
    for (int y = FHeight - 1; y >= 0; --y)
        for (int x = FWidth - 1; x >= 0; --x) {
            relax(x, y, 1, 0, Straight);
            relax(x, y, 0, 1, Straight);
            relax(x, y, 1, 1, Diagonal);
            relax(x, y, -1, 1, Diagonal);
        }
    std::vector<std::uint8_t> fade(distance.size());
    for (std::size_t i = 0; i < distance.size(); ++i)
        fade[i] = std::uint8_t(std::min(distance[i], far) * 255 / std::max(far, 1));
    return fade;
}
