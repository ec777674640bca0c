#pragma once

#include "ColourCodes.h"
#include "Game.h"

#include <array>
#include <cstdint>

// The five stage colours whose blocks switches remove and restore: the
// colour the blocks are painted in, the plus and minus switch markers, and
// where a game keeps the colour's flag and recorded blocks.
struct TSwitchColour {
    TColour Stage;
    TColour Plus;
    TColour Minus;
    std::uint8_t TGame::*On;
    TPointList TGame::*Points;
};

// Green, yellow, gray, pink, blue: the order of the effect table and of the
// restore.
inline constexpr std::array<TSwitchColour, 5> SwitchColours{{
    {GreenStage, PlusGreenCode, MinusGreenCode, &TGame::GreenOn, &TGame::GreenPoints},
    {YellowStage, PlusYellowCode, MinusYellowCode, &TGame::YellowOn, &TGame::YellowPoints},
    {GrayStage, PlusGrayCode, MinusGrayCode, &TGame::GrayOn, &TGame::GrayPoints},
    {PinkStage, PlusPinkCode, MinusPinkCode, &TGame::PinkOn, &TGame::PinkPoints},
    {BlueStage, PlusBlueCode, MinusBlueCode, &TGame::BlueOn, &TGame::BluePoints},
}};
