#pragma once

// Geometry of the play screen. The Stage and Animation bitmaps are the
// client area (708 x 522) plus a fixed 8 px frame at the sides and bottom and
// a 31 px caption. They are constants rather than whatever the window manager
// reports, so a game (and a recorded key script) plays identically everywhere.
constexpr int PlayAreaWidth = 724;
constexpr int PlayAreaHeight = 561;

// The level picture is drawn 1:1 with its top-left corner here.
constexpr int LevelLeft = 32;
constexpr int LevelTop = 42;
constexpr int LevelWidth = 650;
constexpr int LevelHeight = 450;
