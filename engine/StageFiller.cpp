#include "StageFiller.h"

#include "Colour.h"
#include "ColourCodes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// A premultiplied colour, alpha last, in floats from 0 to 1.
using TPremultiplied = std::array<float, 4>;
constexpr std::size_t Alpha = 3;

// One pixel of a layer of the pyramid: the known scenery under it and its
// weight, one when any is known (the sum then being their mean), else none.
struct TSample {
    TPremultiplied Sum{};
    float Weight = 0;
};

// One layer of the pyramid, each the one below halved.
struct TLayer {
    int Width = 0;
    int Height = 0;
    std::vector<TSample> Samples;

    TLayer(int width, int height) : Width(width), Height(height), Samples(std::size_t(width) * height) {}
    TSample& At(int x, int y) { return Samples[std::size_t(y) * Width + x]; }
    const TSample& At(int x, int y) const { return Samples[std::size_t(y) * Width + x]; }

    // The colour at a point between pixel centres of a complete layer (each
    // weight one, so each sum is its mean), blended from the four nearest: a
    // smooth ramp rather than the blocks of a coarser layer.
    TPremultiplied MeanAt(float x, float y) const
    {
        x = std::clamp(x, 0.0f, float(Width - 1));
        y = std::clamp(y, 0.0f, float(Height - 1));
        const int left = int(x), top = int(y);
        const int right = std::min(left + 1, Width - 1), bottom = std::min(top + 1, Height - 1);
        const float fx = x - left, fy = y - top;
        const TPremultiplied& a = At(left, top).Sum;
        const TPremultiplied& b = At(right, top).Sum;
        const TPremultiplied& c = At(left, bottom).Sum;
        const TPremultiplied& d = At(right, bottom).Sum;
        TPremultiplied mean{};
        for (std::size_t i = 0; i < mean.size(); ++i)
            mean[i] = (a[i] * (1 - fx) + b[i] * fx) * (1 - fy) + (c[i] * (1 - fx) + d[i] * fx) * fy;
        return mean;
    }
};

TPremultiplied Unpacked(TColour pixel)
{
    return {RedOf(pixel) / 255.0f, GreenOf(pixel) / 255.0f, BlueOf(pixel) / 255.0f, AlphaOf(pixel) / 255.0f};
}

// The footprints grown by the fade, inside the level.
std::vector<QRect> Faded(const std::vector<QRect>& footprints, int reach, const QRect& level)
{
    std::vector<QRect> grown;
    for (const QRect& footprint : footprints)
        if (const QRect inside = footprint.adjusted(-reach, -reach, reach, reach) & level; !inside.isEmpty())
            grown.push_back(inside);
    return grown;
}

// How far around a faded footprint the scenery is read to continue it: the
// nearest scenery is the likest. Read further, a cloud or a hill two dozen
// pixels off tinted the whole hole, a pale square in a plain sky.
constexpr int Surroundings = 8;

// Soft rims of ground and stickers reach this far from their solid pixels.
constexpr int RimWidth = 2;

// Ground is opaque, and a sticker that stays in the scene is drawn in the
// game's codes, partly see-through as they are: neither is scenery.
bool IsScenery(TColour pixel)
{
    return AlphaOf(pixel) != 0xFF && !IsCodeValue(pixel);
}

