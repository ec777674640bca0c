#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// Where the scanner will clear a picture when a game starts: the footprints
// of the start and of the actors whose stickers vanish from the scene. The
// scenery there is lost in play, so it is faded out around them rather than
// cut off at a hard edge.
class TScanFootprints {
public:
    explicit TScanFootprints(const QImage& picture);

    // 0 inside a footprint, rising evenly to 255 at the given distance from
    // it (in steps of whole pixels, diagonals counted as one and a half).
    std::vector<std::uint8_t> Fade(int reach) const;

private:
    int FWidth;
    int FHeight;
    std::vector<bool> FCleared;
};
