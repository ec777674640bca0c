/*
 * Compares a design before and after one step and tells, for each marker value, how much of its
 * marker the step cut or covered. The scan walks the earlier picture and stops only at a changed
 * pixel that held a code value and is in no patch yet. There TPatchFinder floods that value's
 * whole patch in the earlier picture and counts how many of its pixels still hold it afterwards.
 * Patches of one value are summed into one entry, and Describe words each entry as a note.
 */
#include "MarkerDamage.h"

#include "ColourCodes.h"
#include "PanelCaptions.h"

#include <algorithm>
#include <vector>

namespace {

// A patch of touching marker pixels of one value, as it was before.
struct TPatch {
    // The marker value, read from the earlier picture.
    TColour Code = 0;
    // Pixels of the patch in the earlier picture.
    int Before = 0;
    // How many of those pixels still hold Code after the step.
    int After = 0;
};

// Holds references to both pictures, so they must outlive it. FSeen is shared by all PatchAt
// calls, so each pixel joins at most one patch.
class TPatchFinder {
public:
    TPatchFinder(const QImage& before, const QImage& after)
        : FBefore(before), FAfter(after), FSeen(std::size_t(before.width()) * std::size_t(before.height()))
    {
    }

    bool Seen(int x, int y) const { return FSeen[Index(x, y)]; }

    // The patch of the marker pixel at (x, y), eight neighbours touching.
    TPatch PatchAt(int x, int y)
    {
        TPatch patch{Pixel(FBefore, x, y)};
        std::vector<QPoint> open{QPoint(x, y)};
        // Marked when pushed rather than when popped, so no pixel enters the stack twice or is
        // counted twice.
        FSeen[Index(x, y)] = true;
        while (!open.empty()) {
            const QPoint p = open.back();
            open.pop_back();
            ++patch.Before;
            // A 20-pixel patch with 5 pixels painted over ends with Before 20 and After 15.
            patch.After += Pixel(FAfter, p.x(), p.y()) == patch.Code;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = p.x() + dx, ny = p.y() + dy;
                    // Pixel is tested first: off the picture it reads Transparent, so for any
                    // other code the edge stops the flood before FSeen is indexed out of range.
                    if (Pixel(FBefore, nx, ny) == patch.Code && !FSeen[Index(nx, ny)]) {
                        FSeen[Index(nx, ny)] = true;
                        open.push_back(QPoint(nx, ny));
                    }
                }
        }
        return patch;
    }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(FBefore.width()) + std::size_t(x); }

    static TColour Pixel(const QImage& picture, int x, int y)
    {
        return picture.rect().contains(x, y) ? TColour(picture.pixel(x, y)) : Transparent;
    }

    const QImage& FBefore;
    const QImage& FAfter;
    std::vector<bool> FSeen;
};

// For example "Crown already there: its marker was cut from 40 to 12 pixels".
QString Describe(const TPatch& patch)
{
    const QString name = MarkerName(patch.Code) + QStringLiteral(" already there");
    if (patch.After == 0)
        return QStringLiteral("%1: its marker was covered and is lost").arg(name);
    return QStringLiteral("%1: its marker was cut from %2 to %3 pixels").arg(name).arg(patch.Before).arg(patch.After);
}

}  // namespace

// The patches of one marker value a step touched are told as one: a
// sticker's marker may lie in several patches.
QStringList MarkerDamage(const QImage& before, const QImage& after, bool erasing)
{
    // Keeps the order in which values are first met, top row first, so the notes come in that
    // order.
    std::vector<TPatch> damaged;
    TPatchFinder patches(before, after);
    for (int y = 0; y < before.height(); ++y) {
        const auto* was = reinterpret_cast<const TColour*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const TColour*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x) {
            // A patch is measured only when one of its pixels changed, so untouched patches of a
            // value never enter its sums.
            if (was[x] == now[x] || !IsCodeValue(was[x]) || patches.Seen(x, y))
                continue;
            const TPatch patch = patches.PatchAt(x, y);
            const auto same = std::find_if(damaged.begin(), damaged.end(),
                                           [&](const TPatch& other) { return other.Code == patch.Code; });
            if (same == damaged.end()) {
                damaged.push_back(patch);
                continue;
            }
            // A value with patches of 30 and 10 pixels, where the step covers the small one and 5
            // of the large one, sums to Before 40 and After 25.
            same->Before += patch.Before;
            same->After += patch.After;
        }
    }
    QStringList notes;
    for (const TPatch& patch : damaged)
        if (!(erasing && patch.After == 0))
            notes << Describe(patch);
    return notes;
}