// Which pixels of the area are not scenery or within a rim's width of one.
std::vector<std::uint8_t> NearNonScenery(const QImage& stage, const QRect& area)
{
    const int width = area.width(), height = area.height();
    std::vector<std::uint8_t> rows(std::size_t(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const TColour*>(stage.constScanLine(y + area.top()));
        for (int x = 0; x < width; ++x)
            if (!IsScenery(line[x + area.left()]))
                for (int near = std::max(x - RimWidth, 0); near <= std::min(x + RimWidth, width - 1); ++near)
                    rows[std::size_t(y) * width + near] = 1;
    }
    std::vector<std::uint8_t> near(rows.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rows[std::size_t(y) * width + x])
                for (int other = std::max(y - RimWidth, 0); other <= std::min(y + RimWidth, height - 1); ++other)
                    near[std::size_t(other) * width + x] = 1;
    return near;
}

// The scenery known: every see-through pixel of the area outside the faded
// footprints, clear ones included. Ground, stickers and their soft rims
// would smear their colour into the sky.
TLayer KnownScenery(const QImage& stage, const QRect& area, const std::vector<QRect>& faded)
{
    TLayer known(area.width(), area.height());
    const std::vector<std::uint8_t> nearNonScenery = NearNonScenery(stage, area);
    for (int y = 0; y < known.Height; ++y) {
        const auto* line = reinterpret_cast<const TColour*>(stage.constScanLine(y + area.top()));
        for (int x = 0; x < known.Width; ++x)
            if (!nearNonScenery[std::size_t(y) * known.Width + x])
                known.At(x, y) = {Unpacked(line[x + area.left()]), 1};
    }
    for (const QRect& footprint : faded) {
        const QRect inside = footprint & area;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                known.At(x - area.left(), y - area.top()) = {};
    }
    return known;
}

// Each layer sums four pixels of the one below, and takes the mean of the
// known ones among them.
TLayer Halved(const TLayer& fine)
{
    TLayer coarse((fine.Width + 1) / 2, (fine.Height + 1) / 2);
    for (int y = 0; y < fine.Height; ++y)
        for (int x = 0; x < fine.Width; ++x) {
            TSample& sum = coarse.At(x / 2, y / 2);
            const TSample& sample = fine.At(x, y);
            for (std::size_t i = 0; i < sum.Sum.size(); ++i)
                sum.Sum[i] += sample.Sum[i];
            sum.Weight += sample.Weight;
        }
    for (TSample& sample : coarse.Samples)
        if (sample.Weight > 1) {
            for (float& channel : sample.Sum)
                channel /= sample.Weight;
            sample.Weight = 1;
        }
    return coarse;
}

// What a layer lacks is taken from the coarser one, complete by then, so
// every pixel ends with a colour.
void CompleteFrom(TLayer& fine, const TLayer& coarse)
{
    for (int y = 0; y < fine.Height; ++y)
        for (int x = 0; x < fine.Width; ++x) {
            TSample& sample = fine.At(x, y);
            if (sample.Weight >= 1)
                continue;
            sample = {coarse.MeanAt((x + 0.5f) / 2 - 0.5f, (y + 0.5f) / 2 - 0.5f), 1};
        }
}

// Pull and push: the known scenery averaged down a pyramid, and the gaps
// filled back up it, each from the layer above.
TLayer Continued(TLayer known)
{
    std::vector<TLayer> pyramid;
    pyramid.push_back(std::move(known));
    while (pyramid.back().Width > 1 || pyramid.back().Height > 1)
        pyramid.push_back(Halved(pyramid.back()));
    // Nothing known: no scenery to continue.
    if (TSample& top = pyramid.back().At(0, 0); top.Weight == 0)
        top = {{}, 1};
    for (std::size_t layer = pyramid.size() - 1; layer > 0; --layer)
        CompleteFrom(pyramid[layer - 1], pyramid[layer]);
    return std::move(pyramid.front());
}

// How far the scenery is faded out at a point this many pixels outside a
// footprint across and down: 1 inside it, 0 at the fade's reach and beyond,
// the distance counted in straight steps and diagonal ones of one and a half.
float FadedOut(int across, int down, int reach)
{
    const float distance = std::max(across, down) + 0.5f * std::min(across, down);
    return 1 - std::min(distance / std::max(reach, 1), 1.0f);
}

// How far the scenery of a pixel is faded out: the most of any footprint's.
float FadedOutAt(int x, int y, const std::vector<QRect>& footprints, int reach)
{
    float most = 0;
    for (const QRect& footprint : footprints) {
        const int across = std::max({footprint.left() - x, x - footprint.right(), 0});
        const int down = std::max({footprint.top() - y, y - footprint.bottom(), 0});
        most = std::max(most, FadedOut(across, down, reach));
    }
    return most;
}

// The scenery missing from a pixel whose scenery was faded out this far,
// seen over white. What is left, the faded scenery, lies in front of it and
// together they make the whole: left + (1 - left's alpha) * missing.
QRgb MissingOverWhite(const TPremultiplied& scenery, float fadedOut)
{
    const float kept = 1 - fadedOut;
    const float share = fadedOut / std::max(1 - kept * scenery[Alpha], 1e-6f);
    const float clear = 1 - share * scenery[Alpha];
    auto channel = [&](std::size_t i) { return int(std::clamp(share * scenery[i] + clear, 0.0f, 1.0f) * 255 + 0.5f); };
    return qRgb(channel(0), channel(1), channel(2));
}

}  // namespace

TStageFiller::TStageFiller(const QImage& stage, const QRect& level)
    : FStage(stage.convertToFormat(QImage::Format_ARGB32_Premultiplied)), FLevel(level & stage.rect())
{
}

QImage TStageFiller::Make(const std::vector<QRect>& footprints, int fadeReach) const
{
    QImage filler(FStage.size(), QImage::Format_RGB32);
    filler.fill(Qt::white);
    const std::vector<QRect> faded = Faded(footprints, fadeReach, FLevel);
    // Each faded footprint is continued from the scenery about it alone:
    // the rest of the level is too far to matter, and costs time.
    for (const QRect& area : faded) {
        const QRect about = area.adjusted(-Surroundings, -Surroundings, Surroundings, Surroundings) & FLevel;
        const TLayer scenery = Continued(KnownScenery(FStage, about, faded));
        std::vector<QRect> near;
        for (const QRect& footprint : footprints)
            if (footprint.adjusted(-fadeReach, -fadeReach, fadeReach, fadeReach).intersects(area))
                near.push_back(footprint);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(filler.scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                line[x] = MissingOverWhite(scenery.At(x - about.left(), y - about.top()).Sum,
                                           FadedOutAt(x, y, near, fadeReach));
        }
    }
    return filler;
}
