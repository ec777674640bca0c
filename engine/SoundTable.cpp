/*
 * Lists each sound's file name and kind in TSound order, checked at compile time, and maps level
 * numbers to worlds and worlds to their music.
 */
#include "SoundTable.h"

namespace {

using enum TSound;
constexpr TSoundKind E = TSoundKind::Effect;
constexpr TSoundKind M = TSoundKind::Music;

// Row i must describe the sound whose enum value is i, because SoundRow indexes by that value;
// InEnumOrder fails the build otherwise.
constexpr std::array<TSoundRow, SoundCount> Rows{{
    {Jump, "jump", E},
    {Land, "land", E},
    {Walk, "walk", E},
    {SwitchGreenOff, "switch-green-off", E},
    {SwitchYellowOff, "switch-yellow-off", E},
    {SwitchGrayOff, "switch-gray-off", E},
    {SwitchPinkOff, "switch-pink-off", E},
    {SwitchBlueOff, "switch-blue-off", E},
    {SwitchGreenOn, "switch-green-on", E},
    {SwitchYellowOn, "switch-yellow-on", E},
    {SwitchGrayOn, "switch-gray-on", E},
    {SwitchPinkOn, "switch-pink-on", E},
    {SwitchBlueOn, "switch-blue-on", E},
    {Hit, "hit", E},
    {Restart, "restart", E},
    {Won, "won", E},
    {Left, "left", E},
    {Crown, "crown", E},
    {BubbleBurst, "bubble-burst", E},
    {BulletFired, "bullet-fired", E},
    {Lightning, "lightning", E},
    {NinjaStar, "ninja-star", E},
    {Scissors, "scissors", E},
    {CarrierCaught, "carrier-caught", E},
    {CarrierReleased, "carrier-released", E},
    {LampLit, "lamp-lit", E},
    {GridClick, "grid-click", E},
    {EditorClick, "editor-click", E},
    {Stamp, "stamp", E},
    {Save, "save", E},
    {MusicWorld1, "music-world1", M},
    {MusicWorld2, "music-world2", M},
    {MusicWorld3, "music-world3", M},
    {MusicWorld4, "music-world4", M},
    {MusicWorld5, "music-world5", M},
    {MusicWorld6, "music-world6", M},
}};

constexpr bool InEnumOrder()
{
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (std::size_t(Rows[i].Sound) != i)
            return false;
    return true;
}
static_assert(InEnumOrder(), "the sound table lists every sound once, in the order of TSound");

}  // namespace

const std::array<TSoundRow, SoundCount>& SoundTable()
{
    return Rows;
}

const TSoundRow& SoundRow(TSound sound)
{
    return Rows[std::size_t(sound)];
}

QString SoundFileName(TSound sound)
{
    // Name is plain ASCII, so it is read as Latin-1 and joined with the extension.
    return QLatin1String(SoundRow(sound).Name) + QStringLiteral(".wav");
}

int WorldOfLevel(int levelNumber)
{
    // Ten levels make a world: levels 1 and 10 give world 1, level 11 gives world 2. Division
    // truncates toward zero, so level 0 also gives world 1.
    return (levelNumber - 1) / LevelsPerWorld + 1;
}

TSound MusicOfWorld(int world)
{
    // The music rows follow MusicWorld1 in order, so world 3 gives MusicWorld3; world must be 1 to
    // WorldCount for this to be a listed sound.
    return TSound(int(TSound::MusicWorld1) + world - 1);
}
