/*
 * Turns drawn art into straight-alpha file colours. FinishSticker walks every pixel of a draft's
 * likeness: marker pixels take the marker's file colour from the code table, opaque-mask pixels
 * are made solid and moved off the stage colours, and other kept pixels are made see-through and
 * moved off the code values. It then clears the faintest edge pixels down to the rule's count, and
 * Verify recounts everything and throws on any mismatch. FinishSwatch applies only the code-value
 * step and requires that no pixel reads as a code value.
 */
#include "StickerDraft.h"

#include "Canvas.h"
#include "ColourCodes.h"
#include "Palette.h"
#include "PictureCodec.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

constexpr unsigned OpaqueAlpha = 255;
// A pixel the scenery mask keeps but the drawing left empty gets faint ink.
constexpr unsigned FaintInkAlpha = 0x40;
// The likeness is drawn about the tabled amount; beyond this the drawing,
// not the trimming, has to change.
constexpr double PartlyTolerance = 0.10;
// Trimming only evens out antialiased edges; a drawing that needs more is
// drawn too big.
constexpr double MaxTrimmed = 0.08;

TColour* PixelAt(QImage& image, int x, int y)
{
    // Reads each scanline as an array of TColour, so the image must hold one TColour per pixel; x
    // and y are not range-checked.
    return reinterpret_cast<TColour*>(image.scanLine(y)) + x;
}

TColour MarkerFileColour(const QString& sticker)
{
    for (const TCodeEntry& entry : CodeTable)
        if (QLatin1String(entry.Sticker.data(), qsizetype(entry.Sticker.size())) == sticker)
            return entry.FileColour;
    // A name missing from the code table stops the whole sticker.
    throw std::runtime_error(qPrintable(sticker + ": not in the code table"));
}

bool IsStageColour(TColour colour)
{
    return std::any_of(StageColours.begin(), StageColours.end(),
                       [colour](const TStageColour& stage) { return stage.Value == colour; });
}

// Partly transparent scenery whose game value happens to be a marker would
// act as one; one step less alpha makes it a different value.
TColour AvoidCodeValues(TColour colour)
{
    // Alpha sits in the top byte, so this lowers alpha by one and keeps the colour; for example
    // alpha 200 becomes 199 and is tested again, stopping at alpha 1.
    while (AlphaOf(colour) > 1 && IsCodeValue(ToGameValue(colour)))
        colour -= 0x01000000;
    if (IsCodeValue(ToGameValue(colour)))
        throw std::runtime_error("cannot move a scenery pixel off the code values");
    return colour;
}

// Opaque pixels of a stage colour would become switch blocks.
TColour AvoidStageColours(TColour colour)
{
    // Flipping the lowest bit changes the colour by one step in its low byte, which is visually
    // invisible.
    return IsStageColour(colour) ? colour ^ 0x00000001 : colour;
}

TColour SeeThrough(TColour colour, double factor)
{
    // Clamping to 1..254 keeps the pixel partly transparent, so Count never turns it into a
    // cleared or opaque pixel; for example 255 × 0.8 gives 204, and 1 × 0.4 would round to 0 but
    // is lifted to 1.
    const unsigned alpha = std::clamp(unsigned(std::lround(AlphaOf(colour) * factor)), 1u, OpaqueAlpha - 1);
    return (colour & 0x00FFFFFF) | (TColour(alpha) << 24);
}

struct TPixelRef {
    unsigned Alpha;
    int Y;
    int X;
};

// Clears the faintest partly transparent pixels (antialiased edges) until
// only the wanted number is left.
int TrimFaintest(QImage& sticker, const TStickerDraft& draft, int wanted)
{
    std::vector<TPixelRef> partly;
    for (int y = 0; y < sticker.height(); ++y)
        for (int x = 0; x < sticker.width(); ++x) {
            const unsigned alpha = AlphaOf(*PixelAt(sticker, x, y));
            // Marker pixels are left out so trimming can never remove them.
            if (alpha > 0 && alpha < OpaqueAlpha && !draft.Markers.Contains(x, y))
                partly.push_back({alpha, y, x});
        }
    if (int(partly.size()) <= wanted)
        return 0;
    // Ties on alpha are broken by row and then column, so the same pixels are cleared on every
    // run; with 108 candidates and 100 wanted, the 8 faintest go.
    std::sort(partly.begin(), partly.end(), [](const TPixelRef& a, const TPixelRef& b) {
        return std::tie(a.Alpha, a.Y, a.X) < std::tie(b.Alpha, b.Y, b.X);
    });
    const int extra = int(partly.size()) - wanted;
    for (int i = 0; i < extra; ++i)
        *PixelAt(sticker, partly[i].X, partly[i].Y) = Transparent;
    return extra;
}

struct TStickerCounts {
    int Markers = 0;
    int Opaque = 0;
    int Partly = 0;
    int Strays = 0;
    int StagePixels = 0;
    TPixelMask MarkerPixels;
};

