#pragma once

#include "ColourCodes.h"

#include <algorithm>
#include <array>
#include <string_view>

// Where each image of the actors panel sits, relative to the panel, in the
// order the images are created. The order matters: a later image lies over
// the earlier ones and takes the mouse first where they overlap (Flask, Tape,
// Air and Scissors over Pipe; Ninja and Image4 over Air), so a click on an
// overlap chooses the sticker level makers have always got there.
struct TPanelImagePlace {
    std::string_view Control;
    int X;
    int Y;
};

constexpr std::array<TPanelImagePlace, 32> ActorsPanelImages{{
    {"Pink", 16, 80},
    {"MinusYellow", 56, 120},
    {"MinusGreen", 175, 120},
    {"PlusPink", 16, 160},
    {"PlusYellow", 56, 160},
    {"PlusBlue", 96, 160},
    {"PlusGray", 136, 160},
    {"PlusGreen", 175, 160},
    {"Sneaker", 16, 216},
    {"Yellow", 56, 80},
    {"Blue", 96, 80},
    {"Gray", 136, 80},
    {"Green", 176, 80},
    {"MinusPink", 16, 120},
    {"MinusGray", 136, 120},
    {"MinusBlue", 96, 120},
    {"Cup", 176, 216},
    {"CrownSticker", 48, 32},
    {"ZumbrelSticker", 16, 16},
    {"EraserSticker", 104, 24},
    {"Light", 184, 312},
    {"Seat", 112, 216},
    {"Gun", 160, 264},
    {"Cloud", 16, 263},
    {"Letter", 112, 272},
    {"Pipe", 16, 313},
    {"Flask", 16, 312},
    {"Tape", 112, 319},
    {"Air", 64, 215},
    {"Ninja", 64, 264},
    {"Image4", 60, 216},
    {"Scissors", 72, 384},
}};

// Every sticker of the code table has its place on the panel.
constexpr bool EveryStickerHasAPlace()
{
    for (const TCodeEntry& entry : CodeTable)
        if (std::none_of(ActorsPanelImages.begin(), ActorsPanelImages.end(),
                         [&](const TPanelImagePlace& place) { return place.Control == entry.Sticker; }))
            return false;
    return true;
}
static_assert(EveryStickerHasAPlace(), "a sticker of the code table has no place on the actors panel");

// Every image's control is the size of its picture, except the crown's,
// which is wider and shows its 46 x 33 picture centred.
constexpr std::string_view WideControl = "CrownSticker";
constexpr int WideControlWidth = 53;
