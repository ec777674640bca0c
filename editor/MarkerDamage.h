#pragma once

#include <QImage>
#include <QStringList>

// What a step did to the markers that were in the design before it: one
// note for each marker value whose patches of touching pixels the step cut
// into or covered, such as a switch stamped over a sneaker's marker. A marker cut
// down still places its actor, but elsewhere; one covered places nothing.
// A step that erases means to take markers away, so the markers it takes
// away whole are not told, only those it cuts.
QStringList MarkerDamage(const QImage& before, const QImage& after, bool erasing);