TStickerCounts Count(const QImage& sticker, std::optional<TColour> markerGameValue)
{
    TStickerCounts counts{0, 0, 0, 0, 0, TPixelMask(sticker.width(), sticker.height())};
    for (int y = 0; y < sticker.height(); ++y)
        for (int x = 0; x < sticker.width(); ++x) {
            const TColour file = reinterpret_cast<const TColour*>(sticker.constScanLine(y))[x];
            const TColour game = ToGameValue(file);
            // With std::nullopt nothing compares equal, so swatches count no markers. The branch
            // order makes any other code value a stray even when opaque, and fully transparent
            // pixels are counted nowhere.
            if (game == markerGameValue) {
                ++counts.Markers;
                counts.MarkerPixels.Set(x, y);
            } else if (IsCodeValue(game)) {
                ++counts.Strays;
            } else if (AlphaOf(file) == OpaqueAlpha) {
                ++counts.Opaque;
                counts.StagePixels += IsStageColour(file);
            } else if (AlphaOf(file) > 0) {
                ++counts.Partly;
            }
        }
    return counts;
}

void Require(bool condition, const QString& sticker, const QString& what)
{
    if (!condition)
        throw std::runtime_error(qPrintable(sticker + ": " + what));
}

void Verify(const QImage& sticker, const TStickerDraft& draft, TColour markerFile)
{
    const TStickerRule& rule = draft.Rule;
    const TStickerCounts counts = Count(sticker, ToGameValue(markerFile));
    const QString& name = draft.Name;
    Require(counts.Markers == rule.Markers, name, QStringLiteral("%1 marker pixels, not %2").arg(counts.Markers).arg(rule.Markers));
    Require(counts.MarkerPixels.FirstPixel() == rule.FirstMarker, name, QStringLiteral("first marker pixel is off"));
    Require(rule.MarkerBox.contains(counts.MarkerPixels.Bounds()), name, QStringLiteral("markers leave their box"));
    Require(counts.Opaque == rule.Opaque, name, QStringLiteral("%1 opaque pixels, not %2").arg(counts.Opaque).arg(rule.Opaque));
    Require(counts.Strays == 0, name, QStringLiteral("%1 pixels read as other code values").arg(counts.Strays));
    Require(counts.StagePixels == 0, name, QStringLiteral("holds a stage colour"));
    // A rule of 200 partly transparent pixels accepts anything from 180 to 220.
    Require(std::abs(counts.Partly - rule.Partly) <= PartlyTolerance * rule.Partly, name,
            QStringLiteral("%1 partly transparent pixels, about %2 wanted").arg(counts.Partly).arg(rule.Partly));
}

}  // namespace

QImage FinishSticker(const TStickerDraft& draft)
{
    // Looked up first, so an unknown name throws before any pixel work.
    const TColour markerFile = MarkerFileColour(draft.Name);
    QImage sticker = ToStraight(draft.Likeness);
    const TColour faintInk = (TColour(FaintInkAlpha) << 24) | (Palette::Ink.rgb() & 0x00FFFFFF);
    for (int y = 0; y < sticker.height(); ++y) {
        for (int x = 0; x < sticker.width(); ++x) {
            TColour& pixel = *PixelAt(sticker, x, y);
            if (draft.Markers.Contains(x, y)) {
                pixel = markerFile;
            } else if (draft.Opaque.Contains(x, y)) {
                // An opaque-mask pixel the drawing left empty is filled with Ink, and alpha is
                // forced to 255.
                const TColour colour = AlphaOf(pixel) > 0 ? pixel : Palette::Ink.rgb();
                pixel = AvoidStageColours(colour | 0xFF000000);
            } else if (draft.Scenery && !draft.Scenery->Contains(x, y)) {
                pixel = Transparent;
            } else if (AlphaOf(pixel) > 0 || draft.Scenery) {
                // Inside scenery an empty pixel takes faint ink, so with the default factor 0.8
                // its alpha becomes 64 × 0.8 ≈ 51.
                pixel = AvoidCodeValues(SeeThrough(AlphaOf(pixel) > 0 ? pixel : faintInk, draft.SeeThrough));
            }
        }
    }
    const int trimmed = TrimFaintest(sticker, draft, draft.Rule.Partly);
    // With a rule of 200 partly transparent pixels, at most 16 may be trimmed.
    Require(trimmed <= MaxTrimmed * draft.Rule.Partly, draft.Name,
            QStringLiteral("drawn %1 partly transparent pixels too many").arg(trimmed));
    // Checks the result only after trimming, which may have removed pixels that Count treats as
    // partly transparent.
    Verify(sticker, draft, markerFile);
    return sticker;
}

QImage FinishSwatch(const QString& name, const QImage& canvas)
{
    QImage swatch = ToStraight(canvas);
    for (int y = 0; y < swatch.height(); ++y)
        for (int x = 0; x < swatch.width(); ++x) {
            TColour& pixel = *PixelAt(swatch, x, y);
            // Only partly transparent pixels are moved, so an opaque pixel that reads as a code
            // value makes the check below throw.
            if (AlphaOf(pixel) > 0 && AlphaOf(pixel) < OpaqueAlpha)
                pixel = AvoidCodeValues(pixel);
        }
    const TStickerCounts counts = Count(swatch, std::nullopt);
    Require(counts.Strays == 0, name, QStringLiteral("holds a code value"));
    return swatch;
}
