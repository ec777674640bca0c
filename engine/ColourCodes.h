#pragma once

#include "Colour.h"

#include <array>
#include <string_view>

// The level format's colour code table, in game values (premultiplied), which
// is what every comparison of the scanner and the pixel world uses. The file
// colours are what the stickers and saved pictures store.

// The five stage colours: opaque ground that switches can remove and restore.
constexpr TColour PinkStage = 0xFFFF33CC;
constexpr TColour YellowStage = 0xFFFFCC33;
constexpr TColour BlueStage = 0xFF3399FF;
constexpr TColour GrayStage = 0xFF666666;
constexpr TColour GreenStage = 0xFF66CC66;

// Actor markers.
constexpr TColour GunCode = 0xE6292929;
constexpr TColour SneakerCode = 0xE68C3205;
constexpr TColour FlaskCode = 0xE6290505;
constexpr TColour CupCode = 0xE656058C;
constexpr TColour CloudCode = 0xE6DD5F32;
constexpr TColour NinjaCode = 0xE6B905DD;
constexpr TColour Image4Code = 0xF0303030;
constexpr TColour LetterCode = 0xF0D4A655;
constexpr TColour LightCode = 0xF0E532C0;
constexpr TColour ScissorsCode = 0xF0F03031;
constexpr TColour StartCode = 0xF0E734C1;

// Switches. Plus and minus of one colour differ by one unit in a channel.
constexpr TColour PlusGreenCode = 0xE661BB61;
constexpr TColour PlusYellowCode = 0xE6DDB929;
constexpr TColour PlusGrayCode = 0xE6444444;
constexpr TColour PlusPinkCode = 0xE6DF33B2;
constexpr TColour PlusBlueCode = 0xE6298CDD;
constexpr TColour MinusGreenCode = 0xE661BC61;
constexpr TColour MinusYellowCode = 0xE6DEBA29;
constexpr TColour MinusGrayCode = 0xE6454545;
constexpr TColour MinusPinkCode = 0xE6DE33B1;
constexpr TColour MinusBlueCode = 0xE6298DDE;

// Zones and the goal.
constexpr TColour SeatCode = 0xE6832020;
constexpr TColour AirCode = 0x03030303;
constexpr TColour PipeCode = 0x29292929;
constexpr TColour TapeCode = 0xFC272727;
constexpr TColour CrownCode = 0xF0E7C134;

struct TCodeEntry {
    std::string_view Sticker;
    TColour FileColour;
    TColour GameValue;
};

// Every marker, under the name of the sticker that carries it.
constexpr std::array<TCodeEntry, 26> CodeTable{{
    {"Gun", 0xE62D2D2D, GunCode},
    {"Sneaker", 0xE69B3705, SneakerCode},
    {"Flask", 0xE62D0505, FlaskCode},
    {"Cup", 0xE65F059B, CupCode},
    {"Cloud", 0xE6F56937, CloudCode},
    {"Ninja", 0xE6CD05F5, NinjaCode},
    {"Image4", 0xF0333333, Image4Code},
    {"Letter", 0xF0E1B05A, LetterCode},
    {"Light", 0xF0F335CC, LightCode},
    {"Scissors", 0xF0FF3334, ScissorsCode},
    {"ZumbrelSticker", 0xF0F537CD, StartCode},
    {"PlusGreen", 0xE66BCF6B, PlusGreenCode},
    {"PlusYellow", 0xE6F5CD2D, PlusYellowCode},
    {"PlusGray", 0xE64B4B4B, PlusGrayCode},
    {"PlusPink", 0xE6F738C5, PlusPinkCode},
    {"PlusBlue", 0xE62D9BF5, PlusBlueCode},
    {"MinusGreen", 0xE66BD06B, MinusGreenCode},
    {"MinusYellow", 0xE6F6CE2D, MinusYellowCode},
    {"MinusGray", 0xE64C4C4C, MinusGrayCode},
    {"MinusPink", 0xE6F638C4, MinusPinkCode},
    {"MinusBlue", 0xE62D9CF6, MinusBlueCode},
    {"Seat", 0xE6912323, SeatCode},
    {"Air", 0x03FFFFFF, AirCode},
    {"Pipe", 0x29FEFEFE, PipeCode},
    {"Tape", 0xFC272727, TapeCode},
    {"CrownSticker", 0xF0F5CD37, CrownCode},
}};

struct TStageColour {
    std::string_view Swatch;
    TColour Value;
};

constexpr std::array<TStageColour, 5> StageColours{{
    {"Pink", PinkStage},
    {"Yellow", YellowStage},
    {"Blue", BlueStage},
    {"Gray", GrayStage},
    {"Green", GreenStage},
}};

// True when the name is that of one of the 26 stickers.
constexpr bool IsStickerName(std::string_view name)
{
    for (const TCodeEntry& entry : CodeTable)
        if (entry.Sticker == name)
            return true;
    return false;
}

// True when a game value is one of the 26 markers.
constexpr bool IsCodeValue(TColour gameValue)
{
    for (const TCodeEntry& entry : CodeTable)
        if (entry.GameValue == gameValue)
            return true;
    return false;
}
