/*
 * Tracks, per pixel, which code a stamp put there on purpose, so that code-valued pixels nobody
 * placed can be found later. Record fills that grid from each stamp's resampled layer.
 * FirstAccidental compares a picture against the grid. It then scans the picture twice, with and
 * without the stray pixels, and reports a stray only when the two games differ.
 */
#include "IntendedMarkers.h"

#include "ColourCodes.h"
#include "Game.h"
#include "PlayArea.h"

#include <set>

namespace {

template <typename TActor>
bool SamePlaces(const std::vector<TActor>& a, const std::vector<TActor>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TActor& x, const TActor& y) { return x.X == y.X && x.Y == y.Y; });
}

// Whether two pictures start the same game: the same Stage after the scan,
// the same start and the same actors in the same places.
bool SameScan(const TGame& a, const TGame& b)
{
    return a.Stage == b.Stage && a.StartX == b.StartX && a.StartY == b.StartY &&
           SamePlaces(a.BulletArray, b.BulletArray) && SamePlaces(a.SneakerArray, b.SneakerArray) &&
           SamePlaces(a.BubbleArray, b.BubbleArray) && SamePlaces(a.CupArray, b.CupArray) &&
           SamePlaces(a.LightningArray, b.LightningArray) && SamePlaces(a.NinjaArray, b.NinjaArray) &&
           SamePlaces(a.CDArray, b.CDArray) && SamePlaces(a.LetterArray, b.LetterArray) &&
           SamePlaces(a.LightArray, b.LightArray) && SamePlaces(a.ScissorsArray, b.ScissorsArray);
}

TGame Scanned(const QImage& picture)
{
    TGame game;
    game.ComposeAndScan(picture);
    return game;
}

}  // namespace

// Looks up the value's sticker name in CodeTable. The last matching entry wins, and the name stays
// empty when none matches.
QString TAccidentalMarker::Describe() const
{
    QString sticker;
    for (const TCodeEntry& entry : CodeTable)
        if (entry.GameValue == Value)
            sticker = QLatin1String(entry.Sticker.data(), qsizetype(entry.Sticker.size()));
    return QStringLiteral("at %1,%2 a pixel reads as the %3 code").arg(At.x()).arg(At.y()).arg(sticker);
}

TIntendedMarkers::TIntendedMarkers(int width, int height) : FWidth(width), FIntended(std::size_t(width) * height, 0)
{
}

void TIntendedMarkers::Record(const QImage& sticker, const TStampLayer& layer)
{
    // Only code values that occur in the sticker itself count, so a resampled pixel that happens
    // to read as some other code is not taken as intended.
    std::set<TColour> own;
    for (int y = 0; y < sticker.height(); ++y)
        for (int x = 0; x < sticker.width(); ++x)
            if (IsCodeValue(sticker.pixel(x, y)))
                own.insert(sticker.pixel(x, y));
    const int height = int(FIntended.size()) / FWidth;
    for (int y = 0; y < layer.Pixels.height(); ++y)
        for (int x = 0; x < layer.Pixels.width(); ++x) {
            const QPoint at = layer.TopLeft + QPoint(x, y);
            const TColour value = layer.Pixels.pixel(x, y);
            if (own.contains(value) && at.x() >= 0 && at.y() >= 0 && at.x() < FWidth && at.y() < height)
                FIntended[std::size_t(at.y()) * FWidth + at.x()] = value;
        }
}

std::optional<TAccidentalMarker> TIntendedMarkers::FirstAccidental(const QImage& picture) const
{
    const int height = int(FIntended.size()) / FWidth;
    std::vector<TAccidentalMarker> unintended;
    QImage without = picture;
    for (int y = 0; y < picture.height() && y < height; ++y)
        for (int x = 0; x < picture.width() && x < FWidth; ++x) {
            const TColour value = picture.pixel(x, y);
            // A pixel is stray when it holds a code but the grid holds something else there,
            // including 0 where no stamp placed anything; it is cleared in the copy.
            if (IsCodeValue(value) && FIntended[std::size_t(y) * FWidth + x] != value) {
                unintended.push_back({QPoint(x, y), value});
                without.setPixel(x, y, Transparent);
            }
        }
    if (unintended.empty())
        return std::nullopt;
    // The game sees them exactly when the picture plays differently without.
    const TGame as = Scanned(picture);
    if (SameScan(as, Scanned(without)))
        return std::nullopt;
    // Of the strays, the first one that the scanned Stage still holds at its place, shifted by the
    // level's offset, is reported; otherwise the first stray found, row by row.
    for (const TAccidentalMarker& marker : unintended)
        if (as.Stage.Pixel(marker.At.x() + LevelLeft, marker.At.y() + LevelTop) == marker.Value)
            return marker;
    return unintended.front();
}
