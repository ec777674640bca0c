#pragma once

#include "TerrainFamily.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

// Kinds of soft scenery a backdrop layer can hold.
enum class TBackdropKind { Sky, Hills, Mountains, Clouds, Pillars, Trees, Pines, Machinery, Crystals, Stars };

std::optional<TBackdropKind> FindBackdropKind(const QString& name);
// "sky, hills, ...", for messages.
QString BackdropKindNames();

// The scenery behind a level: layers of partly transparent shapes in a
// family's colours. Scenery is never solid and never a marker: every pixel
// stays below full opacity and off the 26 codes. It goes into the picture
// last, behind what is there: ground and marker pixels are left exactly as
// they are, and a soft rim or a sticker's outline with scenery behind it
// stays see-through.
class TBackdrop {
public:
    // See-through enough to read as distant, whatever the layers add up to.
    static constexpr unsigned MaxAlpha = 170;
    // How far from a footprint of the scanner the scenery reaches full strength.
    static constexpr int FootprintFade = 14;

    TBackdrop(int width, int height);

    // Paints one layer over the earlier ones, inside the area.
    void Add(TBackdropKind kind, const TTerrainFamily& family, const QRect& area, std::uint32_t seed);

    bool IsEmpty() const { return FEmpty; }

    // Puts the scenery behind a picture of game values. Where the scanner
    // will clear the picture at the start of a game the scenery would end in
    // a hard-edged hole, so it fades out over a few pixels around there.
    void PlaceBehind(QImage& picture) const;

private:
    QImage FLayers;  // premultiplied
    bool FEmpty = true;
};
