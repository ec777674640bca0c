#pragma once

#include "ColourCodes.h"
#include "GameEvents.h"
#include "SwitchColours.h"

#include <QString>

#include <array>
#include <cstddef>

// Every sound of the game, and which event of a game plays which. The
// generator makes one WAV file of each sound from its recipe, the player
// loads them all at start; nothing else names a sound file. A new sound is a
// row here and a recipe in the generator.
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
inline constexpr std::array<TSoundRow, SoundCount> SoundTable{{
    {TSound::Jump, "jump", TSoundKind::Effect},
    {TSound::Land, "land", TSoundKind::Effect},
    {TSound::Walk, "walk", TSoundKind::Effect},
    {TSound::SwitchGreenOff, "switch-green-off", TSoundKind::Effect},
    {TSound::SwitchYellowOff, "switch-yellow-off", TSoundKind::Effect},
    {TSound::SwitchGrayOff, "switch-gray-off", TSoundKind::Effect},
    {TSound::SwitchPinkOff, "switch-pink-off", TSoundKind::Effect},
    {TSound::SwitchBlueOff, "switch-blue-off", TSoundKind::Effect},
    {TSound::SwitchGreenOn, "switch-green-on", TSoundKind::Effect},
    {TSound::SwitchYellowOn, "switch-yellow-on", TSoundKind::Effect},
    {TSound::SwitchGrayOn, "switch-gray-on", TSoundKind::Effect},
    {TSound::SwitchPinkOn, "switch-pink-on", TSoundKind::Effect},
    {TSound::SwitchBlueOn, "switch-blue-on", TSoundKind::Effect},
    {TSound::Hit, "hit", TSoundKind::Effect},
    {TSound::Restart, "restart", TSoundKind::Effect},
    {TSound::Won, "won", TSoundKind::Effect},
    {TSound::Left, "left", TSoundKind::Effect},
    {TSound::Crown, "crown", TSoundKind::Effect},
    {TSound::BubbleBurst, "bubble-burst", TSoundKind::Effect},
    {TSound::BulletFired, "bullet-fired", TSoundKind::Effect},
    {TSound::Lightning, "lightning", TSoundKind::Effect},
    {TSound::NinjaStar, "ninja-star", TSoundKind::Effect},
    {TSound::Scissors, "scissors", TSoundKind::Effect},
    {TSound::CarrierCaught, "carrier-caught", TSoundKind::Effect},
    {TSound::CarrierReleased, "carrier-released", TSoundKind::Effect},
    {TSound::LampLit, "lamp-lit", TSoundKind::Effect},
    {TSound::GridClick, "grid-click", TSoundKind::Effect},
    {TSound::EditorClick, "editor-click", TSoundKind::Effect},
    {TSound::Stamp, "stamp", TSoundKind::Effect},
    {TSound::Save, "save", TSoundKind::Effect},
    {TSound::MusicWorld1, "music-world1", TSoundKind::Music},
    {TSound::MusicWorld2, "music-world2", TSoundKind::Music},
    {TSound::MusicWorld3, "music-world3", TSoundKind::Music},
    {TSound::MusicWorld4, "music-world4", TSoundKind::Music},
    {TSound::MusicWorld5, "music-world5", TSoundKind::Music},
    {TSound::MusicWorld6, "music-world6", TSoundKind::Music},
}};

constexpr bool SoundTableFollowsTheEnum()
{
    for (std::size_t i = 0; i < SoundTable.size(); ++i)
        if (std::size_t(SoundTable[i].Sound) != i)
            return false;
    return true;
}
static_assert(SoundTableFollowsTheEnum(), "the sound table lists every sound once, in the order of TSound");

constexpr const TSoundRow& SoundRow(TSound sound)
{
    return SoundTable[std::size_t(sound)];
}

// "jump.wav"
inline QString SoundFileName(TSound sound)
{
    return QLatin1String(SoundRow(sound).Name) + QStringLiteral(".wav");
}

// The sound of each kind of game event, in the order of the event kinds.
// A switch event's colour picks its own pitch: SwitchOff and SwitchOn name
// the first of five sounds, one per colour in SwitchColours' order.
struct TEventSound {
    TGameEventKind Kind;
    TSound Sound;
};

inline constexpr std::array EventSounds{
    TEventSound{TGameEventKind::Jump, TSound::Jump},
    TEventSound{TGameEventKind::Land, TSound::Land},
    TEventSound{TGameEventKind::SwitchOff, TSound::SwitchGreenOff},
    TEventSound{TGameEventKind::SwitchOn, TSound::SwitchGreenOn},
    TEventSound{TGameEventKind::Hit, TSound::Hit},
    TEventSound{TGameEventKind::Restart, TSound::Restart},
    TEventSound{TGameEventKind::FellOut, TSound::Restart},
    TEventSound{TGameEventKind::Crown, TSound::Crown},
    TEventSound{TGameEventKind::Won, TSound::Won},
    TEventSound{TGameEventKind::Left, TSound::Left},
    TEventSound{TGameEventKind::BubbleBurst, TSound::BubbleBurst},
    TEventSound{TGameEventKind::BulletFired, TSound::BulletFired},
    TEventSound{TGameEventKind::Lightning, TSound::Lightning},
    TEventSound{TGameEventKind::CarrierCaught, TSound::CarrierCaught},
    TEventSound{TGameEventKind::CarrierReleased, TSound::CarrierReleased},
    TEventSound{TGameEventKind::LampLit, TSound::LampLit},
    TEventSound{TGameEventKind::NinjaCloses, TSound::NinjaStar},
    TEventSound{TGameEventKind::ScissorsReturn, TSound::Scissors},
};

constexpr bool EventSoundsFollowTheEvents()
{
    if (EventSounds.size() != GameEventTable.size())
        return false;
    for (std::size_t i = 0; i < EventSounds.size(); ++i)
        if (std::size_t(EventSounds[i].Kind) != i)
            return false;
    return true;
}
static_assert(EventSoundsFollowTheEvents(), "every kind of game event has its sound, in the order of the kinds");

constexpr TSound SoundOfEvent(const TGameEvent& event)
{
    const TSound sound = EventSounds[std::size_t(event.Kind)].Sound;
    if (event.Kind != TGameEventKind::SwitchOff && event.Kind != TGameEventKind::SwitchOn)
        return sound;
    for (std::size_t colour = 0; colour < SwitchColours.size(); ++colour)
        if (SwitchColours[colour].Stage == event.Colour)
            return TSound(int(sound) + int(colour));
    return sound;
}

// The levels sit on the grid in rows of ten, one world a row: levels 1-10 are
// world 1, 51-60 world 6.
constexpr int WorldCount = 6;
constexpr int LevelsPerWorld = 10;

constexpr int WorldOfLevel(int levelNumber)
{
    return (levelNumber - 1) / LevelsPerWorld + 1;
}

constexpr TSound MusicOfWorld(int world)
{
    return TSound(int(TSound::MusicWorld1) + world - 1);
}
