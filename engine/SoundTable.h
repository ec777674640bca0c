#pragma once

#include <QString>

#include <array>
#include <cstddef>

// Every sound of the game. The generator makes one WAV file of each, the
// player loads them all at start; nothing else names a sound file.
enum class TSound {
    Jump,
    Land,
    Walk,
    SwitchGreenOff,
    SwitchYellowOff,
    SwitchGrayOff,
    SwitchPinkOff,
    SwitchBlueOff,
    SwitchGreenOn,
    SwitchYellowOn,
    SwitchGrayOn,
    SwitchPinkOn,
    SwitchBlueOn,
    Hit,
    Restart,
    Won,
    Left,
    Crown,
    BubbleBurst,
    BulletFired,
    Lightning,
    NinjaStar,
    Scissors,
    CarrierCaught,
    CarrierReleased,
    LampLit,
    GridClick,
    EditorClick,
    Stamp,
    Save,
    MusicWorld1,
    MusicWorld2,
    MusicWorld3,
    MusicWorld4,
    MusicWorld5,
    MusicWorld6,
};

// Effects play once over anything else; music loops, one tune at a time,
// under its own volume.
enum class TSoundKind { Effect, Music };

struct TSoundRow {
    TSound Sound;
    const char* Name;  // the file is assets/sounds/<Name>.wav
    TSoundKind Kind;
};

constexpr std::size_t SoundCount = std::size_t(TSound::MusicWorld6) + 1;

// In the order of TSound, one row for each.
const std::array<TSoundRow, SoundCount>& SoundTable();

const TSoundRow& SoundRow(TSound sound);

// "jump.wav"
QString SoundFileName(TSound sound);

// The levels sit on the grid in rows of ten, one world a row: levels 1-10 are
// world 1, 51-60 world 6.
constexpr int WorldCount = 6;
constexpr int LevelsPerWorld = 10;
int WorldOfLevel(int levelNumber);
TSound MusicOfWorld(int world);
