#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// What the window shows beneath the Stage. The scan clears the scenery under
// the start and the vanishing stickers, and levels fade their backdrop out
// around those footprints so the holes have no hard edge; over plain white
// they would still read as pale squares. So the filler holds the scenery
// that is missing there, continued smoothly from around the footprints, and
// white everywhere else, as the play area always was.
class TStageFiller {
public:
    // The scanned Stage and the part of it that holds the level: nothing
    // outside it is continued into a footprint.
    TStageFiller(const QImage& stage, const QRect& level);

    // An opaque picture the Stage's size for these footprints, around which
    // the scenery fades in over the given number of pixels.
    QImage Make(const std::vector<QRect>& footprints, int fadeReach) const;

private:
    QImage FStage;
    QRect FLevel;
};
