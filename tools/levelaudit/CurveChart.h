#pragma once

#include "LevelAuditResult.h"

#include <QImage>

#include <vector>

// The curve of a set of levels as a picture: the length of each level's
// committed route in frames, and below it the share of the solution's
// shifted variants that still win, one bar per level, coloured by world.
// Levels that fail the audit are marked under their bars.
QImage CurveChart(const std::vector<TLevelAuditResult>& levels);
