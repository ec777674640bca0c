#pragma once

#include "LevelContent.h"

#include <QStringList>

#include <vector>

// The level format's content table: how many of the sixty built-in levels
// hold each sticker and each stage colour, how many actors they spawn, and
// the levels it names (cups in 16 and 18, the bubble sticker in 33, lamps in
// 59, scissors in 52 and 56, level 18 standing on cups alone). Whoever
// redesigns the levels keeps it.
//
// One sentence for every row the levels break, none when all hold: "Gun: 6
// levels hold it, the table has 7".
QStringList ContentTableBreaches(const std::vector<TLevelContent>& levels);
