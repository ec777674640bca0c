/*
 * Measures what a stamp did to the marker its sticker carried. Each code-valued pixel of the stamp
 * layer is looked up in the picture after the stamp. Each one no longer holding its value is
 * charged to what lay under it before: opaque ground, a stroke's soft edge, or anything else,
 * which counts as another sticker. The cause with the most lost pixels is reported, and Describe
 * says whether all or part of the marker was lost.
 */
#include "MarkerLoss.h"

#include "ColourCodes.h"
#include "PictureCodec.h"

#include <array>

namespace {

// A stroke's soft edge is its colour at partial cover: exactly the stage
// colour's game value at the pixel's alpha.
bool IsStrokeEdge(TColour was)
{
    // Each stage colour is rebuilt at this pixel's own alpha; a match means a partly covered
    // stroke pixel.
    for (const TStageColour& stage : StageColours)
        if (was == ToGameValue((stage.Value & 0x00FFFFFF) | (was & 0xFF000000)))
            return true;
    return false;
}

TMarkerLoss::TCause CauseUnder(TColour was)
{
    // Tried before the stroke-edge test, so any opaque pixel counts as ground.
    if (AlphaOf(was) == 0xFF)
        return TMarkerLoss::TCause::Ground;
    return IsStrokeEdge(was) ? TMarkerLoss::TCause::StrokeEdge : TMarkerLoss::TCause::Sticker;
}

QString CauseText(TMarkerLoss::TCause cause)
{
    switch (cause) {
    case TMarkerLoss::TCause::Ground: return QStringLiteral("ground");
    case TMarkerLoss::TCause::Sticker: return QStringLiteral("another sticker");
    case TMarkerLoss::TCause::StrokeEdge: return QStringLiteral("the edge of a stroke");
    }
    return {};
}

}  // namespace

std::optional<TMarkerLoss> TMarkerLoss::Of(const TStampLayer& layer, const QImage& before, const QImage& after)
{
    TMarkerLoss loss;
    // Indexed by TCause's values 0 to 2, so the enum's order and this array must agree.
    std::array<int, 3> lostOver{};
    for (int y = 0; y < layer.Pixels.height(); ++y) {
        const auto* marker = reinterpret_cast<const TColour*>(layer.Pixels.constScanLine(y));
        // The layer's pixels are offset by TopLeft into the pictures without bounds checks, so the
        // layer must lie inside both.
        const int row = layer.TopLeft.y() + y;
        const auto* was = reinterpret_cast<const TColour*>(before.constScanLine(row)) + layer.TopLeft.x();
        const auto* now = reinterpret_cast<const TColour*>(after.constScanLine(row)) + layer.TopLeft.x();
        for (int x = 0; x < layer.Pixels.width(); ++x) {
            if (!IsCodeValue(marker[x]))
                continue;
            ++loss.Carried;
            if (now[x] != marker[x])
                ++lostOver[std::size_t(CauseUnder(was[x]))];
        }
    }
    for (std::size_t cause = 0; cause < lostOver.size(); ++cause) {
        loss.Lost += lostOver[cause];
        // Strictly greater keeps the earlier cause on a tie: 4 pixels lost on ground and 4 on a
        // sticker report Ground.
        if (lostOver[cause] > lostOver[std::size_t(loss.Cause)])
            loss.Cause = TCause(cause);
    }
    // Also none for a layer without marker pixels.
    if (loss.Lost == 0)
        return std::nullopt;
    return loss;
}

QString TMarkerLoss::Describe(const QString& stickerName) const
{
    if (Lost == Carried)
        return QStringLiteral("%1: its marker landed on %2 and was lost").arg(stickerName, CauseText(Cause));
    return QStringLiteral("%1: part of its marker landed on %2 and was lost").arg(stickerName, CauseText(Cause));
}
